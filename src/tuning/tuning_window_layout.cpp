// The tuning window's controls and how they are laid out: the inputs in
// three groups on the left, the figures and the advice beside them, and the
// chart, which takes what the window grows by, on the right.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "forms/geometry.h"
#include "tuning/field_chart.h"
#include "tuning/tuning_chart.h"
#include "tuning/tuning_window.h"
#include "tuning/tuning_window_tips.h"

namespace vantrelo {

namespace {

QLabel* Caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A grid row: what the box holds, the box, and its unit.
void Row(QGridLayout* grid, const QString& caption, QWidget* field, const QString& unit = {}) {
    const int row = grid->rowCount();
    grid->addWidget(Caption(caption), row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty()) grid->addWidget(Caption(unit), row, 2);
}

// Inside a frame, room is left for its caption.
const QMargins kFrameMargins(8, 16, 8, 8);

QGridLayout* Grid(QWidget* parent, const QMargins& margins = kFrameMargins) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(margins);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    return grid;
}

// A page of a stack: a grid without the frame's room for a caption.
QGridLayout* PageGrid(QWidget* page) {
    return Grid(page, QMargins());
}

// A frame whose row of option buttons chooses one of the pages stacked
// below it. Returns the frame's column, for what comes under the pages.
QVBoxLayout* ChoiceFrame(QGroupBox* frame, std::initializer_list<QRadioButton*> options,
                         QStackedWidget*& pages) {
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(kFrameMargins);
    auto* row = new QHBoxLayout;
    for (QRadioButton* option : options) row->addWidget(option);
    row->addStretch();
    column->addLayout(row);
    pages = new QStackedWidget(frame);
    column->addWidget(pages);
    return column;
}

QLineEdit* Figure(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setMinimumWidth(Px(1500));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    return field;
}

}  // namespace

