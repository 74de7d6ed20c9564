#include "tuning/tuning_window.h"

#include <QApplication>
#include <QStackedWidget>
#include <algorithm>
#include <vector>

#include "forms/hand_off.h"
#include "forms/translated.h"
#include "numeric/number_text.h"
#include "resonance/resonant_frequency.h"
#include "secondary/toroid_capacitance.h"
#include "tuning/field_chart.h"
#include "tuning/tuning_window_sentence.h"
#include "tuning/tuning_chart.h"
#include "tuning/tuning_figures.h"
#include "tuning/tuning_window_tips.h"
#include "tuning/tuning_window_ranges.h"

namespace vantrelo {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TuningWindow::TuningWindow() : FormOf(QString(), FrameStyle::Sizeable, QSize(18900, 11100)) {}

void TuningWindow::translateControls(TuningControls& ui) {
    setCaption(tr("调谐检查"));
    ui.FloorHeight->setPlaceholderText(QStringLiteral("50"));
    ui.TopCentre->setPlaceholderText(tr("搁在绕线上"));
    ui.StrikeDiameter->setPlaceholderText(tr("不装就留空"));
    ui.PrimaryTap->setPlaceholderText(tr("最后一匝"));
    ui.SparkLength->setPlaceholderText(tr("运行估算给出"));
    ui.FillMain->setToolTip(
        tr("Ls 填入 T1；与 T1 在次级频率（带顶端）谐振的电容填入 T2；Lp 填入 T3；然后回到主界面。"));
    ui.FindOuter->setText(tr("求外径"));
    // On a page not shown the layout gives the button no size yet.
    if (!ui.FindOuter->isVisible()) ui.FindOuter->resize(ui.FindOuter->sizeHint());
    SetTuningTips(ui);
    carried_.retranslate();
    if (isLoaded()) {
        showResults();
        showFindOuterFault();
    }
}

void TuningWindow::onLoad() {
    findOuterFault_.reset();
    topKindChosen_ = false;
    primaryKindChosen_ = false;
    chooseTopKind(0);
    choosePrimaryKind(0);
    attachCarried();
    recompute();
}

void TuningWindow::onUnload() {
    carried_.detach();
}

TextBox* TuningWindow::box(TuningInput input) {
    auto& u = ui();
    switch (input) {
        case TuningInput::SecondaryDiameter:
            return u.SecDiameter;
        case TuningInput::WindingHeight:
            return u.SecHeight;
        case TuningInput::SecondaryTurns:
            return u.SecTurns;
        case TuningInput::WindingBase:
            return u.SecBase;
        case TuningInput::SphereDiameter:
            return u.SphereDiameter;
        case TuningInput::ToroidOuter:
            return u.ToroidOuter;
        case TuningInput::ToroidTube:
            return u.ToroidTube;
        case TuningInput::SolenoidDiameter:
            return u.SolDiameter;
        case TuningInput::SolenoidTurns:
            return u.SolTurns;
        case TuningInput::SolenoidPitch:
            return u.SolPitch;
        case TuningInput::SpiralInner:
            return u.SpiInner;
        case TuningInput::SpiralTurns:
            return u.SpiTurns;
        case TuningInput::SpiralWire:
            return u.SpiWire;
        case TuningInput::SpiralGap:
            return u.SpiGap;
        case TuningInput::PrimaryTap:
            return u.PrimaryTap;
        case TuningInput::BankCapacitance:
            return u.BankPf;
        case TuningInput::FloorHeight:
            return u.FloorHeight;
        case TuningInput::TopCentreAbove:
            return u.TopCentre;
        case TuningInput::StrikeDiameter:
            return u.StrikeDiameter;
        case TuningInput::StrikeTube:
            return u.StrikeTube;
        case TuningInput::StrikeHeight:
            return u.StrikeHeight;
        case TuningInput::SparkLength:
            return u.SparkLength;
        case TuningInput::Count:
            break;
    }
    return nullptr;
}

void TuningWindow::onInputChange(TextBox* box) {
    // A carried number written in: the figures follow once all are in.
    if (carried_.filling()) return;
    carried_.typedInto(box);
    // The wanted capacitance is no input of the check: its mark from
    // "求外径" goes as soon as it is mended.
    if (box == ui().ToroidWanted) {
        findOuterFault_.reset();
        box->showFault(QString());
    }
    recompute();
}

void TuningWindow::onTopKindClick(int index) {
    topKindChosen_ = true;
    chooseTopKind(index);
    recompute();
}

void TuningWindow::onPrimaryKindClick(int index) {
    primaryKindChosen_ = true;
    choosePrimaryKind(index);
    recompute();
}

void TuningWindow::chooseTopKind(int index) {
    auto& u = ui();
    for (int i = 0; i < 3; ++i) u.TopKind.button(i)->setChecked(i == index);
    u.TopPages->setCurrentIndex(index);
    u.TopCentre->setEnabled(index != 0);
}

void TuningWindow::choosePrimaryKind(int index) {
    auto& u = ui();
    for (int i = 0; i < 2; ++i) u.PrimaryKind.button(i)->setChecked(i == index);
    u.PrimaryPages->setCurrentIndex(index);
}

// "求外径": the outer diameter that gives the wanted capacitance with the
// tube as it stands. A wanted value or a tube it cannot work with is marked
// like any other fault, and the outer diameter is left alone.
void TuningWindow::onFindOuterClick() {
    auto& u = ui();
    std::optional<double> wanted;
    std::optional<double> tube;
    try {
        wanted = ReadTuningBox(u.ToroidWanted->textUtf8());
        tube = ReadTuningBox(u.ToroidTube->textUtf8());
        if (!wanted || !tube) return;
        const double outer = ToroidOuterDiameterFor(*wanted, *tube);
        findOuterFault_.reset();
        u.ToroidOuter->setText(Text(FormatFigure(outer, 6)));
    } catch (const CalcFault& fault) {
        findOuterFault_ = fault.kind();
    }
    showFindOuterFault();
}

void TuningWindow::showFindOuterFault() {
    ui().ToroidWanted->showFault(
        findOuterFault_ ? tr("%1\n求不出外径：这个管径下得不到这个电容，请检查想要的电容和管径。\n%2")
                              .arg(FaultNameText(*findOuterFault_), FaultHintText(*findOuterFault_))
                        : QString());
}

void TuningWindow::recompute() {
    auto& u = ui();
    const auto topLoad = static_cast<TopLoadShape>(std::max(0, u.TopKind.selected()));
    const auto primary = u.PrimaryKind.selected() == 1 ? PrimaryShape::FlatSpiral : PrimaryShape::Solenoid;
    results_ = CheckTuningTexts(topLoad, primary, [this](TuningInput input) { return box(input)->textUtf8(); });
    showResults();
    // The boxes that carry these figures follow them.
    ScheduleCarriedRefresh();
}

namespace {

// The fault's name and what to mend: the check's own reason where it gives
// one, else the fault's general hint.
QString Describe(const InputFault& fault) {
    if (!fault.reason.empty()) {
        return TuningWindow::tr("%1：%2").arg(FaultNameText(fault.kind), Translated(kTuningCheckContext, fault.reason));
    }
    return FaultNameText(fault.kind) + u'\n' + FaultHintText(fault.kind);
}

void Show(QLineEdit* field, const QString& text) {
    if (field->text() == text) return;
    field->setText(text);
    field->setCursorPosition(0);
}

}  // namespace

void TuningWindow::showResults() {
    auto& u = ui();
    const TuningResults& r = results_;
    for (std::size_t i = 0; i < kTuningInputCount; ++i) {
        const auto input = static_cast<TuningInput>(i);
        const auto fault = std::find_if(r.faults.begin(), r.faults.end(),
                                        [input](const InputFault& f) { return f.input == input; });
        box(input)->showFault(fault == r.faults.end() ? QString() : Describe(*fault));
    }

    for (std::size_t i = 0; i < kTuningFigureCount; ++i) {
        const auto figure = static_cast<TuningFigure>(i);
        Show(this->figure(figure), SentenceText(TuningFigureText(r, figure)));
    }
    ShowRangeNotes(u, r);

    u.Advice->setText(AdviceLines(r).join(u'\n'));
    // Green when in tune, rust when something should change.
    const bool allWell = !r.advice.empty() && r.faults.empty() &&
                         std::all_of(r.advice.begin(), r.advice.end(),
                                     [](const Advice& a) {
                                         return a.kind == AdviceKind::InTune || a.kind == AdviceKind::TapBand;
                                     });
    const bool change = !r.advice.empty() && !allWell;
    QPalette palette = u.Advice->palette();
    palette.setColor(QPalette::WindowText,
                     allWell  ? QColor(0, 120, 40)
                     : change ? QColor(170, 60, 0)
                              : QApplication::palette().color(QPalette::WindowText));
    u.Advice->setPalette(palette);
    u.Chart->showResults(r);
    u.Field->showCoil(r.fieldCoil);
    u.FillMain->setEnabled(!r.lsWheelerText.empty() || (r.loadedKHz && r.lsWheelerUh) || !r.lpText.empty());
}

QLineEdit* TuningWindow::figure(TuningFigure figure) {
    auto& u = ui();
    using F = TuningFigure;
    switch (figure) {
        case F::LsWheeler: return u.ResLsWheeler;
        case F::LsSheet: return u.ResLsSheet;
        case F::SelfPf: return u.ResCself;
        case F::TopPf: return u.ResCtop;
        case F::TopAddsPf: return u.ResTopAdds;
        case F::EquivalentPf: return u.ResEquivalent;
        case F::BareKHz: return u.ResBare;
        case F::LoadedKHz: return u.ResLoaded;
        case F::SumKHz: return u.ResSum;
        case F::BreakoutKV: return u.ResBreakout;
        case F::LpUh: return u.ResLp;
        case F::PrimaryKHz: return u.ResPrimary;
        case F::Detuning: return u.ResDetuning;
        case F::Coupling: return u.ResCoupling;
        case F::TuningTurns: return u.ResTurns;
        case F::Count: break;
    }
    return nullptr;
}

QStringList TuningWindow::AdviceLines(const TuningResults& r) {
    QStringList lines;
    for (const Advice& advice : r.advice) lines << SentenceText(advice.sentence);
    if (!r.faults.empty()) lines << tr("标红的输入框有误：鼠标停在框上可以看到原因。");
    if (!r.detuningPercent) lines << tr("填好次级、顶端电极、初级和电容组，这里就给出调谐建议。");
    return lines;
}

void TuningWindow::closeByTitleBar() {
    hide();
}

void TuningWindow::onFillMainClick() {
    const TuningResults& r = results_;
    if (!r.lsWheelerText.empty()) HandOff().write(MainField::T1, Text(r.lsWheelerText));
    // The capacitance that rings with T1's inductance where the loaded
    // secondary really does.
    if (r.loadedKHz && r.lsWheelerUh) {
        HandOff().write(MainField::T2, Text(FormatDouble(CapacitanceForFrequency(*r.loadedKHz, *r.lsWheelerUh))));
    }
    if (!r.lpText.empty()) HandOff().write(MainField::T3, Text(r.lpText));
    HandOff().showMain();
}

}  // namespace vantrelo
