#include "operation/operation_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <algorithm>

#include "forms/geometry.h"
#include "forms/translated.h"
#include "operation/operation_chart.h"
#include "tuning/refusal.h"
#include "tuning/tuning_window_sentence.h"
#include "tuning/tuning_check.h"

namespace vantrelo {

namespace {

using In = OperationInput;

}  // namespace

OperationWindow::OperationWindow() : FormOf(QString(), FrameStyle::Sizeable, QSize(17400, 10800)) {}

void OperationWindow::translateControls(OperationControls& ui) {
    setCaption(tr("运行估算"));
    for (const FigureLabel& label : ui.figureLabels) {
        const FigureText text = TipFor(label.tip);
        if (label.part != FigureLabel::Part::Tip) {
            SetCaptionOf(label.widget, label.part == FigureLabel::Part::Caption ? text.caption : text.unit);
        }
        label.widget->setToolTip(text.tip);
    }
    for (const auto& [label, input] : ui.inputTips) label->setToolTip(InputTip(input));
    carried_.retranslate();
    if (isLoaded()) showResults();
}

void OperationWindow::onLoad() {
    changed_ = {};
    changes_ = 0;
    auto& u = ui();
    u.Mains.button(0)->setChecked(true);
    chooseGap(0);
    attachCarried();
    recompute();
}

void OperationWindow::onUnload() {
    carried_.detach();
}

TextBox* OperationWindow::box(OperationInput input) {
    auto& u = ui();
    switch (input) {
        case In::SupplyVolts: return u.SupplyVolts;
        case In::SupplyMilliamps: return u.SupplyMilliamps;
        case In::BankPf: return u.BankPf;
        case In::SeriesCount: return u.SeriesCount;
        case In::ParallelCount: return u.ParallelCount;
        case In::UnitPf: return u.UnitPf;
        case In::UnitRatingVolts: return u.UnitRating;
        case In::UnitPeakAmps: return u.UnitPeakAmps;
        case In::UnitVoltsPerUs: return u.UnitDvDt;
        case In::BreaksPerSecond: return u.BreaksPerSecond;
        case In::FiringVolts: return u.FiringVolts;
        case In::PrimaryOhms: return u.PrimaryOhms;
        case In::SecondaryQ: return u.SecondaryQ;
        case In::PrimaryUh: return u.PrimaryUh;
        case In::SecondaryUh: return u.SecondaryUh;
        case In::SecondaryPf: return u.SecondaryPf;
        case In::Coupling: return u.Coupling;
        case In::BreakoutKV: return u.BreakoutKV;
        case In::Count: break;
    }
    return nullptr;
}

QLineEdit* OperationWindow::figure(FigureTip tip) {
    auto& u = ui();
    using T = FigureTip;
    switch (tip) {
        case T::Resonant: return u.ResResonant;
        case T::Ratio: return u.ResRatio;
        case T::Larger: return u.ResLarger;
        case T::Firing: return u.ResFiring;
        case T::Breaks: return u.ResBps;
        case T::Energy: return u.ResEnergy;
        case T::Power: return u.ResPower;
        case T::SupplyVA: return u.ResSupplyVA;
        case T::Surge: return u.ResSurge;
        case T::PeakAmps: return u.ResPeakAmps;
        case T::PrimaryKHz: return u.ResPrimaryKHz;
        case T::Notch: return u.ResNotch;
        case T::PeakKV: return u.ResPeakKV;
        case T::Bound: return u.ResBound;
        case T::Ideal: return u.ResIdeal;
        case T::UnitVolts: return u.ResUnitVolts;
        case T::UnitPeak: return u.ResUnitPeak;
        case T::UnitDvDt: return u.ResUnitDvDt;
        case T::UnitRms: return u.ResUnitRms;
        case T::Spark: return u.ResSpark;
        case T::Streamer: return u.ResStreamer;
        case T::SecondaryKHz: return u.ResSecondaryKHz;
        case T::RunningKHz: return u.ResRunningKHz;
        case T::Breakout: return u.ResBreakout;
    }
    return nullptr;
}

const QLabel* OperationWindow::verdict(FigureTip tip) {
    auto& u = ui();
    switch (tip) {
        case FigureTip::UnitVolts: return u.VerdictVolts;
        case FigureTip::UnitPeak: return u.VerdictPeak;
        case FigureTip::UnitDvDt: return u.VerdictDvDt;
        case FigureTip::Breakout: return u.VerdictBreakout;
        default: return nullptr;
    }
}

void OperationWindow::closeByTitleBar() {
    hide();
}

void OperationWindow::onInputChange(TextBox* box) {
    // A carried number written in: the figures follow once all are in.
    if (carried_.filling()) return;
    carried_.typedInto(box);
    recompute();
}

void OperationWindow::onMainsClick(int index) {
    (void)index;
    recompute();
}

void OperationWindow::onGapClick(int index) {
    chooseGap(index);
    recompute();
}

void OperationWindow::chooseGap(int index) {
    auto& u = ui();
    for (int i = 0; i < 2; ++i) u.Gap.button(i)->setChecked(i == index);
    u.GapPages->setCurrentIndex(index);
}

void OperationWindow::recompute() {
    auto& u = ui();
    const double mainsHz = u.Mains.selected() == 1 ? 60.0 : 50.0;
    const GapKind gap = u.Gap.selected() == 1 ? GapKind::Rotary : GapKind::Static;
    // What the user types here changes the box now: a fault it makes with
    // other boxes is this box's.
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        if (box(static_cast<In>(i)) == TextBox::typingInto()) changed_[i] = ++changes_;
    }
    OperationInputs in =
        ReadOperationInputs(mainsHz, gap, [this](OperationInput input) { return box(input)->calcUtf8(); });
    in.changed = changed_;
    results_ = EstimateOperation(in);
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

void Show(QLineEdit* field, const QString& text) {
    if (field->text() == text) return;
    field->setText(text);
    field->setCursorPosition(0);
}

}  // namespace

