#pragma once

// What the random walk knows of the eleven windows: the controls a user can
// reach in each (by name), the timers that tick in it, and, beside them, the
// table of which text boxes each action's handlers may write.

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <QWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo::walk {

// A text box by window and control name: "Form4.T1".
using BoxId = std::string;

struct NamedBox {
    BoxId id;
    TextBox* box;
    bool working = false;  // a hidden working field, out of the user's reach
};
// A button, an option button or a clickable label; a click raises its event.
// A menu entry is chosen as its menu or its shortcut chooses it; its widget
// is the menu bar, reachable while that is.
struct NamedClickable {
    std::string id;  // "Form4.Command5", "Form1.Option1(7)", "Form5.Label4", "Form4.mnuTuning"
    QWidget* widget;
    QAction* action = nullptr;
};
struct NamedTimer {
    std::string id;  // "Form3.Timer1"
    Timer* timer;
    std::function<void()> tick;  // the tick handler, as the timer runs it
};

// The controls of one loaded window.
struct WindowControls {
    std::vector<NamedBox> boxes;
    std::vector<NamedClickable> clickables;
    std::vector<NamedTimer> timers;
};

struct WalkWindow {
    std::string name;  // "Form4"
    bool hasTitleBar;  // borderless windows have no close button
    std::function<Form&()> form;
    // Only for a loaded window: reaching the controls would load it.
    std::function<WindowControls()> controls;
};

// The eleven windows, the tuning window, the guide and the About window.
const std::vector<WalkWindow>& Windows();

// The handlers' writes. An action is named by what the user did:
//   "<control id>.click"     a click on a button, an option, a label or a box
//   "<box id>.edit"          the box's text changed by typing, pasting, deleting
//   "<timer id>.tick"        a timer tick
//   "<window>.close"         the title-bar close
// The answer is every text box that the action's handlers, and the change
// handlers those writes set off, may give a new text. Text boxes of a window
// that the action loads are new and not listed.
const std::set<BoxId>& BoxesWrittenBy(const std::string& action);

// Actions after which the program has ended ("退出", the main window's close).
bool EndsProgram(const std::string& action);

// Clicks, keys and ticks whose handlers may raise a calculation fault; the
// error box reports it, and the windows are as they were before the action.
bool MayFault(const std::string& action);

// Typing whose change handlers may run into a calculation fault. No box
// reports it: the box typed into is marked, and the results the handlers
// could not work out are emptied. The answer is those results in the order
// they are worked out (the last one is never left standing), or none.
const std::vector<BoxId>& ResultsOfTyping(const std::string& action);

}  // namespace vantrelo::walk
