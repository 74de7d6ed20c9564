#pragma once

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

// The reporter in use; a message box unless one was installed.
FaultReporter& CurrentFaultReporter();
// Installs a reporter (nullptr restores the message box). Not owned.
void SetFaultReporter(FaultReporter* reporter);

// Runs the handlers of one user event (a click, typed text, a timer tick).
// A calculation fault stops them where it struck, keeps what they wrote, and
// is reported; then the program goes on.
void RunGuarded(const std::function<void()>& handlers);

}  // namespace vantrelo
