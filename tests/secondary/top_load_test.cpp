/*
 * Checks TopLoad::CalculateTopLoad, which picks its way by which box still holds its prompt. A
 * diameter beside the area prompt runs the sphere branch, and an area beside the diameter prompt
 * runs the equivalent-diameter branch. Both prompts run both branches, and neither runs nothing.
 * Each branch hands its text to the callback, and the call returns the last text or nullopt. A
 * fault is thrown before any text is written.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "numeric/calc_fault.h"
#include "secondary/top_load.h"

namespace vantrelo {
namespace {

// The prompts are std::string, so a box is compared with them exactly: a trailing space or one
// extra character (the last case) no longer counts as the prompt.
const std::string kDia(kDiameterPrompt);
const std::string kArea(kAreaPrompt);

struct TopLoadCase {
    std::string diameter, area;
    std::vector<std::string> written;  // texts handed out, branch by branch
};

TEST(CalculateTopLoad, BranchesByWhichBoxHoldsItsHint) {
    // The sphere cases follow scaledDia = 5 × diameter and topCap = scaledDia × 1.01 / 9, so "10"
    // gives 50 and then 5.611111. Text is read for its leading number, so "10cm" acts as 10, while
    // "abc" and "" act as 0.
    const TopLoadCase cases[] = {
        {kDia, kArea, {"0", "0"}},  // no option chosen: both branches run on 0
        {"10", kArea, {"5.611111"}},
        {"50", kArea, {"28.05556"}},
        {"1", kArea, {"0.5611111"}},
        {"", kArea, {"0"}},
        {"abc", kArea, {"0"}},
        {"10cm", kArea, {"5.611111"}},
        {kDia, "1000", {"10.01092"}},
        {kDia, "314.159", {"5.611109"}},
        {kDia, "5000", {"22.3851"}},
        {kDia, "61", {"2.472515"}},  // 4 pi taken as 12.5663704, not 12.5663706
        {kDia, "169", {"4.11545"}},
        {kDia, "", {"0"}},
        {"10", "1000", {}},  // neither box holds its hint
        {kDia + " ", kArea + "1", {}},
    };
    for (const auto& c : cases) {
        TopLoad load;
        std::vector<std::string> written;
        const auto text = load.CalculateTopLoad(
            c.diameter, c.area, [&](const std::string& t) { written.push_back(t); });
        EXPECT_EQ(written, c.written) << c.diameter << "|" << c.area;
        // The returned text must equal the last one written, or be nullopt when no branch wrote
        // anything.
        const std::optional<std::string> last =
            c.written.empty() ? std::nullopt : std::optional(c.written.back());
        EXPECT_EQ(text, last) << c.diameter << "|" << c.area;
    }
}

TEST(CalculateTopLoad, StateIsOverwrittenByEachCalculation) {
    TopLoad load;
    EXPECT_EQ(load.scaledDia(), 0.0f);
    EXPECT_EQ(load.topCap(), 0.0f);

    EXPECT_EQ(load.CalculateTopLoad(kDia, "1000"), "10.01092");
    // The equivalent diameter, about 17.8412 cm, passes through its text first.
    EXPECT_NEAR(load.scaledDia(), 5 * 17.8412, 0.001);
    EXPECT_EQ(load.topCap(), static_cast<float>(load.scaledDia() * 1.01 / 9));

    // Nothing runs: the values stay.
    const float keptDia = load.scaledDia();
    EXPECT_EQ(load.CalculateTopLoad("10", "1000"), std::nullopt);
    EXPECT_EQ(load.scaledDia(), keptDia);

    EXPECT_EQ(load.CalculateTopLoad("10", kArea), "5.611111");
    EXPECT_EQ(load.scaledDia(), 50.0f);
    EXPECT_EQ(load.topCap(), static_cast<float>(50 * 1.01 / 9));
}

struct TopLoadFault {
    std::string diameter, area;
    FaultKind kind;
};

TEST(CalculateTopLoad, FaultTable) {
    const TopLoadFault cases[] = {
        {kDia, "-1", FaultKind::InvalidArgument},
        {kDia, "-1e-300", FaultKind::InvalidArgument},
        {"1e38", kArea, FaultKind::Overflow},
        {"-1e38", kArea, FaultKind::Overflow},
        {"1e400", kArea, FaultKind::Overflow},
        {kDia, "1e300", FaultKind::Overflow},
    };
    for (const auto& c : cases) {
        TopLoad load;
        int writes = 0;
        try {
            load.CalculateTopLoad(c.diameter, c.area, [&](const std::string&) { ++writes; });
            ADD_FAILURE() << "no fault: " << c.diameter << "|" << c.area;
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), c.kind) << c.diameter << "|" << c.area;
        }
        // The callback must see no text at all when a fault is thrown, so a failed calculation
        // leaves the caller's output untouched.
        EXPECT_EQ(writes, 0) << c.diameter << "|" << c.area;
    }
}

}  // namespace
}  // namespace vantrelo
