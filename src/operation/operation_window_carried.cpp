// The operation window's carried boxes: Ls, Cs, k, the breakout voltage,
// Lp, the bank, the leads, the primary's conductor length and the
// secondary's turns and diameter from the tuning window, else from the main
// window's T1-T4; the supply, the bank's counts and one capacitor from the
// bank windows. Each follows its source until the user types into it (the
// table: app/carried_links.cpp). Beside them the context the tuning
// window's results give: the voltage along the winding and the clearances.
#include "forms/carried_values.h"
#include "operation/operation_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {

void OperationWindow::open() {
    load();
    RefreshCarriedValues();
    show();
    ui().SupplyVolts->setFocus(Qt::OtherFocusReason);
}

void OperationWindow::attachCarried() {
    std::vector<TextBox*> inputs;
    for (std::size_t i = 0; i < kOperationInputCount; ++i)
        inputs.push_back(box(static_cast<OperationInput>(i)));
    carried_.onChanged([this] { recompute(); });
    // Every event ends in a refresh: the tuning window's results may have
    // changed with it.
    carried_.onBeforeRefresh([this] { followTuningContext(); });
    carried_.attach(inputs);
}

OperationContext OperationWindow::tuningContext() const {
    if (!Forms::exists<TuningWindow>()) return {};
    const TuningWindow& tuning = Forms::get<TuningWindow>();
    return tuning.isLoaded() ? OperationContextFrom(tuning.results()) : OperationContext{};
}

void OperationWindow::followTuningContext() {
    if (isLoaded() && tuningContext() != inputs_.context) recompute();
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
