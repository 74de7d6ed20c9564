#include "capbank/bank_sizing_window.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <iterator>

#include "capbank/bank_sizing.h"
#include "capbank/bank_summary_window.h"
#include "capbank/bank_window_tips.h"
#include "forms/geometry.h"
#include "forms/hand_off.h"
#include "numeric/checked.h"

namespace vantrelo {
namespace {

const TrText kInstruction = VANTRELO_TR_TEXT("Form3",
                                             "输入你的特斯拉线圈单个所选电容的耐压（V）及容量（pF）"
                                             "，以及你供给圈用的高压电源输出电流(mA)及电压(V)。");
const TrText kChooseType = VANTRELO_TR_TEXT("Form3", "在右侧选择你要使用的电容器类型");

// The capacitor types, in the order of the options 1..5.
const char* const kTypeCaptions[] = {
    QT_TRANSLATE_NOOP("Form3", "高压瓷片电容(不推荐)"),
    QT_TRANSLATE_NOOP("Form3", "普通有机薄膜电容CBB1(不推荐)"),
    QT_TRANSLATE_NOOP("Form3", "普通有机薄膜电容CBB2(不推荐)"),
    QT_TRANSLATE_NOOP("Form3", "突波吸收/电磁炉谐振线圈上用的有机薄膜电容（TC主流电容首选）"),
    QT_TRANSLATE_NOOP("Form3", "自制电容(不推荐)"),
};

// The window is narrowed to its left column and widened to show the types.
constexpr double kNarrowWidth = 2115;
constexpr double kWideWidth = 10111;
constexpr double kWidthStep = 1350;

// An option button whose caption wraps inside its box, with the round mark
// at the left; the whole box reacts to the mouse. The long type captions
// need two or three lines; the window's texts are fitted with the height
// the caption needs at the box's width.
class WrappingOption : public QRadioButton {
public:
    WrappingOption(QWidget* parent, const QRect& geometry) : QRadioButton(parent) {
        setGeometry(geometry);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const int captionWidth = width - captionRect().left();
        return fontMetrics()
            .boundingRect(QRect(0, 0, captionWidth, 100000), kCaptionFlags, text())
            .height();
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = indicatorRect();
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
        style()->drawItemText(&painter, captionRect(), kCaptionFlags, palette(), isEnabled(),
                              text(), QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = fontMetrics().boundingRect(captionRect(), kCaptionFlags, text());
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    static constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

    QRect indicatorRect() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    }
    QRect captionRect() const {
        const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
        return rect().adjusted(indicatorRect().right() + 1 + gap, 0, 0, 0);
    }
};

QLabel* UnitLabel(QWidget* parent, const QRect& geometry, const QString& caption) {
    QLabel* label = MakeLabel(parent, geometry, caption);
    label->setFont(NamedFont(QStringLiteral("宋体"), 15));
    return label;
}

TextBox* HiddenField(QWidget* parent, const QRect& geometry, const TrText& placeholder) {
    auto* field = new TextBox(parent, geometry);
    field->setPrompt(placeholder);
    field->hide();
    return field;
}

BankTexts HiddenTexts(const Form3Controls& f) {
    return {f.bzny->textUtf8(),   f.drzrl->textUtf8(),  f.drzny->textUtf8(),
            f.drzcgs->textUtf8(), f.drzbgs->textUtf8(), std::string()};
}

// The four inputs of the supply and the capacitor, in the order they lock and unlock.
void SetInputsEnabled(Form3Controls& f, bool enabled) {
    for (TextBox* input : {f.Text1, f.Text2, f.Text3, f.Text4}) input->setEnabled(enabled);
}

void WriteHiddenTexts(Form3Controls& f, const BankTexts& texts) {
    f.bzny->setText(texts.bzny);
    f.drzrl->setText(texts.drzrl);
    f.drzny->setText(texts.drzny);
    f.drzcgs->setText(texts.drzcgs);
    f.drzbgs->setText(texts.drzbgs);
}

}  // namespace

Form3::Form3() : FormOf(tr("电容组"), FrameStyle::SizeableTool, QSize(9990, 8025)) {}

void Form3::buildControls(Form3Controls& ui, QWidget* w) {
    ui.Label1 = MakeLabel(w, TwipRect(120, 240, 1695, 1095), QString());
    SetSourceText(ui.Label1, kInstruction);
    ui.Label5 = MakeLabel(w, TwipRect(120, 1440, 375, 375), QString());
    ui.Text4 = new TextBox(w, TwipRect(600, 1440, 855, 375));
    ui.Label6 = UnitLabel(w, TwipRect(1560, 1440, 495, 375), QStringLiteral("V"));
    ui.Label4 = MakeLabel(w, TwipRect(120, 1920, 495, 375), QString());
    ui.Text3 = new TextBox(w, TwipRect(600, 1920, 855, 375));
    ui.Label7 = UnitLabel(w, TwipRect(1560, 1920, 495, 375), QStringLiteral("mA"));
    ui.Label2 = MakeLabel(w, TwipRect(120, 2400, 495, 375), QString());
    ui.Text1 = new TextBox(w, TwipRect(600, 2400, 855, 375));
    ui.Label8 = UnitLabel(w, TwipRect(1560, 2400, 495, 375), QStringLiteral("V"));
    ui.Label3 = MakeLabel(w, TwipRect(120, 2880, 375, 375), QString());
    ui.Text2 = new TextBox(w, TwipRect(600, 2880, 855, 375));
    ui.Label9 = UnitLabel(w, TwipRect(1560, 2880, 495, 375), QStringLiteral("pF"));
    ui.Line1 = new Line(w, 0, 3360, 2040, 3360, QColor(128, 128, 128));
    ui.Label12 = MakeLabel(w, TwipRect(240, 3840, 1455, 375), QString());
    ui.Label10 = MakeLabel(w, TwipRect(120, 4320, 375, 615), QString());
    ui.Text5 = new TextBox(w, TwipRect(600, 4320, 855, 375));
    ui.Label11 = UnitLabel(w, TwipRect(1560, 4320, 495, 375), QStringLiteral("pF"));
    ui.Command1 = new CommandButton(w, TwipRect(480, 4920, 1095, 375), QString());
    ui.Command4 = new CommandButton(w, TwipRect(480, 5400, 1095, 375), QString());
    ui.Command2 = new CommandButton(w, TwipRect(480, 5880, 1095, 375), QString());

    ui.bzny = HiddenField(w, TwipRect(360, 6360, 1335, 270), VANTRELO_TR_TEXT("Form3", "标准耐压"));
    ui.drzrl =
        HiddenField(w, TwipRect(360, 6720, 1335, 270), VANTRELO_TR_TEXT("Form3", "电容组容量"));
    ui.drzny =
        HiddenField(w, TwipRect(360, 7080, 1335, 270), VANTRELO_TR_TEXT("Form3", "电容组耐压"));
    ui.drzcgs =
        HiddenField(w, TwipRect(2280, 120, 1575, 270), VANTRELO_TR_TEXT("Form3", "电容组串联个数"));
    ui.drzbgs =
        HiddenField(w, TwipRect(3960, 120, 1575, 270), VANTRELO_TR_TEXT("Form3", "电容组并联个数"));

    ui.Timer1 = new Timer(w, 10);
    ui.Timer2 = new Timer(w, 10);

    // The type panel lies right of the left column; inside it, positions are
    // relative to the frame.
    QGroupBox* frame = ui.Frame1 = MakeFrame(w, TwipRect(2040, 480, 7935, 7455), QString());
    struct Type {
        Image** image;
        QRect imageBox;
        const char* picture;
        QRect optionBox;
    };
    const Type types[] = {
        {&ui.Image1, TwipRect(240, 360, 1365, 2685), ":/capacitor_ceramic.svg",
         TwipRect(360, 3120, 1215, 375)},
        {&ui.Image2, TwipRect(2040, 480, 2010, 2415), ":/capacitor_cbb81.svg",
         TwipRect(2280, 3000, 1695, 375)},
        {&ui.Image3, TwipRect(4440, 480, 2370, 2610), ":/capacitor_cbb22.svg",
         TwipRect(5040, 3120, 1935, 375)},
        {&ui.Image4, TwipRect(120, 3480, 2775, 2415), ":/capacitor_mkp.svg",
         TwipRect(480, 6120, 1695, 975)},
        {&ui.Image5, TwipRect(3480, 3720, 2055, 3135), ":/capacitor_bottle.svg",
         TwipRect(5760, 4920, 1575, 1215)},
    };
    // The pictures first, so that a caption that needs more lines than its
    // box had lies over the picture below it.
    for (const Type& type : types) {
        *type.image = new Image(frame, type.imageBox, QString::fromUtf8(type.picture),
                                Image::Fit::Stretch);
    }
    for (int i = 0; i < static_cast<int>(std::size(types)); ++i) {
        ui.Option2.add(i + 1, new WrappingOption(frame, types[i].optionBox));
    }

    // The keyboard follows the order the controls were made in: the four
    // inputs top to bottom, the bank capacitance, the three buttons, then the
    // five types.
    ui.Command1->onClick([this] { onCommand1Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
    ui.Command4->onClick([this] { onCommand4Click(); });
    ui.Timer1->onTick([this] { onTimer1(); });
    ui.Timer2->onTick([this] { onTimer2(); });
    ui.Option2.onClick([this](int index) { onOption2Click(index); });
}

void Form3::translateControls(Form3Controls& ui) {
    setCaption(tr("电容组"));
    ui.Label5->setText(tr("电源电压"));
    ui.Label4->setText(tr("电源电流"));
    ui.Label2->setText(tr("电容耐压"));
    ui.Label3->setText(tr("电容容量"));
    ui.Label12->setText(tr("(此项可略过不填，将自动处理)"));
    ui.Label10->setText(tr("电容组容量"));
    ui.Command1->setText(tr("确定"));
    ui.Command4->setText(tr("重设"));
    ui.Command2->setText(tr("完成"));
    ui.Frame1->setTitle(tr("选择你所使用的电容类型"));
    for (int i = 0; i < static_cast<int>(std::size(kTypeCaptions)); ++i) {
        ui.Option2.button(i + 1)->setText(tr(kTypeCaptions[i]));
    }
    SetFigureTips(ui);
}

// The first opening takes the main window's primary capacitance as the
// bank's target, and shows only the left column.
void Form3::onLoad() {
    ui().Text5->setText(HandOff().read(MainField::T4));
    setWidthTwips(kNarrowWidth);
}

void Form3::onCommand1Click() {
    auto& f = ui();
    SetInputsEnabled(f, false);
    SetSourceText(f.Label1, kChooseType);
    f.Timer1->setEnabled(true);
    f.Timer2->setEnabled(false);
}

void Form3::onTimer1() {
    auto& f = ui();
    const float width = ToSingle(widthTwips());
    if (width >= kWideWidth) {
        f.Frame1->show();
        setWidthTwips(kWideWidth);
        f.Timer1->setEnabled(false);
    } else {
        setWidthTwips(ToSingle(Add(width, kWidthStep)));
    }
}

void Form3::onOption2Click(int index) {
    auto& f = ui();
    standardRating = ComputeStandardRating(f.Text1->textUtf8(), index);
    f.Command2->show();
}

void Form3::onCommand2Click() {
    auto& f = ui();
    // The hidden fields are written once every step has gone through; a
    // fault goes on to the event's guard before anything is written here or
    // reaches another window.
    BankTexts texts = HiddenTexts(f);
    SizeCapacitorBank(f.Text4->textUtf8(), f.Text3->textUtf8(), f.Text2->textUtf8(),
                      f.Text5->textUtf8(), standardRating, texts);
    WriteHiddenTexts(f, texts);

    // The first reference loads the summary, whose load copies these counts.
    auto& summary = Forms::get<Form6>();
    summary.ui().Text1->setText(f.drzcgs->text());
    summary.ui().Text2->setText(f.drzbgs->text());
    HandToMainWindow(MainField::T4, QString::fromStdString(texts.handOff));
    summary.show();
    hide();
}

void Form3::onCommand4Click() {
    auto& f = ui();
    SetInputsEnabled(f, true);
    f.Command2->hide();
    f.Frame1->hide();
    SetSourceText(f.Label1, kInstruction);
    f.Text1->setText(QString());
    f.Text2->setText(QString());
    f.Timer2->setEnabled(true);
    f.Timer1->setEnabled(false);
}

void Form3::onTimer2() {
    auto& f = ui();
    const float width = ToSingle(widthTwips());
    if (width > kNarrowWidth) {
        setWidthTwips(ToSingle(Sub(width, kWidthStep)));
    } else {
        setWidthTwips(kNarrowWidth);
        f.Timer2->setEnabled(false);
    }
}

Form::Carried Form3::carriedValues() const {
    return {{QStringLiteral("standardRating"), CarriedText(standardRating)}};
}

void Form3::restoreCarriedValues(const Carried& carried) {
    standardRating = CarriedFloat(carried, QStringLiteral("standardRating"), standardRating);
}

}  // namespace vantrelo
