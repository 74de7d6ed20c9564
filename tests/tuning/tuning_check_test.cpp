/*
 * Tests CheckTuning, which turns a set of coil boxes (TuningInputs, indexed by TuningInput) into
 * TuningResults: optional figures, faults naming a box, advice lines and a primary tuning curve.
 * Most tests start from SampleCoil(), change one or two boxes, and compare the results against the
 * stand-alone formulas (Nagaoka, Medhurst, toroid capacitance, Wheeler, coupling, the field solve)
 * called with the same dimensions. Other tests check the three-percent advice rule, which box a
 * fault marks, and which figures stay after a fault. The remaining tests cover the helpers the
 * check and its window share: box reading, number formatting, sentence patterns and per-shape box
 * use.
 */
#include "tuning/tuning_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <variant>

#include "field/coil_field.h"
#include "numeric/calc_fault.h"
#include "primary/coupling.h"
#include "primary/turns_for_inductance.h"
#include "resonance/resonant_frequency.h"
#include "secondary/current_sheet_inductance.h"
#include "secondary/secondary_coil.h"
#include "secondary/self_capacitance.h"
#include "secondary/toroid_capacitance.h"
#include "tuning/sample_coil.h"

namespace vantrelo {
namespace {

using In = TuningInput;

// Matches the sample coil's primary once turns is 12, as the Lp check in the first test shows. The
// last field is zero, so inductance and frequency do not depend on where the spiral sits.
FlatSpiralPrimary SampleSpiral(double turns) {
    return {15.0, turns, 0.6, 0.6, 0.0};
}

// Frequency of the first `turns` of the spiral with bankPf as the bank capacitance. Tests use it
// to confirm that a reported turn count really rings at the target frequency.
double PrimaryKHz(double turns, double bankPf) {
    return ResonantFrequency(WheelerInductance(SampleSpiral(turns)), bankPf);
}

// True when any advice line has the given kind, wherever it sits in the list.
bool HasAdvice(const TuningResults& r, AdviceKind kind) {
    for (const Advice& a : r.advice)
        if (a.kind == kind) return true;
    return false;
}

TEST(CheckTuning, SampleCoilRingsWhereThePhysicsSays) {
    const TuningResults r = CheckTuning(SampleCoil());
    ASSERT_TRUE(r.faults.empty());
    // These figures are recomputed from the sample's secondary dimensions, so each DOUBLE_EQ below
    // holds only if CheckTuning feeds the same formulas the same arguments.
    const double ls = SolenoidInductanceNagaoka(10.0, 36.2, 1000.0);
    const double cself = SelfCapacitanceMedhurst(10.0, 36.2);
    const double ctop = ToroidCapacitance(30.0, 7.5);
    EXPECT_DOUBLE_EQ(*r.lsCurrentSheetUh, ls);
    EXPECT_DOUBLE_EQ(*r.selfCapacitancePf, cself);
    EXPECT_DOUBLE_EQ(*r.topCapacitancePf, ctop);
    EXPECT_DOUBLE_EQ(*r.sumBareKHz, ResonantFrequency(ls, cself));
    EXPECT_DOUBLE_EQ(*r.sumLoadedKHz, ResonantFrequency(ls, cself + ctop));
    // Where it really rings: the field solve of the coil on the typical
    // bench (its base 50 cm up), the toroid resting on the winding, the
    // spiral level with the winding's base.
    CoilField coil;
    coil.secondary = {10.0, 36.2, 1000.0, 50.0};
    coil.topLoad = TopLoadShape::Toroid;
    coil.topOuterCm = 30.0;
    coil.topTubeCm = 7.5;
    // Half of the 7.5 cm tube, so the torus rests on the top of the winding: 7.5 / 2 = 3.75.
    coil.topCentreAboveWindingCm = 3.75;
    coil.primary = FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 50.0};
    const FieldResult field = SolveCoilField(coil);
    // Exact equality: CheckTuning must build this same CoilField and solve it the same way, or the
    // last bits differ.
    EXPECT_EQ(*r.loadedKHz, field.loadedKHz);
    EXPECT_EQ(*r.bareKHz, field.bareKHz);
    // The isolated values added put the loaded coil 12 % low.
    EXPECT_NEAR(*r.loadedKHz, 264.5, 0.5);
    // The sum of isolated capacitances has to land below 90 % of the field-solved loaded
    // frequency, which is the size of the error the comment above describes.
    EXPECT_LT(*r.sumLoadedKHz, 0.9 * *r.loadedKHz);
    EXPECT_DOUBLE_EQ(*r.lpUh, WheelerInductance(SampleSpiral(12.0)));
    // Coupling is taken with the spiral and the winding base both at 0, not at 50 cm. Only their
    // relative placement matters, and that is the same as on the bench.
    EXPECT_DOUBLE_EQ(*r.coupling, CouplingCoefficient(SampleSpiral(12.0),
                                                      SecondaryWinding{10.0, 36.2, 1000.0, 0.0}));
    // Detuning is (fp − fs) / fs × 100, so a positive value means the primary rings above the
    // loaded secondary.
    EXPECT_NEAR(*r.detuningPercent, (*r.primaryKHz - *r.loadedKHz) / *r.loadedKHz * 100.0, 1e-12);
    // At the tuning turns the primary rings with the bank where the loaded
    // secondary does.
    EXPECT_NEAR(PrimaryKHz(*r.tuningTurns, 28571.0), *r.loadedKHz, 1e-6 * *r.loadedKHz);
    // The primary's own window gives the same inductance as text.
    EXPECT_EQ(r.lpText, "44.3868538171859");
    EXPECT_NEAR(std::stod(r.lpText), *r.lpUh, 1e-12 * *r.lpUh);
}

// T1 holds the secondary window's estimate; the check, given the turns that
// window works out from the height and the wire, writes the same text.
TEST(CheckTuning, WheelerTextIsTheSecondaryWindowsEstimate) {
    // Diameter and height are kept as typed text. Wire is an index passed to SelectWire, and it
    // decides the turns count the window derives.
    struct Coil {
        const char* diameter;
        int wire;
        const char* height;
    };
    const Coil coils[] = {{"10", 4, "36.2"},    {"7.5", 0, "30"}, {"16", 6, "55.5"},
                          {"26.06", 2, "76.2"}, {"4", 1, "12.7"}, {"58", 5, "160"}};
    for (const Coil& c : coils) {
        SecondaryCoil form1;
        form1.SelectWire(c.wire);
        // The empty second argument leaves the turns for the window to work out from the height
        // and the wire. form1.turns() then holds that count.
        const std::string t1 = form1.EstimateInductance(c.diameter, "", c.height, kWirePrompt);
        TuningInputs in = SampleCoil();
        in[In::SecondaryDiameter] = ReadTuningBox(c.diameter);
        in[In::WindingHeight] = ReadTuningBox(c.height);
        // The turns go through SingleText and ReadTuningBox, so the check receives exactly the
        // figure the secondary window would display.
        in[In::SecondaryTurns] = ReadTuningBox(SingleText(form1.turns()));
        EXPECT_EQ(CheckTuning(in).lsWheelerText, t1) << c.diameter << " cm, wire " << c.wire;
    }
}

struct AdviceCase {
    double detuningPercent;  // the primary at its tap against the loaded secondary
    AdviceKind expected;
};

TEST(CheckTuning, AdviceAtTheThreePercentLine) {
    // The bank is chosen so that the primary, tapped at 6 of its 12 turns,
    // rings the given amount above or below the loaded secondary.
    const AdviceCase cases[] = {
        {0.0, AdviceKind::InTune},      {2.99, AdviceKind::InTune},
        {-2.99, AdviceKind::InTune},    {3.06, AdviceKind::MoveTapOut},
        {-3.06, AdviceKind::MoveTapIn}, {25.0, AdviceKind::MoveTapOut},
        // Decided on the figure as shown: +3.04 % reads "+3.0", in tune.
        {3.04, AdviceKind::InTune},     {-3.04, AdviceKind::InTune},
        {-25.0, AdviceKind::MoveTapIn}, {200.0, AdviceKind::BeyondLastTurn},
    };
    // fs is the sample coil's loaded frequency. Each case sets the bank so the 6-turn tap rings at
    // fs × (1 + d/100); for d = 3.06 that is 1.0306 fs.
    const double fs = *CheckTuning(SampleCoil()).loadedKHz;
    for (const AdviceCase& c : cases) {
        TuningInputs in = SampleCoil();
        in[In::PrimaryTap] = 6.0;
        // CapacitanceForFrequency solves for the bank that makes the 6-turn Wheeler inductance
        // ring at the target frequency. The check then recovers d to within 1e-9.
        in[In::BankCapacitance] = CapacitanceForFrequency(fs * (1.0 + c.detuningPercent / 100.0),
                                                          WheelerInductance(SampleSpiral(6.0)));
        const TuningResults r = CheckTuning(in);
        ASSERT_TRUE(r.detuningPercent) << c.detuningPercent;
        EXPECT_NEAR(*r.detuningPercent, c.detuningPercent, 1e-9);
        ASSERT_FALSE(r.advice.empty());
        // The tuning line comes first. The cut is made on the figure rounded to one decimal: 2.99
        // and 3.04 both show as 3.0 and count as in tune, while 3.06 shows as 3.1 and is out. A
        // primary that rings high needs more turns (tap out), and one that rings low needs fewer
        // (tap in). At +200 % the tuning point lies past the 12th turn.
        EXPECT_EQ(r.advice.front().kind, c.expected) << c.detuningPercent << " %";
        // Exactly one line about the tuning.
        int tuningLines = 0;
        // Every line except the coupling warning is a tuning line; the coupling warning may appear
        // alongside.
        for (const Advice& a : r.advice) tuningLines += a.kind != AdviceKind::CouplingTooTight;
        EXPECT_EQ(tuningLines, 1) << c.detuningPercent << " %";
    }
}

TEST(CheckTuning, TapAdviceNamesTheWayAndTheTurns) {
    TuningInputs in = SampleCoil();
    in[In::PrimaryTap] = 10.0;
    TuningResults r = CheckTuning(in);  // tunes at 6.62 turns: 3.4 turns fewer
    ASSERT_TRUE(r.tuningTurns);
    EXPECT_NEAR(*r.tuningTurns, 6.62, 0.01);
    EXPECT_EQ(r.advice.front().kind, AdviceKind::MoveTapIn);
    // The turn difference is shown to one decimal and the turn positions as typed or to two
    // decimals: 10 − 6.62 = 3.38 reads as 3.4.
    EXPECT_NE(r.advice.front().text.find("抽头应少接约 3.4 匝，从第 10 匝移到第 6.62 匝"),
              std::string::npos)
        << r.advice.front().text;

    in[In::PrimaryTap] = 5.0;
    r = CheckTuning(in);
    EXPECT_EQ(r.advice.front().kind, AdviceKind::MoveTapOut);
    // With the tap at 5 the same tuning point is reached by adding turns: 6.62 − 5 = 1.62 reads as
    // 1.6.
    EXPECT_NE(r.advice.front().text.find("抽头应多接约 1.6 匝，从第 5 匝移到第 6.62 匝"),
              std::string::npos)
        << r.advice.front().text;
}

TEST(CheckTuning, TuningPointBeyondTheLastTurn) {
    // A smaller bank wants more turns than the spiral has.
    TuningInputs in = SampleCoil();
    // With only 6 turns on the spiral, the sample's bank needs a tuning point past the last turn.
    // The advice says so and gives the turn count in the text.
    in[In::SpiralTurns] = 6.0;
    TuningResults r = CheckTuning(in);
    ASSERT_TRUE(r.tuningTurns);
    EXPECT_GT(*r.tuningTurns, 6.0);
    EXPECT_EQ(r.advice.front().kind, AdviceKind::BeyondLastTurn);
    EXPECT_NE(r.advice.front().text.find("超出初级的最后一匝（共 6 匝）"), std::string::npos)
        << r.advice.front().text;
    EXPECT_NE(r.advice.front().text.find("多绕几匝，或加大初级电容"), std::string::npos);
    // The curve goes on past the last turn to the tuning point.
    EXPECT_GT(r.curve.back().turns, *r.tuningTurns);

    // A bank so small that not even a thousand turns reach down to fs.
    in[In::BankCapacitance] = 1e-3;
    // With so tiny a bank the search gives up at its 1000-turn limit. tuningOutOfReach is set,
    // tuningTurns is left empty, and the advice quotes the limit.
    r = CheckTuning(in);
    EXPECT_TRUE(r.tuningOutOfReach);
    EXPECT_FALSE(r.tuningTurns);
    EXPECT_EQ(r.advice.front().kind, AdviceKind::BeyondLastTurn);
    EXPECT_NE(r.advice.front().text.find("1000 匝"), std::string::npos);
}

TEST(CheckTuning, CouplingWarningAboveTwoTenths) {
    // Where the winding's base must sit for k = 0.2 exactly, by bisection on
    // the coupling itself; just below it k is above 0.2.
    const auto k = [](double base) {
        return CouplingCoefficient(SampleSpiral(12.0), SecondaryWinding{10.0, 36.2, 1000.0, base});
    };
    // The bracket must straddle the 0.2 threshold, with coupling above it at low and below it at
    // high, or the bisection below would converge to an end of the interval.
    double low = -10.0;
    double high = 20.0;
    ASSERT_GT(k(low), 0.2);
    ASSERT_LT(k(high), 0.2);
    // Sixty halvings shrink the 30 cm bracket below double precision, leaving low just above the
    // threshold (k > 0.2) and high just below it.
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (low + high);
        (k(middle) > 0.2 ? low : high) = middle;
    }
    // Stepping 0.01 cm past each end gives one base that must warn and one that must not. The
    // warning fires only when k is strictly above 0.2.
    for (const auto& [base, warned] :
         {std::pair{low - 0.01, true}, std::pair{high + 0.01, false}}) {
        TuningInputs in = SampleCoil();
        in[In::WindingBase] = base;
        const TuningResults r = CheckTuning(in);
        EXPECT_EQ(*r.coupling > 0.2, warned) << "base " << base;
        EXPECT_EQ(HasAdvice(r, AdviceKind::CouplingTooTight), warned) << "base " << base;
        if (warned) {
            // rfind at position 0 is a prefix test: the warning is the last advice line and starts
            // with this sentence.
            EXPECT_EQ(r.advice.back().text.rfind("耦合过紧，火花易沿次级爬电", 0), 0u);
        }
    }
}

