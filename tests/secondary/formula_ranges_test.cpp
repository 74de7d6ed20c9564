// Where the coil formulas stop holding: each note at and around its edges,
// and the claims the notes make about Wheeler's solenoid formula, checked
// against the current sheet.
#include "secondary/formula_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "secondary/current_sheet_inductance.h"

namespace vantrelo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Edge {
    double part;   // length, height or width
    double whole;  // diameter or mean radius
    bool noted;
};

template <std::size_t N>
void ExpectNotes(std::optional<RangeNote> (*check)(double, double), const Edge (&edges)[N],
                 const char* name) {
    for (const Edge& e : edges) {
        const std::optional<RangeNote> note = check(e.part, e.whole);
        EXPECT_EQ(note.has_value(), e.noted) << name << " " << e.part << " / " << e.whole;
        if (note) {
            EXPECT_DOUBLE_EQ(note->ratio, e.part / e.whole) << name << " " << e.part;
        }
    }
}

TEST(FormulaRanges, WheelersSolenoidHoldsFromFourTenthsOfTheDiameter) {
    const Edge edges[] = {
        {8.0, 20.0, false},                         // 0.4: the edge itself holds
        {7.999, 20.0, true},                        // just below it
        {8.001, 20.0, false},   {3.0, 30.0, true},  // a short solenoid primary
        {0.0, 20.0, true},       // no winding length at all (a pitch that reads 0)
        {200.0, 20.0, false},    // long secondaries never leave the range
        {1e300, 1e-300, false},  // beyond the doubles: no ratio to speak of
        {-1.0, 20.0, false},     // sizes that make no coil: nothing to say
        {8.0, 0.0, false},      {8.0, -20.0, false}, {kNaN, 20.0, false}, {8.0, kInf, false},
    };
    ExpectNotes(WheelerSolenoidRange, edges, "Wheeler solenoid");
}

TEST(FormulaRanges, MedhurstHoldsForOneToFiveTimesTheDiameter) {
    const Edge edges[] = {
        {10.0, 10.0, false},  // 1 and 5: the edges hold
        {50.0, 10.0, false}, {9.99, 10.0, true},  {50.01, 10.0, true},
        {30.0, 10.0, false}, {2.0, 10.0, true},  // a squat coil
        {100.0, 10.0, true},                     // h/D 10, where the fit and the table both miss
        {0.0, 10.0, false},                      // no winding: the figure faults, no note
        {-5.0, 10.0, false}, {kNaN, 10.0, false},
    };
    ExpectNotes(MedhurstRange, edges, "Medhurst");
}

TEST(FormulaRanges, WheelersSpiralHoldsFromAFifthOfTheMeanRadius) {
    const Edge edges[] = {
        {2.0, 10.0, false},  // a fifth: the edge holds
        {1.999, 10.0, true}, {2.001, 10.0, false}, {10.0, 10.0, false},
        {0.0, 10.0, true},  // a spiral of no width: all turns on one radius
        {-1.0, 10.0, false}, {2.0, 0.0, false},    {kInf, 10.0, false},
    };
    ExpectNotes(WheelerSpiralRange, edges, "Wheeler spiral");
}

TEST(FormulaRanges, TheNoteNamesTheRatioInAWholeSentence) {
    struct Case {
        std::optional<RangeNote> note;
        const char* contains;
    };
    const Case cases[] = {
        {WheelerSolenoidRange(5.0, 20.0), "绕线长度只有直径的 0.25 倍"},
        {WheelerSolenoidRange(1.0, 3.0), "只有直径的 0.333 倍"},
        {MedhurstRange(6.0, 10.0), "绕线高度只有直径的 0.6 倍"},
        {MedhurstRange(123.0, 10.0), "绕线高度是直径的 12.3 倍"},
        {WheelerSpiralRange(1.0, 10.0), "线圈宽度只有平均半径的 0.1 倍"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.note);
        const std::string text = RangeNoteText(c.note);
        EXPECT_NE(text.find(c.contains), std::string::npos) << text;
        EXPECT_EQ(text.find("%1"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("。")) << text;  // a whole sentence
        // Short enough lines for a tooltip, which does not wrap them.
        std::size_t start = 0;
        for (std::size_t end = 0; end != std::string::npos; start = end + 1) {
            end = text.find('\n', start);
            const std::string line =
                text.substr(start, end == std::string::npos ? end : end - start);
            EXPECT_LE(line.size(), 150u) << line;  // about 50 Chinese characters
        }
    }
    EXPECT_EQ(RangeNoteText(std::nullopt), "");
}

// Wheeler's formula in inches against the current sheet, which is exact for a
// single layer: the note's edge and the figures it gives for short windings.
TEST(FormulaRanges, WheelersSolenoidMissesTheCurrentSheetAsTheNoteSays) {
    const auto wheeler = [](double diameterCm, double lengthCm, double turns) {
        const double r = diameterCm / 2.0 / 2.54;
        const double h = lengthCm / 2.54;
        return turns * turns * r * r / (9.0 * r + 10.0 * h);
    };
    struct Row {
        double lengthOverDiameter;
        double low, high;  // Wheeler / current sheet - 1, in %
    };
    const Row rows[] = {
        {10.0, -1.0, 1.0},   {5.0, -1.0, 1.0}, {1.0, -1.0, 1.0},
        {0.5, -1.0, 1.0},    {0.4, -1.0, 1.0}, {0.3, -2.0, -1.0},  // past the edge the 1 % is gone
        {0.2, -5.0, -3.0},                                         // "0.2 倍时约低 4 %"
        {0.1, -12.0, -10.0},                                       // "0.1 倍时约低 11 %"
    };
    for (const Row& row : rows) {
        const double diameter = 20.0;
        const double length = row.lengthOverDiameter * diameter;
        const double miss =
            (wheeler(diameter, length, 100.0) / SolenoidInductanceNagaoka(diameter, length, 100.0) -
             1.0) *
            100.0;
        EXPECT_GT(miss, row.low) << "l/D " << row.lengthOverDiameter;
        EXPECT_LT(miss, row.high) << "l/D " << row.lengthOverDiameter;
        EXPECT_EQ(WheelerSolenoidRange(length, diameter).has_value(), row.lengthOverDiameter < 0.4);
    }
}

}  // namespace
}  // namespace vantrelo
