// The operation estimate's notes, each with the case that calls for it, and
// the boxes it cannot use: marked, with plain reasons, on the box to blame.
#include "operation/operation_notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "estimate_fixture.h"
#include "tuning/refusal.h"
#include "tuning/tuning_check.h"

namespace vantrelo::testing {
namespace {

// True when any note in `r.notes` has `kind`, however many times it appears; an empty list gives
// false.
bool HasNote(const OperationResults& r, NoteKind kind) {
    return std::any_of(r.notes.begin(), r.notes.end(),
                       [kind](const Note& n) { return n.kind == kind; });
}

// Returns the first note of `kind`, or nullptr if there is none. The pointer points into
// `r.notes`, so it is only good while that `r` lives unchanged; after each new estimate the later
// test looks the note up again.
const Note* NoteOf(const OperationResults& r, NoteKind kind) {
    const auto it = std::find_if(r.notes.begin(), r.notes.end(),
                                 [kind](const Note& n) { return n.kind == kind; });
    return it == r.notes.end() ? nullptr : &*it;
}

// A supply of the worked figures on its own bank, the rest of the coil the LTR one's.
void Supply(OperationInputs& in, double volts, double milliamps, double q, double bankPf) {
    in[In::SupplyVolts] = volts;
    in[In::SupplyMilliamps] = milliamps;
    in[In::SupplyQ] = q;
    in[In::BankPf] = bankPf;
    // Four units of four times the bank in series make exactly the bank. That matches the
    // four-in-series, one-in-parallel layout the estimate tests give the LTR coil, so changing the
    // bank here does not also raise a BankMismatch note.
    in[In::UnitPf] = 4.0 * bankPf;
}

// Each note comes with the case that calls for it, and not a step before.
TEST(OperationNotes, EachComesWithItsCase) {
    // `change` edits a copy of the LTR inputs, and `expected` says whether a note of `kind` must
    // be there. Only that one kind is checked; other notes the change brings are ignored.
    struct Case {
        const char* name;
        void (*change)(OperationInputs&);
        NoteKind kind;
        bool expected;
    };
    // The resonant bank for the 15 kV, 60 mA supply at 60 Hz, the same supply that `Supply` is
    // given below.
    const double resonant = ResonantCapacitancePf(15000.0, 60.0, 60.0);
    // Static because the lambdas must turn into plain function pointers and so cannot capture. It
    // is assigned on every run, not only at first initialisation, so the value is always the one
    // just computed.
    static double bank = 0;
    bank = resonant;
    // Several cases come in pairs that bracket a threshold. Banks 1.14 and 1.16 times resonant put
    // the ResonantRise limit between those two ratios.
    const Case cases[] = {
        {"bank 14 % above resonance",
         [](OperationInputs& in) { Supply(in, 15000, 60, 10, 1.14 * bank); },
         NoteKind::ResonantRise, true},
        {"bank 16 % above resonance",
         [](OperationInputs& in) { Supply(in, 15000, 60, 10, 1.16 * bank); },
         NoteKind::ResonantRise, false},
        {"a gap set past what the bank reaches",
         [](OperationInputs& in) { in[In::FiringVolts] = 60000.0; }, NoteKind::NeverFires, true},
        {"the LTR gap fires", [](OperationInputs&) {}, NoteKind::NeverFires, false},
        {"a slow rotary lets the bank rise past the peak",
         [](OperationInputs& in) {
             in.gap = GapKind::AsynchronousRotary;
             // Only 30 breaks a second on the asynchronous rotary, so the bank keeps charging
             // between firings.
             in[In::BreaksPerSecond] = 30.0;
         },
         NoteKind::PastSupplyPeak, true},
        {"the LTR gap at 95 % of the peak", [](OperationInputs&) {}, NoteKind::PastSupplyPeak,
         false},
        {"3500 V, 8 mA on 15 nF: 40 firings, not 120",
         [](OperationInputs& in) {
             Supply(in, 3500, 8, 1e6, 15000);
             // A static gap set to fire at 4914 V on this small supply.
             in[In::FiringVolts] = 4914.0;
         },
         NoteKind::SupplyShort, true},
        {"the LTR bank fires 83 times, not 120", [](OperationInputs&) {}, NoteKind::SupplyShort,
         true},
        {"a small bank fires several times a half cycle",
         [](OperationInputs& in) {
             // The mains is changed to 50 Hz so that it agrees with the frequency the resonant
             // bank below is worked out at. The bank is then 0.7 of that resonant value.
             in.mainsHz = 50.0;
             Supply(in, 12000, 30, 10, 0.7 * ResonantCapacitancePf(12000.0, 30.0, 50.0));
             in[In::FiringVolts] = 16000.0;
         },
         NoteKind::SupplyShort, false},
        {"a pole transformer fired at 90 degrees",
         [](OperationInputs& in) {
             // A 5000 mA supply, which is 5 A, on a 100 nF bank, fired at a fixed 90° on a
             // synchronous rotary.
             Supply(in, 14400, 5000, 20, 100000);
             in.gap = GapKind::SynchronousRotary;
             in[In::FiringPhaseDeg] = 90.0;
         },
         NoteKind::SupplyShort, true},
        {"capacitors that are no bank",
         [](OperationInputs& in) { in[In::UnitPf] = 1.1 * kLtrUnitPf; }, NoteKind::BankMismatch,
         true},
        {"rating below the share", [](OperationInputs& in) { in[In::UnitRatingVolts] = 4000.0; },
         NoteKind::CapacitorAtRisk, true},
        {"a secondary that swallows the bang",
         [](OperationInputs& in) {
             in[In::SecondaryQ] = 0.6;
             in[In::Coupling] = 0.05;
         },
         NoteKind::NoNotch, true},
        {"3 ohms at k 0.01: no useful notch",
         [](OperationInputs& in) {
             in[In::PrimaryOhms] = 3.0;
             in[In::Coupling] = 0.01;
         },
         NoteKind::NoUsefulNotch, true},
        {"the LTR coil's first notch", [](OperationInputs&) {}, NoteKind::NoUsefulNotch, false},
        {"a Q past its wire's bound",
         [](OperationInputs& in) {
             in[In::SecondaryWireCm] = 0.0511;
             in[In::SecondaryTurns] = 1000.0;
             in[In::SecondaryDiameterCm] = 10.0;
             // The same wire as the leads test: 1000 turns on a 10 cm form, about 31400 cm of
             // 0.0511 cm wire. A Q of 5000 is set far above whatever bound that wire gives.
             in[In::SecondaryQ] = 5000.0;
         },
         NoteKind::QAboveBound, true},
        {"a top below its breakout beside a spark length",
         [](OperationInputs& in) { in[In::BreakoutKV] = 5000.0; }, NoteKind::NoBreakout, true},
        {"fp 6 % above fs",
         [](OperationInputs& in) { in[In::PrimaryUh] = kLtrPrimaryUh / (1.06 * 1.06); },
         NoteKind::Detuned, true},
        {"a steep winding",
         [](OperationInputs& in) {
             in.context.voltageProfile = {0.0, 0.1, 1.0};
             in.context.windingHeightCm = 10.0;
             // The top half of the voltage profile is packed into the last step of a 10 cm,
             // 300-turn winding, which makes it steep.
             in.context.windingTurns = 300.0;
         },
         NoteKind::RacingSparks, true},
        {"a strike ring 3 cm from the toroid",
         [](OperationInputs& in) { in.context.strikeRingCm = 3.0; }, NoteKind::StrikesRing, true},
        {"a strike ring 150 cm away", [](OperationInputs& in) { in.context.strikeRingCm = 150.0; },
         NoteKind::StrikesRing, false},
        {"the primary 3 cm below the toroid",
         [](OperationInputs& in) { in.context.primaryCm = 3.0; }, NoteKind::StrikesPrimary, true},
    };
    // Each case starts from fresh LTR inputs, so changes never carry over from one case to the
    // next.
    for (const Case& c : cases) {
        OperationInputs in = Ltr();
        c.change(in);
        const OperationResults r = EstimateOperation(in);
        // The estimate must refuse no box, so that a note's presence or absence comes from a full
        // run and not from a missing figure.
        EXPECT_TRUE(r.faults.empty()) << c.name;
        EXPECT_EQ(HasNote(r, c.kind), c.expected) << c.name;
    }
}

// What the notes on the charging and the quench say, with the figures as shown.
TEST(OperationNotes, SayWhatTheFiguresShow) {
    OperationInputs in = Ltr();
    Supply(in, 14400, 5000, 20, 100000);
    in.gap = GapKind::SynchronousRotary;
    // The same pole-transformer case as in the table above, reused so its SupplyShort note can be
    // read word for word.
    in[In::FiringPhaseDeg] = 90.0;
    OperationResults r = EstimateOperation(in);
    const Note* short_ = NoteOf(r, NoteKind::SupplyShort);
    ASSERT_TRUE(short_ && r.bestPhase);
    // The note must quote the mean firing voltage in kV exactly as FormatFigure writes it with 4.
    // This ties the note's words to the figure the window shows.
    EXPECT_NE(short_->text.find("在这个相位点火时电容组平均只有 " +
                                FormatFigure(*r.firingVolts / 1e3, 4) + " kV"),
              std::string::npos)
        << short_->text;
    // The note also gives the best synchronous phase, in fixed form to one decimal, followed by a
    // degree sign.
    EXPECT_NE(short_->text.find(FormatFixed(r.bestPhase->phaseDeg, 1) + "°"), std::string::npos)
        << short_->text;

    in = Ltr();
    in[In::PrimaryOhms] = 3.0;
    in[In::Coupling] = 0.01;
    r = EstimateOperation(in);
    const Note* notch = NoteOf(r, NoteKind::NoUsefulNotch);
    ASSERT_TRUE(notch && r.quench);
    // The NoUsefulNotch wording is checked only when the secondary gets under half the energy,
    // which is the case this input is meant to produce.
    EXPECT_LT(r.quench->secondaryShare, 0.5);
    EXPECT_NE(notch->text.find("损耗比耦合快，没有有用的凹口"), std::string::npos) << notch->text;
    // The share is quoted as a percentage: secondaryShare times 100, formatted to 3, with a
    // percent sign.
    EXPECT_NE(notch->text.find(FormatFigure(r.quench->secondaryShare * 100.0, 3) + "%"),
              std::string::npos);

    in = Ltr();
    in.context.strikeRingCm = 3.0;
    r = EstimateOperation(in);
    const Note* strike = NoteOf(r, NoteKind::StrikesRing);
    ASSERT_TRUE(strike);
    // 3 cm of air is quoted at about 45 kV, the breakdown the clearance check works out for a 3 cm
    // gap.
    EXPECT_NE(strike->text.find("到防击环 3 cm 空气间隙的击穿电压（约 45 kV）"), std::string::npos)
        << strike->text;

    // A user who measures in inches reads the distance in inches; the
    // breakdown is the same air gap's.
    in.noteUnit = {"in", 2.54};
    // With the note unit set to inches at 2.54 cm each, 3 cm reads as 3 / 2.54 = 1.181…, shown as
    // 1.18 in. The 45 kV stays the same because it is still worked out from the gap in cm.
    r = EstimateOperation(in);
    strike = NoteOf(r, NoteKind::StrikesRing);
    ASSERT_TRUE(strike);
    EXPECT_NE(strike->text.find("到防击环 1.18 in 空气间隙的击穿电压（约 45 kV）"), std::string::npos)
        << strike->text;
}

// Each case puts one bad value into an otherwise valid LTR design and expects exactly one fault,
// on that box.
TEST(OperationRefusals, BoxesItCannotUseAreMarkedAndTheirFiguresMissing) {
    struct Case {
        In input;
        double value;
        // Boxes belonging to a rotary are only read when their own gap is chosen, so those cases
        // name the gap they need.
        GapKind gap = GapKind::Static;
    };
    const Case cases[] = {
        {In::SupplyVolts, 0.0},
        {In::SupplyMilliamps, -30.0},
        {In::SupplyQ, 0.0},
        {In::BankPf, 0.0},
        {In::SeriesCount, 1.5},
        {In::ParallelCount, 0.0},
        {In::UnitPf, -1.0},
        {In::UnitPeakAmps, 0.0},
        {In::GapCount, 1.5},
        {In::GapCount, 0.0},
        {In::GapSpacingCm, -0.1},
        {In::FiringVolts, 0.0},
        {In::BreaksPerSecond, 0.0, GapKind::AsynchronousRotary},
        {In::FiringPhaseDeg, 200.0, GapKind::SynchronousRotary},
        {In::FiringPhaseDeg, -1.0, GapKind::SynchronousRotary},
        {In::PrimaryOhms, -1.0},
        {In::PrimaryOhms, 90.0},
        {In::SecondaryQ, 0.5},
        {In::PrimaryUh, 0.0},
        {In::LeadLengthCm, 0.0},
        {In::LeadDiameterCm, -1.0},
        {In::SecondaryPf, -20.0},
        {In::Coupling, 1.0},
        {In::BreakoutKV, -5.0},
        {In::ConductorOuterCm, 0.0},
        {In::ConductorWallCm, -0.1},
        {In::ConductorLengthCm, 0.0},
        {In::SecondaryWireCm, 0.0},
        {In::SecondaryTurns, -5.0},
        {In::SecondaryDiameterCm, 0.0},
    };
    for (const Case& c : cases) {
        OperationInputs in = Ltr();
        in.gap = c.gap;
        // A valid rate and phase are always set, so that in the rotary cases only the box under
        // test is wrong.
        in[In::BreaksPerSecond] = 150.0;
        in[In::FiringPhaseDeg] = 90.0;
        in[c.input] = c.value;
        const OperationResults r = EstimateOperation(in);
        ASSERT_EQ(r.faults.size(), 1u) << OperationInputControl(c.input) << " = " << c.value;
        EXPECT_EQ(r.faults[0].input, c.input) << OperationInputControl(c.input);
        EXPECT_EQ(r.faults[0].kind, FaultKind::InvalidArgument);
        EXPECT_STRNE(r.faults[0].reason.pattern, "");
        // The reason pattern must not be empty and must not contain the word "Invalid".
        EXPECT_EQ(std::string(r.faults[0].reason.pattern).find("Invalid"), std::string::npos);
    }
    // The boxes of another gap are not read.
    OperationInputs in = Ltr();
    in[In::BreaksPerSecond] = -1.0;
    in[In::FiringPhaseDeg] = 500.0;
    // Under the static gap, a negative rate and a 500° phase give no fault, because those boxes
    // are never read.
    EXPECT_TRUE(EstimateOperation(in).faults.empty());
    // A refused conductor leaves no resistance and no bang; the charging stays.
    in[In::ConductorOuterCm] = -1.0;
    const OperationResults r = EstimateOperation(in);
    // A refused conductor removes the resistance, the conductor figures and the bang worked out
    // from them, while the charging and firing voltage are still estimated.
    EXPECT_FALSE(r.primaryOhms || r.bang || r.conductor);
    EXPECT_TRUE(r.charging && r.firingVolts);
}

// Two boxes that together make no part: the frame goes on the one changed
// last, whichever it is; unchanged, on the first named.
TEST(OperationRefusals, APartOfTwoBoxesGoesOnTheOneChangedLast) {
    struct Case {
        const char* what;
        // `changes` is applied in order, and each box is stamped with a rising counter in
        // `changed`, so the box listed last counts as the one changed last.
        std::vector<std::pair<In, double>> changes;
        In framed;
        const char* reason;
    };
    // These patterns are compared whole with STREQ, so any change to a reason's wording must be
    // made here as well.
    const char* shortLead = "引线必须至少是导体直径的十倍长。";
    const char* thickWall = "管壁不能超过外径的一半。";
    const char* overdamped = "初级电阻达到了 2√(Lp/Cp)：初级过阻尼，不会振荡。";
    const char* tooManySteps =
        "电容组比谐振电容小了几千倍，或电源 Q 太小：充电过程要算太多步，算不了。";
    // The cases come in pairs that name the same boxes in both orders. Only the order changes
    // which box gets the fault; the reason stays the same.
    const Case cases[] = {
        {"lead, then a thick conductor",
         {{In::LeadLengthCm, 3.0}, {In::LeadDiameterCm, 0.5}},
         In::LeadDiameterCm,
         shortLead},
        {"conductor, then a short lead",
         {{In::LeadDiameterCm, 0.5}, {In::LeadLengthCm, 3.0}},
         In::LeadLengthCm,
         shortLead},
        {"wall, then a thin tube",
         {{In::ConductorLengthCm, 900.0}, {In::ConductorWallCm, 0.3}, {In::ConductorOuterCm, 0.5}},
         In::ConductorOuterCm,
         thickWall},
        {"tube, then a thick wall",
         {{In::ConductorLengthCm, 900.0}, {In::ConductorOuterCm, 0.5}, {In::ConductorWallCm, 0.3}},
         In::ConductorWallCm,
         thickWall},
        {"resistance typed", {{In::PrimaryOhms, 90.0}}, In::PrimaryOhms, overdamped},
        {"then a tiny Lp",
         {{In::PrimaryOhms, 5.0}, {In::PrimaryUh, 0.001}},
         In::PrimaryUh,
         overdamped},
        {"a bank of 1 pF on the neon supply", {{In::BankPf, 1.0}}, In::BankPf, tooManySteps},
        {"a supply of next to no Q", {{In::SupplyQ, 0.001}}, In::SupplyQ, tooManySteps},
        {"then a supply of 600 A",
         {{In::SupplyQ, 0.5}, {In::SupplyMilliamps, 6e5}},
         In::SupplyMilliamps,
         tooManySteps},
    };
    for (const Case& c : cases) {
        OperationInputs in = Ltr();
        unsigned order = 0;
        for (const auto& [box, value] : c.changes) {
            in[box] = value;
            // A stamp starts at 1. Boxes left untouched keep whatever the LTR inputs hold, which
            // is how the "unchanged" cases fall back to the first box named.
            in.changed[static_cast<std::size_t>(box)] = ++order;
        }
        const OperationResults r = EstimateOperation(in);
        ASSERT_EQ(r.faults.size(), 1u) << c.what;
        EXPECT_EQ(r.faults[0].input, c.framed) << c.what;
        EXPECT_STREQ(r.faults[0].reason.pattern, c.reason) << c.what;
        EXPECT_FALSE(r.bang) << c.what;
    }
}

// Every figure the window shows is unknown or a plain number.
void ExpectEveryFigureShowable(const OperationResults& r, const std::string& what) {
    // Every optional figure the window can show. Only those that hold a value are checked; empty
    // ones stand for "unknown".
    std::vector<std::optional<double>> figures = {
        r.resonantPf,  r.bankRatio,       r.largerThanResonantPf,
        r.firingVolts, r.breaksPerSecond, r.bangJoules,
        r.bangWatts,   r.supplyVA,        r.surgeOhms,
        r.primaryKHz,  r.secondaryKHz,    r.unitRmsAmps,
        r.sparkCm,     r.streamerPf,      r.runningKHz,
        r.gapVolts,    r.gapSpacingCm,    r.supplyWatts,
        r.leadUh,      r.primaryOhms};
    if (r.bang)
        figures.insert(figures.end(),
                       {r.bang->primaryPeakAmps, r.bang->secondaryPeakKV, r.bang->energyBoundKV});
    if (r.charging)
        figures.insert(figures.end(),
                       {r.charging->result.peakVoltsWithoutGap, r.charging->runningPeakVolts});
    // Pointers to the optional checked figures, so that both the value and the ratio of each
    // present one are added without copying them.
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
TEST(OperationRefusals, FiguresOutOfRangeAreRefusedOnTheBoxThatMadeThem) {
    // Both huge and tiny values appear, because a tiny denominator such as a 1e-300 bank or
    // current overflows a figure just as a huge numerator does.
    const std::pair<In, double> cases[] = {
        {In::SupplyVolts, 1e308},     {In::SupplyVolts, 1e300},  {In::SupplyMilliamps, 1e-300},
        {In::BankPf, 1e300},          {In::BankPf, 1e-300},      {In::PrimaryUh, 1e300},
        {In::SecondaryPf, 1e-300},    {In::UnitPf, 1e-300},      {In::BreakoutKV, 1e-300},
        {In::UnitRatingVolts, 1e300}, {In::GapSpacingCm, 1e300}, {In::FiringVolts, 1e300},
    };
    for (const auto& [input, value] : cases) {
        OperationInputs in = Ltr();
        in[In::BreakoutKV] = 300.0;
        // A spacing is only read when the firing voltage is empty, so that box is cleared for the
        // spacing case.
        if (input == In::GapSpacingCm) in[In::FiringVolts].reset();
        in[input] = value;
        in.changed[static_cast<std::size_t>(input)] = 1;
        const In later = input == In::BankPf ? In::SupplyVolts : In::BankPf;
        // When the case is the bank itself, the supply voltage serves as the later box, so the two
        // stamped boxes always differ.
        in.changed[static_cast<std::size_t>(later)] = 2;  // an ordinary box, changed after it
        const std::string what =
            std::string(OperationInputControl(input)) + " = " + ::testing::PrintToString(value);
        const OperationResults r = EstimateOperation(in);
        ASSERT_EQ(r.faults.size(), 1u) << what;
        EXPECT_EQ(r.faults[0].input, input) << what;
        // Overflow, unlike the InvalidArgument faults above, marks a value that was accepted but
        // drove a result out of range.
        EXPECT_EQ(r.faults[0].kind, FaultKind::Overflow) << what;
        ExpectEveryFigureShowable(r, what);
    }
    OperationInputs in = Ltr();
    // The overflowing supply voltage on its own, to check the reason pattern and which figures
    // disappear.
    in[In::SupplyVolts] = 1e308;
    const OperationResults r = EstimateOperation(in);
    EXPECT_STREQ(r.faults[0].reason.pattern, "数太大了：由它算出的结果超出了能显示的范围。");
    EXPECT_FALSE(r.resonantPf || r.supplyVA || r.bankRatio || r.firingVolts || r.bangJoules ||
                 r.bang || r.sparkCm);
    // Surge impedance and primary frequency depend only on Lp and the bank, so they survive a
    // supply that overflows.
    EXPECT_TRUE(r.surgeOhms && r.primaryKHz);  // from Lp and the bank alone
}

TEST(MissingForBang, TheEmptyBoxesTheChargingAndTheSimulationNeed) {
    // Default inputs with only the two Qs set, and the bank refused as a type mismatch rather than
    // left empty.
    OperationInputs in;
    in[In::SupplyQ] = 10.0;
    in[In::SecondaryQ] = 100.0;
    in.refused.push_back(
        {In::BankPf, FaultKind::TypeMismatch, UnreadableReason(FaultKind::TypeMismatch)});
    // The refused bank is not listed as missing. No firing voltage is listed for the static gap
    // either, since an empty one fires at the supply peak.
    EXPECT_EQ(MissingForBang(in),
              (std::vector<In>{In::SupplyVolts, In::SupplyMilliamps, In::PrimaryUh, In::SecondaryUh,
                               In::SecondaryPf, In::Coupling}));
    in.gap = GapKind::SynchronousRotary;
    // Under a synchronous rotary, the phase box is listed third, after the supply's volts and
    // milliamps.
    EXPECT_EQ(MissingForBang(in).at(2), In::FiringPhaseDeg);
    EXPECT_TRUE(MissingForBang(Ltr()).empty());
}

TEST(OperationVerdicts, Thresholds) {
    // The same 15 kV supply and 40000 V peak without the gap in both, with running peaks of 20000
    // V and 30000 V that fall on either side of the safety gap's setting.
    const SafetyGap quiet = SafetyGapFor(15000.0, 20000.0, 40000.0, 1);
    const SafetyGap fires = SafetyGapFor(15000.0, 30000.0, 40000.0, 1);
    struct Case {
        Checked checked;
        Verdict verdict;
    };
    // With the figure first and the rating second: a rating below the figure fails, below twice
    // the figure is marginal, and at twice it, 10000 for 5000, is fine. Breakout is marginal both
    // low and high, at 0.9 and 1.6 times, and fine at 1.2.
    const Case cases[] = {
        {CheckVolts(5000.0, std::nullopt), Verdict::NoRating},
        {CheckVolts(5000.0, 4900.0), Verdict::Fails},
        {CheckVolts(5000.0, 9999.0), Verdict::Marginal},
        {CheckVolts(5000.0, 10000.0), Verdict::Fine},
        {CheckAgainstRating(100.0, 99.0), Verdict::Fails},
        {CheckAgainstRating(100.0, 100.0), Verdict::Marginal},
        {CheckAgainstRating(100.0, 125.0), Verdict::Fine},
        {CheckBreakout(90.0, 100.0), Verdict::Marginal},
        {CheckBreakout(120.0, 100.0), Verdict::Fine},
        {CheckBreakout(160.0, 100.0), Verdict::Marginal},
        {CheckSafetyGap(quiet), Verdict::Fine},
        {CheckSafetyGap(fires), Verdict::Fails},
        {CheckClearance(ClearanceOf(3.0, 200.0)), Verdict::Fails},
        {CheckClearance(ClearanceOf(40.0, 200.0)), Verdict::Marginal},
        {CheckClearance(ClearanceOf(100.0, 200.0)), Verdict::Fine},
        {CheckQBound(300.0, 200.0), Verdict::Marginal},
        {CheckQBound(100.0, 200.0), Verdict::Fine},
    };
    for (const Case& c : cases) {
        // Every verdict must carry both a reason text and a short word, whatever the verdict is.
        EXPECT_EQ(c.checked.verdict, c.verdict) << c.checked.text;
        EXPECT_FALSE(c.checked.text.empty());
        EXPECT_FALSE(c.checked.word.empty()) << c.checked.text;
    }
}

}  // namespace
}  // namespace vantrelo::testing