// input is the box given the bad value; marked is the box the fault must name, which can differ.
// An outer diameter too small marks the tube, and a spiral reaching into the winding marks the
// winding base.
struct FaultCase {
    const char* what;
    TuningInput input;
    double value;
    TuningInput marked;
};

TEST(CheckTuning, FaultsMarkTheBoxAndEmptyWhatStandsOnIt) {
    const FaultCase cases[] = {
        {"diameter 0", In::SecondaryDiameter, 0.0, In::SecondaryDiameter},
        {"height < 0", In::WindingHeight, -36.2, In::WindingHeight},
        {"turns 0", In::SecondaryTurns, 0.0, In::SecondaryTurns},
        {"tube half the outer", In::ToroidTube, 15.0, In::ToroidTube},
        {"outer too small for the tube", In::ToroidOuter, 14.0, In::ToroidTube},
        {"spiral turns > 1000", In::SpiralTurns, 1000.5, In::SpiralTurns},
        {"wire 0", In::SpiralWire, 0.0, In::SpiralWire},
        {"gap < 0", In::SpiralGap, -0.1, In::SpiralGap},
        {"tap past the last turn", In::PrimaryTap, 12.5, In::PrimaryTap},
        {"bank 0", In::BankCapacitance, 0.0, In::BankCapacitance},
        {"base not finite", In::WindingBase, INFINITY, In::WindingBase},
        {"winding below the floor", In::FloorHeight, -1.0, In::FloorHeight},
        {"top load through the floor", In::TopCentreAbove, -100.0, In::TopCentreAbove},
        {"primary below the floor", In::WindingBase, 60.0, In::WindingBase},
        {"spiral level with the winding and inside it", In::SpiralInner, 5.0, In::WindingBase},
        {"turns 0", In::SpiralTurns, 0.0, In::SpiralTurns},
    };
    // Each bad value must give exactly one fault of kind InvalidArgument with a non-empty reason
    // pattern, and no cascade of faults from later steps.
    for (const FaultCase& c : cases) {
        TuningInputs in = SampleCoil();
        in[c.input] = c.value;
        const TuningResults r = CheckTuning(in);
        ASSERT_EQ(r.faults.size(), 1u) << c.what;
        EXPECT_EQ(r.faults[0].input, c.marked) << c.what;
        EXPECT_EQ(r.faults[0].kind, FaultKind::InvalidArgument) << c.what;
        EXPECT_STRNE(r.faults[0].reason.pattern, "") << c.what;
    }
    // A secondary fault leaves the primary's figures; a primary fault the
    // secondary's.
    TuningInputs in = SampleCoil();
    // A secondary fault empties every figure built on the secondary, including the loaded
    // frequency and coupling. Figures that need only the primary or the top load stay.
    in[In::SecondaryDiameter] = 0.0;
    TuningResults r = CheckTuning(in);
    EXPECT_FALSE(r.lsCurrentSheetUh || r.selfCapacitancePf || r.loadedKHz || r.coupling);
    EXPECT_TRUE(r.lsWheelerText.empty());
    EXPECT_TRUE(r.lpUh && r.primaryKHz && r.topCapacitancePf);
    in = SampleCoil();
    // A primary fault empties Lp, fp, coupling, detuning and the curve, while the secondary's
    // frequencies stay.
    in[In::SpiralWire] = 0.0;
    r = CheckTuning(in);
    EXPECT_FALSE(r.lpUh || r.primaryKHz || r.coupling || r.detuningPercent);
    EXPECT_TRUE(r.lpText.empty());
    EXPECT_TRUE(r.curve.empty());
    EXPECT_TRUE(r.loadedKHz && r.bareKHz);
}

