// The field solve with a conical primary and with a room around the coil:
// the cone against the spiral and the solenoid it becomes, the room's
// figures on the worked example, the mesh doubled, the room's effect by its
// size, the faults, and the picture's samples.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "coil_examples.h"
#include "field/coil_field.h"
#include "field/field_map.h"
#include "field/field_solve.h"
#include "invalid_argument.h"

namespace vantrelo {
namespace {

using testing::WorkedExample;

// The tuning window's own coil on the primary given, level with its base.
CoilField WithPrimary(const PrimaryCoil& primary) {
    CoilField coil = testing::TuningExample();
    coil.primary = primary;
    return coil;
}

ConicalPrimary Cone(double angleDeg) {
    return {16.2, 12.0, 0.6, 0.6, angleDeg, 30.0};
}

TEST(ConeField, FlatItRingsAsTheSpiralUprightAsTheSolenoid) {
    // The spiral of the same rings covers half a pitch more at either edge
    // than the cone's sheet from its first turn to its last.
    const double flat = SolveCoilField(WithPrimary(Cone(0.0))).loadedKHz;
    const double spiral = SolveCoilField(WithPrimary(FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 30.0})).loadedKHz;
    EXPECT_NEAR(flat, spiral, 1e-3 * spiral);
    const double upright = SolveCoilField(WithPrimary(Cone(90.0))).loadedKHz;
    const double solenoid = SolveCoilField(WithPrimary(SolenoidPrimary{16.2, 12.0, 1.2, 30.0})).loadedKHz;
    EXPECT_NEAR(upright, solenoid, 1e-9 * solenoid);
    // Nearly flat and nearly upright land next to them.
    EXPECT_NEAR(SolveCoilField(WithPrimary(Cone(0.01))).loadedKHz, flat, 1e-5 * flat);
    EXPECT_NEAR(SolveCoilField(WithPrimary(Cone(89.99))).loadedKHz, upright, 1e-5 * upright);
}

TEST(ConeField, DoublingTheMeshMovesTheFrequencyLessThanAThousandth) {
    std::vector<CoilField> coils;
    for (double angle : {0.0, 20.0, 45.0, 70.0, 90.0}) {
        coils.push_back(WithPrimary(Cone(angle)));
        coils.back().room = Room{300.0, 250.0};
    }
    coils.push_back(WithPrimary(ConicalPrimary{40.0, 6.0, 1.0, 2.0, 35.0, 20.0}));  // wide and below the base
    coils.push_back(WithPrimary(ConicalPrimary{16.2, 3.5, 0.6, 0.6, 30.0, 30.0}));  // a few turns
    for (const CoilField& coil : coils) {
        const FieldResult coarse = field::SolveCoilField(coil, field::MeshOptions{24, 1.0});
        const FieldResult fine = field::SolveCoilField(coil, field::MeshOptions{24, 2.0});
        EXPECT_NEAR(fine.loadedKHz, coarse.loadedKHz, 1e-3 * coarse.loadedKHz) << coil.primary->index();
        EXPECT_NEAR(fine.bareKHz, coarse.bareKHz, 1e-3 * coarse.bareKHz);
    }
}

TEST(RoomField, TheWorkedExampleIndoors) {
    const double open = SolveCoilField(WorkedExample()).loadedKHz;
    struct Case {
        std::string name;
        Room room;
        double expectedKHz;
        double tolerance;
    } const cases[] = {
        {"3 m across, 2.5 m ceiling", {300.0, 250.0}, 126.8, 0.2},
        {"6 m across, 3 m ceiling: about -1 %", {600.0, 300.0}, 0.99 * open, 0.002 * open},
        {"20 m x 20 m x 10 m: within 0.3 %", RoomFromFloor(2000.0, 2000.0, 1000.0), open, 0.003 * open},
    };
    for (const Case& c : cases) {
        CoilField coil = WorkedExample();
        coil.room = c.room;
        const FieldResult coarse = SolveCoilField(coil);
        EXPECT_NEAR(coarse.loadedKHz, c.expectedKHz, c.tolerance) << c.name;
        const FieldResult fine = field::SolveCoilField(coil, field::MeshOptions{24, 2.0});
        EXPECT_NEAR(fine.loadedKHz, coarse.loadedKHz, 1e-3 * coarse.loadedKHz) << c.name;
        EXPECT_NEAR(fine.bareKHz, coarse.bareKHz, 1e-3 * coarse.bareKHz) << c.name;
    }
}

TEST(RoomField, ARoomAlwaysLowersTheFrequencyAndLessTheLargerItIs) {
    // A larger room holds a smaller one: the field has more room to spread,
    // the coil less capacitance. The open floor is the largest room of all.
    CoilField bare;
    bare.secondary = {26.06, 76.2, 1001.0, 2.5};
    CoilField withRing = WithPrimary(Cone(30.0));
    withRing.strikeRing = StrikeRing{50.0, 2.0, 70.0};
    const CoilField coils[] = {WorkedExample(), bare, WithPrimary(Cone(0.0)), withRing};
    const Room rooms[] = {{110.0, 140.0}, {200.0, 200.0}, {300.0, 250.0}, {600.0, 300.0}, {2000.0, 1000.0}};
    for (const CoilField& coil : coils) {
        const FieldResult open = SolveCoilField(coil);
        double previousLoaded = 0.0;
        double previousBare = 0.0;
        for (const Room& room : rooms) {
            CoilField indoors = coil;
            indoors.room = room;
            const FieldResult r = SolveCoilField(indoors);
            EXPECT_GT(r.loadedKHz, previousLoaded) << room.diameterCm;
            EXPECT_GT(r.bareKHz, previousBare) << room.diameterCm;
            EXPECT_LT(r.loadedKHz, open.loadedKHz) << room.diameterCm;
            EXPECT_LT(r.bareKHz, open.bareKHz) << room.diameterCm;
            previousLoaded = r.loadedKHz;
            previousBare = r.bareKHz;
        }
    }
}

// The room and the open floor solved together give what each solve gives
// alone, to the last digit: from the room's panels where the coil is cut
// alike (a room far off), by a solve of its own where it is not (a ceiling
// close over the torus cuts its panels finer).
TEST(RoomField, TheRoomAndTheOpenFloorTogetherAsEachAlone) {
    CoilField cone = WithPrimary(Cone(30.0));
    cone.room = RoomFromFloor(300.0, 300.0, 250.0);
    CoilField low = WorkedExample();
    low.room = Room{300.0, 127.0};
    CoilField narrow = WorkedExample();
    narrow.room = Room{62.0, 400.0};
    for (const CoilField& coil : {cone, low, narrow}) {
        const InRoomAndOpen both = SolveInRoomAndOnOpenFloor(coil);
        CoilField open = coil;
        open.room.reset();
        const FieldResult alone = SolveCoilField(open);
        const FieldResult inRoom = SolveCoilField(coil);
        EXPECT_EQ(both.open.loadedKHz, alone.loadedKHz) << coil.room->diameterCm;
        EXPECT_EQ(both.open.bareKHz, alone.bareKHz);
        EXPECT_EQ(both.open.breakoutKV, alone.breakoutKV);
        EXPECT_EQ(both.room.loadedKHz, inRoom.loadedKHz);
        EXPECT_EQ(both.room.voltageProfile, inRoom.voltageProfile);
        EXPECT_LT(both.room.loadedKHz, both.open.loadedKHz);
    }
}

TEST(RoomField, RoomFromFloorKeepsTheArea) {
    const Room room = RoomFromFloor(600.0, 300.0, 250.0);
    EXPECT_NEAR(std::numbers::pi * room.diameterCm * room.diameterCm / 4.0, 600.0 * 300.0, 1e-9 * 600.0 * 300.0);
    EXPECT_EQ(room.ceilingCm, 250.0);
    EXPECT_NEAR(RoomFromFloor(300.0, 300.0, 250.0).diameterCm, 338.5138, 1e-4);
    testing::ExpectInvalidArgument({
        {"no width", [] { RoomFromFloor(0.0, 300.0, 250.0); }},
        {"length NaN", [] { RoomFromFloor(300.0, std::nan(""), 250.0); }},
        {"ceiling < 0", [] { RoomFromFloor(300.0, 300.0, -250.0); }},
    });
}

TEST(RoomField, ShapesThatMakeNoCoilAreRefused) {
    const auto solve = [](CoilField coil, auto change) {
        return [coil, change]() mutable {
            change(coil);
            SolveCoilField(coil);
        };
    };
    const CoilField example = WorkedExample();  // the torus reaches 30 cm out and 126 cm up
    const CoilField cone = WithPrimary(Cone(30.0));
    testing::ExpectInvalidArgument({
        {"room diameter 0", solve(example, [](CoilField& c) { c.room = Room{0.0, 250.0}; })},
        {"ceiling NaN", solve(example, [](CoilField& c) { c.room = Room{300.0, std::nan("")}; })},
        {"wall through the torus", solve(example, [](CoilField& c) { c.room = Room{50.0, 250.0}; })},
        {"wall inside the winding", solve(example, [](CoilField& c) { c.room = Room{10.0, 250.0}; })},
        {"wall touching the torus", solve(example, [](CoilField& c) { c.room = Room{60.0, 250.0}; })},
        {"ceiling through the torus", solve(example, [](CoilField& c) { c.room = Room{300.0, 120.0}; })},
        {"ceiling below the winding's top", solve(example, [](CoilField& c) { c.room = Room{300.0, 100.0}; })},
        {"wall through the strike ring",
         solve(example, [](CoilField& c) {
             c.strikeRing = StrikeRing{100.0, 4.0, 130.0};
             c.room = Room{98.0, 250.0};
         })},
        {"wall through the cone", solve(cone, [](CoilField& c) { c.room = Room{25.0, 250.0}; })},
        {"cone cutting the winding", solve(cone, [](CoilField& c) { c.primary = ConicalPrimary{8.0, 12.0, 0.6, 0.6, 30.0, 30.0}; })},
        {"steep cone climbing through the winding",
         solve(cone, [](CoilField& c) { c.primary = ConicalPrimary{8.0, 12.0, 0.6, 0.6, 80.0, 25.0}; })},
        {"cone past upright", solve(cone, [](CoilField& c) { c.primary = ConicalPrimary{16.2, 12.0, 0.6, 0.6, 95.0, 30.0}; })},
        {"cone on the floor", solve(cone, [](CoilField& c) { c.primary = ConicalPrimary{16.2, 12.0, 0.6, 0.6, 30.0, 0.0}; })},
        {"cone through the top load",
         solve(cone, [](CoilField& c) { c.primary = ConicalPrimary{16.2, 40.0, 0.6, 0.6, 80.0, 40.0}; })},
    });
    // The clash names the room.
    CoilField low = example;
    low.room = Room{300.0, 120.0};
    const auto clash = field::FindClash(field::BuildConductors(low));
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->part, field::Part::TopLoad);
    EXPECT_EQ(clash->other, field::Part::Room);
}

