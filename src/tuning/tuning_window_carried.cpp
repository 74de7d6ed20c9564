// The tuning window's carried boxes: the secondary from the secondary coil
// window, a sphere from the top-load window, the primary from whichever
// primary window was chosen last, the bank from the main window's T4 and
// the spark length from the operation window, each following its source
// until the user types into it (the table: app/carried_links.cpp).
#include <algorithm>

#include "forms/carried_values.h"
#include "primary/primary_choice_window.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_solenoid_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {

void TuningWindow::open() {
    load();
    RefreshCarriedValues();
    show();
    ui().SecDiameter->setFocus(Qt::OtherFocusReason);
}

void TuningWindow::attachCarried() {
    std::vector<TextBox*> inputs;
    for (std::size_t i = 0; i < kTuningInputCount; ++i) inputs.push_back(box(static_cast<TuningInput>(i)));
    carried_.onChanged([this] { recompute(); });
    carried_.onBeforeRefresh([this] { followKinds(); });
    carried_.attach(inputs);
}

// Until the user picks a shape, the one another window has is in use: a
// sphere from the top-load window, the primary kind chosen last.
void TuningWindow::followKinds() {
    auto& u = ui();
    if (!topKindChosen_ && u.TopKind.selected() != 1) {
        const CarriedLink* sphere = FindCarriedLink(QStringLiteral("TuningWindow"), u.SphereDiameter->objectName());
        if (sphere && ResolveCarriedLink(*sphere)) chooseTopKind(1);
    }
    if (primaryKindChosen_) return;
    const Form7::Choice choice = Forms::exists<Form7>() ? Forms::get<Form7>().lastChoice() : Form7::Choice::None;
    const bool solenoid = Forms::exists<Form8>() && Forms::get<Form8>().isLoaded();
    const bool spiral = Forms::exists<Form9>() && Forms::get<Form9>().isLoaded();
    int kind = -1;
    const bool none = choice == Form7::Choice::None;
    if (solenoid && (choice == Form7::Choice::Solenoid || (none && !spiral))) kind = 0;
    if (spiral && (choice == Form7::Choice::FlatSpiral || (none && !solenoid))) kind = 1;
    if (kind >= 0 && u.PrimaryKind.selected() != kind) choosePrimaryKind(kind);
}

std::map<QString, QString> TuningWindow::following() const {
    return carried_.following();
}

void TuningWindow::restoreInputs(const std::optional<std::map<QString, QString>>& following) {
    carried_.restoreFollowing(following.value_or(std::map<QString, QString>()));
    recompute();
}

QString TuningWindow::changeOrder() const {
    return QString::fromStdString(ChangeOrderText(changed_));
}

void TuningWindow::restoreChangeOrder(const QString& order) {
    changed_ = ChangeRanks(order.toStdString());
    changes_ = *std::max_element(changed_.begin(), changed_.end());
}

QString TuningWindow::carriedFrom(TuningInput input) {
    return carried_.sourceOf(box(input));
}

}  // namespace vantrelo
