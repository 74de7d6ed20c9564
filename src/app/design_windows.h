#pragma once

// A design and the windows: what a design file keeps of each window, taken
// from the windows and put back into them. Controls are found by name
// through a table of each window's controls, never by their order.

#include <QString>
#include <QStringList>

#include "app/design_file.h"

namespace vantrelo {

// Every window that exists, as a design: the texts of its text boxes exactly
// as they stand (prompts, results and hidden working fields included), the
// captions its handlers change, its option choices, the inputs it locks, the
// controls its handlers show and hide, its width where that changes, and the
// values it carries. Only reads: loads no window.
Design CaptureDesign();

// Why a design read from a file cannot go into the windows (a choice of an
// option button that the window does not have), or an empty text when it
// can. Changes nothing.
QString CheckDesignFits(const Design& design);

// What a design file holds that this program does not know (a newer
// version's windows and boxes), ignored; and the boxes and option groups of
// a window it has that it does not name, kept as designed. Each entry names
// the window and the box as the user knows them where the program knows
// them, else as the file names them.
struct DesignLeftovers {
    QStringList ignored;
    QStringList defaulted;
    bool empty() const { return ignored.isEmpty() && defaulted.isEmpty(); }
};

// Puts a design into the windows, as it was saved, in its unit of length
// (centimetres for a file older than the choice), which becomes the unit
// in use for the session (not the one remembered). Each calculator window
// starts again from its designed state; each one the design has loaded is
// loaded (hidden, unless it was on screen) and gets its texts, choices,
// states, width and carried values. No change handler runs and no result is
// worked out again. Afterwards the main window's "计算" follows its enable
// rule. Check the design with CheckDesignFits first. Returns what was left
// out.
DesignLeftovers ApplyDesign(const Design& design);

// A window's title by its name in design files ("TuningWindow"), in the
// language in use, as the user knows the window.
QString DesignWindowTitle(const QString& name);

// An empty design: every calculator window back to its designed state, its
// variables reset; the main window's fields and frequency empty. The unit
// in use stays.
void ClearDesign();

}  // namespace vantrelo