TEST(RoomField, ThePictureSamplesTheRoomsChargesToo) {
    CoilField coil = WithPrimary(Cone(30.0));
    coil.room = Room{200.0, 150.0};
    const field::SolvedField solved = field::SolveCoilFieldWithCharges(coil);
    // With the wall's and the ceiling's charges the potential falls to
    // nothing at them; inside the torus's tube it is the top's 1 V.
    for (const field::Point p : {field::Point{0.995, 0.75}, field::Point{0.5, 1.495}, field::Point{0.99, 1.49}}) {
        EXPECT_NEAR(field::PotentialAt(solved.panels, solved.charges, p), 0.0, 0.01) << p.r << ", " << p.z;
    }
    EXPECT_NEAR(field::PotentialAt(solved.panels, solved.charges, {0.1125, 0.6995}), 1.0, 0.01);
    // The picture's reach is the coil's (the cone's outer turn), not the room's.
    const field::Point reach = field::Reach(solved.conductors);
    EXPECT_NEAR(reach.r, 0.081 + 11.0 * 0.012 * std::cos(std::numbers::pi / 6.0), 1e-9);
    EXPECT_LT(reach.z, 1.0);
    // Sampled past the room: nothing on the wall and the ceiling or beyond,
    // the half-way line around the top inside.
    const field::FieldMap map = field::SampleFieldMap(solved, 1.2, 1.8, 50, 75);
    EXPECT_FALSE(field::Equipotential(map, 0.5).empty());
    int outside = 0;
    for (int column = 0; column < map.columns; ++column) {
        for (int row = 0; row < map.rows; ++row) {
            const field::Point p = map.point(column, row);
            if (p.r >= 1.0 || p.z >= 1.5) {
                EXPECT_EQ(map.at(column, row), 0.0) << p.r << ", " << p.z;
                ++outside;
            }
        }
    }
    EXPECT_GT(outside, 0);
}

}  // namespace
}  // namespace vantrelo
