#include "secondary/secondary_coil_window.h"

#include <iterator>

#include "forms/geometry.h"
#include "forms/hand_off.h"
#include "secondary/secondary_window_tips.h"

namespace vantrelo {
namespace {

const TrText kWirePromptText{"Form1", kWirePrompt.data()};

// The wire sizes, in the order of the options.
const char* const kWireCaptions[] = {
    QT_TRANSLATE_NOOP("Form1", "标称0.1mm"),  QT_TRANSLATE_NOOP("Form1", "标称0.13mm"),
    QT_TRANSLATE_NOOP("Form1", "标称0.27mm"), QT_TRANSLATE_NOOP("Form1", "标称0.29mm"),
    QT_TRANSLATE_NOOP("Form1", "标称0.31mm"), QT_TRANSLATE_NOOP("Form1", "标称0.4mm"),
    QT_TRANSLATE_NOOP("Form1", "标称0.5mm"),  QT_TRANSLATE_NOOP("Form1", "自定义(单位mm)"),
};

// Some wire captions are a little wider than their buttons in the CJK font;
// each column leaves room to the next one, so a button grows to its caption
// (and keeps that width in the other language).
void WidenToCaption(QRadioButton* option) {
    const int needed = option->sizeHint().width();
    if (option->width() < needed) option->resize(needed, option->height());
}

}  // namespace

Form1::Form1() : FormOf(tr("次级计算"), FrameStyle::SizeableTool, QSize(8085, 6180)) {}

void Form1::buildControls(Form1Controls& ui, QWidget* w) {
    // The drawing lies under everything else: the frame and the result box
    // reach over its left edge.
    ui.Image1 = new Image(w, TwipRect(4440, 480, 3555, 4395), QStringLiteral(":/solenoid.svg"),
                          Image::Fit::Stretch);

    const QFont boxFont = NamedFont(QStringLiteral("宋体"), 18);
    ui.Label1 = MakeLabel(w, TwipRect(480, 600, 1455, 255), QString());
    ui.DD = new TextBox(w, TwipRect(2280, 480, 1695, 495));
    ui.DD->setFont(boxFont);
    ui.Label2 = MakeLabel(w, TwipRect(480, 1080, 1455, 615), QString());
    ui.NN = new TextBox(w, TwipRect(2280, 1200, 1695, 495));
    ui.NN->setFont(boxFont);
    ui.Label3 = MakeLabel(w, TwipRect(480, 1920, 1455, 615), QString());
    ui.HH = new TextBox(w, TwipRect(2280, 1920, 1695, 495));
    ui.HH->setFont(boxFont);

    ui.Frame1 = MakeFrame(w, TwipRect(240, 2640, 4815, 1215), QString());
    ui.WW = new TextBox(ui.Frame1, TwipRect(2880, 840, 1695, 270));
    ui.WW->setPrompt(kWirePromptText);
    ui.WW->hide();
    // The lengths, read as this window reads them: the leading number, the
    // wire in millimetres.
    for (TextBox* length : {ui.DD, ui.HH}) length->setLengthPower(1, LengthReading::Leading);
    ui.WW->setLengthPower(1, LengthReading::Leading, LengthBase::Millimetre);

    // The option buttons lie over the frame's area, positioned in the window.
    struct Wire {
        int left, top, width;
    };
    static const Wire wires[] = {
        {360, 2880, 1215},  {360, 3120, 1215},  {360, 3360, 1215},  {1800, 2880, 1215},
        {1800, 3120, 1215}, {1800, 3360, 1215}, {3240, 2880, 1215}, {3240, 3120, 1575},
    };
    for (int i = 0; i < static_cast<int>(std::size(wires)); ++i) {
        const Wire& wire = wires[i];
        ui.Option1.add(i, MakeOption(w, TwipRect(wire.left, wire.top, wire.width, 180), QString()));
    }

    ui.Command1 = new CommandButton(w, TwipRect(360, 3960, 1695, 855), QString());
    ui.Command1->setFont(NamedFont(QStringLiteral("楷体_GB2312"), 12, true));
    ui.Label4 = MakeLabel(w, TwipRect(2160, 3960, 975, 735), QString());
    ui.Text1 = new TextBox(w, TwipRect(3240, 3960, 1695, 855));
    ui.Text1->setFont(NamedFont(QStringLiteral("黑体"), 12, true));
    ui.Command2 = new CommandButton(w, TwipRect(720, 5160, 1695, 615), QString());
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
}

void Form1::translateControls(Form1Controls& ui) {
    setCaption(tr("次级计算"));
    const bool inches = CurrentLengthUnit() == LengthUnit::Inch;
    ui.Label1->setText(inches ? tr("(D)次级直径(in)") : tr("(D)次级直径(cm)"));
    ui.Label2->setText(tr("绕的匝数（没数就填下边）"));
    ui.Label3->setText(inches ? tr("(H)绕的高度(in)") : tr("(H)绕的高度(cm)"));
    ui.Frame1->setTitle(tr("什么规格的漆包线？"));
    for (int i = 0; i < static_cast<int>(std::size(kWireCaptions)); ++i) {
        // The standard sizes are the wire's names; the custom one is typed
        // in the unit in use.
        const bool custom = i == static_cast<int>(std::size(kWireCaptions)) - 1;
        ui.Option1.button(i)->setText(custom && inches ? tr("自定义(单位in)") : tr(kWireCaptions[i]));
        WidenToCaption(ui.Option1.button(i));
    }
    ui.Command1->setText(tr("点我出结果"));
    ui.Label4->setText(tr("估计电感量(uH)(无刷新多点几次按钮)"));
    ui.Command2->setText(tr("完成"));
    SetFigureTips(ui);
    wheelerNote_.retranslate(ui.Text1);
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
    f.WW->setText(QString::fromUtf8(kWirePrompt.data(), kWirePrompt.size()));
}

void Form1::onWWClick() {
    auto& f = ui();
    if (f.WW->showsPrompt()) f.WW->setText(QString());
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
    f.Text1->setText(coil_.EstimateInductance(f.DD->calcUtf8(), f.NN->textUtf8(), f.HH->calcUtf8(),
                                              f.WW->calcUtf8()));
    wheelerNote_.show(f.Text1, coil_.wheelerRange());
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
