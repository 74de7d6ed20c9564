// The operation window's estimate: figures from the closed forms and the
// simulation, the notes they call for, and the boxes it cannot use.
#include "operation/operation_estimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "operation/operation_notes.h"
#include "tuning/refusal.h"
#include "tuning/tuning_check.h"

namespace vantrelo {
namespace {

using In = OperationInput;

// A 12 kV, 30 mA supply at 50 Hz on a static gap; a 20 nF bank of 3 in
// series by 2 in parallel of 30 nF, 10 kV each; the worked example's coil
// (20 uH, 20 mH, 20 pF, k 0.105) with the default losses.
OperationInputs Sample() {
    OperationInputs in;
    in.mainsHz = 50.0;
    in[In::SupplyVolts] = 12000.0;
    in[In::SupplyMilliamps] = 30.0;
    in[In::BankPf] = 20000.0;
    in[In::SeriesCount] = 3.0;
    in[In::ParallelCount] = 2.0;
    in[In::UnitPf] = 30000.0;
    in[In::UnitRatingVolts] = 10000.0;
    in[In::PrimaryOhms] = kDefaultPrimaryOhms;
    in[In::SecondaryQ] = kDefaultSecondaryQ;
    in[In::PrimaryUh] = 20.0;
    in[In::SecondaryUh] = 20000.0;
    in[In::SecondaryPf] = 20.0;
    in[In::Coupling] = 0.105;
    return in;
}

bool HasNote(const OperationResults& r, NoteKind kind) {
    return std::any_of(r.notes.begin(), r.notes.end(),
                       [kind](const Note& n) { return n.kind == kind; });
}

TEST(EstimateOperation, SampleFiguresFollowTheClosedFormsAndTheSimulation) {
    const OperationResults r = EstimateOperation(Sample());
    ASSERT_TRUE(r.faults.empty());
    EXPECT_DOUBLE_EQ(*r.resonantPf, ResonantCapacitancePf(12000.0, 30.0, 50.0));
    EXPECT_NEAR(*r.resonantPf, 7957.7, 0.1);
    EXPECT_DOUBLE_EQ(*r.bankRatio, 20000.0 / *r.resonantPf);
    EXPECT_DOUBLE_EQ(*r.largerThanResonantPf, 1.6 * *r.resonantPf);
    EXPECT_DOUBLE_EQ(*r.firingVolts, std::sqrt(2.0) * 12000.0);
    EXPECT_EQ(*r.breaksPerSecond, 100.0);
    EXPECT_NEAR(*r.bangJoules, 0.5 * 20e-9 * 2.0 * 12000.0 * 12000.0, 1e-12);
    EXPECT_DOUBLE_EQ(*r.bangWatts, *r.bangJoules * 100.0);
    EXPECT_DOUBLE_EQ(*r.supplyVA, 360.0);
    EXPECT_NEAR(*r.surgeOhms, std::sqrt(20e-6 / 20e-9), 1e-12);
    EXPECT_NEAR(*r.primaryKHz, 251.65, 0.01);

    const BangResult bang = SimulateBang({20.0, 20000.0, 1.0, 20000.0, 20.0, 100.0, 0.105,
                                          std::sqrt(2.0) * 12000.0});
    ASSERT_TRUE(r.bang);
    EXPECT_EQ(r.bang->secondaryPeakKV, bang.secondaryPeakKV);
    EXPECT_EQ(r.bang->firstNotchUs, bang.firstNotchUs);
    const CapacitorStress s = PerCapacitorStress(3, 2, 30000.0, *r.firingVolts, bang.primaryPeakAmps,
                                                 bang.primaryChargeSquared, 100.0);
    EXPECT_EQ(r.unitVolts->value, s.volts);
    // 10 kV on 5.66 kV: 1.77 times, short of the 2 times a spark-gap bank wants.
    EXPECT_EQ(r.unitVolts->verdict, Verdict::Marginal);
    EXPECT_NEAR(*r.unitVolts->ratio, 10000.0 / s.volts, 1e-12);
    EXPECT_EQ(r.unitPeakAmps->value, s.peakAmps);
    EXPECT_EQ(r.unitPeakAmps->verdict, Verdict::NoRating);
    EXPECT_EQ(r.unitVoltsPerUs->value, s.voltsPerUs);
    EXPECT_EQ(*r.unitRmsAmps, s.rmsAmps);
    // 288 W of bangs, within the supply's 360 VA.
    EXPECT_DOUBLE_EQ(*r.sparkCm, FreauSparkLengthCm(*r.bangWatts));
    EXPECT_DOUBLE_EQ(*r.streamerPf, StreamerCapacitancePf(*r.sparkCm));
    EXPECT_DOUBLE_EQ(*r.runningKHz, RunningFrequencyKHz(20000.0, 20.0, *r.streamerPf));
    EXPECT_EQ(r.idealCouplings->below->a, 9);
    EXPECT_FALSE(r.breakout);
    EXPECT_TRUE(r.notes.empty());
}

// Each note comes with the case that calls for it, and not a step before.
TEST(EstimateOperation, NotesComeWithTheirCases) {
    struct Case {
        const char* name;
        void (*change)(OperationInputs&);
        NoteKind kind;
        bool expected;
    };
    const Case cases[] = {
        {"bank 14 % above resonance", [](OperationInputs& in) { in[In::BankPf] = 7957.7 * 1.14; },
         NoteKind::ResonantRise, true},
        {"bank 14 % below resonance", [](OperationInputs& in) { in[In::BankPf] = 7957.7 * 0.86; },
         NoteKind::ResonantRise, true},
        {"bank 16 % above resonance", [](OperationInputs& in) { in[In::BankPf] = 7957.7 * 1.16; },
         NoteKind::ResonantRise, false},
        {"rotary asking 600 W of a 360 VA supply",
         [](OperationInputs& in) {
             in.gap = GapKind::Rotary;
             in[In::BreaksPerSecond] = 300.0;
             in[In::FiringVolts] = 20000.0;  // 4 J a bang
             in[In::BankPf] = 20000.0;
         },
         NoteKind::SupplyShort, true},
        {"rotary asking 240 W",
         [](OperationInputs& in) {
             in.gap = GapKind::Rotary;
             in[In::BreaksPerSecond] = 60.0;
             in[In::FiringVolts] = 20000.0;
         },
         NoteKind::SupplyShort, false},
        {"3 x 2 of 33 nF is no 20 nF bank", [](OperationInputs& in) { in[In::UnitPf] = 33000.0; },
         NoteKind::BankMismatch, true},
        {"rating below the share", [](OperationInputs& in) { in[In::UnitRatingVolts] = 5000.0; },
         NoteKind::CapacitorAtRisk, true},
        {"peak current past its rating", [](OperationInputs& in) { in[In::UnitPeakAmps] = 100.0; },
         NoteKind::CapacitorAtRisk, true},
        {"dv/dt within its rating", [](OperationInputs& in) { in[In::UnitVoltsPerUs] = 1e5; },
         NoteKind::CapacitorAtRisk, false},
        {"a secondary that swallows the bang", [](OperationInputs& in) {
             in[In::SecondaryQ] = 0.6;
             in[In::Coupling] = 0.05;
         },
         NoteKind::NoNotch, true},
        {"a top below its breakout beside a spark length",
         [](OperationInputs& in) { in[In::BreakoutKV] = 1000.0; }, NoteKind::NoBreakout, true},
        {"a top past its breakout", [](OperationInputs& in) { in[In::BreakoutKV] = 100.0; },
         NoteKind::NoBreakout, false},
        {"fp 6 % above fs", [](OperationInputs& in) { in[In::PrimaryUh] = 20.0 / (1.06 * 1.06); },
         NoteKind::Detuned, true},
        {"fp 6 % below fs", [](OperationInputs& in) { in[In::PrimaryUh] = 20.0 / (0.94 * 0.94); },
         NoteKind::Detuned, true},
        {"fp 4 % below fs", [](OperationInputs& in) { in[In::PrimaryUh] = 20.0 / (0.96 * 0.96); },
         NoteKind::Detuned, false},
        {"a notch past the chart",
         [](OperationInputs& in) {
             in[In::Coupling] = 0.002;  // some 250 cycles to the notch
             in[In::PrimaryOhms] = 0.0;
             in[In::SecondaryQ] = 1e6;
         },
         NoteKind::NotchPastChart, true},
    };
    for (const Case& c : cases) {
        OperationInputs in = Sample();
        c.change(in);
        const OperationResults r = EstimateOperation(in);
        EXPECT_TRUE(r.faults.empty()) << c.name;
        EXPECT_EQ(HasNote(r, c.kind), c.expected) << c.name;
    }
}

// Over a 360 VA supply the sparks are worked out from what it gives.
TEST(EstimateOperation, SparksFromNoMoreThanTheSupplyGives) {
    OperationInputs in = Sample();
    in.gap = GapKind::Rotary;
    in[In::BreaksPerSecond] = 300.0;
    in[In::FiringVolts] = 20000.0;
    const OperationResults r = EstimateOperation(in);
    EXPECT_DOUBLE_EQ(*r.bangWatts, 1200.0);
    EXPECT_DOUBLE_EQ(*r.sparkCm, FreauSparkLengthCm(360.0));
    EXPECT_DOUBLE_EQ(r.unitVolts->value, 20000.0 / 3.0);
}

TEST(EstimateOperation, BoxesItCannotUseAreMarkedAndTheirFiguresMissing) {
    struct Case {
        In input;
        double value;
    };
    const Case cases[] = {
        {In::SupplyVolts, 0.0},   {In::SupplyMilliamps, -30.0}, {In::BankPf, 0.0},
        {In::SeriesCount, 1.5},   {In::ParallelCount, 0.0},     {In::UnitPf, -1.0},
        {In::UnitPeakAmps, 0.0},  {In::PrimaryOhms, -1.0},      {In::PrimaryOhms, 70.0},
        {In::SecondaryQ, 0.5},    {In::PrimaryUh, 0.0},         {In::SecondaryPf, -20.0},
        {In::Coupling, 1.0},      {In::Coupling, -0.1},         {In::BreakoutKV, -5.0},
    };
    for (const Case& c : cases) {
        OperationInputs in = Sample();
        in[c.input] = c.value;
        const OperationResults r = EstimateOperation(in);
        ASSERT_EQ(r.faults.size(), 1u) << int(c.input) << " = " << c.value;
        EXPECT_EQ(r.faults[0].input, c.input);
        EXPECT_EQ(r.faults[0].kind, FaultKind::InvalidArgument);
        EXPECT_STRNE(r.faults[0].reason.pattern, "");
    }
    // The rotary gap's boxes are not read with a static gap.
    OperationInputs in = Sample();
    in[In::BreaksPerSecond] = -1.0;
    EXPECT_TRUE(EstimateOperation(in).faults.empty());
    // Without the coil the bang is not simulated; the supply figures stay.
    in[In::Coupling].reset();
    const OperationResults r = EstimateOperation(in);
    EXPECT_FALSE(r.bang);
    EXPECT_FALSE(r.unitPeakAmps);
    EXPECT_TRUE(r.unitVolts);
    EXPECT_TRUE(r.bangWatts);
}

// What the two notes on the figures say: the spark length beside a top
// that stays below its breakout, and how far apart fp and fs are.
TEST(EstimateOperation, NotesSayWhatTheFiguresAssume) {
    OperationInputs in = Sample();
    in[In::BreakoutKV] = 1000.0;
    OperationResults r = EstimateOperation(in);
    ASSERT_TRUE(r.sparkCm && r.breakout);
    ASSERT_EQ(r.notes.size(), 1u);
    const std::string& quiet = r.notes[0].text;
    EXPECT_NE(quiet.find("峰值只有起晕电压的 " + FormatFigure(*r.breakout->ratio, 3) + " 倍"), std::string::npos) << quiet;
    EXPECT_NE(quiet.find("火花长度 " + FormatFigure(*r.sparkCm, 3) + " cm 是假定"), std::string::npos) << quiet;
    EXPECT_NE(quiet.find("放电尖端"), std::string::npos) << quiet;
    // A primary at 237 kHz under a secondary at 335 kHz: 29 % apart.
    in = Sample();
    in[In::PrimaryUh] = 1.0 / (std::pow(2.0 * M_PI * 237e3, 2) * 20000e-12) * 1e6;
    in[In::SecondaryUh] = 1.0 / (std::pow(2.0 * M_PI * 335e3, 2) * 20e-12) * 1e6;
    r = EstimateOperation(in);
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].kind, NoteKind::Detuned);
    EXPECT_EQ(r.notes[0].text, "初级 237 kHz 比次级 335 kHz 低 29%（超过 5%）：凹口、峰值和火花说的是一个没调谐的线圈。"
                               "先在调谐检查里把抽头调到次级的频率。");
}

