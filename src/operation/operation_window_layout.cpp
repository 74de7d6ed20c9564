// The operation window's controls and how they are laid out: the inputs in
// four groups on the left, the figures in two columns beside them, and the
// chart of one bang with the notes under the figures, taking what the
// window grows by.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "forms/geometry.h"
#include "operation/operation_chart.h"
#include "operation/operation_window.h"
#include "operation/operation_window_tips.h"

namespace vantrelo {

namespace {

QLabel* Caption(const QString& text, const QString& tip = {}) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!tip.isEmpty()) label->setToolTip(tip);
    return label;
}

// A grid row: what the box holds, the box, and its unit; the tip on the
// caption and the unit (a text box keeps its own tooltip for its hints).
void Row(QGridLayout* grid, const QString& caption, QWidget* field, const QString& unit = {},
         const QString& tip = {}) {
    const int row = grid->rowCount();
    grid->addWidget(Caption(caption, tip), row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty()) grid->addWidget(Caption(unit, tip), row, 2);
}

const QMargins kFrameMargins(8, 16, 8, 8);

QGridLayout* Grid(QWidget* parent, const QMargins& margins = kFrameMargins) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(margins);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    return grid;
}

QLineEdit* Figure(const char* name, const QString& tip) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setMinimumWidth(Px(1300));
    field->setToolTip(tip);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    return field;
}

QLabel* Verdict(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumWidth(Px(900));
    return label;
}

// A frame of figure rows; a row may carry a verdict in a fourth column.
struct FigureRow {
    QLineEdit*& field;
    const char* name;
    FigureTip tip;
    QLabel** verdict = nullptr;
    const char* verdictName = nullptr;
    bool wide = false;  // the field takes the unit's and the verdict's room too
};

QGroupBox* FigureFrame(QWidget* w, const QString& title, std::initializer_list<FigureRow> rows) {
    QGroupBox* frame = MakeFrame(w, QRect(), title);
    QGridLayout* grid = Grid(frame);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(3, 1);
    for (const FigureRow& row : rows) {
        const FigureText text = TipFor(row.tip);
        row.field = Figure(row.name, text.tip);
        if (row.wide) {
            const int at = grid->rowCount();
            grid->addWidget(Caption(text.caption, text.tip), at, 0);
            grid->addWidget(row.field, at, 1, 1, 3);
            continue;
        }
        Row(grid, text.caption, row.field, text.unit, text.tip);
        if (row.verdict) {
            *row.verdict = Verdict(row.verdictName);
            grid->addWidget(*row.verdict, grid->rowCount() - 1, 3);
        }
    }
    return frame;
}

}  // namespace

