// The operation window's controls and how they are laid out: on the left
// the inputs in four tabs (supply and bank, gap, coil, conductors) with the
// notes under them, on the right the figures in four tabs with the chart of
// one bang under them, taking what the window grows by.
#include "operation/operation_window_layout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "forms/gauge_list.h"
#include "forms/geometry.h"
#include "operation/operation_chart.h"
#include "operation/operation_window.h"

namespace vantrelo {

namespace operation_layout {

// Captions are left-aligned and centred vertically so they sit level with the box in their row.
// With no text (the header's default) it makes the blank captions that are written later: the
// length units and the figures' captions and units.
QLabel* Caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The text goes to SetSourceText rather than setText, which is how this caption follows the
// language in use.
QLabel* Caption(const TrText& text) {
    QLabel* label = Caption();
    SetSourceText(label, text);
    return label;
}

// The frame is made with an empty rectangle and an empty title: the layouts place it, and its
// title goes through SetSourceText like a translated caption's.
QGroupBox* Frame(QWidget* w, const TrText& title) {
    QGroupBox* frame = MakeFrame(w, QRect(), QString());
    SetSourceText(frame, title);
    return frame;
}

// Column 0 holds captions, 1 the field, 2 the unit and 3 anything beside them. Only column 1
// stretches, so captions and units keep their natural width. A null parent makes a grid that is
// nested in another layout, as the gap tab's shared row is.
QGridLayout* Grid(QWidget* parent, const QMargins& margins) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(margins);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    return grid;
}

}  // namespace operation_layout

using namespace operation_layout;

namespace {

// A unit that reads the same in every language.
TrText Plain(const char* unit) {
    // A null context is the sign, checked in InputRows::row and InputRows::options, to put the
    // source text on the label as UTF-8 instead of translating it.
    return {nullptr, unit};
}

// Builds the rows of the input tabs: each a caption, its box and its unit,
// the input's tip on the caption and the unit.
class InputRows {
public:
    // One instance serves every input tab. The window receives the boxes' changes, ui collects the
    // member, tip and unit lists, and w parents the boxes and option buttons.
    InputRows(OperationWindow& window, OperationControls& ui, QWidget* w)
        : window_(window), ui_(ui), w_(w) {}

    // Stores the new box in the OperationControls member passed by reference and names it with the
    // input's control name. The change callback captures copies of the window and box pointers
    // rather than this. The InputRows lives only on buildInputs's stack, so a capture of it would
    // dangle by the time the user types.
    TextBox* box(TextBox*& member, OperationInput input, const QString& initial = {}) {
        member = new TextBox(w_, QRect(), initial);
        member->setObjectName(QString::fromLatin1(OperationInputControl(input)));
        member->setMinimumWidth(Px(1100));
        if (IsLengthInput(input)) member->setLengthPower(1);
        TextBox* made = member;
        OperationWindow* window = &window_;
        made->onChange([window, made] { window->onInputChange(made); });
        return member;
    }

    // A row of `grid`; a length box's unit follows the unit in use.
    void row(QGridLayout* grid, const TrText& caption, TextBox*& member, OperationInput input,
             const TrText& unit, const QString& initial = {}, QWidget* beside = nullptr) {
        // Each call appends a row after whatever the grid already holds.
        const int at = grid->rowCount();
        QLabel* label = Caption(caption);
        grid->addWidget(label, at, 0);
        grid->addWidget(box(member, input, initial), at, 1);
        QLabel* unitLabel = nullptr;
        // A length box ignores the unit argument, which is why its rows pass {}. Its caption is
        // left blank and listed in lengthUnits, to be written with the length unit in use. Any
        // other input gets a unit caption only when the unit has a source, so Coupling and both Q
        // rows, which pass {}, get none.
        if (IsLengthInput(input)) {
            unitLabel = Caption();
            ui_.lengthUnits.push_back(unitLabel);
        } else if (unit.source) {
            unitLabel = unit.context ? Caption(unit) : Caption(QString::fromUtf8(unit.source));
        }
        if (unitLabel) grid->addWidget(unitLabel, at, 2);
        if (beside) grid->addWidget(beside, at, 3);
        // Both the caption and the unit carry the input's tip; a row without a unit adds one
        // entry, not two.
        for (QLabel* tipped : {label, unitLabel}) {
            if (tipped) ui_.inputTips.emplace_back(tipped, input);
        }
    }