// Every figure the window shows is unknown or a plain number.
void ExpectEveryFigureShowable(const OperationResults& r, const std::string& what) {
    std::vector<std::optional<double>> figures = {
        r.resonantPf, r.bankRatio, r.largerThanResonantPf, r.firingVolts, r.breaksPerSecond, r.bangJoules,
        r.bangWatts,  r.supplyVA,  r.surgeOhms,            r.primaryKHz,  r.secondaryKHz,    r.unitRmsAmps,
        r.sparkCm,    r.streamerPf, r.runningKHz};
    if (r.bang) {
        for (double f : {r.bang->primaryPeakAmps, r.bang->secondaryPeakKV, r.bang->energyBoundKV}) {
            figures.push_back(f);
        }
    }
    for (const auto* checked : {&r.unitVolts, &r.unitPeakAmps, &r.unitVoltsPerUs, &r.breakout}) {
        if (*checked) figures.insert(figures.end(), {(*checked)->value, (*checked)->ratio});
    }
    for (const auto& figure : figures) {
        if (figure) {
            EXPECT_TRUE(Showable(*figure)) << what << ": " << *figure;
        }
    }
}

// A number that drives a figure beyond what can be shown is refused, even
// when an ordinary box was changed after it, and nothing worked out from it
// is left: no "0 VA" or "0 nF" standing for a supply of 1e308 V.
TEST(EstimateOperation, FiguresOutOfRangeAreRefusedOnTheBoxThatMadeThem) {
    const std::pair<In, double> cases[] = {
        {In::SupplyVolts, 1e308},    {In::SupplyVolts, 1e300}, {In::SupplyMilliamps, 1e-300},
        {In::BankPf, 1e300},         {In::BankPf, 1e-300},     {In::PrimaryUh, 1e300},
        {In::SecondaryPf, 1e-300},   {In::UnitPf, 1e-300},     {In::BreakoutKV, 1e-300},
        {In::UnitRatingVolts, 1e300},
    };
    for (const auto& [input, value] : cases) {
        OperationInputs in = Sample();
        in[In::BreakoutKV] = 300.0;
        in[input] = value;
        in.changed[static_cast<std::size_t>(input)] = 1;
        const In later = input == In::BankPf ? In::SupplyVolts : In::BankPf;
        in.changed[static_cast<std::size_t>(later)] = 2;  // an ordinary box, changed after it
        const std::string what = "box " + std::to_string(static_cast<int>(input)) + " = " + testing::PrintToString(value);
        const OperationResults r = EstimateOperation(in);
        ASSERT_EQ(r.faults.size(), 1u) << what;
        EXPECT_EQ(r.faults[0].input, input) << what;
        EXPECT_EQ(r.faults[0].kind, FaultKind::Overflow) << what;
        ExpectEveryFigureShowable(r, what);
    }
    OperationInputs in = Sample();
    in[In::SupplyVolts] = 1e308;
    const OperationResults r = EstimateOperation(in);
    EXPECT_STREQ(r.faults[0].reason.pattern, "数太大了：由它算出的结果超出了能显示的范围。");
    EXPECT_FALSE(r.resonantPf || r.supplyVA || r.bankRatio || r.firingVolts || r.bangJoules || r.bang || r.sparkCm);
    EXPECT_TRUE(r.surgeOhms && r.primaryKHz);  // from Lp and the bank alone
}