// A step that runs out of range marks the box whose number drove it there,
// not every box the step reads.
TEST(CheckTuning, AFaultOutOfRangeMarksTheBoxThatCausedIt) {
    // These values pass the input checks but drive a later calculation out of range. Each
    // resulting fault must name only the box that was changed.
    const std::tuple<const char*, TuningInput, double> cases[] = {
        {"winding base 1e300", In::WindingBase, 1e300},
        {"primary turns 1e-300", In::SpiralTurns, 1e-300},
        {"secondary turns 1e-300", In::SecondaryTurns, 1e-300},
    };
    for (const auto& [what, input, value] : cases) {
        TuningInputs in = SampleCoil();
        in[input] = value;
        const TuningResults r = CheckTuning(in);
        ASSERT_FALSE(r.faults.empty()) << what;
        for (const InputFault& fault : r.faults) EXPECT_EQ(fault.input, input) << what;
    }
}

TEST(CheckTuning, StrikeRingBoxesGoTogether) {
    TuningInputs in = SampleCoil();
    // A strike diameter alone marks the two missing strike boxes. The field, the loaded frequency
    // and the tuning point are all withheld until the ring is complete.
    in[In::StrikeDiameter] = 50.0;
    TuningResults r = CheckTuning(in);
    ASSERT_EQ(r.faults.size(), 2u);
    EXPECT_TRUE(r.hasFault(In::StrikeTube) && r.hasFault(In::StrikeHeight));
    EXPECT_FALSE(r.field || r.loadedKHz || r.tuningTurns);

    const double alone = *CheckTuning(SampleCoil()).loadedKHz;
    in[In::StrikeTube] = 2.0;
    in[In::StrikeHeight] = 90.0;
    r = CheckTuning(in);
    EXPECT_TRUE(r.faults.empty());
    EXPECT_LT(*r.loadedKHz, alone);  // grounded, it takes field from the top load

    // 50 + 36.2 + 3.75 = 89.95 cm is the torus centre's height. With a 32 cm ring there, the ring
    // runs through the tube, and the height box is the one marked.
    in[In::StrikeHeight] = 50.0 + 36.2 + 3.75;  // level with the torus, through its tube
    in[In::StrikeDiameter] = 32.0;
    r = CheckTuning(in);
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0].input, In::StrikeHeight);
    // A 20 cm tube makes the ring itself impossible, so the tube box is marked.
    in[In::StrikeTube] = 20.0;
    r = CheckTuning(in);
    EXPECT_TRUE(r.hasFault(In::StrikeTube));
}

