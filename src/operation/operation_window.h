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
#include "forms/translated.h"
#include "operation/operation_estimate.h"
#include "operation/operation_window_tips.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;

namespace vantrelo {

class BangChart;
class GaugeList;

// A label or a figure's box that shows one of a figure's texts.
struct FigureLabel {
    enum class Part { Caption, Unit, Tip };  // every part carries the figure's tooltip
    QWidget* widget;
    FigureTip tip;
    Part part;
};

struct OperationControls {
    // 电源与电容组
    TextBox* SupplyVolts = nullptr;      // V
    TextBox* SupplyMilliamps = nullptr;  // mA
    OptionGroup Mains;                   // 0: 50 Hz, 1: 60 Hz
    TextBox* SupplyQ = nullptr;          // default 10
    TextBox* BankPf = nullptr;
    TextBox* SeriesCount = nullptr;
    TextBox* ParallelCount = nullptr;
    TextBox* UnitPf = nullptr;
    TextBox* UnitRating = nullptr;    // V
    TextBox* UnitPeakAmps = nullptr;  // A, optional
    TextBox* UnitDvDt = nullptr;      // V/us, optional
    // 火花隙
    OptionGroup Gap;  // 0: static, 1: asynchronous rotary, 2: synchronous rotary
    QStackedWidget* GapPages = nullptr;
    TextBox* GapCount = nullptr;         // default 1
    TextBox* GapSpacing = nullptr;       // cm, static
    TextBox* FiringVolts = nullptr;      // V, static: typed over the spacing
    TextBox* BreaksPerSecond = nullptr;  // asynchronous
    TextBox* FiringPhase = nullptr;      // degrees, synchronous
    OptionGroup Quench;                  // 0-2: the first to the third notch, 3: no quench
    // 线圈
    TextBox* PrimaryUh = nullptr;
    TextBox* LeadLength = nullptr;    // cm
    TextBox* LeadDiameter = nullptr;  // cm
    TextBox* SecondaryUh = nullptr;
    TextBox* SecondaryPf = nullptr;  // in place
    TextBox* Coupling = nullptr;
    TextBox* SecondaryQ = nullptr;  // default 100
    TextBox* BreakoutKV = nullptr;  // optional
    // 导体
    OptionGroup Conductor;                 // 0: copper tube, 1: wire
    TextBox* ConductorDiameter = nullptr;  // cm
    TextBox* ConductorWall = nullptr;      // cm, a tube's
    TextBox* ConductorLength = nullptr;    // cm, up to the tap
    TextBox* PrimaryOhms = nullptr;        // empty: worked out
    TextBox* SecondaryWire = nullptr;      // cm
    TextBox* SecondaryTurns = nullptr;
    TextBox* SecondaryDiameter = nullptr;  // cm
    GaugeList* ConductorGauge = nullptr;
    GaugeList* SecondaryGauge = nullptr;
    QTabWidget* InputTabs = nullptr;
    QTabWidget* FigureTabs = nullptr;
    // The figures, read-only, and the verdicts beside some of them.
    std::map<OperationFigure, QLineEdit*> Figures;
    std::map<OperationFigure, QLabel*> Verdicts;
    QLabel* Notes = nullptr;
    BangChart* Chart = nullptr;
    // What shows the figures' texts and the inputs' tips, set in the
    // language in use.
    std::vector<FigureLabel> figureLabels;
    std::vector<std::pair<QWidget*, OperationInput>> inputTips;
    // The unit captions of the length boxes, written with the length unit in use.
    std::vector<QLabel*> lengthUnits;
    // The tabs' titles, by tab widget.
    std::vector<std::pair<QTabWidget*, std::vector<TrText>>> tabTitles;
    // Grids one above another that read as one table (the gap's rows and
    // the page of its kind): their captions take one width.
    std::vector<QGridLayout*> alignedGrids;
};

// The operation window: how the supply charges the bank and when the gap
// fires, what one bang does to the bank and each capacitor, where the gap
// quenches, what the conductors lose, how high the top goes, how long the
// sparks grow and what they would strike. Everything is worked out again
// on every change of an input; a box it cannot use is marked in place.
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
    void onQuenchClick(int index);
    void onConductorClick(int index);

    const OperationResults& results() const { return results_; }
    // The inputs the results were worked out from, the tuning window's
    // context with them.
    const OperationInputs& inputs() const { return inputs_; }
    // The choices of the option groups as they stand.
    OperationChoices choices();
    // The notes as the window shows them (on screen) or as print has them,
    // a line each, in the language in use: each refused box and why, the
    // notes, what the bang still waits for.
    static QStringList NoteLines(const OperationResults& results, const OperationInputs& inputs,
                                 bool onScreen);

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
    QWidget* buildInputs(OperationControls& ui, QWidget* window);
    QWidget* buildFigures(OperationControls& ui, QWidget* window);
    void attachCarried();
    void choose(OptionGroup& group, int index);
    void recompute();
    // What the tuning window's results tell the estimate now (nothing while
    // it is not loaded); the figures follow a change of it.
    OperationContext tuningContext() const;
    void followTuningContext();
    void showResults();
    void showVerdict(QLabel* label, const std::optional<Checked>& checked);

    OperationResults results_;
    CarriedBoxes carried_{QStringLiteral("OperationWindow")};
    // The inputs the results were worked out from: which boxes are empty.
    OperationInputs inputs_;
    ChargingRuns runs_;
    // When the user last changed each box (OperationInputs::changed),
    // counted since the window was loaded.
    std::array<unsigned, kOperationInputCount> changed_{};
    unsigned changes_ = 0;
};

}  // namespace vantrelo
