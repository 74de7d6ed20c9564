#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "forms/carried_values.h"
#include "forms/controls.h"
#include "forms/forms.h"
#include "operation/operation_estimate.h"
#include "operation/operation_window_tips.h"

class QLabel;
class QLineEdit;
class QStackedWidget;

namespace vantrelo {

class BangChart;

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

// The operation window: what one bang does to the supply, the bank and each
// capacitor, how high the top goes and how long the sparks grow. Everything
// is worked out again on every change of an input; a box it cannot use is
// marked in place.
class OperationWindow : public FormOf<OperationControls> {
    Q_DECLARE_TR_FUNCTIONS(OperationWindow)

public:
    OperationWindow();

    // Ctrl+R: shows the window, every box that follows another window's
    // number up to date.
    void open();
    // The title-bar close only hides the window: what was typed here stays
    // with the design until a new one is started or another opened.
    void closeByTitleBar() override;

    void onInputChange(TextBox* box);
    void onMainsClick(int index);
    void onGapClick(int index);

    const OperationResults& results() const { return results_; }
    // The notes as the window shows them (on screen) or as print has them,
    // a line each, in the language in use: each refused box and why, the
    // notes, what the bang still waits for.
    static QStringList NoteLines(const OperationResults& results, const OperationInputs& inputs, bool onScreen);

    // The boxes that follow another window's number (by name, for a design
    // file), and back, the others that hold a text being the user's (all of
    // them for a file that does not say); then works the figures out again.
    std::map<QString, QString> following() const;
    void restoreInputs(const std::optional<std::map<QString, QString>>& following);
    // The window an input's number comes from now; empty for the user's own.
    QString carriedFrom(OperationInput input);
    // The box that shows a figure, and the verdict beside it if it has one.
    QLineEdit* figure(FigureTip tip);
    const QLabel* verdict(FigureTip tip);
    TextBox* box(OperationInput input);

protected:
    void buildControls(OperationControls& ui, QWidget* window) override;
    // Captions and tooltips, and on a change of language the results again:
    // notes, verdicts and faults in the new language, the figures as they were.
    void translateControls(OperationControls& ui) override;
    void onLoad() override;
    void onUnload() override;

private:
    void buildInputs(OperationControls& ui, QWidget* window, class QVBoxLayout* column);
    QWidget* buildFigures(OperationControls& ui, QWidget* window);
    void attachCarried();
    void chooseGap(int index);
    void recompute();
    void showResults();
    void showVerdict(QLabel* label, const std::optional<Checked>& checked);

    OperationResults results_;
    CarriedBoxes carried_{QStringLiteral("OperationWindow")};
    // The inputs the results were worked out from: which boxes are empty.
    OperationInputs inputs_;
    // When the user last changed each box (OperationInputs::changed),
    // counted since the window was loaded.
    std::array<unsigned, kOperationInputCount> changed_{};
    unsigned changes_ = 0;
};

}  // namespace vantrelo