// An overdamped primary goes on the box changed last of the three that make
// it; unchanged, on the resistance.
TEST(EstimateOperation, AFaultOfSeveralBoxesGoesOnTheOneChangedLast) {
    const struct {
        const char* what;
        std::vector<std::pair<In, double>> changes;
        In framed;
    } cases[] = {
        {"resistance typed", {{In::PrimaryOhms, 80.0}}, In::PrimaryOhms},
        {"then a tiny Lp", {{In::PrimaryOhms, 5.0}, {In::PrimaryUh, 0.001}}, In::PrimaryUh},
        {"then a large bank", {{In::PrimaryOhms, 5.0}, {In::BankPf, 1e7}}, In::BankPf},
    };
    for (const auto& c : cases) {
        OperationInputs in = Sample();
        unsigned order = 0;
        for (const auto& [box, value] : c.changes) {
            in[box] = value;
            in.changed[static_cast<std::size_t>(box)] = ++order;
        }
        OperationResults r = EstimateOperation(in);
        ASSERT_EQ(r.faults.size(), 1u) << c.what;
        EXPECT_EQ(r.faults[0].input, c.framed) << c.what;
        EXPECT_STREQ(r.faults[0].reason.pattern, "初级电阻达到了 2√(Lp/Cp)：初级过阻尼，不会振荡。") << c.what;
        EXPECT_FALSE(r.bang) << c.what;
        in.changed = {};
        r = EstimateOperation(in);
        EXPECT_EQ(r.faults[0].input, In::PrimaryOhms) << c.what;
    }
}

