/*
 * Runs the operation estimate in a sizeable window. Each change reads every input box and the
 * option groups into OperationInputs, runs EstimateOperation, and then shows the results. Showing
 * them means marking refused boxes, filling the figure boxes and coloured verdicts, writing the
 * notes and drawing the bang chart. carried_ links some boxes with figures from elsewhere; it is
 * attached on load, detached on unload, and told about typing and refreshes. On a change of
 * language, translateControls sets every text and then sizes captions, figure boxes and verdicts
 * for the longest wording.
 */
#include "operation/operation_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

#include "forms/geometry.h"
#include "forms/length_units.h"
#include "forms/translated.h"
#include "operation/operation_chart.h"
#include "operation/operation_figures.h"
#include "operation/operation_window_layout.h"
#include "tuning/refusal.h"
#include "tuning/tuning_check.h"
#include "tuning/tuning_window_sentence.h"

namespace vantrelo {

namespace {

using In = OperationInput;

// The width a label takes for its text in the language in use, worked out
// from the catalogue, so that it does not matter which texts have been set
// again yet; measured as the label measures itself.
int LabelWidth(const QLabel* label) {
    // Reads the text from the catalogue by source context and text, rather than from the label, so
    // labels not yet re-set still measure right.
    const QString text =
        QCoreApplication::translate(SourceContext(label).constData(), SourceText(label).toUtf8().constData());
    const QRect room(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Uses an unbounded rectangle, so a line is never wrapped when measured, and adds the margin
    // on both sides.
    return label->fontMetrics().boundingRect(room, int(label->alignment()), text).width() + 2 * label->margin();
}

// Grids that read as one table: their caption column (0) and their unit
// column (2) each as wide as the widest label in it among them.
void AlignCaptions(const std::vector<QGridLayout*>& grids) {
    // Only the caption and unit columns are aligned; the value column in between keeps its own
    // width.
    for (const int column : {0, 2}) {
        int widest = 0;
        for (QGridLayout* grid : grids) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                QLayoutItem* item = grid->itemAtPosition(row, column);
                // Skips empty cells and widgets that are not labels.
                if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) {
                    widest = std::max(widest, LabelWidth(label));
                }
            }
        }
        // Every grid gets the same minimum, so the columns line up across separate grids.
        for (QGridLayout* grid : grids) grid->setColumnMinimumWidth(column, widest);
    }
}

// The width a line edit needs to show `text` whole.
int WidthToShow(const QLineEdit* box, const QString& text) {
    // Takes the frame width from the box's own style, so the result follows the platform theme.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins m = box->textMargins();
    // QLineEdit keeps two pixels free at either side of the text.
    return box->fontMetrics().horizontalAdvance(text) + 2 * frame + m.left() + m.right() + 4;
}

// Room in each figure's box for its widest text in the language in use.
void FitFigureBoxes(const std::map<OperationFigure, QLineEdit*>& figures) {
    for (const auto& [figure, box] : figures) {
        // The layout's width is a floor, so a short language never makes the box narrower than
        // designed.
        int least = operation_layout::FigureBoxWidth(figure);
        for (const Sentence& widest : OperationFigureWidest(figure)) {
            least = std::max(least, WidthToShow(box, SentenceText(widest)));
        }
        // Uses the widest of that floor and every possible wording for this figure.
        box->setMinimumWidth(least);
    }
}

// The unit the notes give lengths in: the one in use.
NoteLengthUnit NoteUnit() {
    // Pairs the symbol with the cm in one unit, which the notes use to convert lengths.
    return {LengthUnitSymbol().toStdString(), CmPerLengthUnit()};
}

}  // namespace

OperationWindow::OperationWindow() : FormOf(QString(), FrameStyle::Sizeable, QSize(17400, 10800)) {}

void OperationWindow::translateControls(OperationControls& ui) {
    // The caption is set here, so it follows the language.
    setCaption(tr("运行估算"));
    for (const FigureLabel& label : ui.figureLabels) {
        const FigureText text = TipFor(label.tip);
        // Labels marked Tip keep their text and only get a tooltip.
        if (label.part != FigureLabel::Part::Tip) {
            SetCaptionOf(label.widget,
                         label.part == FigureLabel::Part::Caption ? text.caption : text.unit);
        }
        label.widget->setToolTip(text.tip);
    }
    for (const auto& [label, input] : ui.inputTips) label->setToolTip(InputTip(input));
    for (QLabel* unit : ui.lengthUnits) unit->setText(LengthUnitSymbol());
    for (const auto& [tabs, titles] : ui.tabTitles) {
        for (int i = 0; i < static_cast<int>(titles.size()); ++i)
            tabs->setTabText(i, titles[i].translated());
    }
    ui.PrimaryOhms->setPlaceholderText(tr("空：由导体算出"));
    // Widened so the placeholder shows whole in the language in use.
    ui.PrimaryOhms->setMinimumWidth(WidthToShow(ui.PrimaryOhms, ui.PrimaryOhms->placeholderText()));
    // Room for a verdict's widest word in the language in use, whichever it shows.
    for (const auto& [figure, label] : ui.Verdicts) {
        // Px(700) is the floor, and the widest translated verdict word raises it.
        int widest = Px(700);
        for (const std::string& word : OperationVerdictWords(figure)) {
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(
                                          Translated(kOperationContext, word)));
        }
        label->setMinimumWidth(widest);
    }
    // Aligning captions and fitting boxes come after the texts are set, so the labels and boxes
    // measure the new wording.
    AlignCaptions(ui.alignedGrids);
    FitFigureBoxes(ui.Figures);
    carried_.retranslate();
    // A switch of unit comes as a change of language: the notes' lengths
    // are worked out again in the new unit.
    if (isLoaded()) inputs_.noteUnit == NoteUnit() ? showResults() : recompute();
}

