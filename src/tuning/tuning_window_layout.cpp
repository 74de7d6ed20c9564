// The tuning window's controls and how they are laid out: the inputs in
// three groups on the left, the figures, the tabs of what a coil may have or
// not and the advice beside them, and the chart, which takes what the window
// grows by, on the right.
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "forms/gauge_list.h"
#include "forms/geometry.h"
#include "forms/translated.h"
#include "tuning/field_chart.h"
#include "tuning/tuning_chart.h"
#include "tuning/tuning_window.h"
#include "tuning/tuning_window_layout.h"
#include "tuning/tuning_window_tips.h"

namespace vantrelo {

namespace tuning_layout {

// A caption shown in the language in use; a text without a context (a unit
// such as "pF") is the same in every language, and "cm", a length's unit,
// follows the unit in use.
QLabel* Caption(const TrText& text) {
    // Only a text with no context whose source is exactly "cm" counts as a length; a translated
    // caption whose source reads "cm" is an ordinary caption.
    const bool length = !text.context && QLatin1String(text.source) == QLatin1String("cm");
    // A length label is made by MakeLengthUnitLabel; every other caption starts as a plain label.
    auto* label = length ? MakeLengthUnitLabel(nullptr) : new QLabel;
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A text with a context goes through SetSourceText, which keeps its source and context; a text
    // without one is set once as fixed text.
    if (text.context) {
        SetSourceText(label, text);
    } else if (!length) {
        // Read as UTF-8 because units such as "µH" and "°" are not ASCII.
        label->setText(QString::fromUtf8(text.source));
    }
    return label;
}

QLabel* Unit(const char* unit) {
    // A null context is what makes Caption treat the unit as fixed text, and Unit("cm") gets the
    // length label.
    return Caption({nullptr, unit});
}

void Row(QGridLayout* grid, const TrText& caption, QWidget* field, QLabel* unit) {
    // Each call takes the grid's row count as its row, so rows appear in the order the calls are
    // made.
    const int row = grid->rowCount();
    grid->addWidget(Caption(caption), row, 0);
    grid->addWidget(field, row, 1);
    // With no unit, column 2 of the row stays empty; the caption and the box still take columns 0
    // and 1.
    if (unit) grid->addWidget(unit, row, 2);
}

QGroupBox* Frame(QWidget* w, const TrText& title) {
    // The frame is made with no geometry or title; the layouts size it, and the title is set from
    // its source so it follows the language in use.
    QGroupBox* frame = MakeFrame(w, QRect(), QString());
    SetSourceText(frame, title);
    return frame;
}

QGridLayout* Grid(QWidget* parent, const QMargins& margins) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(margins);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Only the field column stretches, so captions and units keep their natural width and the
    // boxes take any extra width.
    grid->setColumnStretch(1, 1);
    return grid;
}

QGridLayout* PageGrid(QWidget* page) {
    // A page already sits inside its frame's margins, so its grid adds none of its own.
    return Grid(page, QMargins());
}

TextBox* Input(QWidget* window, TextBox*& member, const char* name, const QString& initial) {
    // The box is stored through the reference, so the control set holds it as soon as it is made;
    // the caller gets the same pointer back.
    member = new TextBox(window, QRect(), initial);
    member->setObjectName(QString::fromLatin1(name));
    // Every input gets the same minimum width, so the boxes line up down a grid.
    member->setMinimumWidth(Px(1200));
    return member;
}

QRadioButton* Option(QWidget* window, OptionGroup& group, int index, const char* name, const TrText& caption) {
    QRadioButton* button = MakeOption(window, QRect(), QString());
    // The caption is set from its source and the button is added to the group under its index,
    // which is how a group's selection and its button(index) find it.
    SetSourceText(button, caption);
    button->setObjectName(QString::fromLatin1(name));
    group.add(index, button);
    return button;
}

void Gauge(QWidget* window, QGridLayout* grid, GaugeList*& member, TextBox* box, const char* name) {
    // The list is stored through the reference, like an input, and is given the wire's box it
    // belongs to.
    member = new GaugeList(window, box, true);
    member->setObjectName(QString::fromLatin1(name));
    // It goes on the row after the grid's last, so it must be called right after the wire's Row;
    // it spans the field and unit columns.
    grid->addWidget(member, grid->rowCount(), 1, 1, 2);
}

QLineEdit* Figure(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    // The figures are worked out, not typed, so the box takes no input.
    field->setReadOnly(true);
    field->setMinimumWidth(Px(1500));
    QPalette palette = field->palette();
    // The palette is copied, its Base set to the Window colour, and set back, so the read-only box
    // looks like the window behind it rather than like an input.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    return field;
}

}  // namespace tuning_layout

