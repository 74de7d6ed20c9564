// The operation window's estimate: figures from the closed forms and the
// simulation, the notes they call for, and the boxes it cannot use.
#include "operation/operation_estimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "operation/operation_notes.h"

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
