// Where the tuning window's inputs come from when it opens: the secondary
// from the secondary coil window, a sphere from the top-load window, the
// primary from whichever primary window was chosen last, and the bank from
// the main window's T4. Only windows that are loaded are read (reading one
// never loads it), and only boxes the user has not typed into are filled.
#include <QLineEdit>

#include "forms/hand_off.h"
#include "numeric/number_text.h"
#include "tuning/tuning_check.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"
#include "secondary/secondary_coil.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load.h"
#include "secondary/top_load_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

template <class F>
F* LoadedWindow() {
    if (!Forms::exists<F>()) return nullptr;
    F& form = Forms::get<F>();
    return form.isLoaded() ? &form : nullptr;
}

// The number another window reads from its box, as the box here gets it;
// empty for an empty box or one that holds its prompt.
QString NumberOf(const QString& text, std::string_view prompt = {}) {
    if (text.isEmpty() || text.toStdString() == prompt) return QString();
    try {
        return QString::fromStdString(FormatDouble(ReadNumber(text.toStdString())));
    } catch (const CalcFault&) {
        return QString();
    }
}

}  // namespace

void TuningWindow::open() {
    load();
    prefill();
    show();
    ui().SecDiameter->setFocus(Qt::OtherFocusReason);
}

void TuningWindow::prefill() {
    prefilling_ = true;
    prefillSecondary();
    prefillTopLoad();
    prefillPrimary();
    fill(ui().BankPf, NumberOf(HandOff().read(MainField::T4)));
    if (offeredSpark_) fill(ui().SparkLength, QString::fromStdString(FormatFigure(*offeredSpark_, 3)));
    prefilling_ = false;
    recompute();
}

void TuningWindow::offerSparkLength(const std::optional<double>& cm) {
    offeredSpark_ = cm;
    if (!cm || !Forms::exists<TuningWindow>()) return;
    TuningWindow& window = Forms::get<TuningWindow>();
    if (!window.isLoaded()) return;
    window.prefilling_ = true;
    window.fill(window.ui().SparkLength, QString::fromStdString(FormatFigure(*cm, 3)));
    window.prefilling_ = false;
    window.recompute();
}

void TuningWindow::fill(TextBox* box, const QString& text) {
    if (text.isEmpty() || typed_.count(box)) return;
    box->setText(text);
}

// Turns or height, whichever the secondary window was not given, follow
// from the other and the wire as that window works them out.
void TuningWindow::prefillSecondary() {
    Form1* form = LoadedWindow<Form1>();
    if (!form) return;
    const auto& f = form->ui();
    auto& u = ui();
    fill(u.SecDiameter, NumberOf(f.DD->text()));
    QString turns = NumberOf(f.NN->text());
    QString height = NumberOf(f.HH->text());
    if (turns.isEmpty() != height.isEmpty()) {
        SecondaryCoil coil = form->coil();
        try {
            coil.EstimateInductance(f.DD->textUtf8(), f.NN->textUtf8(), f.HH->textUtf8(),
                                    f.WW->textUtf8());
            if (turns.isEmpty() && coil.turns() > 0) {
                turns = QString::fromStdString(SingleText(coil.turns()));
            }
            if (height.isEmpty() && coil.windLen() > 0) {
                height = QString::fromStdString(
                    SingleText(static_cast<float>(static_cast<double>(coil.windLen()) * 25.4)));
            }
        } catch (const CalcFault&) {
            // No wire chosen yet, or the like: the box stays as it is.
        }
    }
    fill(u.SecHeight, height);
    fill(u.SecTurns, turns);
}

void TuningWindow::prefillTopLoad() {
    Form2* form = LoadedWindow<Form2>();
    if (!form) return;
    const QString diameter = NumberOf(form->ui().Text1->sourceText(), kDiameterPrompt);
    if (diameter.isEmpty()) return;
    if (!topKindChosen_) chooseTopKind(1);
    fill(ui().SphereDiameter, diameter);
}

void TuningWindow::prefillPrimary() {
    Form8* solenoid = LoadedWindow<Form8>();
    Form9* spiral = LoadedWindow<Form9>();
    Form7::Choice choice =
        Forms::exists<Form7>() ? Forms::get<Form7>().lastChoice() : Form7::Choice::None;
    if (choice == Form7::Choice::None) {
        if (solenoid && !spiral) choice = Form7::Choice::Solenoid;
        if (spiral && !solenoid) choice = Form7::Choice::FlatSpiral;
    }
    auto& u = ui();
    if (choice == Form7::Choice::Solenoid && solenoid) {
        if (!primaryKindChosen_) choosePrimaryKind(0);
        const auto& f = solenoid->ui();
        fill(u.SolDiameter, NumberOf(f.DD->text()));
        fill(u.SolTurns, NumberOf(f.NN->text()));
        fill(u.SolPitch, NumberOf(f.WW->text()));
    } else if (choice == Form7::Choice::FlatSpiral && spiral) {
        if (!primaryKindChosen_) choosePrimaryKind(1);
        const auto& f = spiral->ui();
        fill(u.SpiTurns, NumberOf(f.Text1->text()));
        fill(u.SpiGap, NumberOf(f.Text2->text()));
        fill(u.SpiWire, NumberOf(f.Text3->text()));
        fill(u.SpiInner, NumberOf(f.Text4->text()));
    }
}

}  // namespace vantrelo
