// The leads' inductance against Rosa's formula worked by hand, and the leads
// that are no straight wire.
#include "primary/lead_inductance.h"

#include <gtest/gtest.h>

#include <limits>

#include "invalid_argument.h"

namespace vantrelo {
namespace {

TEST(LeadInductance, RosasStraightWire) {
    struct Case {
        double lengthCm, diameterCm, expectedUh;
    } const cases[] = {
        // 2e-7 H/m x 0.762 m x (ln(600) - 1)
        {76.2, 0.508, 0.822492},
        // 2e-7 x 1 x (ln(400) - 1)
        {100.0, 1.0, 0.998293},
        // the shortest lead taken: ten diameters, 2e-7 x 0.05 x (ln(40) - 1)
        {5.0, 0.5, 0.026889},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(LeadInductanceUh(c.lengthCm, c.diameterCm), c.expectedUh, 1e-6) << c.lengthCm;
    }
    EXPECT_NEAR(LeadInductanceUh(76.2, 0.508), 0.8225, 1e-4);
    // Twice the length is more than twice the inductance; a thicker lead less.
    EXPECT_GT(LeadInductanceUh(152.4, 0.508), 2.0 * LeadInductanceUh(76.2, 0.508));
    EXPECT_LT(LeadInductanceUh(76.2, 1.0), LeadInductanceUh(76.2, 0.508));
}

TEST(LeadInductance, FaultTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    testing::ExpectInvalidArgument({
        {"length 0", [] { LeadInductanceUh(0.0, 0.5); }},
        {"length < 0", [] { LeadInductanceUh(-76.2, 0.5); }},
        {"length NaN", [=] { LeadInductanceUh(nan, 0.5); }},
        {"length infinite", [=] { LeadInductanceUh(inf, 0.5); }},
        {"diameter 0", [] { LeadInductanceUh(76.2, 0.0); }},
        {"diameter NaN", [=] { LeadInductanceUh(76.2, nan); }},
        {"diameter infinite", [=] { LeadInductanceUh(76.2, inf); }},
        {"under ten diameters", [] { LeadInductanceUh(4.99, 0.5); }},
    });
}

}  // namespace
}  // namespace vantrelo
