#include "secondary/secondary_coil_window.h"

#include <iterator>

#include "forms/geometry.h"
#include "forms/hand_off.h"
#include "forms/range_note.h"
#include "secondary/secondary_window_tips.h"

namespace vantrelo {
namespace {

const QString kWirePromptText = QString::fromUtf8(kWirePrompt.data(), kWirePrompt.size());

// The wire captions are a little wider in the CJK font than their buttons;
// each column leaves room to the next one, so a button grows to its caption.
void WidenToCaption(QRadioButton* option) {
    const int needed = option->sizeHint().width();
    if (option->width() < needed) option->resize(needed, option->height());
}

}  // namespace

Form1::Form1() : FormOf(QStringLiteral("次级计算"), FrameStyle::SizeableTool, QSize(8085, 6180)) {}

void Form1::buildControls(Form1Controls& ui, QWidget* w) {
    // The drawing lies under everything else: the frame and the result box
    // reach over its left edge.
    ui.Image1 = new Image(w, TwipRect(4440, 480, 3555, 4395), QStringLiteral(":/solenoid.svg"),
                          Image::Fit::Stretch);

    const QFont boxFont = NamedFont(QStringLiteral("宋体"), 18);
    ui.Label1 = MakeLabel(w, TwipRect(480, 600, 1455, 255), QStringLiteral("(D)次级直径(cm)"));
    ui.DD = new TextBox(w, TwipRect(2280, 480, 1695, 495));
    ui.DD->setFont(boxFont);
    ui.Label2 = MakeLabel(w, TwipRect(480, 1080, 1455, 615), QStringLiteral("绕的匝数（没数就填下边）"));
    ui.NN = new TextBox(w, TwipRect(2280, 1200, 1695, 495));
    ui.NN->setFont(boxFont);
    ui.Label3 = MakeLabel(w, TwipRect(480, 1920, 1455, 615), QStringLiteral("(H)绕的高度(cm)"));
    ui.HH = new TextBox(w, TwipRect(2280, 1920, 1695, 495));
    ui.HH->setFont(boxFont);

    ui.Frame1 = MakeFrame(w, TwipRect(240, 2640, 4815, 1215), QStringLiteral("什么规格的漆包线？"));
    ui.WW = new TextBox(ui.Frame1, TwipRect(2880, 840, 1695, 270), kWirePromptText);
    ui.WW->hide();

    // The option buttons lie over the frame's area, positioned in the window.
    struct Wire {
        int left, top, width;
        const char* caption;
    };
    static const Wire wires[] = {
        {360, 2880, 1215, "标称0.1mm"},  {360, 3120, 1215, "标称0.13mm"},
        {360, 3360, 1215, "标称0.27mm"}, {1800, 2880, 1215, "标称0.29mm"},
        {1800, 3120, 1215, "标称0.31mm"}, {1800, 3360, 1215, "标称0.4mm"},
        {3240, 2880, 1215, "标称0.5mm"}, {3240, 3120, 1575, "自定义(单位mm)"},
    };
    for (int i = 0; i < static_cast<int>(std::size(wires)); ++i) {
        const Wire& wire = wires[i];
        QRadioButton* option = MakeOption(w, TwipRect(wire.left, wire.top, wire.width, 180),
                                          QString::fromUtf8(wire.caption));
        WidenToCaption(option);
        ui.Option1.add(i, option);
    }

    ui.Command1 = new CommandButton(w, TwipRect(360, 3960, 1695, 855), QStringLiteral("点我出结果"));
    ui.Command1->setFont(NamedFont(QStringLiteral("楷体_GB2312"), 12, true));
    ui.Label4 = MakeLabel(w, TwipRect(2160, 3960, 975, 735),
                          QStringLiteral("估计电感量(uH)(无刷新多点几次按钮)"));
    ui.Text1 = new TextBox(w, TwipRect(3240, 3960, 1695, 855));
    ui.Text1->setFont(NamedFont(QStringLiteral("黑体"), 12, true));
    ui.Command2 = new CommandButton(w, TwipRect(720, 5160, 1695, 615), QStringLiteral("完成"));
    ui.Command2->setFont(NamedFont(QStringLiteral("黑体"), 12));

    SetTabOrder({ui.DD, ui.NN, ui.HH, ui.Command1, ui.Text1, ui.Option1.button(1),
                 ui.Option1.button(2), ui.Option1.button(3), ui.Option1.button(4),
                 ui.Option1.button(5), ui.Option1.button(6), ui.WW, ui.Option1.button(0),
                 ui.Option1.button(7), ui.Command2});

    ui.Option1.onClick([this](int index) { onOption1Click(index); });
    ui.WW->onClick([this] { onWWClick(); });
    ui.HH->onChange([this] { onHHChange(); });
    ui.NN->onChange([this] { onNNChange(); });
    ui.Command1->onClick([this] { onCommand1Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
    SetFigureTips(ui);
}

void Form1::onOption1Click(int index) {
    auto& f = ui();
    if (index == 7) {
        f.WW->show();
    } else {
        coil_.SelectWire(index);
        f.WW->hide();
    }
    // Every choice, the custom one included, puts the hint back.
    f.WW->setText(kWirePromptText);
}

void Form1::onWWClick() {
    auto& f = ui();
    if (f.WW->text() == kWirePromptText) f.WW->setText(QString());
}

// Turns and height exclude each other: entering one empties the other. The
// emptying is the program's own and no typing: its change empties nothing
// the user is typing into, so the digit just typed stays.
void Form1::onHHChange() {
    if (TextBox::typingInto() != ui().NN) ui().NN->setText(QString());
}
void Form1::onNNChange() {
    if (TextBox::typingInto() != ui().HH) ui().HH->setText(QString());
}

void Form1::onCommand1Click() {
    auto& f = ui();
    f.Text1->setText(coil_.EstimateInductance(f.DD->textUtf8(), f.NN->textUtf8(),
                                              f.HH->textUtf8(), f.WW->textUtf8()));
    ShowRangeNote(f.Text1, RangeNoteText(coil_.wheelerRange()));
}

void Form1::onCommand2Click() {
    HandToMainWindow(MainField::T1, ui().Text1->text());
    hide();
}

Form::Carried Form1::carriedValues() const {
    Carried carried;
    const auto values = coil_.values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        carried[QString::fromLatin1(SecondaryCoil::kValueNames[i])] = CarriedText(values[i]);
    }
    return carried;
}

void Form1::restoreCarriedValues(const Carried& carried) {
    auto values = coil_.values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] =
            CarriedFloat(carried, QString::fromLatin1(SecondaryCoil::kValueNames[i]), values[i]);
    }
    coil_.setValues(values);
}

}  // namespace vantrelo
