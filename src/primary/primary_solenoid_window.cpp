#include "primary/primary_solenoid_window.h"

#include "forms/geometry.h"
#include "forms/hand_off.h"
#include "primary/primary_solenoid.h"
#include "primary/primary_window_tips.h"

namespace vantrelo {

Form8::Form8() : FormOf(tr("初级螺线管式电感线圈"), FrameStyle::SizeableTool, QSize(6945, 4140)) {}

void Form8::buildControls(Form8Controls& ui, QWidget* w) {
    // The drawing lies under everything else: the result box and the unit
    // captions reach over its left edge, and the window cuts off its right
    // and bottom edges, so this window has a version drawn for what is seen.
    ui.Image1 = new Image(w, TwipRect(4200, -120, 3555, 4395),
                          QStringLiteral(":/solenoid_primary.svg"), Image::Fit::Stretch);

    const QFont boxFont = NamedFont(QStringLiteral("宋体"), 18);
    const QFont unitFont = NamedFont(QStringLiteral("宋体"), 12);
    ui.Label1 = MakeLabel(w, TwipRect(240, 240, 1455, 495), QString());
    ui.DD = new TextBox(w, TwipRect(2040, 120, 1695, 495));
    ui.DD->setFont(boxFont);
    ui.Label5 = MakeLabel(w, TwipRect(3720, 240, 495, 255), QString());
    ui.Label5->setFont(unitFont);
    ui.Label2 = MakeLabel(w, TwipRect(240, 840, 1455, 495), QString());
    ui.NN = new TextBox(w, TwipRect(2040, 840, 1695, 495));
    ui.NN->setFont(boxFont);
    ui.Label7 = MakeLabel(w, TwipRect(3720, 960, 615, 255), QString());
    ui.Label7->setFont(unitFont);
    ui.Label3 = MakeLabel(w, TwipRect(240, 1560, 1695, 375), QString());
    ui.WW = new TextBox(w, TwipRect(2040, 1440, 1695, 630));
    ui.Label6 = MakeLabel(w, TwipRect(3720, 1680, 615, 255), QString());
    ui.Label6->setFont(unitFont);
    ui.Command1 = new CommandButton(w, TwipRect(120, 2280, 1695, 855), QString());
    ui.Command1->setFont(NamedFont(QStringLiteral("楷体_GB2312"), 12, true));
    ui.Label4 = MakeLabel(w, TwipRect(1920, 2280, 975, 735), QString());
    ui.Text1 = new TextBox(w, TwipRect(3000, 2280, 1695, 855));
    ui.Text1->setFont(NamedFont(QStringLiteral("黑体"), 12, true));
    ui.Command2 = new CommandButton(w, TwipRect(2160, 3240, 1455, 735), QString());

    SetTabOrder({ui.Text1, ui.Command1, ui.NN, ui.DD, ui.WW, ui.Command2});
    for (TextBox* length : {ui.DD, ui.WW}) length->setLengthPower(1, LengthReading::Leading);

    ui.Command1->onClick([this] { onCommand1Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
}

void Form8::translateControls(Form8Controls& ui) {
    setCaption(tr("初级螺线管式电感线圈"));
    const QString unit = CurrentLengthUnit() == LengthUnit::Inch ? tr("英寸") : tr("厘米");
    ui.Label1->setText(tr("(D)螺线管直径"));
    ui.Label5->setText(unit);
    ui.Label2->setText(tr("(N)匝数"));
    ui.Label7->setText(tr("匝(圈)"));
    ui.Label3->setText(tr("(W+S)匝间距+线径"));
    ui.Label6->setText(unit);
    ui.Command1->setText(tr("计算"));
    ui.Label4->setText(tr("估计电感量(uH)(无刷新多点几次按钮)"));
    ui.Command2->setText(tr("完成"));
    SetFigureTips(ui);
    wheelerNote_.retranslate(ui.Text1);
}

void Form8::onCommand1Click() {
    auto& f = ui();
    // The lengths in centimetres; a box is empty in either unit alike.
    const QString diameter = f.DD->calcText();
    const QString turns = f.NN->text();
    const QString pitch = f.WW->calcText();
    // With a field left empty there is nothing to estimate: back to the
    // main window, leaving T3 and the last estimate as they are.
    if (diameter.isEmpty() || turns.isEmpty() || pitch.isEmpty()) {
        HandOff().showMain();
        hide();
        return;
    }
    f.Text1->setText(PrimarySolenoidInductance(diameter.toStdString(), turns.toStdString(),
                                               pitch.toStdString()));
    wheelerNote_.show(f.Text1, PrimarySolenoidRange(diameter.toStdString(), turns.toStdString(),
                                                    pitch.toStdString()));
}

void Form8::onCommand2Click() {
    HandToMainWindow(MainField::T3, ui().Text1->text());
    hide();
}

}  // namespace vantrelo
