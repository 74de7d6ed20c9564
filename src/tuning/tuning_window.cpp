#include "tuning/tuning_window.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <algorithm>
#include <vector>

#include "forms/hand_off.h"
#include "forms/length_units.h"
#include "forms/translated.h"
#include "numeric/number_text.h"
#include "resonance/resonant_frequency.h"
#include "secondary/toroid_capacitance.h"
#include "tuning/field_chart.h"
#include "tuning/refusal.h"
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
    // An empty floor height is the bench's, in the unit in use.
    ui.FloorHeight->setPlaceholderText(Text(FormatFigure(CmInUnit(kDefaultFloorHeightCm), 4)));
    ui.TopCentre->setPlaceholderText(tr("搁在绕线上"));
    ui.StrikeDiameter->setPlaceholderText(tr("不装就留空"));
    ui.PrimaryTap->setPlaceholderText(tr("最后一匝"));
    ui.SparkLength->setPlaceholderText(tr("运行估算给出"));
    ui.ConAngle->setPlaceholderText(tr("0–90"));
    ui.LeadLength->setPlaceholderText(tr("不计就留空"));
    ui.RoomWidth->setPlaceholderText(tr("空旷地面留空"));
    ui.MeasuredKHz->setPlaceholderText(tr("没测就留空"));
    // Length captions in the unit in use.
    for (QLabel* unit : lengthUnits_) unit->setText(LengthUnitSymbol());
    ui.FillMain->setToolTip(
        tr("Ls 填入 T1；与 T1 在次级频率（带顶端）谐振的电容填入 T2；Lp 填入 T3；然后回到主界面。"));
    ui.FindOuter->setText(tr("求外径"));
    // On a page not shown the layout gives the buttons no size yet.
    for (QWidget* button : {static_cast<QWidget*>(ui.FindOuter), static_cast<QWidget*>(ui.MeasuredKind.button(0)),
                            static_cast<QWidget*>(ui.MeasuredKind.button(1))}) {
        if (!button->isVisible()) button->resize(button->sizeHint());
    }
    SetTuningTips(ui);
    carried_.retranslate();
    if (isLoaded()) {
        showResults();  // the optional parts' lines with them
        showFindOuterFault();
    } else {
        showExtras(ui);
    }
}

void TuningWindow::onLoad() {
    changed_ = {};
    changes_ = 0;
    findOuterFault_.reset();
    topKindChosen_ = false;
    primaryKindChosen_ = false;
    chooseTopKind(0);
    choosePrimaryKind(0);
    ui().MeasuredKind.button(0)->setChecked(true);
    attachCarried();
    recompute();
}