    // Option buttons named name0, name1, ..., in a row or one above the other.
    QBoxLayout* options(OptionGroup& group, const char* name,
                        std::initializer_list<TrText> captions, bool upright = false) {
        // The static_cast gives the conditional one pointer type. Upright groups are packed
        // tighter (spacing 2 against 6), and each of their buttons is left-aligned.
        QBoxLayout* line = upright ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
        line->setSpacing(upright ? 2 : 6);
        int index = 0;
        for (const TrText& caption : captions) {
            QRadioButton* button = MakeOption(w_, QRect(), QString());
            if (caption.context) {
                SetSourceText(button, caption);
            } else {
                button->setText(QString::fromUtf8(caption.source));
            }
            // Buttons are named with the prefix and the index, so Gap gives Gap0, Gap1 and Gap2.
            // The index given to the group is the caption's position, so the first caption is
            // option 0.
            button->setObjectName(QString::fromLatin1(name) + QString::number(index));
            group.add(index++, button);
            if (upright) {
                line->addWidget(button, 0, Qt::AlignLeft);
            } else {
                line->addWidget(button);
            }
        }
        // The trailing stretch keeps the buttons at the start of the row or column instead of
        // spread over its length.
        line->addStretch();
        return line;
    }

private:
    OperationWindow& window_;
    OperationControls& ui_;
    QWidget* w_;
};

using In = OperationInput;

QWidget* SupplyTab(InputRows& rows, OperationControls& ui, QWidget* w) {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    QGroupBox* supply = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "电源"));
    QGridLayout* sg = Grid(supply);
    rows.row(sg, VANTRELO_TR_TEXT("OperationWindow", "电压"), ui.SupplyVolts, In::SupplyVolts,
             Plain("V"));
    rows.row(sg, VANTRELO_TR_TEXT("OperationWindow", "电流"), ui.SupplyMilliamps,
             In::SupplyMilliamps, Plain("mA"));
    // Adding the caption at the next free row raises the count. So rowCount() - 1 puts the options
    // on that same row, spanning columns 1 to 3.
    sg->addWidget(Caption(VANTRELO_TR_TEXT("OperationWindow", "市电")), sg->rowCount(), 0);
    sg->addLayout(rows.options(ui.Mains, "Mains", {Plain("50 Hz"), Plain("60 Hz")}),
                  sg->rowCount() - 1, 1, 1, 3);
    rows.row(sg, VANTRELO_TR_TEXT("OperationWindow", "电源 Q（默认）"), ui.SupplyQ, In::SupplyQ, {},
             QString::number(kDefaultSupplyQ));

    QGroupBox* bank = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "电容组"));
    QGridLayout* bg = Grid(bank);
    rows.row(bg, VANTRELO_TR_TEXT("OperationWindow", "电容组"), ui.BankPf, In::BankPf, Plain("pF"));
    rows.row(bg, VANTRELO_TR_TEXT("OperationWindow", "串联个数"), ui.SeriesCount, In::SeriesCount,
             VANTRELO_TR_TEXT("OperationWindow", "个"));
    rows.row(bg, VANTRELO_TR_TEXT("OperationWindow", "并联串数"), ui.ParallelCount,
             In::ParallelCount, VANTRELO_TR_TEXT("OperationWindow", "串"));
    rows.row(bg, VANTRELO_TR_TEXT("OperationWindow", "单个电容"), ui.UnitPf, In::UnitPf,
             Plain("pF"));
    rows.row(bg, VANTRELO_TR_TEXT("OperationWindow", "单个耐压（直流）"), ui.UnitRating,
             In::UnitRatingVolts, Plain("V"));
    rows.row(bg, VANTRELO_TR_TEXT("OperationWindow", "峰值电流额定（可选）"), ui.UnitPeakAmps,
             In::UnitPeakAmps, Plain("A"));
    rows.row(bg, VANTRELO_TR_TEXT("OperationWindow", "dv/dt 额定（可选）"), ui.UnitDvDt,
             In::UnitVoltsPerUs, Plain("V/µs"));
    column->addWidget(supply);
    column->addWidget(bank);
    column->addStretch();
    return tab;
}

