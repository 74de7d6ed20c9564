/*
 * Runs the handlers of one event under a catch for CalcFault. RunGuarded takes an EventSnapshot
 * before the handlers, restores it on a fault and reports through the installed reporter or a
 * static message box. In every case that returns, it then schedules a refresh of carried values.
 * RunTyped takes no snapshot and reports nothing; it hands the fault to the caller's inPlace
 * callback.
 */
#include "forms/fault_guard.h"

#include "forms/carried_values.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "forms/event_snapshot.h"
#include "forms/translated.h"

namespace vantrelo {
namespace {

class MessageBoxReporter final : public FaultReporter {
public:
    void report(const CalcFault& fault) override {
        // Modal, parented to the active window, which may be null while no window of the
        // application is active.
        QMessageBox box(QMessageBox::Critical, FaultBoxTitle(), FaultBoxText(fault.kind()),
                        QMessageBox::Ok, QApplication::activeWindow());
        box.setInformativeText(FaultBoxHint(fault.kind()));
        // The OK caption is set here so it follows the program's translation in the FaultBox
        // context.
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("FaultBox", "确定"));
        box.exec();
    }
};

FaultReporter* installed = nullptr;

}  // namespace

QString FaultBoxTitle() { return QCoreApplication::translate("FaultBox", "计算错误"); }

QString FaultBoxText(FaultKind kind) {
    return QCoreApplication::translate("FaultBox", "计算出错：%1").arg(FaultNameText(kind));
}

QString FaultBoxHint(FaultKind kind) {
    return QCoreApplication::translate("FaultBox", "%1\n改正后可以再算一次，已填写的内容都还在。")
        .arg(FaultHintText(kind));
}

FaultReporter& CurrentFaultReporter() {
    // Built on first use; used whenever no reporter is installed or nullptr was installed.
    static MessageBoxReporter messageBox;
    return installed ? *installed : messageBox;
}

void SetFaultReporter(FaultReporter* reporter) { installed = reporter; }

void RunGuarded(const std::function<void()>& handlers) {
    // Taken before any handler runs, so the changes of nested handlers are rolled back too; each
    // event walks every loaded window.
    const EventSnapshot before = EventSnapshot::take();
    try {
        handlers();
    } catch (const CalcFault& fault) {
        // The state is restored before the modal report, so the box shows over the windows as they
        // were before the event. Exceptions other than CalcFault pass through and skip the refresh
        // below.
        before.restore();
        CurrentFaultReporter().report(fault);
    }
    // A click may change what a carried number reads (the primary kind
    // chosen) without changing a text.
    ScheduleCarriedRefresh();
}

void RunTyped(const std::function<void()>& handlers,
              const std::function<void(const CalcFault&)>& inPlace) {
    try {
        // Without a snapshot, whatever the handlers wrote before the fault stays in the windows.
        handlers();
    } catch (const CalcFault& fault) {
        inPlace(fault);
    }
}

}  // namespace vantrelo
