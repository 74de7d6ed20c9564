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
#include "forms/translated.h"
#include "operation/operation_chart.h"
#include "operation/operation_window.h"
#include "operation/operation_window_tips.h"

namespace vantrelo {

namespace {

QLabel* Caption(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A caption shown in the language in use.
QLabel* Caption(const TrText& text) {
    QLabel* label = Caption();
    SetSourceText(label, text);
    return label;
}

QGroupBox* Frame(QWidget* w, const TrText& title) {
    QGroupBox* frame = MakeFrame(w, QRect(), QString());
    SetSourceText(frame, title);
    return frame;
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

QLineEdit* Figure(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setMinimumWidth(Px(1300));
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

// The captions, units and tooltips come from the figure's texts, set in the
// language in use by translateControls.
QGroupBox* FigureFrame(QWidget* w, OperationControls& ui, const TrText& title, std::initializer_list<FigureRow> rows) {
    QGroupBox* frame = Frame(w, title);
    QGridLayout* grid = Grid(frame);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(3, 1);
    using Part = FigureLabel::Part;
    for (const FigureRow& row : rows) {
        row.field = Figure(row.name);
        const int at = grid->rowCount();
        QLabel* caption = Caption();
        grid->addWidget(caption, at, 0);
        ui.figureLabels.push_back({row.field, row.tip, Part::Tip});
        ui.figureLabels.push_back({caption, row.tip, Part::Caption});
        if (row.wide) {
            grid->addWidget(row.field, at, 1, 1, 3);
            continue;
        }
        grid->addWidget(row.field, at, 1);
        if (!TipFor(row.tip).unit.isEmpty()) {
            QLabel* unit = Caption();
            grid->addWidget(unit, at, 2);
            ui.figureLabels.push_back({unit, row.tip, Part::Unit});
        }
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
    // Esc puts the window away; what was typed stays with the design.
    AddWindowShortcut(w->window(), QKeySequence(Qt::Key_Escape), [this] { hide(); });
    auto* inputs = new QVBoxLayout;
    buildInputs(ui, w, inputs);
    inputs->addStretch();

    QWidget* figures = buildFigures(ui, w);
    ui.Notes = new QLabel;
    ui.Notes->setObjectName(QStringLiteral("Notes"));
    ui.Notes->setWordWrap(true);
    ui.Notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.Notes->setMinimumHeight(QFontMetrics(DefaultFont()).lineSpacing() * 4);
    QGroupBox* notes = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "提示（均为估算）"));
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
    const auto options = [w](OptionGroup& group, const char* name, std::initializer_list<TrText> captions) {
        auto* row = new QHBoxLayout;
        int index = 0;
        for (const TrText& caption : captions) {
            QRadioButton* button = MakeOption(w, QRect(), QString());
            if (caption.context) {
                SetSourceText(button, caption);
            } else {
                button->setText(QString::fromUtf8(caption.source));
            }
            button->setObjectName(QString::fromLatin1(name) + QString::number(index));
            group.add(index++, button);
            row->addWidget(button);
        }
        row->addStretch();
        return row;
    };

    // A grid row: what the box holds, the box, and its unit; an input's tip
    // goes on the caption and the unit (a text box keeps its own tooltip for
    // its hints).
    const auto row = [&ui](QGridLayout* grid, const TrText& caption, QWidget* field, const TrText& unit,
                           std::optional<OperationInput> tipOf = std::nullopt) {
        const int at = grid->rowCount();
        QLabel* label = Caption(caption);
        grid->addWidget(label, at, 0);
        grid->addWidget(field, at, 1);
        QLabel* unitLabel = nullptr;
        if (unit.source) {
            unitLabel = unit.context ? Caption(unit) : Caption(QString::fromUtf8(unit.source));
            grid->addWidget(unitLabel, at, 2);
        }
        if (!tipOf) return;
        for (QLabel* tipped : {label, unitLabel}) {
            if (tipped) ui.inputTips.emplace_back(tipped, *tipOf);
        }
    };

    QGroupBox* supply = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "电源"));
    QGridLayout* sg = Grid(supply);
    row(sg, VANTRELO_TR_TEXT("OperationWindow", "电压"), input(ui.SupplyVolts, "SupplyVolts"), TrText{nullptr, "V"});
    row(sg, VANTRELO_TR_TEXT("OperationWindow", "电流"), input(ui.SupplyMilliamps, "SupplyMilliamps"),
        TrText{nullptr, "mA"});
    sg->addWidget(Caption(VANTRELO_TR_TEXT("OperationWindow", "市电")), sg->rowCount(), 0);
    sg->addLayout(options(ui.Mains, "Mains", {TrText{nullptr, "50 Hz"}, TrText{nullptr, "60 Hz"}}),
                  sg->rowCount() - 1, 1, 1, 2);

    QGroupBox* bank = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "电容组"));
    QGridLayout* bg = Grid(bank);
    row(bg, VANTRELO_TR_TEXT("OperationWindow", "电容组"), input(ui.BankPf, "BankPf"), TrText{nullptr, "pF"});
    row(bg, VANTRELO_TR_TEXT("OperationWindow", "串联个数"), input(ui.SeriesCount, "SeriesCount"), VANTRELO_TR_TEXT("OperationWindow", "个"));
    row(bg, VANTRELO_TR_TEXT("OperationWindow", "并联串数"), input(ui.ParallelCount, "ParallelCount"),
        VANTRELO_TR_TEXT("OperationWindow", "串"));
    row(bg, VANTRELO_TR_TEXT("OperationWindow", "单个电容"), input(ui.UnitPf, "UnitPf"), TrText{nullptr, "pF"});
    row(bg, VANTRELO_TR_TEXT("OperationWindow", "单个耐压（直流）"), input(ui.UnitRating, "UnitRating"),
        TrText{nullptr, "V"});
    row(bg, VANTRELO_TR_TEXT("OperationWindow", "峰值电流额定（可选）"), input(ui.UnitPeakAmps, "UnitPeakAmps"),
        TrText{nullptr, "A"});
    row(bg, VANTRELO_TR_TEXT("OperationWindow", "dv/dt 额定（可选）"), input(ui.UnitDvDt, "UnitDvDt"),
        TrText{nullptr, "V/µs"});