void OperationWindow::showResults() {
    auto& u = ui();
    const OperationResults& r = results_;
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        const auto input = static_cast<In>(i);
        const auto fault = std::find_if(r.faults.begin(), r.faults.end(),
                                        [input](const OperationFault& f) { return f.input == input; });
        box(input)->showFault(fault == r.faults.end() ? QString() : WrapForTip(Describe(*fault)));
    }
    for (const OperationFigure figure : kOperationFigures) {
        Show(this->figure(figure), SentenceText(OperationFigureText(r, figure, CmPerLengthUnit())));
    }
    showVerdict(u.VerdictVolts, r.unitVolts);
    showVerdict(u.VerdictPeak, r.unitPeakAmps);
    showVerdict(u.VerdictDvDt, r.unitVoltsPerUs);
    showVerdict(u.VerdictBreakout, r.breakout);

    u.Notes->setText(NoteLines(r, inputs_, true).join(u'\n'));
    u.Chart->showBang(r.bang);
}

QStringList OperationWindow::NoteLines(const OperationResults& r, const OperationInputs& inputs, bool onScreen) {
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
        lines << (onScreen ? tr("没有要提醒的。每个数字的来历见鼠标停在它上面时的提示。") : tr("没有要提醒的。"));
    }
    return lines;
}

void OperationWindow::showVerdict(QLabel* label, const std::optional<Checked>& checked) {
    if (!checked) {
        label->clear();
        label->setMinimumWidth(Px(900));
        label->setToolTip(QString());
        return;
    }
    label->setText(Translated(kOperationContext, checked->word));
    // Room for the word whatever the language, and the same room for the short ones.
    label->setMinimumWidth(std::max(Px(900), label->sizeHint().width()));
    label->setToolTip(SentenceText(checked->sentence));
    const QColor colour = checked->verdict == Verdict::Fails      ? QColor(200, 0, 0)
                          : checked->verdict == Verdict::Marginal ? QColor(170, 90, 0)
                          : checked->verdict == Verdict::Fine     ? QColor(0, 120, 40)
                              : QApplication::palette().color(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace vantrelo
