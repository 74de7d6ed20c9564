#pragma once

// What one user event may change in the windows, kept before its handlers
// run so that a calculation fault can take all of it back: the texts of
// every text box of every loaded window (hidden ones included), captions of
// buttons, labels, frames and windows, enabled and hidden flags, option
// selections, the fault marks of text boxes, and the values each window
// carries from click to click.
//
// Windows loaded for the first time during the event are not in it; they
// stay loaded as the event left them. Timers are not in it either: a tick
// that faults is not started again by the undo.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "forms/forms.h"
#include "numeric/calc_fault.h"

namespace vantrelo {

class EventSnapshot {
public:
    // The state of every window instance now.
    static EventSnapshot take();
    // Puts every kept state back. Texts are written without change events,
    // so no handler runs.
    void restore() const;

private:
    struct Control {
        QPointer<QWidget> widget;
        QString text;           // text, caption or title, by the kind of control
        bool disabled = false;  // disabled by itself, not through its parent
        bool hidden = false;    // hidden by itself
        bool checked = false;   // option buttons
        std::optional<FaultKind> mark;  // text boxes: a fault mark from typing
        QByteArray sourceContext;  // a caption with a Chinese source: its context
    };
    struct Window {
        Form* form = nullptr;
        Form::Carried carried;
        QPointer<QWidget> window;  // null when the window was not loaded
        QString title;
        std::vector<Control> controls;
    };
    std::vector<Window> windows_;
};

}  // namespace vantrelo
