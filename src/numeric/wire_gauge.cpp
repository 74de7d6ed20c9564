/*
 * Builds the size tables offered for a diameter box; each entry pairs a label with a diameter in
 * centimetres. AWG diameters come from the gauge formula, SWG from a table in inches, and metric
 * wire and tube from millimetre lists. WireSizes builds every table once, on its first call, and
 * hands out references to them.
 */
#include "numeric/wire_gauge.h"

#include <cmath>

#include "numeric/number_text.h"

namespace vantrelo {

namespace {

constexpr double kMmPerInch = 25.4;

// A gauge number as it is written: 0 to 40 plain, the thicker ones as
// repeated zeros (AWG) or as n/0 (SWG).
std::string AwgName(int gauge) {
    // Negative gauges become 1 - gauge zeros: -3 gives "0000", -1 gives "00", and 0 stays "0".
    return gauge >= 0 ? std::to_string(gauge) : std::string(static_cast<std::size_t>(1 - gauge), '0');
}

std::string SwgName(int gauge) {
    // Negative gauges become (1 - gauge)/0: -6 gives "7/0" and -1 gives "2/0".
    return gauge >= 0 ? std::to_string(gauge) : std::to_string(1 - gauge) + "/0";
}

std::vector<WireSize> Awg() {
    std::vector<WireSize> sizes;
    for (int gauge = -3; gauge <= 40; ++gauge) {
        // Gauges -3 to 40 give 44 entries, thickest first, since the diameter falls as the gauge
        // rises. Dividing by 10 turns mm into cm.
        sizes.push_back({"AWG " + AwgName(gauge), AwgDiameterMm(gauge) / 10.0});
    }
    return sizes;
}

// The British Standard Wire Gauge (BS 3737), in inches, from 7/0 to 40.
std::vector<WireSize> Swg() {
    constexpr double kInches[] = {
        0.500, 0.464, 0.432, 0.400, 0.372, 0.348, 0.324,           // 7/0 .. 0
        0.300, 0.276, 0.252, 0.232, 0.212, 0.192, 0.176, 0.160,    // 1 .. 8
        0.144, 0.128, 0.116, 0.104, 0.092, 0.080, 0.072, 0.064,    // 9 .. 16
        0.056, 0.048, 0.040, 0.036, 0.032, 0.028, 0.024, 0.022,    // 17 .. 24
        0.020, 0.018, 0.0164, 0.0148, 0.0136, 0.0124, 0.0116,      // 25 .. 31
        0.0108, 0.0100, 0.0092, 0.0084, 0.0076, 0.0068, 0.0060,    // 32 .. 38
        0.0052, 0.0048,                                            // 39, 40
    };
    std::vector<WireSize> sizes;
    // Starting at -6 makes the first of the 47 inch values 7/0, the seventh (0.324) gauge 0, and
    // the last gauge 40.
    int gauge = -6;
    for (double inches : kInches) {
        sizes.push_back({"SWG " + SwgName(gauge), inches * kMmPerInch / 10.0});
        ++gauge;
    }
    return sizes;
}

template <std::size_t N>
std::vector<WireSize> InMillimetres(const double (&mm)[N]) {
    std::vector<WireSize> sizes;
    // FormatDouble trims the label, so 0.5 shows as "0.5 mm" and 1.0 as "1 mm".
    for (double d : mm) sizes.push_back({FormatDouble(d) + " mm", d / 10.0});
    return sizes;
}

// Enamelled round wire, the R20 series of nominal diameters (IEC 60317).
std::vector<WireSize> MetricWire() {
    constexpr double kMm[] = {0.1,  0.112, 0.125, 0.14, 0.16, 0.18, 0.2,  0.224, 0.25, 0.28, 0.315, 0.355,
                              0.4,  0.45,  0.5,   0.56, 0.63, 0.71, 0.8,  0.9,   1.0,  1.12, 1.25,  1.4,
                              1.6,  1.8,   2.0,   2.24, 2.5,  2.8,  3.15, 3.55,  4.0,  4.5,  5.0};
    return InMillimetres(kMm);
}

// Soft copper tube in coils, outer diameters.
std::vector<WireSize> CopperTube() {
    constexpr double kMm[] = {4.0, 5.0, 6.0, 8.0, 10.0, 12.0, 15.0, 18.0, 22.0};
    return InMillimetres(kMm);
}

}  // namespace

double AwgDiameterMm(int gauge) {
    // Gauge 36 gives 0.127 mm. Gauge -3 (0000) makes the exponent 1, giving 0.127 x 92 = 11.684
    // mm.
    return 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0);
}

const std::vector<WireSize>& WireSizes(WireGaugeSystem system) {
    // Function-local statics are initialised once, on first call, and live until exit, so the
    // returned references stay valid.
    static const std::vector<WireSize> awg = Awg();
    static const std::vector<WireSize> swg = Swg();
    static const std::vector<WireSize> metric = MetricWire();
    static const std::vector<WireSize> tube = CopperTube();
    switch (system) {
        case WireGaugeSystem::Awg: return awg;
        case WireGaugeSystem::Swg: return swg;
        case WireGaugeSystem::MetricWire: return metric;
        // Breaking out lets the return after the switch also serve any value outside the
        // enumerators, which gets the tube list.
        case WireGaugeSystem::CopperTube: break;
    }
    return tube;
}

}  // namespace vantrelo
