// What the tuning window should show for the end-to-end session's coil,
// worked out from the coil physics directly: the secondary window's D 10 cm,
// 1000 turns of 标称0.31mm wire (its height the wire's times the turns), a
// 10 cm sphere resting on the winding, the 20 cm solenoid of 10 turns at
// 1 cm pitch level with the winding's base, the base 50 cm over the floor,
// and the bank given as the one argument (T4's text). Prints, one to a line:
// the loaded secondary frequency (the field solve) and the tuning turns as
// the window shows them, then the texts "填入主界面" writes into T1, T2 and
// T3.
#include <cstdio>
#include <string>

#include "numeric/calc_fault.h"
#include "numeric/number_text.h"
#include "primary/primary_solenoid.h"
#include "primary/turns_for_inductance.h"
#include "resonance/resonant_frequency.h"
#include "field/coil_field.h"
#include "secondary/secondary_coil.h"
#include "tuning/tuning_check.h"

int main(int argc, char** argv) {
    using namespace vantrelo;
    if (argc != 2) {
        std::fprintf(stderr, "usage: tuning_expected <bank pF>\n");
        return 2;
    }
    const double bank = ReadNumber(argv[1]);
    SecondaryCoil form1;
    form1.SelectWire(4);
    const std::string t1 = form1.EstimateInductance("10", "1000", "", kWirePrompt);
    // The height as the tuning window takes it from the secondary window.
    const double height =
        ReadNumber(SingleText(static_cast<float>(static_cast<double>(form1.windLen()) * 25.4)));
    CoilField coil;
    coil.secondary = {10.0, height, 1000.0, 50.0};
    coil.topLoad = TopLoadShape::Sphere;
    coil.topOuterCm = 10.0;
    coil.topCentreAboveWindingCm = 5.0;
    coil.primary = SolenoidPrimary{20.0, 10.0, 1.0, 50.0};
    const double loaded = SolveCoilField(coil).loadedKHz;
    // T2: what rings with T1's inductance at that frequency.
    const double cs = CapacitanceForFrequency(loaded, ReadNumber(t1));
    std::string turns;
    try {
        turns = FormatFixed(TurnsForInductance(SolenoidPrimary{20.0, 10.0, 1.0, 0.0},
                                               InductanceForFrequency(loaded, bank)),
                            2);
    } catch (const CalcFault&) {
        turns = "超过 1000";
    }
    std::printf("%s\n%s\n%s\n%s\n%s\n", FormatFigure(loaded, 5).c_str(), turns.c_str(), t1.c_str(),
                FormatDouble(cs).c_str(), PrimarySolenoidInductance("20", "10", "1").c_str());
    return 0;
}
