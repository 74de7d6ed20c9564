#pragma once

#include <cmath>

#include "numeric/calc_fault.h"

namespace vantrelo {

// Guards for the coil physics: a dimension that makes no coil is an invalid
// argument.

// A size: finite and above zero.
inline double RequireSize(double value) {
    if (!(std::isfinite(value) && value > 0.0)) throw CalcFault(FaultKind::InvalidArgument);
    return value;
}

// A size that may be zero (a gap, an inner diameter).
inline double RequireSizeOrZero(double value) {
    if (!(std::isfinite(value) && value >= 0.0)) throw CalcFault(FaultKind::InvalidArgument);
    return value;
}

// A position (a height, a distance along the axis): any finite value.
inline double RequireFinite(double value) {
    if (!std::isfinite(value)) throw CalcFault(FaultKind::InvalidArgument);
    return value;
}

// A result beyond the double range (from sizes near the limit of a double)
// is an overflow.
inline double RequireFiniteResult(double value) {
    if (!std::isfinite(value)) throw CalcFault(FaultKind::Overflow);
    return value;
}

}  // namespace vantrelo