namespace {

using namespace tuning_layout;

// A frame whose row of option buttons chooses one of the pages stacked
// below it. Returns the frame's column, for what comes under the pages.
QVBoxLayout* ChoiceFrame(QGroupBox* frame, std::initializer_list<QRadioButton*> options,
                         QStackedWidget*& pages) {
    // The column is installed on the frame with the frame's margins, leaving room for its caption.
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(kFrameMargins);
    auto* row = new QHBoxLayout;
    for (QRadioButton* option : options) row->addWidget(option);
    // The stretch after the options packs them to the left.
    row->addStretch();
    column->addLayout(row);
    // The stack belongs to the frame and is stored through the reference; the caller adds the
    // pages in the order of the option indices, so option i and page i match.
    pages = new QStackedWidget(frame);
    column->addWidget(pages);
    // The caller adds rows under the stack to this column, where they show whichever page is
    // chosen.
    return column;
}

// The advice: as many lines as it takes, scrolled within its frame.
QGroupBox* BuildAdvice(TuningControls& ui, QWidget* w) {
    QGroupBox* advice = Frame(w, VANTRELO_TR_TEXT("TuningWindow", "建议"));
    auto* al = new QVBoxLayout(advice);
    // These are the values of kFrameMargins, written out.
    al->setContentsMargins(8, 16, 8, 8);
    // The label is kept in the controls so the advice can be set after each calculation.
    ui.Advice = new QLabel;
    ui.Advice->setObjectName(QStringLiteral("Advice"));
    ui.Advice->setWordWrap(true);
    // The advice wraps in the width its column has; however long it is, it
    // never widens the column.
    QSizePolicy wraps = ui.Advice->sizePolicy();
    // With an Ignored horizontal policy the label's own width hint does not count, so only the
    // column decides the width.
    wraps.setHorizontalPolicy(QSizePolicy::Ignored);
    ui.Advice->setSizePolicy(wraps);
    ui.Advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // More advice than the frame holds scrolls; nothing of it is cut off.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("AdviceScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A resizable widget follows the viewport's width, and with the horizontal bar off, text that
    // does not fit wraps and scrolls down instead of sideways.
    scroll->setWidgetResizable(true);
    scroll->setWidget(ui.Advice);
    // Neither the viewport nor the label paints a background, so the frame shows through behind
    // the advice.
    scroll->viewport()->setAutoFillBackground(false);
    ui.Advice->setAutoFillBackground(false);
    // However small the window, the advice keeps room for three lines of the default font.
    scroll->setMinimumHeight(QFontMetrics(DefaultFont()).lineSpacing() * 3);
    al->addWidget(scroll);
    return advice;
}

QLabel* Turns() {
    // Unlike a unit, the turns caption has a context and is translated.
    return Caption(VANTRELO_TR_TEXT("TuningWindow", "匝"));
}

}  // namespace

QLabel* TuningWindow::lengthUnit() {
    auto* label = Unit("cm");
    // Each length label made here is recorded so the window can reach all of them later;
    // buildControls clears the list before a new build.
    lengthUnits_.push_back(label);
    return label;
}

