/*
 * Builds the top-load window and wires its controls. The two option buttons decide whether the
 * diameter box or the area box is shown, and clicking a box clears its hint. "计算" passes both
 * boxes' texts to TopLoad, which picks the way to compute from the box that still holds its hint.
 * "完成" hands the result box's text to the main window's T2 and hides the window. TopLoad's two
 * values are saved and restored through carriedValues and restoreCarriedValues.
 */
#include "secondary/top_load_window.h"

#include "forms/geometry.h"
#include "forms/hand_off.h"
#include "secondary/secondary_window_tips.h"

namespace vantrelo {
namespace {

// Converts using the view's explicit length, because a string_view need not end in a null.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

// These are the hints as QStrings, written back into both boxes whenever the shape option changes.
const QString kDiameterPromptText = Text(kDiameterPrompt);
const QString kAreaPromptText = Text(kAreaPrompt);

}  // namespace

// The caption given here is set again by translateControls along with every other text.
Form2::Form2() : FormOf(tr("顶端计算"), FrameStyle::SizeableTool, QSize(3750, 3015)) {}

void Form2::buildControls(Form2Controls& ui, QWidget* w) {
    ui.Label1 = MakeLabel(w, TwipRect(120, 120, 2175, 255), QString());
    ui.Frame1 = MakeFrame(w, TwipRect(120, 480, 1935, 1215), QString());
    // The option buttons lie over the frame's area, positioned in the window.
    ui.Option1.add(0, MakeOption(w, TwipRect(240, 840, 1695, 255), QString()));
    ui.Option1.add(1, MakeOption(w, TwipRect(240, 1200, 1695, 255), QString()));
    ui.Text1 = new TextBox(w, TwipRect(2160, 840, 1455, 270));
    ui.Text1->setPrompt({"Form2", kDiameterPrompt.data()}, VANTRELO_TR_TEXT("Form2", "输入直径(in)"));
    ui.Text1->setLengthPower(1, LengthReading::Leading);
    // Both input boxes start hidden, and only an option click shows one of them.
    ui.Text1->hide();
    ui.Text2 = new TextBox(w, TwipRect(2160, 1320, 1455, 270));
    ui.Text2->setPrompt({"Form2", kAreaPrompt.data()}, VANTRELO_TR_TEXT("Form2", "输入表面积(in²)"));
    ui.Text2->setLengthPower(2, LengthReading::Leading);
    ui.Text2->hide();
    ui.Command2 = new CommandButton(w, TwipRect(480, 1800, 975, 495), QString());
    ui.Label2 = MakeLabel(w, TwipRect(2040, 2040, 1215, 255), QString());
    ui.Text3 = new TextBox(w, TwipRect(2040, 2280, 1575, 390));
    ui.Text3->setFont(NamedFont(QStringLiteral("宋体"), 12));
    ui.Command1 = new CommandButton(w, TwipRect(480, 2400, 975, 495), QString());

    // Tab order starts at "完成" and goes over the option buttons in reverse index order before the
    // boxes.
    SetTabOrder({ui.Command1, ui.Option1.button(1), ui.Option1.button(0), ui.Text1,
                 ui.Text2,    ui.Text3,             ui.Command2});

    ui.Option1.onClick([this](int index) { onOption1Click(index); });
    ui.Text1->onClick([this] { onText1Click(); });
    ui.Text2->onClick([this] { onText2Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
    ui.Command1->onClick([this] { onCommand1Click(); });
}

void Form2::translateControls(Form2Controls& ui) {
    setCaption(tr("顶端计算"));
    ui.Label1->setText(tr("计算顶端电容"));
    ui.Frame1->setTitle(tr("顶端形状"));
    ui.Option1.button(0)->setText(tr("金属球体"));
    ui.Option1.button(1)->setText(tr("直接输入表面积"));
    ui.Command2->setText(tr("计算"));
    ui.Label2->setText(tr("计算结果(pf):"));
    ui.Command1->setText(tr("完成"));
    SetFigureTips(ui);
}

// Either choice puts both hints back and shows only the box of the chosen
// way, so that exactly one way is computed once a value is typed.
void Form2::onOption1Click(int index) {
    // Both hints are always restored, including the hidden box's, because TopLoad treats a hint in
    // the hidden box as the sign that its way is not wanted. With the sphere chosen, Text2 holds
    // the area hint, so only the diameter way runs.
    auto& f = ui();
    if (index == 0) {
        f.Text1->setText(kDiameterPromptText);
        f.Text2->setText(kAreaPromptText);
        f.Text1->show();
        f.Text2->hide();
    } else if (index == 1) {
        f.Text2->setText(kAreaPromptText);
        f.Text1->setText(kDiameterPromptText);
        f.Text2->show();
        f.Text1->hide();
    }
}

void Form2::onText1Click() {
    auto& f = ui();
    // Only a hint is cleared, so a value already typed stays when the box is clicked again.
    if (f.Text1->showsPrompt()) f.Text1->setText(QString());
}

void Form2::onText2Click() {
    auto& f = ui();
    if (f.Text2->showsPrompt()) f.Text2->setText(QString());
}

void Form2::onCommand2Click() {
    // Example: with the sphere chosen and 20 typed, the area box still holds its hint, so only the
    // diameter way runs and Text3 gets 5 x 20 x 1.01 / 9, about 11.22 pF. If neither box holds its
    // hint, nothing is written and Text3 keeps its text.
    auto& f = ui();
    // Each result goes into Text3 as soon as it is known, so a fault in the
    // second way keeps the first way's result on show.
    topLoad_.CalculateTopLoad(f.Text1->calcUtf8(), f.Text2->calcUtf8(),
                              [&f](const std::string& text) { f.Text3->setText(text); });
}

void Form2::onCommand1Click() {
    // Hands over whatever Text3 shows at that moment, which may be a result from an earlier
    // calculation.
    HandToMainWindow(MainField::T2, ui().Text3->text());
    hide();
}

// Keeps both single-precision values as text under the names "scaledDia" and "topCap".
Form::Carried Form2::carriedValues() const {
    return {{QStringLiteral("scaledDia"), CarriedText(topLoad_.scaledDia())},
            {QStringLiteral("topCap"), CarriedText(topLoad_.topCap())}};
}

void Form2::restoreCarriedValues(const Carried& carried) {
    // The current value is passed as each entry's fallback.
    topLoad_.setValues(CarriedFloat(carried, QStringLiteral("scaledDia"), topLoad_.scaledDia()),
                       CarriedFloat(carried, QStringLiteral("topCap"), topLoad_.topCap()));
}

}  // namespace vantrelo
