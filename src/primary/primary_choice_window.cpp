#include "primary/primary_choice_window.h"

#include "forms/geometry.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_solenoid_window.h"

namespace vantrelo {

Form7::Form7() : FormOf(QStringLiteral("Form7"), FrameStyle::Borderless, QSize(2025, 1545)) {}

void Form7::buildControls(Form7Controls& ui, QWidget* w) {
    ui.Command1 = new CommandButton(w, TwipRect(360, 120, 1335, 495), QStringLiteral("蚊香式"));
    ui.Command2 = new CommandButton(w, TwipRect(360, 840, 1335, 495), QStringLiteral("螺线管"));
    SetTabOrder({ui.Command1, ui.Command2});
    ui.Command1->onClick([this] { onCommand1Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
}

void Form7::onCommand1Click() {
    Forms::get<Form9>().show();
    hide();
}

void Form7::onCommand2Click() {
    Forms::get<Form8>().show();
    hide();
}

}  // namespace vantrelo