void TuningWindow::buildControls(TuningControls& ui, QWidget* w) {
    // The font is set on the parent before the controls are made, so they use the default font.
    w->setFont(DefaultFont());
    // Without this, a second build would keep labels from the first.
    lengthUnits_.clear();
    // Esc puts the window away; what was typed stays with the design.
    AddWindowShortcut(w->window(), QKeySequence(Qt::Key_Escape), [this] { hide(); });
    // These calls only make the frames and their controls; where each goes is decided by the
    // layouts below, not by this order.
    QGroupBox* secondary = buildSecondary(ui, w);
    QGroupBox* top = buildTopLoad(ui, w);
    QGroupBox* primary = buildPrimary(ui, w);
    QGroupBox* figures = buildFigures(ui, w);
    QWidget* extras = buildExtras(ui, w);
    QGroupBox* advice = BuildAdvice(ui, w);

    ui.Chart = new TuningChart(w);
    ui.Chart->setObjectName(QStringLiteral("Chart"));
    ui.FillMain = new CommandButton(w, QRect(), QString());
    SetSourceText(ui.FillMain, VANTRELO_TR_TEXT("TuningWindow", "填入主界面"));
    ui.FillMain->setObjectName(QStringLiteral("FillMain"));
    ui.Field = new FieldChart(w);
    ui.Field->setObjectName(QStringLiteral("Field"));

    // Inputs on the left, the figures and the tabs of what a coil may have
    // or not beside them, the field picture, and on the right the chart
    // over the advice; the chart takes what the window grows by.
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(secondary);
    inputs->addWidget(top);
    inputs->addWidget(primary);
    inputs->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(figures);
    middle->addWidget(extras);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    // The right column splits its spare height three to one: with 400 px more, the chart gets
    // about 300 and the advice about 100, minimum sizes aside.
    right->addWidget(ui.Chart, 3);
    right->addWidget(advice, 1);
    auto* fillRow = new QHBoxLayout;
    // The stretch pushes the button to the right edge.
    fillRow->addStretch();
    fillRow->addWidget(ui.FillMain);
    right->addLayout(fillRow);
    // This layout is installed on w and holds all the others.
    auto* all = new QHBoxLayout(w);
    all->setContentsMargins(8, 8, 8, 8);
    all->addLayout(inputs, 0);
    all->addLayout(middle, 0);
    all->addWidget(ui.Field, 0);
    // Only the right column has a stretch factor, so the inputs, the figures, the tabs and the
    // field picture keep their width and all extra width goes to the chart and the advice.
    all->addLayout(right, 1);
    // This must come last: it reaches controls from every builder, including the tabs made by
    // buildExtras, and all of them must exist by then.
    connectControls(ui);
}

QGroupBox* TuningWindow::buildSecondary(TuningControls& ui, QWidget* w) {
    QGroupBox* secondary = Frame(w, VANTRELO_TR_TEXT("TuningWindow", "次级"));
    QGridLayout* sg = Grid(secondary);
    Row(sg, VANTRELO_TR_TEXT("TuningWindow", "直径"), Input(w, ui.SecDiameter, "SecDiameter"), lengthUnit());
    Row(sg, VANTRELO_TR_TEXT("TuningWindow", "绕线高度"), Input(w, ui.SecHeight, "SecHeight"), lengthUnit());
    Row(sg, VANTRELO_TR_TEXT("TuningWindow", "匝数"), Input(w, ui.SecTurns, "SecTurns"), Turns());
    // The base starts at 0 and the floor height at 50; the other boxes of the secondary start
    // empty.
    Row(sg, VANTRELO_TR_TEXT("TuningWindow", "底端高出初级"), Input(w, ui.SecBase, "SecBase", QStringLiteral("0")),
        lengthUnit());
    Row(sg, VANTRELO_TR_TEXT("TuningWindow", "离地高度"), Input(w, ui.FloorHeight, "FloorHeight", QStringLiteral("50")),
        lengthUnit());
    return secondary;
}