    QGroupBox* gap = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "火花隙"));
    auto* gl = new QVBoxLayout(gap);
    gl->setContentsMargins(kFrameMargins);
    gl->addLayout(options(ui.Gap, "Gap", {VANTRELO_TR_TEXT("OperationWindow", "静态"), VANTRELO_TR_TEXT("OperationWindow", "旋转")}));
    ui.GapPages = new QStackedWidget(gap);
    auto* still = new QWidget;
    auto* stillText = Caption(VANTRELO_TR_TEXT("OperationWindow", "每半个市电周期在电源峰值（√2 × 电压）点火一次。"));
    stillText->setWordWrap(true);
    Grid(still, QMargins())->addWidget(stillText, 0, 0, Qt::AlignTop);
    auto* rotary = new QWidget;
    QGridLayout* rg = Grid(rotary, QMargins());
    row(rg, VANTRELO_TR_TEXT("OperationWindow", "每秒放电次数"), input(ui.BreaksPerSecond, "BreaksPerSecond"),
        VANTRELO_TR_TEXT("OperationWindow", "次/秒"));
    row(rg, VANTRELO_TR_TEXT("OperationWindow", "点火电压"), input(ui.FiringVolts, "FiringVolts"), TrText{nullptr, "V"});
    ui.GapPages->addWidget(still);
    ui.GapPages->addWidget(rotary);
    gl->addWidget(ui.GapPages);

    QGroupBox* coil = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "线圈"));
    QGridLayout* cg = Grid(coil);
    row(cg, VANTRELO_TR_TEXT("OperationWindow", "初级电感 Lp"), input(ui.PrimaryUh, "PrimaryUh"), TrText{nullptr, "µH"});
    row(cg, VANTRELO_TR_TEXT("OperationWindow", "次级电感 Ls"), input(ui.SecondaryUh, "SecondaryUh"),
        TrText{nullptr, "µH"});
    row(cg, VANTRELO_TR_TEXT("OperationWindow", "次级等效电容 Cs"), input(ui.SecondaryPf, "SecondaryPf"),
        TrText{nullptr, "pF"}, OperationInput::SecondaryPf);
    row(cg, VANTRELO_TR_TEXT("OperationWindow", "耦合系数 k"), input(ui.Coupling, "Coupling"), {nullptr, nullptr},
        OperationInput::Coupling);
    row(cg, VANTRELO_TR_TEXT("OperationWindow", "初级电阻（默认）"),
        input(ui.PrimaryOhms, "PrimaryOhms", QStringLiteral("1")), TrText{nullptr, "Ω"},
        OperationInput::PrimaryOhms);
    row(cg, VANTRELO_TR_TEXT("OperationWindow", "次级 Q（默认）"),
        input(ui.SecondaryQ, "SecondaryQ", QStringLiteral("100")), {nullptr, nullptr},
        OperationInput::SecondaryQ);
    row(cg, VANTRELO_TR_TEXT("OperationWindow", "顶端起晕电压（可选）"), input(ui.BreakoutKV, "BreakoutKV"),
        TrText{nullptr, "kV"}, OperationInput::BreakoutKV);

    for (QGroupBox* frame : {supply, bank, gap, coil}) column->addWidget(frame);
}