void TuningWindow::buildControls(TuningControls& ui, QWidget* w) {
    w->setFont(DefaultFont());
    const auto input = [w](TextBox*& member, const char* name, const QString& initial = {}) {
        member = new TextBox(w, QRect(), initial);
        member->setObjectName(QString::fromLatin1(name));
        member->setMinimumWidth(Px(1200));
        return member;
    };
    const auto option = [w](OptionGroup& group, int index, const char* name,
                            const QString& caption) {
        QRadioButton* button = MakeOption(w, QRect(), caption);
        button->setObjectName(QString::fromLatin1(name));
        group.add(index, button);
        return button;
    };

    // 次级
    QGroupBox* secondary = MakeFrame(w, QRect(), QStringLiteral("次级"));
    QGridLayout* sg = Grid(secondary);
    Row(sg, QStringLiteral("直径"), input(ui.SecDiameter, "SecDiameter"), QStringLiteral("cm"));
    Row(sg, QStringLiteral("绕线高度"), input(ui.SecHeight, "SecHeight"), QStringLiteral("cm"));
    Row(sg, QStringLiteral("匝数"), input(ui.SecTurns, "SecTurns"), QStringLiteral("匝"));
    Row(sg, QStringLiteral("底端高出初级"), input(ui.SecBase, "SecBase", QStringLiteral("0")),
        QStringLiteral("cm"));
    Row(sg, QStringLiteral("离地高度"), input(ui.FloorHeight, "FloorHeight", QStringLiteral("50")),
        QStringLiteral("cm"));
    ui.FloorHeight->setPlaceholderText(QStringLiteral("50"));

    // 顶端电极
    QGroupBox* top = MakeFrame(w, QRect(), QStringLiteral("顶端电极"));
    QVBoxLayout* tl = ChoiceFrame(top,
                {option(ui.TopKind, 0, "TopKind0", QStringLiteral("无")),
                 option(ui.TopKind, 1, "TopKind1", QStringLiteral("球")),
                 option(ui.TopKind, 2, "TopKind2", QStringLiteral("环"))},
                ui.TopPages);
    auto* none = new QWidget;
    auto* noneText = Caption(QStringLiteral("不计顶端电极。"));
    PageGrid(none)->addWidget(noneText, 0, 0, Qt::AlignTop);
    auto* sphere = new QWidget;
    QGridLayout* spg = PageGrid(sphere);
    Row(spg, QStringLiteral("球直径"), input(ui.SphereDiameter, "SphereDiameter"),
        QStringLiteral("cm"));
    spg->setRowStretch(spg->rowCount(), 1);
    auto* toroid = new QWidget;
    QGridLayout* tg = PageGrid(toroid);
    Row(tg, QStringLiteral("环外径"), input(ui.ToroidOuter, "ToroidOuter"), QStringLiteral("cm"));
    Row(tg, QStringLiteral("管径"), input(ui.ToroidTube, "ToroidTube"), QStringLiteral("cm"));
    Row(tg, QStringLiteral("想要的电容"), input(ui.ToroidWanted, "ToroidWanted"),
        QStringLiteral("pF"));
    ui.FindOuter = new CommandButton(w, QRect(), QStringLiteral("求外径"));
    ui.FindOuter->setObjectName(QStringLiteral("FindOuter"));
    tg->addWidget(ui.FindOuter, tg->rowCount(), 1);
    for (QWidget* page : {none, sphere, toroid}) ui.TopPages->addWidget(page);
    auto* placing = new QGridLayout;
    placing->setColumnStretch(1, 1);
    placing->setHorizontalSpacing(6);
    Row(placing, QStringLiteral("中心高出绕线顶"), input(ui.TopCentre, "TopCentre"), QStringLiteral("cm"));
    ui.TopCentre->setPlaceholderText(QStringLiteral("搁在绕线上"));
    tl->addLayout(placing);

    // 防击环
    QGroupBox* strike = MakeFrame(w, QRect(), QStringLiteral("防击环（可不装）"));
    QGridLayout* stg = Grid(strike);
    Row(stg, QStringLiteral("外径"), input(ui.StrikeDiameter, "StrikeDiameter"), QStringLiteral("cm"));
    Row(stg, QStringLiteral("管径"), input(ui.StrikeTube, "StrikeTube"), QStringLiteral("cm"));
    Row(stg, QStringLiteral("离地高度"), input(ui.StrikeHeight, "StrikeHeight"), QStringLiteral("cm"));
    ui.StrikeDiameter->setPlaceholderText(QStringLiteral("不装就留空"));

    // 初级
    QGroupBox* primary = MakeFrame(w, QRect(), QStringLiteral("初级"));
    QVBoxLayout* pl =
        ChoiceFrame(primary,
                    {option(ui.PrimaryKind, 0, "PrimaryKind0", QStringLiteral("螺线管")),
                     option(ui.PrimaryKind, 1, "PrimaryKind1", QStringLiteral("蚊香式"))},
                    ui.PrimaryPages);
    auto* solenoid = new QWidget;
    QGridLayout* sog = PageGrid(solenoid);
    Row(sog, QStringLiteral("直径"), input(ui.SolDiameter, "SolDiameter"), QStringLiteral("cm"));
    Row(sog, QStringLiteral("匝数"), input(ui.SolTurns, "SolTurns"), QStringLiteral("匝"));
    Row(sog, QStringLiteral("匝间距+线径"), input(ui.SolPitch, "SolPitch"), QStringLiteral("cm"));
    sog->setRowStretch(sog->rowCount(), 1);
    auto* spiral = new QWidget;
    QGridLayout* spig = PageGrid(spiral);
    Row(spig, QStringLiteral("内径"), input(ui.SpiInner, "SpiInner"), QStringLiteral("cm"));
    Row(spig, QStringLiteral("匝数"), input(ui.SpiTurns, "SpiTurns"), QStringLiteral("匝"));
    Row(spig, QStringLiteral("线径"), input(ui.SpiWire, "SpiWire"), QStringLiteral("cm"));
    Row(spig, QStringLiteral("匝间距"), input(ui.SpiGap, "SpiGap"), QStringLiteral("cm"));
    for (QWidget* page : {solenoid, spiral}) ui.PrimaryPages->addWidget(page);
    auto* bank = new QGridLayout;
    bank->setColumnStretch(1, 1);
    bank->setHorizontalSpacing(6);
    Row(bank, QStringLiteral("抽头（第几匝）"), input(ui.PrimaryTap, "PrimaryTap"));
    ui.PrimaryTap->setPlaceholderText(QStringLiteral("最后一匝"));
    Row(bank, QStringLiteral("电容组"), input(ui.BankPf, "BankPf"), QStringLiteral("pF"));
    Row(bank, QStringLiteral("预计火花长度"), input(ui.SparkLength, "SparkLength"), QStringLiteral("cm"));
    ui.SparkLength->setPlaceholderText(QStringLiteral("运行估算给出"));
    pl->addLayout(bank);

    // The figures.
    QGroupBox* figures = MakeFrame(w, QRect(), QStringLiteral("结果"));
    QGridLayout* fg = Grid(figures);
    fg->setColumnStretch(1, 0);
    struct FigureRow {
        QLineEdit*& field;
        const char* name;
        const char* caption;
        const char* unit;
    };
    const FigureRow rows[] = {
        {ui.ResLsWheeler, "ResLsWheeler", "次级电感 Ls（Wheeler，同 T1）", "µH"},
        {ui.ResLsSheet, "ResLsSheet", "次级电感 Ls（电流片）", "µH"},
        {ui.ResCself, "ResCself", "次级自身电容 Cself", "pF"},
        {ui.ResCtop, "ResCtop", "顶端电容 Ctop（孤立值）", "pF"},
        {ui.ResTopAdds, "ResTopAdds", "顶端实际增加", "pF"},
        {ui.ResEquivalent, "ResEquivalent", "次级等效电容（原位）", "pF"},
        {ui.ResBare, "ResBare", "次级频率（不带顶端）", "kHz"},
        {ui.ResLoaded, "ResLoaded", "次级频率（带顶端）", "kHz"},
        {ui.ResSum, "ResSum", "孤立值相加估算", "kHz"},
        {ui.ResBreakout, "ResBreakout", "顶端起晕电压", "kV"},
        {ui.ResLp, "ResLp", "初级电感 Lp", "µH"},
        {ui.ResPrimary, "ResPrimary", "初级频率", "kHz"},
        {ui.ResDetuning, "ResDetuning", "失谐（初级比次级）", "%"},
        {ui.ResCoupling, "ResCoupling", "耦合系数 k", ""},
        {ui.ResTurns, "ResTurns", "调谐所需初级匝数", "匝"},
    };
    for (const FigureRow& row : rows) {
        row.field = Figure(row.name);
        Row(fg, QString::fromUtf8(row.caption), row.field, QString::fromUtf8(row.unit));
    }
    auto* note = new QLabel(QStringLiteral(
        "次级频率由电场解算出：顶端电极、地面、初级和防击环都在原位。"
        "Ctop 是孤立值，只是上限；“孤立值相加估算”是旧算法，供对比。"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #555;"));
    fg->addWidget(note, fg->rowCount(), 0, 1, 3);

    QGroupBox* advice = MakeFrame(w, QRect(), QStringLiteral("建议"));
    auto* al = new QVBoxLayout(advice);
    al->setContentsMargins(8, 16, 8, 8);
    ui.Advice = new QLabel;
    ui.Advice->setObjectName(QStringLiteral("Advice"));
    ui.Advice->setWordWrap(true);
    ui.Advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.Advice->setMinimumHeight(QFontMetrics(DefaultFont()).lineSpacing() * 3);
    al->addWidget(ui.Advice);

    ui.Chart = new TuningChart(w);
    ui.Chart->setObjectName(QStringLiteral("Chart"));
    ui.FillMain = new CommandButton(w, QRect(), QStringLiteral("填入主界面"));
    ui.FillMain->setObjectName(QStringLiteral("FillMain"));
    ui.FillMain->setToolTip(QStringLiteral(
        "Ls 填入 T1；与 T1 在次级频率（带顶端）谐振的电容填入 T2；Lp 填入 T3；然后回到主界面。"));
    ui.Field = new FieldChart(w);
    ui.Field->setObjectName(QStringLiteral("Field"));
    SetTuningTips(ui);

    // Inputs on the left, the figures and advice beside them, the chart on
    // the right; the chart takes what the window grows by.
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(secondary);
    inputs->addWidget(top);
    inputs->addWidget(strike);
    inputs->addWidget(primary);
    inputs->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(figures);
    middle->addWidget(advice, 1);
    auto* fillRow = new QHBoxLayout;
    fillRow->addStretch();
    fillRow->addWidget(ui.FillMain);
    middle->addLayout(fillRow);
    auto* all = new QHBoxLayout(w);
    all->setContentsMargins(8, 8, 8, 8);
    all->addLayout(inputs, 0);
    all->addLayout(middle, 0);
    all->addWidget(ui.Field, 0);
    all->addWidget(ui.Chart, 1);

    SetTabOrder({ui.SecDiameter,
                 ui.SecHeight,
                 ui.SecTurns,
                 ui.SecBase,
                 ui.FloorHeight,
                 ui.TopKind.button(0),
                 ui.TopKind.button(1),
                 ui.TopKind.button(2),
                 ui.SphereDiameter,
                 ui.ToroidOuter,
                 ui.ToroidTube,
                 ui.ToroidWanted,
                 ui.FindOuter,
                 ui.TopCentre,
                 ui.StrikeDiameter,
                 ui.StrikeTube,
                 ui.StrikeHeight,
                 ui.PrimaryKind.button(0),
                 ui.PrimaryKind.button(1),
                 ui.SolDiameter,
                 ui.SolTurns,
                 ui.SolPitch,
                 ui.SpiInner,
                 ui.SpiTurns,
                 ui.SpiWire,
                 ui.SpiGap,
                 ui.PrimaryTap,
                 ui.BankPf,
                 ui.SparkLength,
                 ui.FillMain,
                 ui.ResLsWheeler,
                 ui.ResLsSheet,
                 ui.ResCself,
                 ui.ResCtop,
                 ui.ResTopAdds,
                 ui.ResEquivalent,
                 ui.ResBare,
                 ui.ResLoaded,
                 ui.ResSum,
                 ui.ResBreakout,
                 ui.ResLp,
                 ui.ResPrimary,
                 ui.ResDetuning,
                 ui.ResCoupling,
                 ui.ResTurns});

    ui.TopKind.useOneTabStop();
    ui.PrimaryKind.useOneTabStop();
    for (TextBox* box :
         {ui.SecDiameter, ui.SecHeight, ui.SecTurns, ui.SecBase, ui.FloorHeight, ui.SphereDiameter,
          ui.ToroidOuter, ui.ToroidTube, ui.ToroidWanted, ui.TopCentre, ui.StrikeDiameter, ui.StrikeTube,
          ui.StrikeHeight, ui.SolDiameter, ui.SolTurns, ui.SolPitch, ui.SpiInner, ui.SpiTurns, ui.SpiWire,
          ui.SpiGap, ui.PrimaryTap, ui.BankPf, ui.SparkLength}) {
        box->onChange([this, box] { onInputChange(box); });
    }
    ui.TopKind.onClick([this](int index) { onTopKindClick(index); });
    ui.PrimaryKind.onClick([this](int index) { onPrimaryKindClick(index); });
    ui.FindOuter->onClick([this] { onFindOuterClick(); });
    ui.FillMain->onClick([this] { onFillMainClick(); });
}

}  // namespace vantrelo