QGroupBox* TuningWindow::buildTopLoad(TuningControls& ui, QWidget* w) {
    QGroupBox* top = Frame(w, VANTRELO_TR_TEXT("TuningWindow", "顶端电极"));
    // Options 0, 1 and 2 are none, sphere and toroid; the pages are added in the same order below,
    // so each option index is its page index.
    QVBoxLayout* tl = ChoiceFrame(top,
                {Option(w, ui.TopKind, 0, "TopKind0", VANTRELO_TR_TEXT("TuningWindow", "无")),
                 Option(w, ui.TopKind, 1, "TopKind1", VANTRELO_TR_TEXT("TuningWindow", "球")),
                 Option(w, ui.TopKind, 2, "TopKind2", VANTRELO_TR_TEXT("TuningWindow", "环"))},
                ui.TopPages);
    auto* none = new QWidget;
    auto* noneText = Caption(VANTRELO_TR_TEXT("TuningWindow", "不计顶端电极。"));
    // The text is held at the top so it does not float in the middle when the stack is taller than
    // this page.
    PageGrid(none)->addWidget(noneText, 0, 0, Qt::AlignTop);
    auto* sphere = new QWidget;
    QGridLayout* spg = PageGrid(sphere);
    Row(spg, VANTRELO_TR_TEXT("TuningWindow", "球直径"), Input(w, ui.SphereDiameter, "SphereDiameter"), lengthUnit());
    // An empty stretching row after the last pushes the rows up when the stack gives the page more
    // height than it needs.
    spg->setRowStretch(spg->rowCount(), 1);
    auto* toroid = new QWidget;
    QGridLayout* tg = PageGrid(toroid);
    Row(tg, VANTRELO_TR_TEXT("TuningWindow", "环外径"), Input(w, ui.ToroidOuter, "ToroidOuter"), lengthUnit());
    Row(tg, VANTRELO_TR_TEXT("TuningWindow", "管径"), Input(w, ui.ToroidTube, "ToroidTube"), lengthUnit());
    // The wanted capacitance is in pF, not a length, so it is left out of the length boxes in
    // connectControls.
    Row(tg, VANTRELO_TR_TEXT("TuningWindow", "想要的电容"), Input(w, ui.ToroidWanted, "ToroidWanted"), Unit("pF"));
    ui.FindOuter = new CommandButton(w, QRect(), QString());
    ui.FindOuter->setObjectName(QStringLiteral("FindOuter"));
    // The button goes in the field column, under the wanted capacitance.
    tg->addWidget(ui.FindOuter, tg->rowCount(), 1);
    for (QWidget* page : {none, sphere, toroid}) ui.TopPages->addWidget(page);
    // This grid sits under the stack, not on a page, so the centre height shows whichever top kind
    // is chosen; it is a nested layout and so has no margins of its own.
    auto* placing = new QGridLayout;
    placing->setColumnStretch(1, 1);
    placing->setHorizontalSpacing(6);
    Row(placing, VANTRELO_TR_TEXT("TuningWindow", "中心高出绕线顶"), Input(w, ui.TopCentre, "TopCentre"), lengthUnit());
    tl->addLayout(placing);
    return top;
}