TEST(CheckTuning, TheFieldWaitsForTheTopLoadChosen) {
    TuningInputs in = SampleCoil();
    // An emptied top-load box leaves the bare frequency but no loaded frequency or tuning point,
    // and no fault.
    in[In::ToroidOuter].reset();
    TuningResults r = CheckTuning(in);
    EXPECT_TRUE(r.bareKHz && !r.loadedKHz && !r.tuningTurns);
    // With no top load chosen, the loaded coil is the bare one, exactly.
    in.topLoad = TopLoadShape::None;
    r = CheckTuning(in);
    EXPECT_EQ(*r.loadedKHz, *r.bareKHz);
    // Raising the top load adds capacitance in place.
    in = SampleCoil();
    const double resting = *CheckTuning(in).loadedKHz;
    in[In::TopCentreAbove] = 15.0;
    EXPECT_LT(*CheckTuning(in).loadedKHz, resting);
}

// Sparks add capacitance to the top while running: the secondary rings lower
// and the tap moves out, from the bench's tuning turns to the running ones.
TEST(CheckTuning, TheTapBandRunsFromTheBenchToTheSparks) {
    TuningInputs in = SampleCoil();
    TuningResults bench = CheckTuning(in);
    // Without a spark length, no running frequency or running turns are given.
    EXPECT_FALSE(bench.runningKHz || bench.runningTurns);
    in[In::SparkLength] = 90.0;  // three streamer picofarads
    const TuningResults r = CheckTuning(in);
    ASSERT_TRUE(r.streamerPf && r.runningKHz && r.runningTurns);
    EXPECT_NEAR(*r.streamerPf, 3.0, 1e-9);
    // The running frequency scales the loaded one by √(C / (C + 3)), where C is the field's
    // equivalent capacitance in place. If C were 12 pF, the factor would be √(12/15) ≈ 0.894.
    const double inPlace = r.field->equivalentPf;
    EXPECT_NEAR(*r.runningKHz, *r.loadedKHz * std::sqrt(inPlace / (inPlace + 3.0)), 1e-9);
    EXPECT_GT(*r.runningTurns, *r.tuningTurns);
    EXPECT_NEAR(PrimaryKHz(*r.runningTurns, 28571.0), *r.runningKHz, 1e-6 * *r.runningKHz);
    EXPECT_EQ(*r.tuningTurns, *bench.tuningTurns);  // the bench's figures stay
    ASSERT_TRUE(HasAdvice(r, AdviceKind::TapBand));
    // The band gives both turn counts to two decimals, and it is the last advice line.
    const std::string band = "抽头范围从台上的第 " + FormatFixed(*r.tuningTurns, 2) + " 匝到运行时的第 " +
                             FormatFixed(*r.runningTurns, 2) + " 匝";
    EXPECT_NE(r.advice.back().text.find(band), std::string::npos) << r.advice.back().text;
    // No sparks, no band; a negative length is marked.
    in[In::SparkLength] = 0.0;
    EXPECT_FALSE(HasAdvice(CheckTuning(in), AdviceKind::TapBand));
    in[In::SparkLength] = -5.0;
    EXPECT_TRUE(CheckTuning(in).hasFault(In::SparkLength));
}