QWidget* OperationWindow::buildFigures(OperationControls& ui, QWidget* w) {
    using T = FigureTip;
    QGroupBox* supply = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "电源与电容组"),
                                    {{ui.ResResonant, "ResResonant", T::Resonant},
                                     {ui.ResRatio, "ResRatio", T::Ratio},
                                     {ui.ResLarger, "ResLarger", T::Larger}});
    QGroupBox* bangs = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "每次放电"),
                                   {{ui.ResFiring, "ResFiring", T::Firing},
                                    {ui.ResBps, "ResBps", T::Breaks},
                                    {ui.ResEnergy, "ResEnergy", T::Energy},
                                    {ui.ResPower, "ResPower", T::Power},
                                    {ui.ResSupplyVA, "ResSupplyVA", T::SupplyVA}});
    QGroupBox* tank = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "初级回路"),
                                  {{ui.ResSurge, "ResSurge", T::Surge},
                                   {ui.ResPeakAmps, "ResPeakAmps", T::PeakAmps},
                                   {ui.ResPrimaryKHz, "ResPrimaryKHz", T::PrimaryKHz}});
    QGroupBox* transfer = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "能量传递（一次放电的模拟）"),
                                      {{ui.ResNotch, "ResNotch", T::Notch},
                                       {ui.ResPeakKV, "ResPeakKV", T::PeakKV},
                                       {ui.ResBound, "ResBound", T::Bound},
                                       {ui.ResIdeal, "ResIdeal", T::Ideal, nullptr, nullptr, true}});
    QGroupBox* unit = FigureFrame(
        w, ui, VANTRELO_TR_TEXT("OperationWindow", "每个电容"),
        {{ui.ResUnitVolts, "ResUnitVolts", T::UnitVolts, &ui.VerdictVolts, "VerdictVolts"},
         {ui.ResUnitPeak, "ResUnitPeak", T::UnitPeak, &ui.VerdictPeak, "VerdictPeak"},
         {ui.ResUnitDvDt, "ResUnitDvDt", T::UnitDvDt, &ui.VerdictDvDt, "VerdictDvDt"},
         {ui.ResUnitRms, "ResUnitRms", T::UnitRms}});
    QGroupBox* sparks = FigureFrame(
        w, ui, VANTRELO_TR_TEXT("OperationWindow", "火花"),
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
