#include "forms/fault_guard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "forms/event_snapshot.h"

namespace vantrelo {
namespace {

class MessageBoxReporter final : public FaultReporter {
public:
    void report(const CalcFault& fault) override {
        const QString name = QString::fromUtf8(FaultName(fault.kind()));
        const QString hint = QString::fromUtf8(FaultHint(fault.kind()));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("计算错误"),
                        QStringLiteral("计算出错：%1").arg(name), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setInformativeText(hint + QStringLiteral("\n改正后可以再算一次，已填写的内容都还在。"));
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.exec();
    }
};

FaultReporter* installed = nullptr;

}  // namespace

FaultReporter& CurrentFaultReporter() {
    static MessageBoxReporter messageBox;
    return installed ? *installed : messageBox;
}

void SetFaultReporter(FaultReporter* reporter) { installed = reporter; }

void RunGuarded(const std::function<void()>& handlers) {
    const EventSnapshot before = EventSnapshot::take();
    try {
        handlers();
    } catch (const CalcFault& fault) {
        before.restore();
        CurrentFaultReporter().report(fault);
    }
}

void RunTyped(const std::function<void()>& handlers,
              const std::function<void(const CalcFault&)>& inPlace) {
    try {
        handlers();
    } catch (const CalcFault& fault) {
        inPlace(fault);
    }
}

}  // namespace vantrelo
