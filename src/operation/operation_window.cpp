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
#include "tuning/tuning_window.h"

namespace vantrelo {

namespace {

using In = OperationInput;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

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
    if (isLoaded()) showResults();
}

void OperationWindow::onLoad() {
    typed_.clear();
    changed_ = {};
    changes_ = 0;
    auto& u = ui();
    u.Mains.button(0)->setChecked(true);
    chooseGap(0);
    recompute();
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

const QLineEdit* OperationWindow::figure(FigureTip tip) {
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
    if (prefilling_) return;
    typed_.insert(box);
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
    OperationInputs in;
    in.mainsHz = u.Mains.selected() == 1 ? 60.0 : 50.0;
    in.gap = u.Gap.selected() == 1 ? GapKind::Rotary : GapKind::Static;
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        const auto input = static_cast<In>(i);
        // What the user types here changes the box now: a fault it makes
        // with other boxes is this box's.
        if (box(input) == TextBox::typingInto()) changed_[i] = ++changes_;
        if (!UsesInput(in, input)) continue;
        try {
            in[input] = ReadTuningBox(box(input)->textUtf8());
        } catch (const CalcFault& fault) {
            in.refused.push_back({input, fault.kind(), UnreadableReason(fault.kind())});
        }
    }
    in.changed = changed_;
    results_ = EstimateOperation(in);
    inputs_ = std::move(in);
    showResults();
    // The tuning window's tap band follows the sparks expected here.
    TuningWindow::offerSparkLength(results_.sparkCm);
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

// A figure to `significant` digits, scaled from the estimate's unit to the
// window's.
void Show(QLineEdit* field, const std::optional<double>& value, int significant,
          double scale = 1.0) {
    Show(field, value ? Text(FormatFigure(*value * scale, significant)) : QString());
}

QString IdealText(const IdealCouplingsNear& near) {
    QStringList parts;
    for (const auto& ideal : {near.below, near.above}) {
        if (!ideal) continue;
        parts << OperationWindow::tr("%1（%2:%3）")
                     .arg(Text(FormatFixed(ideal->coupling, 4)))
                     .arg(ideal->a)
                     .arg(ideal->b);
    }
    return parts.size() == 2 ? OperationWindow::tr("%1，%2").arg(parts[0], parts[1]) : parts.value(0);
}

// Each refused box and why, the notes, then what the bang still waits for.
QString NotesText(const OperationResults& r, const OperationInputs& inputs) {
    QStringList lines;
    for (const OperationFault& fault : r.faults) lines << Describe(fault);
    for (const Note& note : r.notes) lines << SentenceText(note.sentence);
    const std::vector<In> missing = MissingForBang(inputs);
    if (!r.bang && !missing.empty()) {
        QStringList names;
        for (In input : missing) names << InputName(input);
        lines << OperationWindow::tr("还要填：%1。填好了这里就给出一次放电的模拟。").arg(NameList(names));
    }
    if (lines.isEmpty()) lines << OperationWindow::tr("没有要提醒的。每个数字的来历见鼠标停在它上面时的提示。");
    return lines.join(u'\n');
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
    const std::optional<BangResult>& bang = r.bang;
    const auto fromBang = [&bang](double BangResult::*member) {
        return bang ? std::optional<double>((*bang).*member) : std::nullopt;
    };
    Show(u.ResResonant, r.resonantPf, 4, 1e-3);
    Show(u.ResRatio, r.bankRatio, 3);
    Show(u.ResLarger, r.largerThanResonantPf, 3, 1e-3);
    Show(u.ResFiring, r.firingVolts, 4, 1e-3);
    Show(u.ResBps, r.breaksPerSecond, 4);
    Show(u.ResEnergy, r.bangJoules, 4);
    Show(u.ResPower, r.bangWatts, 4);
    Show(u.ResSupplyVA, r.supplyVA, 4);
    Show(u.ResSurge, r.surgeOhms, 4);
    Show(u.ResPeakAmps, fromBang(&BangResult::primaryPeakAmps), 4);
    Show(u.ResPrimaryKHz, r.primaryKHz, 5);
    if (bang && !bang->hasNotch()) {
        Show(u.ResNotch, tr("没有凹口"));
    } else {
        Show(u.ResNotch, fromBang(&BangResult::firstNotchUs), 4);
    }
    Show(u.ResPeakKV, fromBang(&BangResult::secondaryPeakKV), 4);
    Show(u.ResBound, fromBang(&BangResult::energyBoundKV), 4);
    Show(u.ResIdeal, r.idealCouplings ? IdealText(*r.idealCouplings) : QString());
    const auto value = [](const std::optional<Checked>& c) {
        return c ? std::optional<double>(c->value) : std::nullopt;
    };
    Show(u.ResUnitVolts, value(r.unitVolts), 4, 1e-3);
    Show(u.ResUnitPeak, value(r.unitPeakAmps), 4);
    Show(u.ResUnitDvDt, value(r.unitVoltsPerUs), 4);
    Show(u.ResUnitRms, r.unitRmsAmps, 4);
    Show(u.ResSpark, r.sparkCm, 3);
    Show(u.ResStreamer, r.streamerPf, 3);
    Show(u.ResSecondaryKHz, r.secondaryKHz, 5);
    Show(u.ResRunningKHz, r.runningKHz, 5);
    Show(u.ResBreakout, r.breakout ? r.breakout->ratio : std::nullopt, 3);
    showVerdict(u.VerdictVolts, r.unitVolts);
    showVerdict(u.VerdictPeak, r.unitPeakAmps);
    showVerdict(u.VerdictDvDt, r.unitVoltsPerUs);
    showVerdict(u.VerdictBreakout, r.breakout);

    u.Notes->setText(NotesText(r, inputs_));
    u.Chart->showBang(bang);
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