QGroupBox* TuningWindow::buildPrimary(TuningControls& ui, QWidget* w) {
    QGroupBox* primary = Frame(w, VANTRELO_TR_TEXT("TuningWindow", "初级"));
    // Options 0, 1 and 2 are solenoid, flat spiral and cone; ShowRangeNotes reads selection 1 as
    // the spiral and 2 as the cone, so this order and the pages' order must stay as they are.
    QVBoxLayout* pl =
        ChoiceFrame(primary,
                    {Option(w, ui.PrimaryKind, 0, "PrimaryKind0", VANTRELO_TR_TEXT("TuningWindow", "螺线管")),
                     Option(w, ui.PrimaryKind, 1, "PrimaryKind1", VANTRELO_TR_TEXT("TuningWindow", "蚊香式")),
                     Option(w, ui.PrimaryKind, 2, "PrimaryKind2", VANTRELO_TR_TEXT("TuningWindow", "锥形"))},
                    ui.PrimaryPages);
    auto* solenoid = new QWidget;
    QGridLayout* sog = PageGrid(solenoid);
    Row(sog, VANTRELO_TR_TEXT("TuningWindow", "直径"), Input(w, ui.SolDiameter, "SolDiameter"), lengthUnit());
    Row(sog, VANTRELO_TR_TEXT("TuningWindow", "匝数"), Input(w, ui.SolTurns, "SolTurns"), Turns());
    Row(sog, VANTRELO_TR_TEXT("TuningWindow", "匝间距+线径"), Input(w, ui.SolPitch, "SolPitch"), lengthUnit());
    sog->setRowStretch(sog->rowCount(), 1);
    auto* spiral = new QWidget;
    QGridLayout* spig = PageGrid(spiral);
    Row(spig, VANTRELO_TR_TEXT("TuningWindow", "内径"), Input(w, ui.SpiInner, "SpiInner"), lengthUnit());
    Row(spig, VANTRELO_TR_TEXT("TuningWindow", "匝数"), Input(w, ui.SpiTurns, "SpiTurns"), Turns());
    Row(spig, VANTRELO_TR_TEXT("TuningWindow", "线径"), Input(w, ui.SpiWire, "SpiWire"), lengthUnit());
    // Called right after the wire row, so the size list sits directly under the wire's box.
    Gauge(w, spig, ui.SpiGauge, ui.SpiWire, "SpiGauge");
    Row(spig, VANTRELO_TR_TEXT("TuningWindow", "匝间距"), Input(w, ui.SpiGap, "SpiGap"), lengthUnit());
    spig->setRowStretch(spig->rowCount(), 1);
    auto* cone = new QWidget;
    QGridLayout* cog = PageGrid(cone);
    Row(cog, VANTRELO_TR_TEXT("TuningWindow", "第一匝直径"), Input(w, ui.ConInner, "ConInner"), lengthUnit());
    Row(cog, VANTRELO_TR_TEXT("TuningWindow", "匝数"), Input(w, ui.ConTurns, "ConTurns"), Turns());
    Row(cog, VANTRELO_TR_TEXT("TuningWindow", "线径"), Input(w, ui.ConWire, "ConWire"), lengthUnit());
    Gauge(w, cog, ui.ConGauge, ui.ConWire, "ConGauge");
    Row(cog, VANTRELO_TR_TEXT("TuningWindow", "匝间距"), Input(w, ui.ConGap, "ConGap"), lengthUnit());
    // The angle is in degrees and is not a length.
    Row(cog, VANTRELO_TR_TEXT("TuningWindow", "倾角"), Input(w, ui.ConAngle, "ConAngle"), Unit("°"));
    for (QWidget* page : {solenoid, spiral, cone}) ui.PrimaryPages->addWidget(page);
    // Like the top load's placing grid, the tap, the bank and the spark length sit under the stack
    // and are shared by every kind of primary.
    auto* bank = new QGridLayout;
    bank->setColumnStretch(1, 1);
    bank->setHorizontalSpacing(6);
    // The tap is a count of turns with no unit, so column 2 of its row stays empty.
    Row(bank, VANTRELO_TR_TEXT("TuningWindow", "抽头（第几匝）"), Input(w, ui.PrimaryTap, "PrimaryTap"));
    Row(bank, VANTRELO_TR_TEXT("TuningWindow", "电容组"), Input(w, ui.BankPf, "BankPf"), Unit("pF"));
    Row(bank, VANTRELO_TR_TEXT("TuningWindow", "预计火花长度"), Input(w, ui.SparkLength, "SparkLength"), lengthUnit());
    pl->addLayout(bank);
    return primary;
}

