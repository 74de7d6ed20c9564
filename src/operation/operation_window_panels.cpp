// The operation window's figures: four tabs of frames in two columns
// (charging and firing, one bang, the conductors, sparks and clearances),
// each figure a read-only box with its caption and unit, and a verdict
// beside the stresses.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "forms/geometry.h"
#include "operation/operation_window.h"
#include "operation/operation_window_layout.h"

namespace vantrelo {

using namespace operation_layout;

namespace {

using F = OperationFigure;

// The object name of a figure's box ("ResFiring") and of its verdict.
QString FigureName(F figure) {
    // Each name is Res followed by the figure's enumerator, except Breaks, whose box is ResBps.
    // The switch has no default, so every figure needs its own case here.
    switch (figure) {
        case F::Resonant:
            return QStringLiteral("ResResonant");
        case F::Ratio:
            return QStringLiteral("ResRatio");
        case F::Larger:
            return QStringLiteral("ResLarger");
        case F::SupplyVA:
            return QStringLiteral("ResSupplyVA");
        case F::GapVolts:
            return QStringLiteral("ResGapVolts");
        case F::GapSpacing:
            return QStringLiteral("ResGapSpacing");
        case F::Firing:
            return QStringLiteral("ResFiring");
        case F::FiringSpread:
            return QStringLiteral("ResFiringSpread");
        case F::Breaks:
            return QStringLiteral("ResBps");
        case F::Energy:
            return QStringLiteral("ResEnergy");
        case F::Power:
            return QStringLiteral("ResPower");
        case F::SupplyWatts:
            return QStringLiteral("ResSupplyWatts");
        case F::FirstFiring:
            return QStringLiteral("ResFirstFiring");
        case F::ResonantRise:
            return QStringLiteral("ResResonantRise");
        case F::BestPhase:
            return QStringLiteral("ResBestPhase");
        case F::SafetySetting:
            return QStringLiteral("ResSafetySetting");
        case F::SafetySpacing:
            return QStringLiteral("ResSafetySpacing");
        case F::SafetyMargin:
            return QStringLiteral("ResSafetyMargin");
        case F::LeadUh:
            return QStringLiteral("ResLeadUh");
        case F::Surge:
            return QStringLiteral("ResSurge");
        case F::PeakAmps:
            return QStringLiteral("ResPeakAmps");
        case F::PrimaryKHz:
            return QStringLiteral("ResPrimaryKHz");
        case F::Notch:
            return QStringLiteral("ResNotch");
        case F::PeakKV:
            return QStringLiteral("ResPeakKV");
        case F::Bound:
            return QStringLiteral("ResBound");
        case F::Ideal:
            return QStringLiteral("ResIdeal");
        case F::QuenchShare:
            return QStringLiteral("ResQuenchShare");
        case F::QuenchLeft:
            return QStringLiteral("ResQuenchLeft");
        case F::QuenchUs:
            return QStringLiteral("ResQuenchUs");
        case F::UnitVolts:
            return QStringLiteral("ResUnitVolts");
        case F::UnitPeak:
            return QStringLiteral("ResUnitPeak");
        case F::UnitDvDt:
            return QStringLiteral("ResUnitDvDt");
        case F::UnitRms:
            return QStringLiteral("ResUnitRms");
        case F::SkinDepth:
            return QStringLiteral("ResSkinDepth");
        case F::ConductorDc:
            return QStringLiteral("ResConductorDc");
        case F::ConductorAc:
            return QStringLiteral("ResConductorAc");
        case F::Arc:
            return QStringLiteral("ResArc");
        case F::PrimaryOhms:
            return QStringLiteral("ResPrimaryOhms");
        case F::WireLength:
            return QStringLiteral("ResWireLength");
        case F::WireDc:
            return QStringLiteral("ResWireDc");
        case F::WireAc:
            return QStringLiteral("ResWireAc");
        case F::QBound:
            return QStringLiteral("ResQBound");
        case F::Spark:
            return QStringLiteral("ResSpark");
        case F::SparkSupply:
            return QStringLiteral("ResSparkSupply");
        case F::Streamer:
            return QStringLiteral("ResStreamer");
        case F::SecondaryKHz:
            return QStringLiteral("ResSecondaryKHz");
        case F::RunningKHz:
            return QStringLiteral("ResRunningKHz");
        case F::Breakout:
            return QStringLiteral("ResBreakout");
        case F::VoltsPerTurn:
            return QStringLiteral("ResVoltsPerTurn");
        case F::FieldAlong:
            return QStringLiteral("ResFieldAlong");
        case F::StrikeGap:
            return QStringLiteral("ResStrikeGap");
        case F::StrikeBreakdown:
            return QStringLiteral("ResStrikeBreakdown");
        case F::PrimaryGap:
            return QStringLiteral("ResPrimaryGap");
        case F::PrimaryBreakdown:
            return QStringLiteral("ResPrimaryBreakdown");
    }
    // Reached only by a value no case names; the box then gets an empty object name.
    return {};
}

// The figures with a verdict beside them, and the verdict's name.
const char* VerdictName(F figure) {
    // Only these eight figures get a verdict label, and nullptr for the rest tells FigureFrame to
    // add none. The names do not follow the figure names: QBound pairs with VerdictQ and
    // SafetyMargin with VerdictSafety.
    switch (figure) {
        case F::UnitVolts:
            return "VerdictVolts";
        case F::UnitPeak:
            return "VerdictPeak";
        case F::UnitDvDt:
            return "VerdictDvDt";
        case F::Breakout:
            return "VerdictBreakout";
        case F::SafetyMargin:
            return "VerdictSafety";
        case F::QBound:
            return "VerdictQ";
        case F::StrikeBreakdown:
            return "VerdictStrike";
        case F::PrimaryBreakdown:
            return "VerdictPrimary";
        default:
            return nullptr;
    }
}

// The box is read-only and at least FigureBoxWidth wide. Its Base colour is set to the palette's
// Window colour, so its background matches the window instead of an entry field's.
QLineEdit* FigureBox(F figure) {
    auto* field = new QLineEdit;
    field->setObjectName(FigureName(figure));
    field->setReadOnly(true);
    field->setMinimumWidth(FigureBoxWidth(figure));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    return field;
}

// A frame of figure rows: caption, box, unit, verdict. The captions, units
// and tooltips come from the figure's texts, set in the language in use by
// translateControls.
QGroupBox* FigureFrame(QWidget* w, OperationControls& ui, const TrText& title,
                       std::initializer_list<F> figures) {
    // Column 3, the verdict, takes the frame's extra width instead of column 1, which Grid made
    // stretch, so the figure boxes keep their set width.
    QGroupBox* frame = Frame(w, title);
    QGridLayout* grid = Grid(frame);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(3, 1);
    using Part = FigureLabel::Part;
    for (const F figure : figures) {
        QLineEdit* field = FigureBox(figure);
        ui.Figures[figure] = field;
        const int at = grid->rowCount();
        // The caption is blank; its text, the unit's text and the box's tooltip are filled from
        // the figure's texts through figureLabels. The box itself is listed as Tip, so hovering
        // over the number shows the tooltip too.
        QLabel* caption = Caption();
        grid->addWidget(caption, at, 0);
        ui.figureLabels.push_back({field, figure, Part::Tip});
        ui.figureLabels.push_back({caption, figure, Part::Caption});
        // Ideal's box spans columns 1 to 3 and the loop moves on, so it never gets a unit or a
        // verdict.
        if (figure == F::Ideal) {
            grid->addWidget(field, at, 1, 1, 3);
            continue;
        }
        grid->addWidget(field, at, 1);
        // A unit label is made only when TipFor reports a non-empty unit; otherwise column 2 of
        // the row stays empty.
        if (!TipFor(figure).unit.isEmpty()) {
            QLabel* unit = Caption();
            grid->addWidget(unit, at, 2);
            ui.figureLabels.push_back({unit, figure, Part::Unit});
        }
        if (const char* name = VerdictName(figure)) {
            auto* verdict = new QLabel;
            verdict->setObjectName(QString::fromLatin1(name));
            // The minimum width keeps column 3 at least Px(700) wide even while the verdict is
            // empty.
            verdict->setMinimumWidth(Px(700));
            grid->addWidget(verdict, at, 3);
            ui.Verdicts[figure] = verdict;
        }
    }
    return frame;
}

// A tab of frames in two columns.
QWidget* Columns(std::initializer_list<QGroupBox*> left, std::initializer_list<QGroupBox*> right) {
    auto* panel = new QWidget;
    auto* columns = new QHBoxLayout(panel);
    columns->setContentsMargins(4, 4, 4, 4);
    // The left list fills the first column and the right list the second, so Columns({primary},
    // {secondary}) puts one frame in each.
    for (const auto& frames : {left, right}) {
        auto* column = new QVBoxLayout;
        for (QGroupBox* frame : frames) column->addWidget(frame);
        column->addStretch();
        columns->addLayout(column, 1);
    }
    return panel;
}

}  // namespace

// The widths come in three steps: 2300 for the primary resistance, 1500 for the four figures with
// words beside the number, and 1000 for every other figure.
int operation_layout::FigureBoxWidth(OperationFigure figure) {
    switch (figure) {
        case F::PrimaryOhms:  // the resistance's source in words, in a tab with room for it
            return Px(2300);
        case F::GapVolts:  // words beside the number
        case F::FiringSpread:
        case F::BestPhase:
        // Ideal gets the wider box as well as the three-column span FigureFrame gives it.
        case F::Ideal:
            return Px(1500);
        default:
            return Px(1000);
    }
}

// Each figure FigureName names goes into exactly one frame here, 54 in all. A figure placed twice
// would leave ui.Figures pointing at its later box. Within a frame, the order of the list is the
// order of the rows.
QWidget* OperationWindow::buildFigures(OperationControls& ui, QWidget* w) {
    // The supply and bank, static gap and safety gap frames share the first tab's left column, and
    // all nine charging and firing figures fill its right column.
    QGroupBox* supply = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "电源与电容组"),
                                    {F::Resonant, F::Ratio, F::Larger, F::SupplyVA});
    QGroupBox* gap = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "静态火花隙"),
                                 {F::GapVolts, F::GapSpacing});
    QGroupBox* safety = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "安全间隙"),
                                    {F::SafetySetting, F::SafetySpacing, F::SafetyMargin});
    QGroupBox* charging =
        FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "充电与点火（模拟）"),
                    {F::Firing, F::FiringSpread, F::Breaks, F::Energy, F::Power, F::SupplyWatts,
                     F::FirstFiring, F::ResonantRise, F::BestPhase});
    QGroupBox* tank = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "初级回路"),
                                  {F::LeadUh, F::Surge, F::PeakAmps, F::PrimaryKHz});
    QGroupBox* transfer =
        FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "能量传递（一次放电的模拟）"),
                    {F::Notch, F::PeakKV, F::Bound, F::Ideal});
    QGroupBox* quench = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "熄灭"),
                                    {F::QuenchShare, F::QuenchLeft, F::QuenchUs});
    QGroupBox* unit =
        FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "每个电容（到熄灭为止）"),
                    {F::UnitVolts, F::UnitPeak, F::UnitDvDt, F::UnitRms});
    QGroupBox* primary =
        FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "初级导体与电弧"),
                    {F::SkinDepth, F::ConductorDc, F::ConductorAc, F::Arc, F::PrimaryOhms});
    QGroupBox* secondary = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "次级导线"),
                                       {F::WireLength, F::WireDc, F::WireAc, F::QBound});
    QGroupBox* sparks = FigureFrame(
        w, ui, VANTRELO_TR_TEXT("OperationWindow", "火花"),
        {F::Spark, F::SparkSupply, F::Streamer, F::SecondaryKHz, F::RunningKHz, F::Breakout});
    QGroupBox* winding = FigureFrame(w, ui, VANTRELO_TR_TEXT("OperationWindow", "绕线与间距"),
                                     {F::VoltsPerTurn, F::FieldAlong, F::StrikeGap,
                                      F::StrikeBreakdown, F::PrimaryGap, F::PrimaryBreakdown});

    ui.FigureTabs = new QTabWidget(w);
    ui.FigureTabs->setObjectName(QStringLiteral("FigureTabs"));
    // Tabs are added untitled, in the order their titles are listed in tabTitles just below.
    // Adding a tab means adding its title at the same position.
    ui.FigureTabs->addTab(Columns({supply, gap, safety}, {charging}), QString());
    ui.FigureTabs->addTab(Columns({tank, transfer}, {quench, unit}), QString());
    ui.FigureTabs->addTab(Columns({primary}, {secondary}), QString());
    ui.FigureTabs->addTab(Columns({sparks}, {winding}), QString());
    ui.tabTitles.push_back({ui.FigureTabs,
                            {VANTRELO_TR_TEXT("OperationWindow", "充电与点火"),
                             VANTRELO_TR_TEXT("OperationWindow", "一次放电"),
                             VANTRELO_TR_TEXT("OperationWindow", "导体损耗"),
                             VANTRELO_TR_TEXT("OperationWindow", "火花与间距")}});
    return ui.FigureTabs;
}

}  // namespace vantrelo
