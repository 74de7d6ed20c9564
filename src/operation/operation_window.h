#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/forms.h"
#include "operation/operation_estimate.h"
#include "operation/operation_window_tips.h"

class QLabel;
class QLineEdit;
class QStackedWidget;

namespace vantrelo {

class BangChart;
struct TuningResults;

// A label or a figure's box that shows one of a figure's texts.
struct FigureLabel {
    enum class Part { Caption, Unit, Tip };  // every part carries the figure's tooltip
    QWidget* widget;
    FigureTip tip;
    Part part;
};

struct OperationControls {
    // 电源
    TextBox* SupplyVolts = nullptr;      // V
    TextBox* SupplyMilliamps = nullptr;  // mA
    OptionGroup Mains;                   // 0: 50 Hz, 1: 60 Hz
    // 电容组
    TextBox* BankPf = nullptr;
    TextBox* SeriesCount = nullptr;
    TextBox* ParallelCount = nullptr;
    TextBox* UnitPf = nullptr;
    TextBox* UnitRating = nullptr;    // V
    TextBox* UnitPeakAmps = nullptr;  // A, optional
    TextBox* UnitDvDt = nullptr;      // V/us, optional
    // 火花隙
    OptionGroup Gap;  // 0: static, 1: rotary
    QStackedWidget* GapPages = nullptr;
    TextBox* BreaksPerSecond = nullptr;
    TextBox* FiringVolts = nullptr;  // V
    // 线圈
    TextBox* PrimaryUh = nullptr;
    TextBox* SecondaryUh = nullptr;
    TextBox* SecondaryPf = nullptr;  // in place
    TextBox* Coupling = nullptr;
    TextBox* PrimaryOhms = nullptr;  // default 1
    TextBox* SecondaryQ = nullptr;   // default 100
    TextBox* BreakoutKV = nullptr;   // optional
    // The figures, read-only.
    QLineEdit* ResResonant = nullptr;
    QLineEdit* ResRatio = nullptr;
    QLineEdit* ResLarger = nullptr;
    QLineEdit* ResFiring = nullptr;
    QLineEdit* ResBps = nullptr;
    QLineEdit* ResEnergy = nullptr;
    QLineEdit* ResPower = nullptr;
    QLineEdit* ResSupplyVA = nullptr;
    QLineEdit* ResSurge = nullptr;
    QLineEdit* ResPeakAmps = nullptr;
    QLineEdit* ResPrimaryKHz = nullptr;
    QLineEdit* ResNotch = nullptr;
    QLineEdit* ResPeakKV = nullptr;
    QLineEdit* ResBound = nullptr;
    QLineEdit* ResIdeal = nullptr;
    QLineEdit* ResUnitVolts = nullptr;
    QLineEdit* ResUnitPeak = nullptr;
    QLineEdit* ResUnitDvDt = nullptr;
    QLineEdit* ResUnitRms = nullptr;
    QLineEdit* ResSpark = nullptr;
    QLineEdit* ResStreamer = nullptr;
    QLineEdit* ResSecondaryKHz = nullptr;
    QLineEdit* ResRunningKHz = nullptr;
    QLineEdit* ResBreakout = nullptr;
    // Plain verdicts beside the stresses.
    QLabel* VerdictVolts = nullptr;
    QLabel* VerdictPeak = nullptr;
    QLabel* VerdictDvDt = nullptr;
    QLabel* VerdictBreakout = nullptr;
    QLabel* Notes = nullptr;
    BangChart* Chart = nullptr;
    // What shows the figures' texts and the inputs' tips, set in the
    // language in use.
    std::vector<FigureLabel> figureLabels;
    std::vector<std::pair<QWidget*, OperationInput>> inputTips;
};

// The secondary as the tuning window sees it: Ls, its capacitance in place
// and k, each where the tuning window has it.
struct SecondaryInPlace {
    std::optional<double> inductanceUh;
    std::optional<double> capacitancePf;
    std::optional<double> coupling;
    std::optional<double> breakoutKV;
};
SecondaryInPlace SecondaryFromTuning(const TuningResults& tuning);

// The operation window: what one bang does to the supply, the bank and each
// capacitor, how high the top goes and how long the sparks grow. Everything
// is worked out again on every change of an input; a box it cannot use is
// marked in place.
class OperationWindow : public FormOf<OperationControls> {
    Q_DECLARE_TR_FUNCTIONS(OperationWindow)

public:
    OperationWindow();

    // Ctrl+R: fills every input the user has not typed into from the other
    // windows, works the figures out and shows the window.
    void open();
    // The title-bar close only hides the window: what was typed here stays
    // with the design until a new one is started or another opened.
    void closeByTitleBar() override;

    void onInputChange(TextBox* box);
    void onMainsClick(int index);
    void onGapClick(int index);

    const OperationResults& results() const { return results_; }
    // The box that shows a figure, and the verdict beside it if it has one.
    const QLineEdit* figure(FigureTip tip);
    const QLabel* verdict(FigureTip tip);
    TextBox* box(OperationInput input);

protected:
    void buildControls(OperationControls& ui, QWidget* window) override;
    // Captions and tooltips, and on a change of language the results again:
    // notes, verdicts and faults in the new language, the figures as they were.
    void translateControls(OperationControls& ui) override;
    void onLoad() override;

private:
    void buildInputs(OperationControls& ui, QWidget* window, class QVBoxLayout* column);
    QWidget* buildFigures(OperationControls& ui, QWidget* window);
    void prefill();
    void prefillFromMain();
    void prefillFromTuning();
    void prefillFromBanks();
    // Puts a number another window holds into a box the user has not typed
    // into; the first window that has one wins.
    void fill(TextBox* box, const QString& text);
    void chooseGap(int index);
    void recompute();
    void showResults();
    void showVerdict(QLabel* label, const std::optional<Checked>& checked);

    OperationResults results_;
    // The inputs the results were worked out from: which boxes are empty.
    OperationInputs inputs_;
    // When the user last changed each box (OperationInputs::changed),
    // counted since the window was loaded.
    std::array<unsigned, kOperationInputCount> changed_{};
    unsigned changes_ = 0;
    bool prefilling_ = false;
    std::set<const TextBox*> typed_;
    // The boxes this prefill has filled, so that a later source leaves them.
    std::set<const TextBox*> filled_;
};

}  // namespace vantrelo