QWidget* GapTab(InputRows& rows, OperationControls& ui, QWidget* w) {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    QGroupBox* gap = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "火花隙"));
    auto* gl = new QVBoxLayout(gap);
    gl->setContentsMargins(kFrameMargins);
    gl->addLayout(rows.options(ui.Gap, "Gap",
                               {VANTRELO_TR_TEXT("OperationWindow", "静态"),
                                VANTRELO_TR_TEXT("OperationWindow", "异步旋转（按转速）"),
                                VANTRELO_TR_TEXT("OperationWindow", "同步旋转（按相位）")},
                               true));
    // The gap count row sits in its own parentless grid above the stacked pages, so it shows for
    // every gap kind.
    QGridLayout* common = Grid(nullptr, QMargins());
    rows.row(common, VANTRELO_TR_TEXT("OperationWindow", "串联间隙数"), ui.GapCount, In::GapCount,
             VANTRELO_TR_TEXT("OperationWindow", "段"), QStringLiteral("1"));
    gl->addLayout(common);
    // The pages go in as static, asynchronous, synchronous. That is the order of the Gap option
    // indices the header lists, so an option's index and its page's index agree.
    ui.GapPages = new QStackedWidget(gap);
    auto* still = new QWidget;
    QGridLayout* sg = Grid(still, QMargins());
    rows.row(sg, VANTRELO_TR_TEXT("OperationWindow", "每段间隙"), ui.GapSpacing, In::GapSpacingCm,
             {});
    rows.row(sg, VANTRELO_TR_TEXT("OperationWindow", "点火电压（可不填）"), ui.FiringVolts,
             In::FiringVolts, Plain("V"));
    auto* asynchronous = new QWidget;
    QGridLayout* ag = Grid(asynchronous, QMargins());
    rows.row(ag, VANTRELO_TR_TEXT("OperationWindow", "每秒放电次数"), ui.BreaksPerSecond,
             In::BreaksPerSecond, VANTRELO_TR_TEXT("OperationWindow", "次/秒"));
    auto* synchronous = new QWidget;
    QGridLayout* yg = Grid(synchronous, QMargins());
    rows.row(yg, VANTRELO_TR_TEXT("OperationWindow", "点火相位"), ui.FiringPhase,
             In::FiringPhaseDeg, Plain("°"));
    // The asynchronous and synchronous pages have one row each. Stretching row 1 gives their spare
    // height to the space below it, so that row stays at the top of a stack that has room for the
    // two-row static page.
    for (QGridLayout* page : {ag, yg}) page->setRowStretch(1, 1);
    for (QWidget* page : {still, asynchronous, synchronous}) ui.GapPages->addWidget(page);
    gl->addWidget(ui.GapPages);
    // This is assigned, not appended: these four grids have their captions brought to one width,
    // so the gap count and each page's captions line up as one table.
    ui.alignedGrids = {common, sg, ag, yg};

    QGroupBox* quench = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "在哪里熄灭"));
    auto* ql = new QVBoxLayout(quench);
    ql->setContentsMargins(kFrameMargins);
    ql->addLayout(rows.options(ui.Quench, "Quench",
                               {VANTRELO_TR_TEXT("OperationWindow", "第一个凹口"),
                                VANTRELO_TR_TEXT("OperationWindow", "第二个凹口"),
                                VANTRELO_TR_TEXT("OperationWindow", "第三个凹口"),
                                VANTRELO_TR_TEXT("OperationWindow", "不熄灭（振荡到能量耗尽）")},
                               true));
    column->addWidget(gap);
    column->addWidget(quench);
    column->addStretch();
    return tab;
}

QWidget* CoilTab(InputRows& rows, OperationControls& ui, QWidget* w) {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    QGroupBox* coil = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "线圈"));
    QGridLayout* cg = Grid(coil);
    rows.row(cg, VANTRELO_TR_TEXT("OperationWindow", "初级电感 Lp"), ui.PrimaryUh, In::PrimaryUh,
             Plain("µH"));
    rows.row(cg, VANTRELO_TR_TEXT("OperationWindow", "引线长度（可选）"), ui.LeadLength,
             In::LeadLengthCm, {});
    rows.row(cg, VANTRELO_TR_TEXT("OperationWindow", "引线直径"), ui.LeadDiameter,
             In::LeadDiameterCm, {});
    rows.row(cg, VANTRELO_TR_TEXT("OperationWindow", "次级电感 Ls"), ui.SecondaryUh,
             In::SecondaryUh, Plain("µH"));
    rows.row(cg, VANTRELO_TR_TEXT("OperationWindow", "次级等效电容 Cs"), ui.SecondaryPf,
             In::SecondaryPf, Plain("pF"));
    rows.row(cg, VANTRELO_TR_TEXT("OperationWindow", "耦合系数 k"), ui.Coupling, In::Coupling, {});
    rows.row(cg, VANTRELO_TR_TEXT("OperationWindow", "次级 Q（默认）"), ui.SecondaryQ,
             In::SecondaryQ, {}, QString::number(kDefaultSecondaryQ));
    rows.row(cg, VANTRELO_TR_TEXT("OperationWindow", "顶端起晕电压（可选）"), ui.BreakoutKV,
             In::BreakoutKV, Plain("kV"));
    column->addWidget(coil);
    column->addStretch();
    return tab;
}