TEST(CheckTuning, ZeroGapAndInnerDiameterAreFine) {
    TuningInputs in = SampleCoil();
    in[In::SpiralGap] = 0.0;
    in[In::SpiralInner] = 0.0;
    in[In::WindingBase] = 1.0;  // a spiral from the axis would touch the winding level with it
    const TuningResults r = CheckTuning(in);
    EXPECT_TRUE(r.faults.empty());
    EXPECT_TRUE(r.primaryKHz && r.coupling);
}

TEST(CheckTuning, EmptyBoxesLeaveTheirFiguresUnknownWithoutFaults) {
    // With every box empty there are no figures, faults, advice or curve. The top capacitance
    // alone is known, as 0, because no top load is chosen.
    const TuningResults r = CheckTuning(TuningInputs{});
    EXPECT_TRUE(r.faults.empty());
    EXPECT_TRUE(r.advice.empty());
    EXPECT_TRUE(r.curve.empty());
    EXPECT_FALSE(r.lsCurrentSheetUh || r.loadedKHz || r.lpUh || r.coupling);
    EXPECT_DOUBLE_EQ(*r.topCapacitancePf, 0.0);  // no top load chosen
}

TEST(CheckTuning, CurveFollowsThePrimaryToItsLastTurn) {
    const TuningResults r = CheckTuning(SampleCoil());
    // The curve has kCurvePoints points, running from just above zero turns to the spiral's full
    // 12.
    ASSERT_EQ(r.curve.size(), static_cast<std::size_t>(kCurvePoints));
    EXPECT_DOUBLE_EQ(r.curve.back().turns, 12.0);
    EXPECT_GT(r.curve.front().turns, 0.0);
    // Every 20th point matches the Wheeler frequency for its turns, and frequency falls strictly
    // as turns rise.
    for (std::size_t i = 0; i < r.curve.size(); i += 20) {
        EXPECT_NEAR(r.curve[i].frequencyKHz, PrimaryKHz(r.curve[i].turns, 28571.0),
                    1e-9 * r.curve[i].frequencyKHz);
        if (i > 0) {
            EXPECT_LT(r.curve[i].frequencyKHz, r.curve[i - 20].frequencyKHz);
        }
    }
}

