#pragma once

#include <string>
#include <vector>

namespace vantrelo {

// Wire and tube sizes to fill a diameter box from: the American and British
// wire gauges, metric wire and copper tube.
enum class WireGaugeSystem {
    Awg,         // American Wire Gauge 0000 to 40
    Swg,         // British Standard Wire Gauge 7/0 to 40
    MetricWire,  // the usual round enamelled wire diameters, 0.1 to 5 mm
    CopperTube,  // outer diameters of the usual soft copper tube, 4 to 22 mm
};

struct WireSize {
    std::string label;  // "AWG 24", "SWG 22", "0.5 mm": the same in every language
    double diameterCm = 0.0;
};

// The diameter in mm of AWG gauge n, d = 0.127 x 92^((36 - n) / 39), with
// n = -1, -2, -3 for 00, 000 and 0000: AWG 24 is 0.511 mm, AWG 12 2.053 mm.
double AwgDiameterMm(int gauge);

// The sizes of a system, thickest first for the gauges, thinnest first for
// the metric sizes (as each is usually listed).
const std::vector<WireSize>& WireSizes(WireGaugeSystem system);

}  // namespace vantrelo