// The wire and tube sizes under a diameter box, as wide as the box and its unit.
GaugeList* Gauges(QWidget* w, TextBox* box, bool tubes, const char* name) {
    auto* list = new GaugeList(w, box, tubes);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumContentsLength(4);
    return list;
}

QWidget* ConductorTab(InputRows& rows, OperationControls& ui, QWidget* w) {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    QGroupBox* primary = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "初级导体"));
    QGridLayout* pg = Grid(primary);
    // The tube or wire choice fills row 0 across all four columns, so the first input row below it
    // lands on row 1.
    pg->addLayout(rows.options(ui.Conductor, "Conductor",
                               {VANTRELO_TR_TEXT("OperationWindow", "铜管"),
                                VANTRELO_TR_TEXT("OperationWindow", "导线")}),
                  0, 0, 1, 4);
    rows.row(pg, VANTRELO_TR_TEXT("OperationWindow", "外径"), ui.ConductorDiameter,
             In::ConductorOuterCm, {});
    ui.ConductorGauge = Gauges(w, ui.ConductorDiameter, true, "ConductorGauge");
    // The gauge list goes on the row under its diameter box and spans columns 1 and 2, the box and
    // its unit. The wall row follows it.
    pg->addWidget(ui.ConductorGauge, pg->rowCount(), 1, 1, 2);
    rows.row(pg, VANTRELO_TR_TEXT("OperationWindow", "管壁"), ui.ConductorWall, In::ConductorWallCm,
             {});
    rows.row(pg, VANTRELO_TR_TEXT("OperationWindow", "长度（到抽头）"), ui.ConductorLength,
             In::ConductorLengthCm, {});
    rows.row(pg, VANTRELO_TR_TEXT("OperationWindow", "初级电阻（可不填）"), ui.PrimaryOhms,
             In::PrimaryOhms, Plain("Ω"));

    QGroupBox* secondary = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "次级导线"));
    QGridLayout* sg = Grid(secondary);
    rows.row(sg, VANTRELO_TR_TEXT("OperationWindow", "线径"), ui.SecondaryWire, In::SecondaryWireCm,
             {});
    ui.SecondaryGauge = Gauges(w, ui.SecondaryWire, false, "SecondaryGauge");
    sg->addWidget(ui.SecondaryGauge, sg->rowCount(), 1, 1, 2);
    rows.row(sg, VANTRELO_TR_TEXT("OperationWindow", "匝数"), ui.SecondaryTurns, In::SecondaryTurns,
             VANTRELO_TR_TEXT("OperationWindow", "匝"));
    rows.row(sg, VANTRELO_TR_TEXT("OperationWindow", "绕线直径"), ui.SecondaryDiameter,
             In::SecondaryDiameterCm, {});
    column->addWidget(primary);
    column->addWidget(secondary);
    column->addStretch();
    return tab;
}

}  // namespace

// The tabs are added untitled. Their titles go to tabTitles in the same order, and that order must
// match the addTab calls for each tab to get its own title.
QWidget* OperationWindow::buildInputs(OperationControls& ui, QWidget* w) {
    InputRows rows(*this, ui, w);
    ui.InputTabs = new QTabWidget(w);
    ui.InputTabs->setObjectName(QStringLiteral("InputTabs"));
    ui.InputTabs->addTab(SupplyTab(rows, ui, w), QString());
    ui.InputTabs->addTab(GapTab(rows, ui, w), QString());
    ui.InputTabs->addTab(CoilTab(rows, ui, w), QString());
    ui.InputTabs->addTab(ConductorTab(rows, ui, w), QString());
    ui.tabTitles.push_back({ui.InputTabs,
                            {VANTRELO_TR_TEXT("OperationWindow", "电源"),
                             VANTRELO_TR_TEXT("OperationWindow", "火花隙"),
                             VANTRELO_TR_TEXT("OperationWindow", "线圈"),
                             VANTRELO_TR_TEXT("OperationWindow", "导体")}});
    return ui.InputTabs;
}