// PrimaryFrequencyAt treats the first 7.5 turns of a 12-turn primary as the whole coil. It uses
// Wheeler for the spiral and the solenoid and the ring sum for the cone.
TEST(PrimaryFrequencyAt, WheelerForTheSpiralAndTheSolenoidTheRingsForACone) {
    struct Case {
        PrimaryCoil primary;
        double lpUh;  // of its first 7.5 turns
    } const cases[] = {
        {FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 0.0}, WheelerInductance(FlatSpiralPrimary{15.0, 7.5, 0.6, 0.6, 0.0})},
        {SolenoidPrimary{20.0, 12.0, 1.0, 0.0}, WheelerInductance(SolenoidPrimary{20.0, 7.5, 1.0, 0.0})},
        {ConicalPrimary{16.2, 12.0, 0.6, 0.6, 30.0, 0.0},
         PrimaryRingInductance(ConicalPrimary{16.2, 7.5, 0.6, 0.6, 30.0, 0.0})},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PrimaryFrequencyAt(c.primary, 7.5, 28571.0), ResonantFrequency(c.lpUh, 28571.0))
            << c.primary.index();
    }
}

// Shape-specific boxes count only for the chosen shape, while the tap and the bank count here for
// both primaries.
TEST(UsesInput, OnlyTheChosenShapes) {
    TuningInputs in;
    in.topLoad = TopLoadShape::Sphere;
    in.primary = PrimaryShape::Solenoid;
    EXPECT_TRUE(UsesInput(in, In::SphereDiameter));
    EXPECT_FALSE(UsesInput(in, In::ToroidTube));
    EXPECT_TRUE(UsesInput(in, In::SolenoidPitch));
    EXPECT_FALSE(UsesInput(in, In::SpiralGap));
    EXPECT_TRUE(UsesInput(in, In::PrimaryTap));
    EXPECT_TRUE(UsesInput(in, In::BankCapacitance));
    in.topLoad = TopLoadShape::None;
    in.primary = PrimaryShape::FlatSpiral;
    EXPECT_FALSE(UsesInput(in, In::SphereDiameter));
    EXPECT_TRUE(UsesInput(in, In::SpiralGap));
    EXPECT_FALSE(UsesInput(in, In::SolenoidPitch));
}

