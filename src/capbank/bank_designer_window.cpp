/*
 * Form11 takes one capacitor's capacitance and rating plus series and parallel counts, and shows
 * the bank's voltage, capacitance and capacitor count. Only changes of the two count boxes run
 * onCountChange, which recomputes through BankFromCounts and writes back with ShowDesign; edits to
 * the capacitance or rating boxes show up at the next count change. The arrow buttons just rewrite
 * a count box with StepCount, and that write triggers the recompute. The finishing button hands
 * the bank capacitance to the main window's T4 and hides the window.
 */
#include "capbank/bank_designer_window.h"

#include "capbank/bank_design.h"
#include "capbank/bank_window_tips.h"
#include "forms/geometry.h"
#include "forms/hand_off.h"
#include "numeric/calc_fault.h"

namespace vantrelo {
namespace {

const QColor kRuleColour(64, 64, 64);

// The corrected counts first, then the results in the order they are
// worked out. A corrected count is a change of its field, so its own
// recompute runs at once inside the write, and the writes after it find
// their fields already holding the same texts.
void ShowDesign(Form11Controls& f, const BankDesign& design) {
    f.Text3->setText(design.series);
    f.Text4->setText(design.parallel);
    f.Text6->setText(design.voltage);
    f.Text5->setText(design.capacitance);
    f.Text7->setText(design.count);
}

}  // namespace

// The caption is set again in translateControls.
Form11::Form11() : FormOf(tr("Form11"), FrameStyle::Sizeable, QSize(5910, 4635)) {}

void Form11::buildControls(Form11Controls& ui, QWidget* w) {
    const QFont unitFont = NamedFont(QStringLiteral("宋体"), 12);
    const QFont countFont = NamedFont(QStringLiteral("宋体"), 15.75);

    ui.Label1 = MakeLabel(w, TwipRect(360, 480, 615, 255), QString());
    ui.Text1 = new TextBox(w, TwipRect(1080, 480, 1335, 375));
    ui.Label3 = MakeLabel(w, TwipRect(2520, 480, 615, 375), QStringLiteral("pF"));
    ui.Label3->setFont(unitFont);
    ui.Label2 = MakeLabel(w, TwipRect(360, 1080, 615, 255), QString());
    ui.Text2 = new TextBox(w, TwipRect(1080, 1080, 1335, 375));
    ui.Label4 = MakeLabel(w, TwipRect(2520, 1080, 615, 375), QStringLiteral("V"));
    ui.Label4->setFont(unitFont);
    ui.Image1 = new Image(w, TwipRect(3240, 120, 2565, 1530), QStringLiteral(":/bank_schematic.svg"),
                          Image::Fit::Stretch);
    // Line1 runs across the whole window under the inputs; Line2 splits the counts column from the
    // results column below it.
    ui.Line1 = new Line(w, 0, 1800, 6240, 1800, kRuleColour);
    ui.Line2 = new Line(w, 3000, 1800, 3000, 4320, kRuleColour);
    ui.Label5 = MakeLabel(w, TwipRect(120, 1920, 1215, 255), QString());
    ui.Label6 = MakeLabel(w, TwipRect(3240, 1920, 1335, 255), QString());

    ui.Label7 = MakeLabel(w, TwipRect(120, 2640, 855, 255), QString());
    ui.Command1 = new CommandButton(w, TwipRect(1080, 2520, 255, 255), QStringLiteral("↑"));
    ui.Command2 = new CommandButton(w, TwipRect(1080, 2760, 255, 255), QStringLiteral("↓"));
    // Both counts start at "1" before any handler is connected, so no recompute runs while
    // building and the results stay empty until a count changes.
    ui.Text3 = new TextBox(w, TwipRect(1440, 2520, 1455, 495), QStringLiteral("1"));
    ui.Text3->setFont(countFont);
    ui.Label8 = MakeLabel(w, TwipRect(120, 3480, 855, 255), QString());
    ui.Command3 = new CommandButton(w, TwipRect(1080, 3360, 255, 255), QStringLiteral("↑"));
    ui.Command4 = new CommandButton(w, TwipRect(1080, 3600, 255, 255), QStringLiteral("↓"));
    ui.Text4 = new TextBox(w, TwipRect(1440, 3360, 1455, 495), QStringLiteral("1"));
    ui.Text4->setFont(countFont);

    ui.Label9 = MakeLabel(w, TwipRect(3120, 2520, 615, 375), QString());
    ui.Text5 = new TextBox(w, TwipRect(3960, 2400, 1455, 495));
    ui.Text5->setFont(countFont);
    ui.Label14 = MakeLabel(w, TwipRect(5520, 2520, 375, 375), QStringLiteral("pF"));
    ui.Label14->setFont(unitFont);
    ui.Label10 = MakeLabel(w, TwipRect(3120, 3120, 735, 255), QString());
    ui.Text6 = new TextBox(w, TwipRect(3960, 3000, 1455, 495));
    ui.Text6->setFont(countFont);
    ui.Label13 = MakeLabel(w, TwipRect(5520, 3120, 375, 255), QStringLiteral("V"));
    ui.Label13->setFont(unitFont);
    ui.Label11 = MakeLabel(w, TwipRect(3120, 3600, 735, 375), QString());
    ui.Text7 = new TextBox(w, TwipRect(3960, 3600, 1455, 495));
    ui.Text7->setFont(countFont);
    ui.Label12 = MakeLabel(w, TwipRect(5520, 3720, 375, 255), QString());
    ui.Command5 = new CommandButton(w, TwipRect(1800, 3960, 2055, 615), QString());

    SetTabOrder({ui.Text1,    ui.Text2, ui.Command1, ui.Command2, ui.Text3, ui.Command3,
                 ui.Command4, ui.Text4, ui.Text5,    ui.Text6,    ui.Text7, ui.Command5});

    // Connected only after the initial texts are set, so those writes raise no recompute.
    ui.Text3->onChange([this] { onCountChange(); });
    ui.Text4->onChange([this] { onCountChange(); });
    ui.Command1->onClick([this] { onCommand1Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
    ui.Command3->onClick([this] { onCommand3Click(); });
    ui.Command4->onClick([this] { onCommand4Click(); });
    ui.Command5->onClick([this] { onCommand5Click(); });
}

void Form11::translateControls(Form11Controls& ui) {
    setCaption(tr("Form11"));
    ui.Label1->setText(tr("电容量"));
    ui.Label2->setText(tr("耐压"));
    ui.Label5->setText(tr("电容组设计:"));
    ui.Label6->setText(tr("电容组参数:"));
    ui.Label7->setText(tr("串联数量"));
    ui.Label8->setText(tr("并联数量"));
    ui.Label9->setText(tr("电容量"));
    ui.Label10->setText(tr("耐压"));
    ui.Label11->setText(tr("所需个数"));
    ui.Label12->setText(tr("个"));
    ui.Command5->setText(tr(" 完成"));
    SetFigureTips(ui);
}

void Form11::onCountChange() {
    auto& f = ui();
    // The results start empty, so that when a step faults the results it
    // did not reach are emptied rather than left stale beside the new
    // counts; the fault then goes on to the event's guard, which marks the
    // box typed into, or undoes an arrow button's click.
    BankDesign design{f.Text3->textUtf8(), f.Text4->textUtf8(), {}, {}, {}};
    // Example: capacitance 1000, rating 2000, counts 3 and 2 give voltage 6000, capacitance 1000 /
    // 3 × 2 (about 666.67) and count 6.
    try {
        BankFromCounts(f.Text1->textUtf8(), f.Text2->textUtf8(), f.Text3->textUtf8(),
                       f.Text4->textUtf8(), design);
    } catch (const CalcFault&) {
        // Shows what was reached before the fault, with the remaining results left empty, then
        // passes the fault on.
        ShowDesign(f, design);
        throw;
    }
    // A corrected count written here fires onCountChange again inside the write, as ShowDesign's
    // comment says.
    ShowDesign(f, design);
}

// Example: "2" becomes "3", and the change event recomputes. Stepping down from "1" gives "0",
// which BankFromCounts corrects to "1" and ShowDesign writes back. Text that is not wholly a
// number throws from StepCount before anything is written.
void Form11::onCommand1Click() { ui().Text3->setText(StepCount(ui().Text3->textUtf8(), +1)); }
void Form11::onCommand2Click() { ui().Text3->setText(StepCount(ui().Text3->textUtf8(), -1)); }
void Form11::onCommand3Click() { ui().Text4->setText(StepCount(ui().Text4->textUtf8(), +1)); }
void Form11::onCommand4Click() { ui().Text4->setText(StepCount(ui().Text4->textUtf8(), -1)); }

void Form11::onCommand5Click() {
    // Text5 holds the bank capacitance in pF, and it goes to T4 as shown, without being
    // recomputed.
    HandToMainWindow(MainField::T4, ui().Text5->text());
    hide();
}

}  // namespace vantrelo
