#pragma once

#include <QString>
#include <functional>

#include "numeric/calc_fault.h"

namespace vantrelo {

// Tells the user about a calculation fault. The program shows a modal error
// box; tests install a recorder.
class FaultReporter {
public:
    virtual ~FaultReporter() = default;
    virtual void report(const CalcFault& fault) = 0;
};

// The error box's title, its text naming the fault, and what to check, in
// the language in use.
QString FaultBoxTitle();
QString FaultBoxText(FaultKind kind);
QString FaultBoxHint(FaultKind kind);

// The reporter in use; a message box unless one was installed.
FaultReporter& CurrentFaultReporter();
// Installs a reporter (nullptr restores the message box). Not owned.
void SetFaultReporter(FaultReporter* reporter);

// Runs the handlers of one user event: a click, a key, a timer tick. A
// calculation fault stops them where it struck; then everything they changed
// in the windows is put back as it was before the event (see EventSnapshot)
// and the fault is reported, so the user can mend the input and try again.
void RunGuarded(const std::function<void()>& handlers);

// Runs the change handlers of text the user typed, pasted or deleted. A
// calculation fault stops them where it struck and is not reported by a box,
// one per key, nor undone: `inPlace` shows it beside the box typed into,
// while what the handlers wrote stays.
void RunTyped(const std::function<void()>& handlers,
              const std::function<void(const CalcFault&)>& inPlace);

}  // namespace vantrelo
