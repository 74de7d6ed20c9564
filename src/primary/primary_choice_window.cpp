/*
 * Offers two buttons that choose the kind of primary coil. Each button records its choice, shows
 * the matching calculation window through Forms::get, and hides this window. The choice persists
 * as a named text value, which carriedValues writes and restoreCarriedValues reads back by
 * matching it against the same name table.
 */
#include "primary/primary_choice_window.h"

#include "forms/geometry.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_solenoid_window.h"

namespace vantrelo {

Form7::Form7() : FormOf(QStringLiteral("Form7"), FrameStyle::Borderless, QSize(2025, 1545)) {}

void Form7::buildControls(Form7Controls& ui, QWidget* w) {
    ui.Command1 = new CommandButton(w, TwipRect(360, 120, 1335, 495), QString());
    ui.Command2 = new CommandButton(w, TwipRect(360, 840, 1335, 495), QString());
    SetTabOrder({ui.Command1, ui.Command2});
    ui.Command1->onClick([this] { onCommand1Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
}

void Form7::translateControls(Form7Controls& ui) {
    ui.Command1->setText(tr("蚊香式"));
    ui.Command2->setText(tr("螺线管"));
}

namespace {
const QString kLastChoice = QStringLiteral("lastChoice");
const QString kChoiceNames[] = {QStringLiteral("none"), QStringLiteral("flatSpiral"),
                                QStringLiteral("solenoid")};
}  // namespace

// Indexes the name table by the enum's value, so kChoiceNames must stay in the order of Choice.
Form::Carried Form7::carriedValues() const {
    return {{kLastChoice, kChoiceNames[static_cast<int>(lastChoice_)]}};
}

void Form7::restoreCarriedValues(const Carried& values) {
    const auto it = values.find(kLastChoice);
    if (it == values.end()) return;
    // An unknown or misspelt name leaves lastChoice_ as it was; the bound 3 is the table's size.
    for (int i = 0; i < 3; ++i) {
        if (it->second == kChoiceNames[i]) lastChoice_ = static_cast<Choice>(i);
    }
}

void Form7::onCommand1Click() {
    lastChoice_ = Choice::FlatSpiral;
    Forms::get<Form9>().show();
    hide();
}

void Form7::onCommand2Click() {
    lastChoice_ = Choice::Solenoid;
    Forms::get<Form8>().show();
    hide();
}

}  // namespace vantrelo
