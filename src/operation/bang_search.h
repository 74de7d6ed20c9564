#pragma once

#include <array>

#include "operation/bang_modes.h"

namespace vantrelo {

// The searches over one bang's exact motion that the bang and its quench
// share. Times are the modes' scaled time, w0 t.

// The times the searches are measured in.
struct BangScales {
    double period;     // one cycle of the faster mode
    double beat;       // the beat between the two modes (infinite when they ring alike)
    double fastDecay;  // the faster mode's decay time constant (infinite without losses)
    double slowDecay;  // the slower one's
};
BangScales ScalesOf(const BangModes& m);

// The n-th minimum of the primary's energy envelope (n = 1: the first
// notch), over at most 20 beats; NaN if the envelope dips fewer times before
// the bang's energy is spent.
double FindNotch(const BangModes& m, const BangScales& s, int n);

// The first time the energy left in both loops falls to a millionth of the
// bang's; after 1000 cycles when nothing takes it away.
double EndOfEnergy(const BangModes& m, const BangScales& s);

// The highest |top voltage| and |primary current| on [0, end], in the
// modes' units, and when.
struct BangPeak {
    double tau = 0;
    double value = 0;
};
std::array<BangPeak, 2> PeaksOf(const BangModes& m, const BangScales& s, double end);

}  // namespace vantrelo