void OperationWindow::buildControls(OperationControls& ui, QWidget* w) {
    w->setFont(DefaultFont());
    auto* inputs = new QVBoxLayout;
    buildInputs(ui, w, inputs);
    inputs->addStretch();

    QWidget* figures = buildFigures(ui, w);
    ui.Notes = new QLabel;
    ui.Notes->setObjectName(QStringLiteral("Notes"));
    ui.Notes->setWordWrap(true);
    ui.Notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.Notes->setMinimumHeight(QFontMetrics(DefaultFont()).lineSpacing() * 4);
    QGroupBox* notes = MakeFrame(w, QRect(), QStringLiteral("提示（均为估算）"));
    auto* nl = new QVBoxLayout(notes);
    nl->setContentsMargins(kFrameMargins);
    nl->addWidget(ui.Notes);
    ui.Chart = new BangChart(w);
    ui.Chart->setObjectName(QStringLiteral("Chart"));

    // Inputs on the left; on the right the figures above, the chart and
    // the notes below, the chart taking what the window grows by.
    auto* below = new QHBoxLayout;
    below->addWidget(ui.Chart, 5);
    below->addWidget(notes, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(figures, 0);
    right->addLayout(below, 1);
    auto* all = new QHBoxLayout(w);
    all->setContentsMargins(8, 8, 8, 8);
    all->addLayout(inputs, 0);
    all->addLayout(right, 1);

    SetTabOrder({ui.SupplyVolts,      ui.SupplyMilliamps, ui.Mains.button(0), ui.Mains.button(1),
                 ui.BankPf,           ui.SeriesCount,     ui.ParallelCount,   ui.UnitPf,
                 ui.UnitRating,       ui.UnitPeakAmps,    ui.UnitDvDt,        ui.Gap.button(0),
                 ui.Gap.button(1),    ui.BreaksPerSecond, ui.FiringVolts,     ui.PrimaryUh,
                 ui.SecondaryUh,      ui.SecondaryPf,     ui.Coupling,        ui.PrimaryOhms,
                 ui.SecondaryQ,       ui.BreakoutKV,      ui.ResResonant,     ui.ResRatio,
                 ui.ResLarger,        ui.ResFiring,       ui.ResBps,          ui.ResEnergy,
                 ui.ResPower,         ui.ResSupplyVA,     ui.ResSurge,        ui.ResPeakAmps,
                 ui.ResPrimaryKHz,    ui.ResNotch,        ui.ResPeakKV,       ui.ResBound,
                 ui.ResIdeal,         ui.ResUnitVolts,    ui.ResUnitPeak,     ui.ResUnitDvDt,
                 ui.ResUnitRms,       ui.ResSpark,        ui.ResStreamer,     ui.ResSecondaryKHz,
                 ui.ResRunningKHz,    ui.ResBreakout});
    ui.Mains.useOneTabStop();
    ui.Gap.useOneTabStop();
    ui.Mains.onClick([this](int index) { onMainsClick(index); });
    ui.Gap.onClick([this](int index) { onGapClick(index); });
}

void OperationWindow::buildInputs(OperationControls& ui, QWidget* w, QVBoxLayout* column) {
    const auto input = [this, w](TextBox*& member, const char* name, const QString& initial = {}) {
        member = new TextBox(w, QRect(), initial);
        member->setObjectName(QString::fromLatin1(name));
        member->setMinimumWidth(Px(1100));
        TextBox* box = member;
        box->onChange([this, box] { onInputChange(box); });
        return member;
    };
    const auto options = [w](OptionGroup& group, const char* name,
                             std::initializer_list<QString> captions) {
        auto* row = new QHBoxLayout;
        int index = 0;
        for (const QString& caption : captions) {
            QRadioButton* button = MakeOption(w, QRect(), caption);
            button->setObjectName(QString::fromLatin1(name) + QString::number(index));
            group.add(index++, button);
            row->addWidget(button);
        }
        row->addStretch();
        return row;
    };

    QGroupBox* supply = MakeFrame(w, QRect(), QStringLiteral("电源"));
    QGridLayout* sg = Grid(supply);
    Row(sg, QStringLiteral("电压"), input(ui.SupplyVolts, "SupplyVolts"), QStringLiteral("V"));
    Row(sg, QStringLiteral("电流"), input(ui.SupplyMilliamps, "SupplyMilliamps"),
        QStringLiteral("mA"));
    sg->addWidget(Caption(QStringLiteral("市电")), sg->rowCount(), 0);
    sg->addLayout(options(ui.Mains, "Mains", {QStringLiteral("50 Hz"), QStringLiteral("60 Hz")}),
                  sg->rowCount() - 1, 1, 1, 2);

    QGroupBox* bank = MakeFrame(w, QRect(), QStringLiteral("电容组"));
    QGridLayout* bg = Grid(bank);
    Row(bg, QStringLiteral("电容组"), input(ui.BankPf, "BankPf"), QStringLiteral("pF"));
    Row(bg, QStringLiteral("串联个数"), input(ui.SeriesCount, "SeriesCount"), QStringLiteral("个"));
    Row(bg, QStringLiteral("并联串数"), input(ui.ParallelCount, "ParallelCount"),
        QStringLiteral("串"));
    Row(bg, QStringLiteral("单个电容"), input(ui.UnitPf, "UnitPf"), QStringLiteral("pF"));
    Row(bg, QStringLiteral("单个耐压（直流）"), input(ui.UnitRating, "UnitRating"),
        QStringLiteral("V"));
    Row(bg, QStringLiteral("峰值电流额定（可选）"), input(ui.UnitPeakAmps, "UnitPeakAmps"),
        QStringLiteral("A"));
    Row(bg, QStringLiteral("dv/dt 额定（可选）"), input(ui.UnitDvDt, "UnitDvDt"),
        QStringLiteral("V/µs"));

    QGroupBox* gap = MakeFrame(w, QRect(), QStringLiteral("火花隙"));
    auto* gl = new QVBoxLayout(gap);
    gl->setContentsMargins(kFrameMargins);
    gl->addLayout(options(ui.Gap, "Gap", {QStringLiteral("静态"), QStringLiteral("旋转")}));
    ui.GapPages = new QStackedWidget(gap);
    auto* still = new QWidget;
    auto* stillText = Caption(QStringLiteral("每半个市电周期在电源峰值（√2 × 电压）点火一次。"));
    stillText->setWordWrap(true);
    Grid(still, QMargins())->addWidget(stillText, 0, 0, Qt::AlignTop);
    auto* rotary = new QWidget;
    QGridLayout* rg = Grid(rotary, QMargins());
    Row(rg, QStringLiteral("每秒放电次数"), input(ui.BreaksPerSecond, "BreaksPerSecond"),
        QStringLiteral("次/秒"));
    Row(rg, QStringLiteral("点火电压"), input(ui.FiringVolts, "FiringVolts"), QStringLiteral("V"));
    ui.GapPages->addWidget(still);
    ui.GapPages->addWidget(rotary);
    gl->addWidget(ui.GapPages);

    QGroupBox* coil = MakeFrame(w, QRect(), QStringLiteral("线圈"));
    QGridLayout* cg = Grid(coil);
    Row(cg, QStringLiteral("初级电感 Lp"), input(ui.PrimaryUh, "PrimaryUh"), QStringLiteral("µH"));
    Row(cg, QStringLiteral("次级电感 Ls"), input(ui.SecondaryUh, "SecondaryUh"),
        QStringLiteral("µH"));
    Row(cg, QStringLiteral("次级等效电容 Cs"), input(ui.SecondaryPf, "SecondaryPf"),
        QStringLiteral("pF"), InputTip(OperationInput::SecondaryPf));
    Row(cg, QStringLiteral("耦合系数 k"), input(ui.Coupling, "Coupling"), {},
        InputTip(OperationInput::Coupling));
    Row(cg, QStringLiteral("初级电阻（默认）"),
        input(ui.PrimaryOhms, "PrimaryOhms", QStringLiteral("1")), QStringLiteral("Ω"),
        InputTip(OperationInput::PrimaryOhms));
    Row(cg, QStringLiteral("次级 Q（默认）"),
        input(ui.SecondaryQ, "SecondaryQ", QStringLiteral("100")), {},
        InputTip(OperationInput::SecondaryQ));
    Row(cg, QStringLiteral("顶端起晕电压（可选）"), input(ui.BreakoutKV, "BreakoutKV"),
        QStringLiteral("kV"), InputTip(OperationInput::BreakoutKV));

    for (QGroupBox* frame : {supply, bank, gap, coil}) column->addWidget(frame);
}

QWidget* OperationWindow::buildFigures(OperationControls& ui, QWidget* w) {
    using T = FigureTip;
    QGroupBox* supply = FigureFrame(w, QStringLiteral("电源与电容组"),
                                    {{ui.ResResonant, "ResResonant", T::Resonant},
                                     {ui.ResRatio, "ResRatio", T::Ratio},
                                     {ui.ResLarger, "ResLarger", T::Larger}});
    QGroupBox* bangs = FigureFrame(w, QStringLiteral("每次放电"),
                                   {{ui.ResFiring, "ResFiring", T::Firing},
                                    {ui.ResBps, "ResBps", T::Breaks},
                                    {ui.ResEnergy, "ResEnergy", T::Energy},
                                    {ui.ResPower, "ResPower", T::Power},
                                    {ui.ResSupplyVA, "ResSupplyVA", T::SupplyVA}});
    QGroupBox* tank = FigureFrame(w, QStringLiteral("初级回路"),
                                  {{ui.ResSurge, "ResSurge", T::Surge},
                                   {ui.ResPeakAmps, "ResPeakAmps", T::PeakAmps},
                                   {ui.ResPrimaryKHz, "ResPrimaryKHz", T::PrimaryKHz}});
    QGroupBox* transfer = FigureFrame(w, QStringLiteral("能量传递（一次放电的模拟）"),
                                      {{ui.ResNotch, "ResNotch", T::Notch},
                                       {ui.ResPeakKV, "ResPeakKV", T::PeakKV},
                                       {ui.ResBound, "ResBound", T::Bound},
                                       {ui.ResIdeal, "ResIdeal", T::Ideal, nullptr, nullptr, true}});
    QGroupBox* unit = FigureFrame(
        w, QStringLiteral("每个电容"),
        {{ui.ResUnitVolts, "ResUnitVolts", T::UnitVolts, &ui.VerdictVolts, "VerdictVolts"},
         {ui.ResUnitPeak, "ResUnitPeak", T::UnitPeak, &ui.VerdictPeak, "VerdictPeak"},
         {ui.ResUnitDvDt, "ResUnitDvDt", T::UnitDvDt, &ui.VerdictDvDt, "VerdictDvDt"},
         {ui.ResUnitRms, "ResUnitRms", T::UnitRms}});
    QGroupBox* sparks = FigureFrame(
        w, QStringLiteral("火花"),
        {{ui.ResSpark, "ResSpark", T::Spark},
         {ui.ResStreamer, "ResStreamer", T::Streamer},
         {ui.ResSecondaryKHz, "ResSecondaryKHz", T::SecondaryKHz},
         {ui.ResRunningKHz, "ResRunningKHz", T::RunningKHz},
         {ui.ResBreakout, "ResBreakout", T::Breakout, &ui.VerdictBreakout, "VerdictBreakout"}});

    auto* panel = new QWidget(w);
    auto* columns = new QHBoxLayout(panel);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    for (QGroupBox* frame : {supply, bangs, tank}) left->addWidget(frame);
    left->addStretch();
    auto* right = new QVBoxLayout;
    for (QGroupBox* frame : {transfer, unit, sparks}) right->addWidget(frame);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    return panel;
}

}  // namespace vantrelo
