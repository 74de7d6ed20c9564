// The wire gauges against their standard diameters, and the lists in order.
#include "numeric/wire_gauge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vantrelo {
namespace {

// Finds the size by exact label in the system's list and converts its centimetre diameter to
// millimetres; an unlisted label records a failure and returns 0, so the caller's check fails as
// well.
double DiameterMm(WireGaugeSystem system, const std::string& label) {
    const std::vector<WireSize>& sizes = WireSizes(system);
    const auto found = std::find_if(sizes.begin(), sizes.end(), [&](const WireSize& s) { return s.label == label; });
    if (found == sizes.end()) {
        ADD_FAILURE() << label << " not listed";
        return 0.0;
    }
    return found->diameterCm * 10.0;
}

TEST(WireGauge, StandardDiameters) {
    using S = WireGaugeSystem;
    // Each case carries its own tolerance: sizes exact by definition are held to 1e-9 mm, and
    // rounded table figures to looser bounds.
    struct Case {
        S system;
        std::string label;
        double mm;
        double tolerance;
    } const cases[] = {
        {S::Awg, "AWG 0000", 11.684, 1e-9},  // 0.46 in by definition
        {S::Awg, "AWG 0", 8.2515, 1e-4},
        {S::Awg, "AWG 12", 2.053, 5e-4},
        {S::Awg, "AWG 24", 0.511, 5e-4},
        {S::Awg, "AWG 36", 0.127, 1e-9},  // 0.005 in by definition
        {S::Awg, "AWG 40", 0.0799, 1e-4},
        {S::Swg, "SWG 7/0", 12.7, 1e-9},
        {S::Swg, "SWG 0", 8.2296, 1e-9},
        {S::Swg, "SWG 22", 0.7112, 1e-9},
        {S::Swg, "SWG 30", 0.31496, 1e-9},
        {S::Swg, "SWG 40", 0.12192, 1e-9},
        {S::MetricWire, "0.1 mm", 0.1, 1e-12},
        {S::MetricWire, "0.5 mm", 0.5, 1e-12},
        {S::MetricWire, "0.224 mm", 0.224, 1e-12},
        {S::MetricWire, "5 mm", 5.0, 1e-12},
        {S::CopperTube, "6 mm", 6.0, 1e-12},
        {S::CopperTube, "12 mm", 12.0, 1e-12},
    };
    // The label is streamed so that a failing check names its size.
    for (const Case& c : cases) EXPECT_NEAR(DiameterMm(c.system, c.label), c.mm, c.tolerance) << c.label;
    // Every 39 gauges the diameter falls by 92 times; every 6 about halves.
    EXPECT_NEAR(AwgDiameterMm(-3) / AwgDiameterMm(36), 92.0, 1e-12);
    // Six gauges are 6/39 of the 92-fold span, a ratio of 92^(6/39), about 2.005, which is why the
    // tolerance is 0.01 and not tighter.
    EXPECT_NEAR(AwgDiameterMm(18) / AwgDiameterMm(24), 2.0, 0.01);
}

TEST(WireGauge, ListsRunInOrderWithDistinctLabels) {
    using S = WireGaugeSystem;
    // Gauge lists run thickest first, while the metric and tube lists run thinnest first.
    struct Case {
        S system;
        std::size_t count;
        bool thickestFirst;
    } const cases[] = {
        {S::Awg, 44, true},  // 0000, 000, 00, 0, 1 .. 40
        {S::Swg, 47, true},  // 7/0 .. 0, 1 .. 40
        {S::MetricWire, 35, false},
        {S::CopperTube, 9, false},
    };
    for (const Case& c : cases) {
        const std::vector<WireSize>& sizes = WireSizes(c.system);
        EXPECT_EQ(sizes.size(), c.count);
        std::set<std::string> labels;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // A label already in the set makes insert's second member false.
            EXPECT_TRUE(labels.insert(sizes[i].label).second) << sizes[i].label;
            EXPECT_GT(sizes[i].diameterCm, 0.0) << sizes[i].label;
            if (i > 0) {
                // Equal neighbouring diameters count as not falling, so they fail a thickest-first
                // list but pass a thinnest-first one.
                const bool falls = sizes[i].diameterCm < sizes[i - 1].diameterCm;
                EXPECT_EQ(falls, c.thickestFirst) << sizes[i].label;
            }
        }
    }
}

}  // namespace
}  // namespace vantrelo