// Clears the change ordering, selects the first option in every group, and attaches the carried
// figures before the first estimate.
void OperationWindow::onLoad() {
    changed_ = {};
    changes_ = 0;
    auto& u = ui();
    choose(u.Mains, 0);
    choose(u.Gap, 0);
    choose(u.Quench, 0);
    choose(u.Conductor, 0);
    attachCarried();
    recompute();
}

void OperationWindow::onUnload() {
    carried_.detach();
}

// recompute and showResults call this for every index below kOperationInputCount and use the
// pointer directly. Only Count falls through to nullptr.
TextBox* OperationWindow::box(OperationInput input) {
    auto& u = ui();
    switch (input) {
        case In::SupplyVolts:
            return u.SupplyVolts;
        case In::SupplyMilliamps:
            return u.SupplyMilliamps;
        case In::SupplyQ:
            return u.SupplyQ;
        case In::BankPf:
            return u.BankPf;
        case In::SeriesCount:
            return u.SeriesCount;
        case In::ParallelCount:
            return u.ParallelCount;
        case In::UnitPf:
            return u.UnitPf;
        case In::UnitRatingVolts:
            return u.UnitRating;
        case In::UnitPeakAmps:
            return u.UnitPeakAmps;
        case In::UnitVoltsPerUs:
            return u.UnitDvDt;
        case In::GapCount:
            return u.GapCount;
        case In::GapSpacingCm:
            return u.GapSpacing;
        case In::FiringVolts:
            return u.FiringVolts;
        case In::BreaksPerSecond:
            return u.BreaksPerSecond;
        case In::FiringPhaseDeg:
            return u.FiringPhase;
        case In::PrimaryUh:
            return u.PrimaryUh;
        case In::LeadLengthCm:
            return u.LeadLength;
        case In::LeadDiameterCm:
            return u.LeadDiameter;
        case In::SecondaryUh:
            return u.SecondaryUh;
        case In::SecondaryPf:
            return u.SecondaryPf;
        case In::Coupling:
            return u.Coupling;
        case In::PrimaryOhms:
            return u.PrimaryOhms;
        case In::SecondaryQ:
            return u.SecondaryQ;
        case In::BreakoutKV:
            return u.BreakoutKV;
        case In::ConductorOuterCm:
            return u.ConductorDiameter;
        case In::ConductorWallCm:
            return u.ConductorWall;
        case In::ConductorLengthCm:
            return u.ConductorLength;
        case In::SecondaryWireCm:
            return u.SecondaryWire;
        case In::SecondaryTurns:
            return u.SecondaryTurns;
        case In::SecondaryDiameterCm:
            return u.SecondaryDiameter;
        case In::Count:
            break;
    }
    return nullptr;
}

// Gives nullptr for a figure with no box in the layout.
QLineEdit* OperationWindow::figure(FigureTip tip) {
    const auto& figures = ui().Figures;
    const auto it = figures.find(tip);
    return it == figures.end() ? nullptr : it->second;
}

// Gives nullptr when the figure has no verdict label.
const QLabel* OperationWindow::verdict(FigureTip tip) {
    const auto& verdicts = ui().Verdicts;
    const auto it = verdicts.find(tip);
    return it == verdicts.end() ? nullptr : it->second;
}

// Hiding keeps the inputs and results for the next show.
void OperationWindow::closeByTitleBar() {
    hide();
}

void OperationWindow::onInputChange(TextBox* box) {
    // A carried number written in: the figures follow once all are in.
    if (carried_.filling()) return;
    // Telling carried_ which box was typed into comes before the estimate that follows.
    carried_.typedInto(box);
    recompute();
}

// The Mains group is not passed to choose here; the estimate reads its selection through choices.
void OperationWindow::onMainsClick(int) {
    recompute();
}

void OperationWindow::onGapClick(int index) {
    choose(ui().Gap, index);
    recompute();
}

void OperationWindow::onQuenchClick(int index) {
    choose(ui().Quench, index);
    recompute();
}

