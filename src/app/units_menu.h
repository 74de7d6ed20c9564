#pragma once

// "单位" (Units) in the main window's menu bar, beside "语言 / Language":
// centimetres or inches, one of them checked. Choosing one converts every
// length box of every window (the coil stays the same), has every window
// name the new unit, and is remembered for the next start.
//
// The unit at start: `vantrelo --units cm|inch` for that run (not
// remembered), else the one chosen last in the menu (kept in Vantrelo.conf),
// else centimetres. A design file opened brings its own unit along.

#include <QString>
#include <optional>

#include "forms/length_units.h"

class QMenuBar;

namespace vantrelo {

void AddUnitsMenu(QMenuBar* bar);
// The entries in the language in use, the unit in use checked.
void UpdateUnitsMenu(QMenuBar* bar);
// What choosing a unit in the menu does.
void SwitchUnits(LengthUnit unit);

// The unit chosen in the menu, kept for the next start.
void RememberLengthUnit(LengthUnit unit);
std::optional<LengthUnit> RememberedLengthUnit();
// The unit to start in: `commandLine` when given, else the one remembered,
// else centimetres.
LengthUnit StartLengthUnit(std::optional<LengthUnit> commandLine);

}  // namespace vantrelo
