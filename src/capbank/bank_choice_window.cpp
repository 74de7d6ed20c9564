/*
 * A borderless window with two buttons that picks the next bank window: Command1 shows the
 * designer Form11, Command2 the sizing Form3, and either then hides this window. Button captions
 * are set in translateControls, not at construction.
 */
#include "capbank/bank_choice_window.h"

#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "forms/geometry.h"

namespace vantrelo {

Form10::Form10() : FormOf(QString(), FrameStyle::Borderless, QSize(1965, 1470)) {}

void Form10::buildControls(Form10Controls& ui, QWidget* w) {
    ui.Command1 = new CommandButton(w, TwipRect(240, 120, 1455, 495), QString());
    ui.Command1->setFont(NamedFont(QStringLiteral("仿宋_GB2312"), 15));
    ui.Command2 = new CommandButton(w, TwipRect(240, 840, 1455, 495), QString());
    // Tab moves from Command1 to Command2.
    SetTabOrder({ui.Command1, ui.Command2});
    ui.Command1->onClick([this] { onCommand1Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
}

void Form10::translateControls(Form10Controls& ui) {
    ui.Command1->setText(tr("高级"));
    ui.Command2->setText(tr("普通"));
}

void Form10::onCommand1Click() {
    Forms::get<Form11>().show();
    hide();
}

void Form10::onCommand2Click() {
    Forms::get<Form3>().show();
    hide();
}

}  // namespace vantrelo