void OperationWindow::onConductorClick(int index) {
    choose(ui().Conductor, index);
    recompute();
}

void OperationWindow::choose(OptionGroup& group, int index) {
    auto& u = ui();
    // Walks the buttons until button(i) gives none, checking only the one at index.
    for (int i = 0; group.button(i); ++i) group.button(i)->setChecked(i == index);
    // The Gap options and the GapPages pages share one order.
    if (&group == &u.Gap) u.GapPages->setCurrentIndex(index);
    // A wire has no wall.
    if (&group == &u.Conductor) u.ConductorWall->setEnabled(index != 1);
}

// Reads the selected index of each group and hands them to OperationChoicesOf.
OperationChoices OperationWindow::choices() {
    auto& u = ui();
    return OperationChoicesOf(u.Mains.selected(), u.Gap.selected(), u.Quench.selected(),
                              u.Conductor.selected());
}

void OperationWindow::recompute() {
    // What the user types here changes the box now: a fault it makes with
    // other boxes is this box's.
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        // changes_ only grows, so a higher stamp means a box changed more recently. That lets a
        // fault shared by two boxes be laid on the later one.
        if (box(static_cast<In>(i)) == TextBox::typingInto()) changed_[i] = ++changes_;
    }
    OperationInputs in = ReadOperationInputs(
        choices(), [this](OperationInput input) { return box(input)->calcUtf8(); });
    in.changed = changed_;
    in.context = tuningContext();
    in.noteUnit = NoteUnit();
    // runs_ gets the detail of the runs through the pointer, while results_ keeps the figures.
    results_ = EstimateOperation(in, &runs_);
    // Stored only after the estimate, so showResults and NoteLines see the inputs that match
    // results_.
    inputs_ = std::move(in);
    showResults();
    // The boxes that carry these figures (the tuning window's spark length) follow them.
    ScheduleCarriedRefresh();
}

namespace {

// A refused box and why, as its tooltip and the notes say it.
QString Describe(const OperationFault& fault) {
    return RefusalLine(InputName(fault.input), fault.reason);
}

// Leaves an unchanged box alone, so its cursor and selection are kept. A new text is shown from
// its start.
void Show(QLineEdit* field, const QString& text) {
    if (field->text() == text) return;
    field->setText(text);
    field->setCursorPosition(0);
}

}  // namespace

void OperationWindow::showResults() {
    auto& u = ui();
    const OperationResults& r = results_;
    // Gives each box its first fault, if any. An empty string clears a fault shown earlier.
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        const auto input = static_cast<In>(i);
        const auto fault =
            std::find_if(r.faults.begin(), r.faults.end(),
                         [input](const OperationFault& f) { return f.input == input; });
        box(input)->showFault(fault == r.faults.end() ? QString() : WrapForTip(Describe(*fault)));
    }
    for (const OperationFigure figure : kOperationFigures) {
        // Each figure is written in the length unit in use.
        Show(this->figure(figure), SentenceText(OperationFigureText(r, figure, CmPerLengthUnit())));
    }
    for (const auto& [figure, label] : u.Verdicts)
        showVerdict(label, OperationFigureVerdict(r, figure));
    u.Notes->setText(NoteLines(r, inputs_, true).join(u'\n'));
    u.Chart->showBang(r.bang);
}

// Lists faults first, then notes, then the boxes still needed for a bang, but only when there is
// no bang. An empty list gets a closing line, which is longer on screen.
QStringList OperationWindow::NoteLines(const OperationResults& r, const OperationInputs& inputs,
                                       bool onScreen) {
    QStringList lines;
    for (const OperationFault& fault : r.faults) lines << Describe(fault);
    for (const Note& note : r.notes) lines << SentenceText(note.sentence);
    const std::vector<In> missing = MissingForBang(inputs);
    if (!r.bang && !missing.empty()) {
        QStringList names;
        for (In input : missing) names << InputName(input);
        lines << tr("还要填：%1。填好了这里就给出一次放电的模拟。").arg(NameList(names));
    }
    if (lines.isEmpty()) {
        lines << (onScreen ? tr("没有要提醒的。每个数字的来历见鼠标停在它上面时的提示。")
                           : tr("没有要提醒的。"));
    }
    return lines;
}

// No check clears both the word and the tooltip. NoRating and any other verdict fall back to the
// palette's text colour.
void OperationWindow::showVerdict(QLabel* label, const std::optional<Checked>& checked) {
    if (!checked) {
        label->clear();
        label->setToolTip(QString());
        return;
    }
    label->setText(Translated(kOperationContext, checked->word));
    label->setToolTip(SentenceText(checked->sentence));
    const QColor colour = checked->verdict == Verdict::Fails      ? QColor(200, 0, 0)
                          : checked->verdict == Verdict::Marginal ? QColor(170, 90, 0)
                          : checked->verdict == Verdict::Fine
                              ? QColor(0, 120, 40)
                              : QApplication::palette().color(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace vantrelo
