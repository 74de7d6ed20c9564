/*
 * Form9 is a tool window for the flat spiral primary's inductance. buildControls places the
 * pictures, leader lines, fields and two buttons, and translateControls sets their captions,
 * switching the length labels between inch and cm wording by the current unit. 计算 passes the
 * turns, gap, wire and inner diameter fields to FlatSpiralInductance and FlatSpiralRange, and
 * shows the estimate and its range note on Text5. 完成 then sends Text5's text to the main window's
 * T3 and hides the form.
 */
#include "primary/flat_spiral_window.h"

#include "forms/geometry.h"
#include "forms/hand_off.h"
#include "primary/flat_spiral.h"
#include "primary/primary_window_tips.h"

namespace vantrelo {

Form9::Form9() : FormOf(tr(" 初级蚊香式电感线圈"), FrameStyle::SizeableTool, QSize(13650, 7380)) {}

void Form9::buildControls(Form9Controls& ui, QWidget* w) {
    // The pictures and the leader lines that carry their marks on to the
    // fields lie under everything else; the spiral drawing starts left of
    // the window and reaches under the fields on its right.
    ui.Image1 = new Image(w, TwipRect(-480, 120, 10500, 7500), QStringLiteral(":/flat_spiral.svg"),
                          Image::Fit::Natural);
    ui.Image2 = new Image(w, TwipRect(10440, 120, 3150, 2535),
                          QStringLiteral(":/spiral_section.svg"), Image::Fit::Natural);
    ui.Line10 = new Line(w, 12240, 960, 12255, 6615);
    ui.Line11 = new Line(w, 10200, 6600, 12240, 6600);
    ui.Line12 = new Line(w, 12840, 2400, 10320, 1320);
    ui.Line13 = new Line(w, 10800, 2640, 10200, 4440);
    ui.Line14 = new Line(w, 8880, 1800, 9360, 4800);

    ui.Label1 = MakeLabel(w, TwipRect(8520, 360, 615, 255), QString());
    // Text1 takes the turns, Text2 the gap, Text3 the wire diameter and Text4 the inner diameter,
    // in the order onCommand2Click passes them on.
    ui.Text1 = new TextBox(w, TwipRect(9000, 240, 1215, 375));
    ui.Text2 = new TextBox(w, TwipRect(9000, 720, 1215, 375));
    ui.Label2 = MakeLabel(w, TwipRect(9000, 1200, 1455, 495), QString());
    ui.Text3 = new TextBox(w, TwipRect(8880, 4680, 1335, 375));
    ui.Label3 = MakeLabel(w, TwipRect(8880, 5160, 1335, 255), QString());
    ui.Command2 = new CommandButton(w, TwipRect(10680, 5880, 1335, 615), QString());
    ui.Text4 = new TextBox(w, TwipRect(8880, 6240, 1335, 390));
    ui.Label5 = MakeLabel(w, TwipRect(12480, 6360, 975, 375), QString());
    ui.Command1 = new CommandButton(w, TwipRect(10680, 6720, 1335, 615), QString());
    ui.Label4 = MakeLabel(w, TwipRect(8880, 6840, 1215, 375), QString());
    ui.Text5 = new TextBox(w, TwipRect(12360, 6840, 1215, 375));

    // Tabbing starts at the inner diameter and works back through wire and gap before reaching 完成,
    // the turns and 计算.
    SetTabOrder({ui.Text4, ui.Text3, ui.Text2, ui.Command1, ui.Text1, ui.Command2, ui.Text5});
    // Only the three length fields get a length power and are read with calcUtf8; the turn count
    // in Text1 is read with textUtf8.
    for (TextBox* length : {ui.Text2, ui.Text3, ui.Text4}) length->setLengthPower(1, LengthReading::Leading);

    ui.Command1->onClick([this] { onCommand1Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
}

void Form9::translateControls(Form9Controls& ui) {
    setCaption(tr(" 初级蚊香式电感线圈"));
    ui.Label1->setText(tr("匝数："));
    const bool inches = CurrentLengthUnit() == LengthUnit::Inch;
    ui.Label2->setText(inches ? tr("匝间距（英寸）") : tr("匝间距（厘米）"));
    ui.Label3->setText(inches ? tr("线径（英寸）") : tr("线径（厘米）"));
    ui.Command2->setText(tr("计算"));
    ui.Label5->setText(tr("结果："));
    ui.Command1->setText(tr("完成"));
    ui.Label4->setText(inches ? tr("内经（英寸）") : tr("内经（厘米）"));
    SetFigureTips(ui);
    // The range note attached to Text5 is retranslated along with the captions, so it follows a
    // change of language.
    wheelerNote_.retranslate(ui.Text5);
}

// 计算: no test for empty fields; they read as 0 like any other text.
void Form9::onCommand2Click() {
    auto& f = ui();
    // Both calls read the same four fields, so the note shown always describes the estimate just
    // written; a zero denominator faults instead of writing a result.
    f.Text5->setText(FlatSpiralInductance(f.Text1->textUtf8(), f.Text2->calcUtf8(),
                                          f.Text3->calcUtf8(), f.Text4->calcUtf8()));
    wheelerNote_.show(f.Text5, FlatSpiralRange(f.Text1->textUtf8(), f.Text2->calcUtf8(),
                                               f.Text3->calcUtf8(), f.Text4->calcUtf8()));
}

// 完成: the estimate, empty or not, goes to the main window's T3.
void Form9::onCommand1Click() {
    // Text5's text is passed on as it stands, even if 计算 was never pressed, and the form is
    // hidden, not destroyed.
    HandToMainWindow(MainField::T3, ui().Text5->text());
    hide();
}

}  // namespace vantrelo
