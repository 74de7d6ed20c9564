// The operation window's carried boxes: Ls, Cs, k, the breakout voltage,
// Lp and the bank from the tuning window, else from the main window's
// T1-T4; the supply, the bank's counts and one capacitor from the bank
// windows. Each follows its source until the user types into it (the
// table: app/carried_links.cpp).
#include "forms/carried_values.h"
#include "operation/operation_window.h"

namespace vantrelo {

void OperationWindow::open() {
    load();
    RefreshCarriedValues();
    show();
    ui().SupplyVolts->setFocus(Qt::OtherFocusReason);
}

void OperationWindow::attachCarried() {
    std::vector<TextBox*> inputs;
    for (std::size_t i = 0; i < kOperationInputCount; ++i) inputs.push_back(box(static_cast<OperationInput>(i)));
    carried_.onChanged([this] { recompute(); });
    carried_.attach(inputs);
}

std::map<QString, QString> OperationWindow::following() const {
    return carried_.following();
}

void OperationWindow::restoreInputs(const std::optional<std::map<QString, QString>>& following) {
    carried_.restoreFollowing(following.value_or(std::map<QString, QString>()));
    recompute();
}

QString OperationWindow::carriedFrom(OperationInput input) {
    return carried_.sourceOf(box(input));
}

}  // namespace vantrelo