TEST(MissingForBang, TheEmptyBoxesTheSimulationNeeds) {
    OperationInputs in;
    in[In::PrimaryOhms] = 1.0;
    in[In::SecondaryQ] = 100.0;
    in.refused.push_back({In::BankPf, FaultKind::TypeMismatch, UnreadableReason(FaultKind::TypeMismatch)});
    EXPECT_EQ(MissingForBang(in),
              (std::vector<In>{In::SupplyVolts, In::PrimaryUh, In::SecondaryUh, In::SecondaryPf, In::Coupling}));
    in.gap = GapKind::Rotary;
    EXPECT_EQ(MissingForBang(in).front(), In::FiringVolts);
    EXPECT_TRUE(MissingForBang(Sample()).empty());
}

TEST(OperationVerdicts, Thresholds) {
    struct Case {
        Checked checked;
        Verdict verdict;
    };
    const Case cases[] = {
        {CheckVolts(5000.0, std::nullopt), Verdict::NoRating},
        {CheckVolts(5000.0, 4900.0), Verdict::Fails},
        {CheckVolts(5000.0, 5000.0), Verdict::Marginal},
        {CheckVolts(5000.0, 9999.0), Verdict::Marginal},
        {CheckVolts(5000.0, 10000.0), Verdict::Fine},
        {CheckAgainstRating(100.0, std::nullopt), Verdict::NoRating},
        {CheckAgainstRating(100.0, 99.0), Verdict::Fails},
        {CheckAgainstRating(100.0, 100.0), Verdict::Marginal},
        {CheckAgainstRating(100.0, 125.0), Verdict::Fine},
        {CheckBreakout(90.0, 100.0), Verdict::Marginal},
        {CheckBreakout(120.0, 100.0), Verdict::Fine},
        {CheckBreakout(160.0, 100.0), Verdict::Marginal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.checked.verdict, c.verdict) << c.checked.text;
        EXPECT_FALSE(c.checked.text.empty());
        EXPECT_FALSE(c.checked.word.empty()) << c.checked.text;
    }
}

}  // namespace
}  // namespace vantrelo