void OperationWindow::buildControls(OperationControls& ui, QWidget* w) {
    w->setFont(DefaultFont());
    // Esc puts the window away; what was typed stays with the design.
    AddWindowShortcut(w->window(), QKeySequence(Qt::Key_Escape), [this] { hide(); });
    // Both builders must run before SetTabOrder below, which reads every box and button they
    // create.
    QWidget* inputs = buildInputs(ui, w);
    QWidget* figures = buildFigures(ui, w);

    // The notes are a word-wrapped label inside a frameless, resizable scroll area, so long notes
    // scroll rather than grow the left column. The text can be selected with the mouse but not
    // edited.
    ui.Notes = new QLabel;
    ui.Notes->setObjectName(QStringLiteral("Notes"));
    ui.Notes->setWordWrap(true);
    ui.Notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.Notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(ui.Notes);
    QGroupBox* notes = Frame(w, VANTRELO_TR_TEXT("OperationWindow", "提示（均为估算）"));
    auto* nl = new QVBoxLayout(notes);
    nl->setContentsMargins(kFrameMargins);
    nl->addWidget(scroll);
    ui.Chart = new BangChart(w);
    ui.Chart->setObjectName(QStringLiteral("Chart"));

    // Inputs above the notes on the left; the figures above the chart on
    // the right, the chart and the notes taking what the window grows by.
    auto* left = new QVBoxLayout;
    left->addWidget(inputs, 0);
    left->addWidget(notes, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(figures, 0);
    right->addWidget(ui.Chart, 1);
    auto* all = new QHBoxLayout(w);
    all->setContentsMargins(8, 8, 8, 8);
    // The right half has stretch 1 and the left 0, so extra width goes to the figures and the
    // chart while the inputs keep their width.
    all->addLayout(left, 0);
    all->addLayout(right, 1);

    // The order walks the input tabs as they are laid out, with each group's buttons in index
    // order, then moves to the figure tabs. It lists the boxes of all three gap pages, though the
    // stack shows one page at a time.
    SetTabOrder({ui.InputTabs,
                 ui.SupplyVolts,
                 ui.SupplyMilliamps,
                 ui.Mains.button(0),
                 ui.Mains.button(1),
                 ui.SupplyQ,
                 ui.BankPf,
                 ui.SeriesCount,
                 ui.ParallelCount,
                 ui.UnitPf,
                 ui.UnitRating,
                 ui.UnitPeakAmps,
                 ui.UnitDvDt,
                 ui.Gap.button(0),
                 ui.Gap.button(1),
                 ui.Gap.button(2),
                 ui.GapCount,
                 ui.GapSpacing,
                 ui.FiringVolts,
                 ui.BreaksPerSecond,
                 ui.FiringPhase,
                 ui.Quench.button(0),
                 ui.Quench.button(1),
                 ui.Quench.button(2),
                 ui.Quench.button(3),
                 ui.PrimaryUh,
                 ui.LeadLength,
                 ui.LeadDiameter,
                 ui.SecondaryUh,
                 ui.SecondaryPf,
                 ui.Coupling,
                 ui.SecondaryQ,
                 ui.BreakoutKV,
                 ui.Conductor.button(0),
                 ui.Conductor.button(1),
                 ui.ConductorDiameter,
                 ui.ConductorGauge,
                 ui.ConductorWall,
                 ui.ConductorLength,
                 ui.PrimaryOhms,
                 ui.SecondaryWire,
                 ui.SecondaryGauge,
                 ui.SecondaryTurns,
                 ui.SecondaryDiameter,
                 ui.FigureTabs});
    for (OptionGroup* group : {&ui.Mains, &ui.Gap, &ui.Quench, &ui.Conductor})
        group->useOneTabStop();
    // Each group's clicks go to its matching handler with the clicked button's index.
    ui.Mains.onClick([this](int index) { onMainsClick(index); });
    ui.Gap.onClick([this](int index) { onGapClick(index); });
    ui.Quench.onClick([this](int index) { onQuenchClick(index); });
    ui.Conductor.onClick([this](int index) { onConductorClick(index); });
}

}  // namespace vantrelo
