#pragma once

namespace vantrelo {

// Electric and magnetic constants, F/m and H/m (CODATA 2018).
inline constexpr double kVacuumPermittivity = 8.8541878128e-12;
inline constexpr double kVacuumPermeability = 1.25663706212e-6;

}  // namespace vantrelo