QGroupBox* TuningWindow::buildFigures(TuningControls& ui, QWidget* w) {
    QGroupBox* figures = Frame(w, VANTRELO_TR_TEXT("TuningWindow", "结果"));
    QGridLayout* fg = Grid(figures);
    // This undoes the stretch Grid gives the field column, so here no column stretches.
    fg->setColumnStretch(1, 0);
    // The field is a reference into the controls, so the loop stores each new figure there;
    // captionLabel, when given, is where the caption label of that row is kept.
    struct FigureRow {
        QLineEdit*& field;
        const char* name;
        // The caption is marked with QT_TRANSLATE_NOOP so it is collected for translation, and is
        // translated when shown through a TrText with this context.
        const char* caption;  // in the context TuningWindow
        QLabel* unit;
        QLabel** captionLabel = nullptr;
    };
    // The figures appear in the order of this array.
    const FigureRow rows[] = {
        {ui.ResLsWheeler, "ResLsWheeler", QT_TRANSLATE_NOOP("TuningWindow", "次级电感 Ls（Wheeler，同 T1）"), Unit("µH")},
        {ui.ResLsSheet, "ResLsSheet", QT_TRANSLATE_NOOP("TuningWindow", "次级电感 Ls（电流片）"), Unit("µH")},
        {ui.ResCself, "ResCself", QT_TRANSLATE_NOOP("TuningWindow", "次级自身电容 Cself"), Unit("pF")},
        {ui.ResCtop, "ResCtop", QT_TRANSLATE_NOOP("TuningWindow", "顶端电容 Ctop（孤立值）"), Unit("pF")},
        {ui.ResTopAdds, "ResTopAdds", QT_TRANSLATE_NOOP("TuningWindow", "顶端实际增加"), Unit("pF")},
        {ui.ResEquivalent, "ResEquivalent", QT_TRANSLATE_NOOP("TuningWindow", "次级等效电容（原位）"), Unit("pF"),
         &ui.CapEquivalent},
        {ui.ResBare, "ResBare", QT_TRANSLATE_NOOP("TuningWindow", "次级频率（不带顶端）"), Unit("kHz")},
        {ui.ResLoaded, "ResLoaded", QT_TRANSLATE_NOOP("TuningWindow", "次级频率（带顶端）"), Unit("kHz")},
        {ui.ResSum, "ResSum", QT_TRANSLATE_NOOP("TuningWindow", "孤立值相加估算"), Unit("kHz")},
        {ui.ResBreakout, "ResBreakout", QT_TRANSLATE_NOOP("TuningWindow", "顶端起晕电压"), Unit("kV")},
        {ui.ResLp, "ResLp", QT_TRANSLATE_NOOP("TuningWindow", "初级电感 Lp（线圈）"), Unit("µH")},
        {ui.ResLead, "ResLead", QT_TRANSLATE_NOOP("TuningWindow", "引线电感"), Unit("µH")},
        {ui.ResPrimary, "ResPrimary", QT_TRANSLATE_NOOP("TuningWindow", "初级频率（含引线）"), Unit("kHz")},
        {ui.ResDetuning, "ResDetuning", QT_TRANSLATE_NOOP("TuningWindow", "失谐（初级比次级）"), Unit("%"),
         &ui.CapDetuning},
        {ui.ResCoupling, "ResCoupling", QT_TRANSLATE_NOOP("TuningWindow", "耦合系数 k"), nullptr},
        {ui.ResTurns, "ResTurns", QT_TRANSLATE_NOOP("TuningWindow", "调谐所需初级匝数"), Turns(), &ui.CapTurns},
    };
    for (const FigureRow& row : rows) {
        row.field = Figure(row.name);
        // The row is taken before Row adds it, because Row places the caption at the grid's row
        // count at that moment.
        const int at = fg->rowCount();
        Row(fg, {"TuningWindow", row.caption}, row.field, row.unit);
        // The caption is the widget Row just put in column 0 of that row; only the rows that name
        // a place keep it.
        if (row.captionLabel) *row.captionLabel = qobject_cast<QLabel*>(fg->itemAtPosition(at, 0)->widget());
    }
    auto* note = new QLabel;
    SetSourceText(note, VANTRELO_TR_TEXT("TuningWindow", "次级频率由电场解算出：顶端电极、地面、初级、防击环和房间都在原位。"
                           "Ctop 是孤立值：在空旷的台面上，顶端电极装上后增加得比它少；"
                           "离地面或防击环很近时可能比它多。“孤立值相加估算”是旧算法，供对比。"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #555;"));
    // The note spans all three columns, under the last figure.
    fg->addWidget(note, fg->rowCount(), 0, 1, 3);
    return figures;
}

void TuningWindow::connectControls(TuningControls& ui) {
    // The boxes that hold a length take it in the unit in use.
    for (TextBox* length : {ui.SecDiameter, ui.SecHeight, ui.SecBase, ui.FloorHeight, ui.SphereDiameter,
                            ui.ToroidOuter, ui.ToroidTube, ui.TopCentre, ui.StrikeDiameter, ui.StrikeTube,
                            ui.StrikeHeight, ui.SolDiameter, ui.SolPitch, ui.SpiInner, ui.SpiWire, ui.SpiGap,
                            ui.ConInner, ui.ConWire, ui.ConGap, ui.LeadLength, ui.LeadDiameter, ui.RoomWidth,
                            ui.RoomLength, ui.RoomHeight, ui.SparkLength}) {
        // Boxes that hold turns, capacitance, an angle, a tap or a frequency are not in this list.
        length->setLengthPower(1);
    }
    // Tab goes down the inputs in the order they are shown, then the tabs and their boxes, then
    // the fill button, with the read-only figures last; boxes on pages not shown are passed over,
    // since a hidden widget takes no focus.
    SetTabOrder({ui.SecDiameter,      ui.SecHeight,       ui.SecTurns,        ui.SecBase,
                 ui.FloorHeight,      ui.TopKind.button(0), ui.TopKind.button(1), ui.TopKind.button(2),
                 ui.SphereDiameter,   ui.ToroidOuter,     ui.ToroidTube,      ui.ToroidWanted,
                 ui.FindOuter,        ui.TopCentre,       ui.PrimaryKind.button(0), ui.PrimaryKind.button(1),
                 ui.PrimaryKind.button(2), ui.SolDiameter, ui.SolTurns,       ui.SolPitch,
                 ui.SpiInner,         ui.SpiTurns,        ui.SpiWire,         ui.SpiGauge,
                 ui.SpiGap,           ui.ConInner,        ui.ConTurns,        ui.ConWire,
                 ui.ConGauge,         ui.ConGap,          ui.ConAngle,        ui.PrimaryTap,
                 ui.BankPf,           ui.SparkLength,     ui.Extras->tabBar(), ui.StrikeDiameter,
                 ui.StrikeTube,       ui.StrikeHeight,    ui.LeadLength,      ui.LeadDiameter,
                 ui.LeadGauge,        ui.RoomWidth,       ui.RoomLength,      ui.RoomHeight,
                 ui.MeasuredKind.button(0), ui.MeasuredKind.button(1), ui.MeasuredKHz, ui.ResModelError,
                 ui.ResMeasuredLoaded, ui.FillMain,       ui.ResLsWheeler,    ui.ResLsSheet,
                 ui.ResCself,         ui.ResCtop,         ui.ResTopAdds,      ui.ResEquivalent,
                 ui.ResBare,          ui.ResLoaded,       ui.ResSum,          ui.ResBreakout,
                 ui.ResLp,            ui.ResLead,         ui.ResPrimary,      ui.ResDetuning,
                 ui.ResCoupling,      ui.ResTurns});

    ui.TopKind.useOneTabStop();
    ui.PrimaryKind.useOneTabStop();
    ui.MeasuredKind.useOneTabStop();
    for (TextBox* box :
         {ui.SecDiameter, ui.SecHeight, ui.SecTurns, ui.SecBase, ui.FloorHeight, ui.SphereDiameter,
          ui.ToroidOuter, ui.ToroidTube, ui.ToroidWanted, ui.TopCentre, ui.StrikeDiameter, ui.StrikeTube,
          ui.StrikeHeight, ui.SolDiameter, ui.SolTurns, ui.SolPitch, ui.SpiInner, ui.SpiTurns, ui.SpiWire,
          ui.SpiGap, ui.ConInner, ui.ConTurns, ui.ConWire, ui.ConGap, ui.ConAngle, ui.PrimaryTap, ui.BankPf,
          ui.SparkLength, ui.LeadLength, ui.LeadDiameter, ui.RoomWidth, ui.RoomLength, ui.RoomHeight,
          ui.MeasuredKHz}) {
        // Each box's own pointer is captured, so onInputChange knows which box changed.
        box->onChange([this, box] { onInputChange(box); });
    }
    // The three option groups pass the index of the button clicked, the same index the button was
    // added with.
    ui.TopKind.onClick([this](int index) { onTopKindClick(index); });
    ui.PrimaryKind.onClick([this](int index) { onPrimaryKindClick(index); });
    ui.MeasuredKind.onClick([this](int index) { onMeasuredKindClick(index); });
    ui.FindOuter->onClick([this] { onFindOuterClick(); });
    ui.FillMain->onClick([this] { onFillMainClick(); });
}

}  // namespace vantrelo
