// Where the operation window's inputs come from when it opens: the
// secondary's inductance, its capacitance in place and k from the tuning
// window; Ls, Cs, Lp and the bank from the main window's T1-T4; the
// supply, the bank's counts and one capacitor from the bank windows. The
// first window that has a number fills the box; only windows that are
// loaded are read (reading one never loads it), and only boxes the user has
// not typed into are filled.
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "forms/hand_off.h"
#include "numeric/number_text.h"
#include "operation/operation_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

template <class F>
F* LoadedWindow() {
    if (!Forms::exists<F>()) return nullptr;
    F& form = Forms::get<F>();
    return form.isLoaded() ? &form : nullptr;
}

// The number another window's box holds, as a box here gets it; empty for
// an empty box or one that holds no number.
QString NumberOf(const QString& text) {
    if (text.isEmpty()) return QString();
    try {
        return QString::fromStdString(FormatDouble(ReadNumber(text.toStdString())));
    } catch (const CalcFault&) {
        return QString();
    }
}

QString NumberOf(const std::optional<double>& value) {
    return value ? QString::fromStdString(FormatDouble(*value)) : QString();
}

}  // namespace

// The one place the tuning window's figures are read. Cs is, for now, the
// self-capacitance plus the top load's isolated capacitance.
SecondaryInPlace SecondaryFromTuning(const TuningResults& tuning) {
    SecondaryInPlace s;
    s.inductanceUh = tuning.lsCurrentSheetUh;
    // The loaded secondary's capacitance in place, from the field solve.
    if (tuning.loadedKHz && tuning.field) s.capacitancePf = tuning.field->equivalentPf;
    s.coupling = tuning.coupling;
    if (tuning.loadedKHz && tuning.field && tuning.field->breakoutKV > 0.0) s.breakoutKV = tuning.field->breakoutKV;
    return s;
}

void OperationWindow::open() {
    load();
    prefill();
    show();
    ui().SupplyVolts->setFocus(Qt::OtherFocusReason);
}

void OperationWindow::prefill() {
    prefilling_ = true;
    filled_.clear();
    prefillFromTuning();
    prefillFromMain();
    prefillFromBanks();
    prefilling_ = false;
    recompute();
}

void OperationWindow::fill(TextBox* box, const QString& text) {
    if (text.isEmpty() || typed_.count(box) || filled_.count(box)) return;
    box->setText(text);
    filled_.insert(box);
}

void OperationWindow::prefillFromTuning() {
    TuningWindow* tuning = LoadedWindow<TuningWindow>();
    if (!tuning) return;
    const SecondaryInPlace s = SecondaryFromTuning(tuning->results());
    auto& u = ui();
    fill(u.SecondaryUh, NumberOf(s.inductanceUh));
    fill(u.SecondaryPf, NumberOf(s.capacitancePf));
    fill(u.Coupling, NumberOf(s.coupling));
    fill(u.BreakoutKV, NumberOf(s.breakoutKV));
}

void OperationWindow::prefillFromMain() {
    auto& u = ui();
    fill(u.SecondaryUh, NumberOf(HandOff().read(MainField::T1)));
    fill(u.SecondaryPf, NumberOf(HandOff().read(MainField::T2)));
    fill(u.PrimaryUh, NumberOf(HandOff().read(MainField::T3)));
    fill(u.BankPf, NumberOf(HandOff().read(MainField::T4)));
}

// The bank designer first, then the sizing window, which also knows the
// supply.
void OperationWindow::prefillFromBanks() {
    auto& u = ui();
    if (Form11* designer = LoadedWindow<Form11>()) {
        const auto& f = designer->ui();
        fill(u.UnitPf, NumberOf(f.Text1->text()));
        fill(u.UnitRating, NumberOf(f.Text2->text()));
        fill(u.SeriesCount, NumberOf(f.Text3->text()));
        fill(u.ParallelCount, NumberOf(f.Text4->text()));
        fill(u.BankPf, NumberOf(f.Text5->text()));
    }
    if (Form3* sizing = LoadedWindow<Form3>()) {
        const auto& f = sizing->ui();
        fill(u.SupplyVolts, NumberOf(f.Text4->text()));
        fill(u.SupplyMilliamps, NumberOf(f.Text3->text()));
        fill(u.UnitRating, NumberOf(f.Text1->text()));
        fill(u.UnitPf, NumberOf(f.Text2->text()));
        fill(u.SeriesCount, NumberOf(f.drzcgs->text()));
        fill(u.ParallelCount, NumberOf(f.drzbgs->text()));
        fill(u.BankPf, NumberOf(f.drzrl->text()));
    }
}

}  // namespace vantrelo
