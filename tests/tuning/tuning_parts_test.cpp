// The tuning check with what a coil may have or not: a conical primary, the
// leads, a room, a frequency measured on the coil, and the winding standing
// on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "field/coil_field.h"
#include "primary/coupling.h"
#include "primary/lead_inductance.h"
#include "resonance/resonant_frequency.h"
#include "tuning/sample_coil.h"
#include "tuning/tuning_figures.h"

namespace vantrelo {
namespace {

using In = TuningInput;

// The sample coil on a 30-degree cone of 12 turns of 0.6 cm tube with 0.6
// cm gaps, its first turn 16.2 cm across, level with the winding's base.
TuningInputs ConeCoil() {
    TuningInputs in = SampleCoil();
    in.primary = PrimaryShape::Cone;
    in[In::ConeInner] = 16.2;
    in[In::ConeTurns] = 12.0;
    in[In::ConeWire] = 0.6;
    in[In::ConeGap] = 0.6;
    in[In::ConeAngle] = 30.0;
    return in;
}

ConicalPrimary Cone(double turns, double heightCm = 0.0) {
    return {16.2, turns, 0.6, 0.6, 30.0, heightCm};
}

FlatSpiralPrimary SampleSpiral() {
    return {15.0, 12.0, 0.6, 0.6, 0.0};
}

// The box changed last, as the window counts it.
void ChangedLast(TuningInputs& in, In box) {
    unsigned last = 0;
    for (unsigned c : in.changed) last = std::max(last, c);
    in.changed[static_cast<std::size_t>(box)] = last + 1;
}

bool HasAdvice(const TuningResults& r, AdviceKind kind) {
    for (const Advice& a : r.advice)
        if (a.kind == kind) return true;
    return false;
}

TEST(TuningParts, AConeIsTunedOnItsRings) {
    TuningInputs in = ConeCoil();
    in[In::PrimaryTap] = 8.0;
    const TuningResults r = CheckTuning(in);
    ASSERT_TRUE(r.faults.empty());
    EXPECT_DOUBLE_EQ(*r.lpUh, PrimaryRingInductance(Cone(8.0)));
    EXPECT_DOUBLE_EQ(*r.coupling, CouplingCoefficient(Cone(8.0), SecondaryWinding{10.0, 36.2, 1000.0, 0.0}));
    EXPECT_DOUBLE_EQ(*r.primaryKHz, ResonantFrequency(*r.lpUh, 28571.0));
    EXPECT_NEAR(PrimaryFrequencyAt(Cone(12.0), *r.tuningTurns, 28571.0), *r.loadedKHz, 1e-6 * *r.loadedKHz);
    // The field takes the whole cone, its first turn where the winding's
    // base is: 50 cm up on the typical bench.
    ASSERT_TRUE(r.fieldCoil && r.fieldCoil->primary);
    EXPECT_EQ(std::get<ConicalPrimary>(*r.fieldCoil->primary), Cone(12.0, 50.0));
    EXPECT_EQ(r.curve.back().turns, 12.0);
    // Flat, the cone's rings are the spiral's whose inner edge is half a
    // pitch inside its first turn.
    in[In::ConeAngle] = 0.0;
    const TuningResults flat = CheckTuning(in);
    ASSERT_TRUE(flat.faults.empty());
    EXPECT_NEAR(*flat.lpUh, PrimaryRingInductance(FlatSpiralPrimary{15.0, 8.0, 0.6, 0.6, 0.0}), 1e-9 * *flat.lpUh);
}

struct RefusalCase {
    const char* what;
    std::vector<std::pair<In, double>> typed;  // in the order typed
    In marked;
    const char* reason;
};

// Each case on the cone coil; the boxes typed are changed in order.
TEST(TuningParts, RefusalsMarkTheBoxChangedLast) {
    const RefusalCase cases[] = {
        {"cone past upright", {{In::ConeAngle, 95.0}}, In::ConeAngle, "倾角在 0° 到 90° 之间"},
        {"cone below flat", {{In::ConeAngle, -5.0}}, In::ConeAngle, "不能小于 0"},
        {"cone without a first ring", {{In::ConeInner, 0.0}}, In::ConeInner, "必须大于 0"},
        {"cone inside the winding", {{In::ConeInner, 8.0}}, In::ConeInner, "初级碰到次级绕线"},
        {"then the base", {{In::ConeInner, 8.0}, {In::WindingBase, 0.0}}, In::WindingBase, "初级碰到次级绕线"},
        {"tap past the cone's last turn", {{In::ConeTurns, 5.0}}, In::ConeTurns, "抽头不能超出"},
        {"lead length alone", {{In::LeadLength, 76.2}}, In::LeadDiameter, "引线的长度和导线直径要一起填"},
        {"lead shorter than ten diameters", {{In::LeadLength, 5.0}, {In::LeadDiameter, 0.6}}, In::LeadDiameter,
         "至少要有导线直径的 10 倍"},
        {"room without a ceiling", {{In::RoomWidth, 300.0}, {In::RoomLength, 300.0}}, In::RoomHeight,
         "房间的宽、长和天花板高度要一起填"},
        {"ceiling through the top load", {{In::RoomWidth, 300.0}, {In::RoomLength, 300.0}, {In::RoomHeight, 90.0}},
         In::RoomHeight, "天花板碰到顶端电极"},
        {"the floor raised into the ceiling",
         {{In::RoomWidth, 300.0}, {In::RoomLength, 300.0}, {In::RoomHeight, 120.0}, {In::FloorHeight, 80.0}},
         In::FloorHeight, "天花板碰到顶端电极"},
        {"a room narrower than the toroid", {{In::RoomHeight, 250.0}, {In::RoomLength, 300.0}, {In::RoomWidth, 1.0}},
         In::RoomWidth, "房间的墙碰到"},
        {"room width 0", {{In::RoomWidth, 0.0}, {In::RoomLength, 300.0}, {In::RoomHeight, 250.0}}, In::RoomWidth,
         "必须大于 0"},
        {"measured 0 kHz", {{In::MeasuredKHz, 0.0}}, In::MeasuredKHz, "必须大于 0"},
        {"winding below the floor", {{In::FloorHeight, -1.0}}, In::FloorHeight, "不能小于 0"},
        {"standing on the floor over its primary", {{In::FloorHeight, 0.0}}, In::FloorHeight, "初级碰到地面"},
    };
    for (const RefusalCase& c : cases) {
        TuningInputs in = ConeCoil();
        in[In::PrimaryTap] = 6.0;
        for (const auto& [box, value] : c.typed) {
            in[box] = value;
            ChangedLast(in, box);
        }
        const TuningResults r = CheckTuning(in);
        ASSERT_EQ(r.faults.size(), 1u) << c.what;
        EXPECT_EQ(r.faults[0].input, c.marked) << c.what;
        EXPECT_NE(r.faults[0].reason.chinese().find(c.reason), std::string::npos)
            << c.what << ": " << r.faults[0].reason.chinese();
        // Nothing stands on a refused box: no tuning point.
        EXPECT_FALSE(r.tuningTurns) << c.what;
    }
}

TEST(TuningParts, TheLeadsAddToThePrimaryOnTheirOwnLine) {
    const TuningResults without = CheckTuning(SampleCoil());
    TuningInputs in = SampleCoil();
    in[In::LeadLength] = 76.2;
    in[In::LeadDiameter] = 0.508;
    in[In::SparkLength] = 90.0;
    const TuningResults r = CheckTuning(in);
    ASSERT_TRUE(r.faults.empty());
    EXPECT_NEAR(*r.leadUh, 0.8225, 1e-4);
    EXPECT_EQ(TuningFigureDigits(r, TuningFigure::LeadUh), "0.8225");
    // Lp is the coil's alone; fp, the tuning turns and the tap band take
    // the leads in series.
    EXPECT_EQ(*r.lpUh, *without.lpUh);
    EXPECT_DOUBLE_EQ(*r.primaryKHz, ResonantFrequency(*r.lpUh + *r.leadUh, 28571.0));
    EXPECT_LT(*r.primaryKHz, *without.primaryKHz);
    EXPECT_NEAR(PrimaryFrequencyAt(SampleSpiral(), *r.tuningTurns, 28571.0, *r.leadUh), *r.loadedKHz,
                1e-6 * *r.loadedKHz);
    EXPECT_LT(*r.tuningTurns, *without.tuningTurns - 0.1);
    EXPECT_NEAR(PrimaryFrequencyAt(SampleSpiral(), *r.runningTurns, 28571.0, *r.leadUh), *r.runningKHz,
                1e-6 * *r.runningKHz);
    EXPECT_NEAR(r.curve.back().frequencyKHz, *r.primaryKHz, 1e-9 * *r.primaryKHz);
    // Leads with more inductance than the bank wants: no turns tune it.
    in[In::LeadLength] = 3000.0;
    in[In::LeadDiameter] = 0.1;
    const TuningResults tooLong = CheckTuning(in);
    EXPECT_TRUE(tooLong.leadsBeyondTuning && tooLong.tuningOutOfReach);
    EXPECT_NE(tooLong.advice.front().text.find("光是引线的电感就比调谐所需的多"), std::string::npos)
        << tooLong.advice.front().text;
}

TEST(TuningParts, TheRoomIsSaidAgainstTheSameCoilOnAnOpenFloor) {
    const TuningResults open = CheckTuning(ConeCoil());
    TuningInputs in = ConeCoil();
    in[In::RoomWidth] = 300.0;
    in[In::RoomLength] = 300.0;
    in[In::RoomHeight] = 150.0;
    const TuningResults r = CheckTuning(in);
    ASSERT_TRUE(r.faults.empty());
    EXPECT_EQ(r.fieldCoil->room, RoomFromFloor(300.0, 300.0, 150.0));
    EXPECT_EQ(*r.openFloorKHz, *open.loadedKHz);
    EXPECT_LT(*r.loadedKHz, *open.loadedKHz);
    EXPECT_DOUBLE_EQ(*r.roomPercent, (*r.loadedKHz - *open.loadedKHz) / *open.loadedKHz * 100.0);
    // Said on the figures as shown; the tap is put for the coil in the room.
    const std::string percent = TuningFigureDigits(r, TuningFigure::RoomEffect);
    ASSERT_EQ(percent.front(), '-');
    EXPECT_EQ(RoomEffectSentence(r).chinese(), "房间使 fs 降低 " + percent.substr(1) + " %（空旷地面上为 " +
                                                  TuningFigureDigits(r, TuningFigure::OpenFloorKHz) + " kHz）。");
    EXPECT_NEAR(PrimaryFrequencyAt(Cone(12.0), *r.tuningTurns, 28571.0), *r.loadedKHz, 1e-6 * *r.loadedKHz);
    EXPECT_GT(*r.tuningTurns, *open.tuningTurns);
    // A hall the size of a field changes next to nothing.
    in[In::RoomWidth] = 5000.0;
    in[In::RoomLength] = 5000.0;
    in[In::RoomHeight] = 2000.0;
    EXPECT_EQ(RoomEffectSentence(CheckTuning(in)).chinese().rfind("房间对 fs 几乎没有影响", 0), 0u);
    EXPECT_TRUE(RoomEffectSentence(open).chinese().empty());
}

struct MeasuredCase {
    MeasuredWith with;
    double measuredKHz;
};

TEST(TuningParts, AMeasurementOutranksTheModel) {
    TuningInputs in = SampleCoil();
    in[In::SparkLength] = 90.0;
    const TuningResults model = CheckTuning(in);
    const FieldResult& field = *model.field;
    const MeasuredCase cases[] = {
        {MeasuredWith::Bare, field.bareKHz * 0.97},
        {MeasuredWith::Bare, field.bareKHz * 1.02},
        {MeasuredWith::Loaded, field.loadedKHz * 0.95},
    };
    for (const MeasuredCase& c : cases) {
        in[In::MeasuredKHz] = c.measuredKHz;
        in.measured = c.with;
        const TuningResults r = CheckTuning(in);
        ASSERT_TRUE(r.faults.empty());
        const double modelled = c.with == MeasuredWith::Bare ? field.bareKHz : field.loadedKHz;
        const double scale = (modelled / c.measuredKHz) * (modelled / c.measuredKHz);
        EXPECT_DOUBLE_EQ(*r.modelErrorPercent, (modelled - c.measuredKHz) / c.measuredKHz * 100.0);
        EXPECT_DOUBLE_EQ(*r.measuredEquivalentPf, field.equivalentPf * scale);
        // The loaded coil rings, with its capacitance scaled, where the
        // measurement puts it; measured loaded, at the measurement.
        EXPECT_NEAR(*r.measuredLoadedKHz, field.loadedKHz / std::sqrt(scale), 1e-9 * field.loadedKHz);
        if (c.with == MeasuredWith::Loaded) {
            EXPECT_NEAR(*r.measuredLoadedKHz, c.measuredKHz, 1e-9 * c.measuredKHz);
        }
        // The model's figures stay; the tap is put for the measured coil, and
        // the capacitance the operation window carries is the measured one.
        EXPECT_EQ(*r.loadedKHz, field.loadedKHz);
        EXPECT_EQ(*r.tuningKHz, *r.measuredLoadedKHz);
        EXPECT_DOUBLE_EQ(*r.detuningPercent, (*r.primaryKHz - *r.tuningKHz) / *r.tuningKHz * 100.0);
        EXPECT_NEAR(PrimaryFrequencyAt(SampleSpiral(), *r.tuningTurns, 28571.0), *r.tuningKHz, 1e-6 * *r.tuningKHz);
        const double inPlace = *r.measuredEquivalentPf;
        EXPECT_NEAR(*r.runningKHz, *r.tuningKHz * std::sqrt(inPlace / (inPlace + 3.0)), 1e-9 * *r.runningKHz);
        EXPECT_EQ(TuningFigureDigits(r, TuningFigure::EquivalentPf), FormatFigure(inPlace, 6));
        EXPECT_NE(TuningFigureDigits(r, TuningFigure::EquivalentPf),
                  TuningFigureDigits(model, TuningFigure::EquivalentPf));
        EXPECT_TRUE(HasAdvice(r, AdviceKind::Measured));
        EXPECT_FALSE(HasAdvice(r, AdviceKind::MeasuredFarOff));
    }
    // Far from the model: a second look is asked for.
    in[In::MeasuredKHz] = field.loadedKHz * 1.3;
    EXPECT_TRUE(HasAdvice(CheckTuning(in), AdviceKind::MeasuredFarOff));
    // Measured bare while the top load is still being filled in: the
    // model's error, but no coil to put the tap for.
    in.measured = MeasuredWith::Bare;
    in[In::MeasuredKHz] = field.bareKHz;
    in[In::ToroidTube].reset();
    const TuningResults waiting = CheckTuning(in);
    EXPECT_NEAR(*waiting.modelErrorPercent, 0.0, 1e-9);
    EXPECT_FALSE(waiting.measuredLoadedKHz || waiting.tuningKHz || waiting.detuningPercent);
}

TEST(TuningParts, TheChangeOrderReadsBackAsItWasKept) {
    std::array<unsigned, kTuningInputCount> changed{};
    changed[static_cast<std::size_t>(In::StrikeDiameter)] = 9;
    changed[static_cast<std::size_t>(In::SecondaryTurns)] = 4;
    changed[static_cast<std::size_t>(In::RoomHeight)] = 7;
    EXPECT_EQ(ChangeOrderText(changed), "SecTurns RoomHeight StrikeDiameter");
    const std::array<unsigned, kTuningInputCount> ranks = ChangeRanks("SecTurns RoomHeight  Nonsense StrikeDiameter");
    EXPECT_EQ(ranks[static_cast<std::size_t>(In::SecondaryTurns)], 1u);
    EXPECT_EQ(ranks[static_cast<std::size_t>(In::RoomHeight)], 2u);
    EXPECT_EQ(ranks[static_cast<std::size_t>(In::StrikeDiameter)], 3u);
    EXPECT_EQ(ChangeOrderText(ranks), "SecTurns RoomHeight StrikeDiameter");
    EXPECT_EQ(ChangeRanks(""), (std::array<unsigned, kTuningInputCount>{}));
}

TEST(TuningParts, AWindingStandingOnTheFloorIsSolved) {
    TuningInputs in = ConeCoil();
    in[In::FloorHeight] = 0.0;
    in[In::WindingBase] = -10.0;  // the cone on its stand, 10 cm over the floor
    const TuningResults r = CheckTuning(in);
    ASSERT_TRUE(r.faults.empty());
    EXPECT_EQ(r.fieldCoil->secondary.heightCm, 0.0);
    EXPECT_EQ(std::get<ConicalPrimary>(*r.fieldCoil->primary).heightCm, 10.0);
    in[In::FloorHeight] = 0.001;
    EXPECT_NEAR(*CheckTuning(in).loadedKHz, *r.loadedKHz, 5e-3 * *r.loadedKHz);
}

}  // namespace
}  // namespace vantrelo