// Blank text, including full-width blanks, reads as no number rather than a fault. Full-width
// digits read as ordinary digits.
TEST(ReadTuningBox, BlanksAreNoNumberAndTheRestMustBeOne) {
    EXPECT_FALSE(ReadTuningBox(""));
    EXPECT_FALSE(ReadTuningBox("  \t"));
    EXPECT_FALSE(ReadTuningBox("\xE3\x80\x80"));  // the ideographic space
    EXPECT_EQ(ReadTuningBox(" 36.2 "), 36.2);
    EXPECT_EQ(ReadTuningBox("\xEF\xBC\x91\xEF\xBC\x92"), 12.0);  // full-width "12"
    EXPECT_EQ(ReadTuningBox("-3"), -3.0);
    // Units, letters and a comma decimal are TypeMismatch; a value too large for a double is
    // Overflow. Both arrive as a thrown CalcFault.
    const std::pair<const char*, FaultKind> faults[] = {{"10cm", FaultKind::TypeMismatch},
                                                        {"abc", FaultKind::TypeMismatch},
                                                        {"1,5", FaultKind::TypeMismatch},
                                                        {"1e999", FaultKind::Overflow}};
    for (const auto& [text, kind] : faults) {
        try {
            ReadTuningBox(text);
            // Reached only when no exception is thrown. An exception of any other type would
            // escape the loop and fail the test.
            ADD_FAILURE() << text << " read as a number";
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), kind) << text;
        }
    }
}