void TuningWindow::onUnload() {
    carried_.detach();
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

void TuningWindow::onMeasuredKindClick(int) {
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
    for (int i = 0; i < 3; ++i) u.PrimaryKind.button(i)->setChecked(i == index);
    u.PrimaryPages->setCurrentIndex(index);
}

// "求外径": the outer diameter that gives the wanted capacitance with the
// tube as it stands. A wanted value it cannot work with, or one no outer
// diameter gives with this tube, is said on the wanted capacitance, and the
// outer diameter is left alone.
void TuningWindow::onFindOuterClick() {
    auto& u = ui();
    const auto say = [](const char* text, std::vector<std::string> args = {}) {
        return Sentence{"TuningWindow", text, std::move(args)};
    };
    std::optional<double> wanted;
    try {
        wanted = ReadTuningBox(u.ToroidWanted->textUtf8());
    } catch (const CalcFault& fault) {
        findOuterFault_ = UnreadableReason(fault.kind());
        showFindOuterFault();
        return;
    }
    const std::optional<double> tube = inputs_[TuningInput::ToroidTube];
    if (!wanted) return;
    if (!(*wanted > 0.0)) {
        findOuterFault_ = say(QT_TRANSLATE_NOOP("TuningWindow", "必须大于 0。"));
    } else if (!tube || results_.hasFault(TuningInput::ToroidTube) || !(*tube > 0.0)) {
        findOuterFault_ = say(QT_TRANSLATE_NOOP("TuningWindow", "先填好管径，才能求外径。"));
    } else {
        try {
            const double outer = ToroidOuterDiameterFor(*wanted, *tube);
            findOuterFault_.reset();
            noteChange(TuningInput::ToroidOuter);
            u.ToroidOuter->setText(Text(FormatFigure(CmInUnit(outer), 6)));
        } catch (const CalcFault&) {
            const double least = ToroidLeastCapacitance(*tube);
            findOuterFault_ =
                *wanted < least
                    ? say(QT_TRANSLATE_NOOP("TuningWindow",
                                            "这个管径下，没有哪个外径能得到这么小的电容：环的中孔合拢时也有 %1 pF。"
                                            "请减小管径，或加大想要的电容。"),
                          {FormatFigure(least, 4)})
                    : say(QT_TRANSLATE_NOOP("TuningWindow",
                                            "这个管径下，没有哪个外径能得到这么大的电容：外径要超过管径的一千万倍。"
                                            "请加大管径。"));
        }
    }
    showFindOuterFault();
}

void TuningWindow::showFindOuterFault() {
    ui().ToroidWanted->showFault(
        findOuterFault_ ? WrapForTip(RefusalLine(tr("想要的电容"), *findOuterFault_)) : QString());
}

void TuningWindow::noteChange(TuningInput input) {
    changed_[static_cast<std::size_t>(input)] = ++changes_;
}

void TuningWindow::recompute() {
    auto& u = ui();
    const auto topLoad = static_cast<TopLoadShape>(std::max(0, u.TopKind.selected()));
    const auto primary = static_cast<PrimaryShape>(std::max(0, u.PrimaryKind.selected()));
    // What the user types here changes the box now: a fault it makes with
    // another box is this box's.
    for (std::size_t i = 0; i < kTuningInputCount; ++i) {
        const auto input = static_cast<TuningInput>(i);
        if (box(input) == TextBox::typingInto()) noteChange(input);
    }
    TuningInputs in = ReadTuningInputs(topLoad, primary, [this](TuningInput input) { return box(input)->calcUtf8(); });
    in.measured = u.MeasuredKind.selected() == 1 ? MeasuredWith::Loaded : MeasuredWith::Bare;
    in.changed = changed_;
    results_ = CheckTuning(in);
    inputs_ = std::move(in);
    showResults();
    // The boxes that carry these figures follow them.
    ScheduleCarriedRefresh();
}

namespace {

// A refused box and why, as the box's tooltip, the advice and the field
// picture say it.
QString Describe(const InputFault& fault) {
    return RefusalLine(InputName(fault.input), fault.reason);
}

// Whether the field picture draws on the box.
bool FieldReads(TuningInput input) {
    using In = TuningInput;
    return input != In::PrimaryTap && input != In::BankCapacitance && input != In::SparkLength &&
           input != In::LeadLength && input != In::LeadDiameter && input != In::MeasuredKHz;
}

// The captions of the figures that are the measured coil's where a
// frequency was measured.
void ShowMeasuredCaptions(TuningControls& u, bool measured) {
    SetSourceText(u.CapEquivalent, measured ? VANTRELO_TR_TEXT("TuningWindow", "次级等效电容（按实测修正）")
                                            : VANTRELO_TR_TEXT("TuningWindow", "次级等效电容（原位）"));
    SetSourceText(u.CapDetuning, measured ? VANTRELO_TR_TEXT("TuningWindow", "失谐（初级比实测次级）")
                                          : VANTRELO_TR_TEXT("TuningWindow", "失谐（初级比次级）"));
    SetSourceText(u.CapTurns, measured ? VANTRELO_TR_TEXT("TuningWindow", "调谐所需初级匝数（按实测）")
                                       : VANTRELO_TR_TEXT("TuningWindow", "调谐所需初级匝数"));
}

QStringList Names(const std::vector<TuningInput>& inputs) {
    QStringList names;
    for (TuningInput input : inputs) names << InputName(input);
    return names;
}

void Show(QLineEdit* field, const QString& text) {
    if (field->text() == text) return;
    field->setText(text);
    field->setCursorPosition(0);
}

// In green when in tune, in rust when something should change.
void ShowAdvice(TuningControls& u, const TuningResults& r, const TuningInputs& inputs) {
    u.Advice->setText(TuningWindow::AdviceLines(r, inputs).join(u'\n'));
    const bool allWell = !r.advice.empty() && r.faults.empty() &&
                         std::all_of(r.advice.begin(), r.advice.end(),
                                     [](const Advice& a) {
                                         return a.kind == AdviceKind::InTune || a.kind == AdviceKind::TapBand ||
                                                a.kind == AdviceKind::Measured;
                                     });
    const bool change = (!r.advice.empty() && !allWell) || !r.faults.empty();
    QPalette palette = u.Advice->palette();
    palette.setColor(QPalette::WindowText,
                     allWell  ? QColor(0, 120, 40)
                     : change ? QColor(170, 60, 0)
                              : QApplication::palette().color(QPalette::WindowText));
    u.Advice->setPalette(palette);
}

}  // namespace

void TuningWindow::showResults() {
    auto& u = ui();
    const TuningResults& r = results_;
    for (std::size_t i = 0; i < kTuningInputCount; ++i) {
        const auto input = static_cast<TuningInput>(i);
        const auto fault = std::find_if(r.faults.begin(), r.faults.end(),
                                        [input](const InputFault& f) { return f.input == input; });
        box(input)->showFault(fault == r.faults.end() ? QString() : WrapForTip(Describe(*fault)));
    }

    for (std::size_t i = 0; i < kTuningFigureCount; ++i) {
        const auto figure = static_cast<TuningFigure>(i);
        if (QLineEdit* field = this->figure(figure)) Show(field, SentenceText(TuningFigureText(r, figure)));
    }
    ShowRangeNotes(u, r);
    ShowMeasuredCaptions(u, r.measuredLoadedKHz.has_value());
    showExtras(u);

    ShowAdvice(u, r, inputs_);
    u.Chart->showResults(r);
    // The picture says what keeps it from being drawn: a refused box it
    // reads, or the secondary still to fill in (its own prompt).
    QStringList fieldLines;
    for (const InputFault& fault : r.faults) {
        if (FieldReads(fault.input)) fieldLines << Describe(fault);
    }
    if (!fieldLines.isEmpty()) fieldLines << tr("改好了这里就画出线圈的电场。");
    u.Field->setNote(fieldLines.join(u'\n'));
    u.Field->showCoil(r.fieldCoil);
    u.FillMain->setEnabled(!r.lsWheelerText.empty() || (r.tuningKHz && r.lsWheelerUh) || !r.lpText.empty());
}

QStringList TuningWindow::AdviceLines(const TuningResults& r, const TuningInputs& inputs) {
    QStringList lines;
    for (const InputFault& fault : r.faults) lines << Describe(fault);
    for (const Advice& advice : r.advice) lines << SentenceText(advice.sentence);
    const std::vector<TuningInput> missing = MissingForAdvice(inputs);
    if (!r.detuningPercent && !missing.empty()) {
        lines << tr("还要填：%1。填好了这里就给出调谐建议。").arg(NameList(Names(missing)));
    }
    return lines;
}

void TuningWindow::closeByTitleBar() {
    hide();
}

void TuningWindow::onFillMainClick() {
    const TuningResults& r = results_;
    if (!r.lsWheelerText.empty()) HandOff().write(MainField::T1, Text(r.lsWheelerText));
    // The capacitance that rings with T1's inductance where the loaded
    // secondary really does (as measured, where it was).
    if (r.tuningKHz && r.lsWheelerUh) {
        HandOff().write(MainField::T2, Text(FormatDouble(CapacitanceForFrequency(*r.tuningKHz, *r.lsWheelerUh))));
    }
    if (!r.lpText.empty()) HandOff().write(MainField::T3, Text(r.lpText));
    HandOff().showMain();
}

}  // namespace vantrelo
