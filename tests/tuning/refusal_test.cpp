// Refusals in the tuning check: which box a fault goes on, that nothing
// worked out from a refused box stays, and that no figure out of range is
// shown.
#include "tuning/refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "secondary/toroid_capacitance.h"
#include "tuning/tuning_check.h"

namespace vantrelo {
namespace {

using In = TuningInput;

TEST(Culprit, TheFarthestNumbersThenTheLastChangedThenTheFirstListed) {
    struct Case {
        const char* what;
        std::vector<Suspect> suspects;
        std::size_t culprit;
    };
    const Case cases[] = {
        {"none changed: the first", {{10.0, 0}, {10.0, 0}, {0.0, 0}}, 0},
        {"the one changed last", {{10.0, 2}, {10.0, 5}, {0.0, 3}}, 1},
        {"an empty box changed last", {{10.0, 2}, {std::nullopt, 7}}, 1},
        {"a zero changed last", {{36.2, 2}, {0.0, 7}}, 1},
        {"far out beats changed last", {{1e308, 1}, {12500.0, 9}}, 0},
        {"far out, tiny", {{1e-300, 0}, {28571.0, 4}, {10.0, 6}}, 0},
        {"two far out: the later of them", {{1e300, 3}, {1e-295, 4}, {10.0, 9}}, 1},
        {"within ten decades of the farthest", {{1e9, 1}, {0.5, 2}}, 1},
        {"beyond ten decades", {{1e12, 1}, {0.5, 2}}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Culprit(c.suspects), c.culprit) << c.what;
}

TEST(Showable, PlainNumbersOnly) {
    for (double value : {0.0, 1e-12, -3.5, 264.5, 9.99e14}) EXPECT_TRUE(Showable(value)) << value;
    for (double value : {1e15, -1e300, 9e-13, 1e-310, HUGE_VAL, std::nan("")}) {
        EXPECT_FALSE(Showable(value)) << value;
    }
}

// The sample coil of tuning_check_test: a 10 cm x 1000-turn secondary under
// a 30 x 7.5 cm toroid, a 12-turn flat spiral from 15 cm, a 28571 pF bank.
TuningInputs SampleCoil() {
    TuningInputs in;
    in.topLoad = TopLoadShape::Toroid;
    in.primary = PrimaryShape::FlatSpiral;
    for (const auto& [box, value] : {std::pair{In::SecondaryDiameter, 10.0}, {In::WindingHeight, 36.2},
                                     {In::SecondaryTurns, 1000.0}, {In::ToroidOuter, 30.0},
                                     {In::ToroidTube, 7.5}, {In::SpiralInner, 15.0}, {In::SpiralTurns, 12.0},
                                     {In::SpiralWire, 0.6}, {In::SpiralGap, 0.6}, {In::BankCapacitance, 28571.0}}) {
        in[box] = value;
    }
    return in;
}

// Every figure the window shows is unknown or a plain number.
void ExpectEveryFigureShowable(const TuningResults& r, const std::string& what) {
    std::vector<std::optional<double>> figures = {
        r.lsWheelerUh, r.lsCurrentSheetUh, r.selfCapacitancePf, r.topCapacitancePf, r.sumBareKHz,
        r.sumLoadedKHz, r.bareKHz, r.loadedKHz, r.lpUh, r.primaryKHz, r.detuningPercent, r.coupling,
        r.tuningTurns, r.streamerPf, r.runningKHz, r.runningTurns};
    if (r.field) {
        for (double f : {r.field->equivalentPf, r.field->topAddsPf, r.field->breakoutKV}) figures.push_back(f);
    }
    for (const auto& figure : figures) {
        if (figure) {
            EXPECT_TRUE(Showable(*figure)) << what << ": " << *figure;
        }
    }
}

struct BlameCase {
    const char* what;
    // The boxes changed, in the order the user changed them.
    std::vector<std::pair<In, double>> changes;
    In framed;
    const char* reason;  // the pattern of the reason
};

// Two boxes that make a fault together: it goes on the one changed last;
// where the user changed neither, on the likelier.
TEST(CheckTuning, AFaultOfTwoBoxesGoesOnTheOneChangedLast) {
    const BlameCase cases[] = {
        {"spiral inside the winding, typed", {{In::SpiralInner, 5.0}}, In::SpiralInner, "初级碰到次级绕线。"},
        {"then the base", {{In::SpiralInner, 5.0}, {In::WindingBase, 0.0}}, In::WindingBase, "初级碰到次级绕线。"},
        {"ring through the winding, its diameter typed last",
         {{In::StrikeTube, 2.0}, {In::StrikeHeight, 80.0}, {In::StrikeDiameter, 10.0}},
         In::StrikeDiameter, "防击环碰到次级绕线。"},
        {"ring through the winding, its height typed last",
         {{In::StrikeTube, 2.0}, {In::StrikeDiameter, 10.0}, {In::StrikeHeight, 80.0}},
         In::StrikeHeight, "防击环碰到次级绕线。"},
        {"ring on the floor", {{In::StrikeDiameter, 60.0}, {In::StrikeHeight, 0.5}, {In::StrikeTube, 2.0}},
         In::StrikeTube, "防击环碰到地面。"},
        {"floor lowered under the top load", {{In::TopCentreAbove, -80.0}, {In::FloorHeight, 20.0}},
         In::FloorHeight, "顶端电极碰到地面。"},
        {"toroid's outer made too small", {{In::ToroidOuter, 14.0}}, In::ToroidOuter, "管径必须小于外径的一半。"},
        {"toroid's tube made too thick", {{In::ToroidTube, 15.0}}, In::ToroidTube, "管径必须小于外径的一半。"},
        {"tap past the last turn", {{In::PrimaryTap, 13.0}}, In::PrimaryTap, "抽头不能超出初级的最后一匝。"},
        {"last turn cut below the tap", {{In::PrimaryTap, 6.0}, {In::SpiralTurns, 5.0}}, In::SpiralTurns,
         "抽头不能超出初级的最后一匝。"},
    };
    for (const BlameCase& c : cases) {
        TuningInputs in = SampleCoil();
        unsigned order = 0;
        for (const auto& [box, value] : c.changes) {
            in[box] = value;
            in.changed[static_cast<std::size_t>(box)] = ++order;
        }
        const TuningResults r = CheckTuning(in);
        ASSERT_EQ(r.faults.size(), 1u) << c.what;
        EXPECT_EQ(r.faults[0].input, c.framed) << c.what;
        EXPECT_STREQ(r.faults[0].reason.pattern, c.reason) << c.what;
        // Unchanged, the same fault goes on the first box its step lists.
        in.changed = {};
        const TuningResults unchanged = CheckTuning(in);
        ASSERT_EQ(unchanged.faults.size(), 1u) << c.what;
        EXPECT_STREQ(unchanged.faults[0].reason.pattern, c.reason) << c.what;
    }
}

// A box refused late in the check (the field step finds the primary in the
// winding) takes with it everything worked out from it earlier: Lp, fp, k
// and the advice on coupling.
TEST(CheckTuning, NothingWorkedOutFromARefusedBoxStays) {
    TuningInputs in = SampleCoil();
    in.primary = PrimaryShape::Solenoid;
    in[In::SolenoidTurns] = 10.0;
    in[In::SolenoidPitch] = 1.0;
    in[In::SolenoidDiameter] = 10.0;  // on a 10 cm secondary
    in.changed[static_cast<std::size_t>(In::SolenoidDiameter)] = 1;
    const TuningResults r = CheckTuning(in);
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0].input, In::SolenoidDiameter);
    EXPECT_FALSE(r.lpUh || r.primaryKHz || r.coupling || r.detuningPercent || r.tuningTurns);
    EXPECT_TRUE(r.lpText.empty() && r.curve.empty() && r.advice.empty());
    // The coil without its primary is still solved and drawn.
    ASSERT_TRUE(r.fieldCoil && r.loadedKHz);
    EXPECT_FALSE(r.fieldCoil->primary);
    // A box whose text is no number counts as refused from the start.
    in = SampleCoil();
    in[In::SpiralWire].reset();
    in.refused.push_back({In::SpiralWire, FaultKind::TypeMismatch, UnreadableReason(FaultKind::TypeMismatch)});
    const TuningResults unread = CheckTuning(in);
    ASSERT_EQ(unread.faults.size(), 1u);
    EXPECT_STREQ(unread.faults[0].reason.pattern, "请输入数字。");
    EXPECT_FALSE(unread.lpUh || unread.coupling);
    EXPECT_TRUE(MissingForAdvice(in).empty());  // refused, not still to fill in
}

// A number that drives a figure beyond what can be shown is refused, even
// when an ordinary box was changed after it; nothing out of range is left.
TEST(CheckTuning, FiguresOutOfRangeAreRefusedOnTheBoxThatMadeThem) {
    const struct {
        In input;
        double value;
        const char* reason;
    } cases[] = {
        {In::SecondaryTurns, 1e300, "数太大了：由它算出的结果超出了能显示的范围。"},
        {In::SecondaryTurns, 1e-300, "数太小了：由它算出的结果超出了能显示的范围。"},
        {In::BankCapacitance, 1e300, "数太大了：由它算出的结果超出了能显示的范围。"},
        {In::BankCapacitance, 1e-300, "数太小了：由它算出的结果超出了能显示的范围。"},
        {In::SparkLength, 1e300, "数太大了：由它算出的结果超出了能显示的范围。"},
        {In::WindingBase, 1e300, "数太大了：由它算出的结果超出了能显示的范围。"},
        {In::SpiralTurns, 1e-300, "数太小了：由它算出的结果超出了能显示的范围。"},
        {In::ToroidOuter, 1e200, "数太大了：由它算出的结果超出了能显示的范围。"},
    };
    for (const auto& c : cases) {
        TuningInputs in = SampleCoil();
        in[c.input] = c.value;
        in.changed[static_cast<std::size_t>(c.input)] = 1;
        in.changed[static_cast<std::size_t>(In::SecondaryDiameter)] = 2;  // an ordinary box, later
        const std::string what = "box " + std::to_string(static_cast<int>(c.input)) + " = " + testing::PrintToString(c.value);
        const TuningResults r = CheckTuning(in);
        ASSERT_EQ(r.faults.size(), 1u) << what;
        EXPECT_EQ(r.faults[0].input, c.input) << what;
        EXPECT_STREQ(r.faults[0].reason.pattern, c.reason) << what;
        ExpectEveryFigureShowable(r, what);
    }
}

TEST(MissingForAdvice, TheEmptyBoxesOfTheShapesChosen) {
    TuningInputs in;
    in.topLoad = TopLoadShape::Sphere;
    in[In::SecondaryDiameter] = 10.0;
    in.refused.push_back({In::WindingHeight, FaultKind::TypeMismatch, UnreadableReason(FaultKind::TypeMismatch)});
    EXPECT_EQ(MissingForAdvice(in), (std::vector<In>{In::SecondaryTurns, In::SphereDiameter, In::SolenoidDiameter,
                                                     In::SolenoidTurns, In::SolenoidPitch, In::BankCapacitance}));
    EXPECT_TRUE(MissingForAdvice(SampleCoil()).empty());
}

// Near the floor a wide toroid adds more in place than it has on its own:
// 120 x 7.5 cm on the coil (30 cm over the floor, a 20 cm solenoid
// of 10 turns) adds about 49.8 pF against 41.21 isolated. The 30 cm one on
// the typical bench adds less.
TEST(CheckTuning, ATopLoadInPlaceAddsLessOrMoreThanItsIsolatedValue) {
    TuningInputs in = SampleCoil();
    in.primary = PrimaryShape::Solenoid;
    in[In::SolenoidDiameter] = 20.0;
    in[In::SolenoidTurns] = 10.0;
    in[In::SolenoidPitch] = 1.0;
    in[In::FloorHeight] = 30.0;
    in[In::ToroidOuter] = 120.0;
    const TuningResults wide = CheckTuning(in);
    ASSERT_TRUE(wide.field);
    EXPECT_DOUBLE_EQ(*wide.topCapacitancePf, ToroidCapacitance(120.0, 7.5));
    EXPECT_NEAR(*wide.topCapacitancePf, 41.21, 0.005);
    EXPECT_NEAR(wide.field->topAddsPf, 49.81, 0.05);
    const TuningResults small = CheckTuning(SampleCoil());
    EXPECT_LT(small.field->topAddsPf, *small.topCapacitancePf);
}

}  // namespace
}  // namespace vantrelo