// Rounding is to significant digits with trailing zeros dropped: 999.996 to five digits becomes
// 1000.00 and prints as 1000. The integer part is never cut, so 123456.7 at four digits prints as
// 123457.
TEST(FormatFigure, SignificantDigitsInPlainNotation) {
    const std::tuple<double, int, const char*> cases[] = {
        {232.91215, 5, "232.91"},
        {0.0123456, 3, "0.0123"},
        {24325.271, 7, "24325.27"},
        {295.1, 5, "295.1"},
        {999.996, 5, "1000"},
        {123456.7, 4, "123457"},
        {-3.14159, 3, "-3.14"},
        {0.0, 5, "0"},
        {12.0, 6, "12"},
    };
    for (const auto& [value, digits, text] : cases) EXPECT_EQ(FormatFigure(value, digits), text);
    EXPECT_EQ(FormatFixed(7.4981, 2), "7.50");
    // A value that rounds to zero prints with no minus sign.
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(FormatFixed(-39.34, 1), "-39.3");
}

TEST(SingleText, ShortestTextOfTheSingle) {
    // SingleText gives text that ReadTuningBox turns back into the very same float, and no longer
    // than needed: 36.2f prints as 36.2.
    for (float value : {1047.2441f, 36.2f, 0.1f, 2716.5354f, 1e-7f}) {
        const std::string text = SingleText(value);
        EXPECT_EQ(static_cast<float>(*ReadTuningBox(text)), value) << text;
    }
    EXPECT_EQ(SingleText(36.2f), "36.2");
}

// A sentence's figures go where its pattern says, in its order; a % that
// is no placeholder stays.
TEST(Sentence, FillsItsPatternWithItsFigures) {
    // Placeholders are %1, %2 and so on, filled by position from the arguments in whatever order
    // they appear. A placeholder with no argument, a bare % and a trailing % are all left as they
    // are.
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        std::string filled;
    } cases[] = {
        {"相差 %1 %，在 ±3 % 以内。", {"1.4"}, "相差 1.4 %，在 ±3 % 以内。"},
        {"额定值的 %1%。", {"85"}, "额定值的 85%。"},
        {"从第 %2 匝到第 %1 匝", {"6.6", "5"}, "从第 5 匝到第 6.6 匝"},
        {"%1 and %3", {"a", "b"}, "a and %3"},
        {"100 %", {}, "100 %"},
        {"ends with %", {"x"}, "ends with %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FillPattern(c.pattern, c.args), c.filled) << c.pattern;
        // The sentence's Chinese text must be exactly its pattern filled in by FillPattern.
        EXPECT_EQ((Sentence{"Any", c.pattern, c.args}.chinese()), c.filled) << c.pattern;
    }
}

}  // namespace
}  // namespace vantrelo
