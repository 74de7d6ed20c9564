#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <map>
#include <array>
#include <vector>

#include "forms/carried_values.h"
#include "forms/controls.h"
#include "forms/forms.h"
#include "tuning/tuning_check.h"
#include "tuning/tuning_figures.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;

namespace vantrelo {

class FieldChart;
class GaugeList;
class TuningChart;

struct TuningControls {
    // 次级
    TextBox* SecDiameter = nullptr;  // cm
    TextBox* SecHeight = nullptr;    // winding height, cm
    TextBox* SecTurns = nullptr;
    TextBox* SecBase = nullptr;  // the winding's bottom above the primary, cm
    TextBox* FloorHeight = nullptr;  // the winding's bottom above the floor, cm
    // 顶端电极
    OptionGroup TopKind;  // 0 none, 1 sphere, 2 toroid
    QStackedWidget* TopPages = nullptr;
    TextBox* SphereDiameter = nullptr;   // cm
    TextBox* ToroidOuter = nullptr;      // cm
    TextBox* ToroidTube = nullptr;       // cm
    TextBox* ToroidWanted = nullptr;     // the capacitance "求外径" aims at, pF
    CommandButton* FindOuter = nullptr;  // 求外径
    TextBox* TopCentre = nullptr;        // the top load's centre above the winding's top, cm; empty: resting on it
    // 初级
    OptionGroup PrimaryKind;  // 0 solenoid, 1 flat spiral, 2 cone
    QStackedWidget* PrimaryPages = nullptr;
    TextBox* SolDiameter = nullptr;  // cm
    TextBox* SolTurns = nullptr;
    TextBox* SolPitch = nullptr;  // wire plus gap, cm
    TextBox* SpiInner = nullptr;  // inner diameter, cm
    TextBox* SpiTurns = nullptr;
    TextBox* SpiWire = nullptr;     // cm
    GaugeList* SpiGauge = nullptr;
    TextBox* SpiGap = nullptr;      // cm
    TextBox* ConInner = nullptr;    // the first turn's centre line, cm
    TextBox* ConTurns = nullptr;
    TextBox* ConWire = nullptr;     // cm
    GaugeList* ConGauge = nullptr;
    TextBox* ConGap = nullptr;      // along the slope, cm
    TextBox* ConAngle = nullptr;    // above the horizontal, degrees
    TextBox* PrimaryTap = nullptr;  // the turn the tap is on; empty for the last turn
    TextBox* BankPf = nullptr;      // the bank, pF
    TextBox* SparkLength = nullptr; // the sparks expected while running, cm; empty for no tap band
    // What a coil may have or not, a tab each: 防击环, 引线, 房间, 实测频率.
    QTabWidget* Extras = nullptr;
    // 防击环: a grounded torus around the top; all three empty for none.
    TextBox* StrikeDiameter = nullptr;  // cm
    TextBox* StrikeTube = nullptr;      // cm
    TextBox* StrikeHeight = nullptr;    // its centre plane above the floor, cm
    // 引线: from the bank and the gap to the primary, both empty for none.
    TextBox* LeadLength = nullptr;    // all told, cm
    TextBox* LeadDiameter = nullptr;  // cm
    GaugeList* LeadGauge = nullptr;
    // 房间: all three empty for an open floor.
    TextBox* RoomWidth = nullptr;   // cm
    TextBox* RoomLength = nullptr;  // cm
    TextBox* RoomHeight = nullptr;  // the ceiling above the floor, cm
    QLabel* RoomEffect = nullptr;   // what the room does to fs
    // 实测频率: the secondary's frequency from a signal generator.
    OptionGroup MeasuredKind;  // 0 bare, 1 with the top load
    TextBox* MeasuredKHz = nullptr;
    QLineEdit* ResModelError = nullptr;
    QLineEdit* ResMeasuredLoaded = nullptr;
    // The figures, read-only.
    QLineEdit* ResLsWheeler = nullptr;
    QLineEdit* ResLsSheet = nullptr;
    QLineEdit* ResCself = nullptr;
    QLineEdit* ResCtop = nullptr;
    QLineEdit* ResTopAdds = nullptr;    // what the top load adds in place
    QLineEdit* ResEquivalent = nullptr; // the loaded secondary's equivalent capacitance in place
    QLineEdit* ResBare = nullptr;
    QLineEdit* ResLoaded = nullptr;
    QLineEdit* ResSum = nullptr;        // the loaded frequency from the isolated values added
    QLineEdit* ResBreakout = nullptr;   // the top voltage at which the top load breaks out
    QLineEdit* ResLp = nullptr;
    QLineEdit* ResLead = nullptr;
    QLineEdit* ResPrimary = nullptr;
    QLineEdit* ResDetuning = nullptr;
    QLineEdit* ResCoupling = nullptr;
    QLineEdit* ResTurns = nullptr;
    // The captions that say when a figure is the measured coil's.
    QLabel* CapEquivalent = nullptr;
    QLabel* CapDetuning = nullptr;
    QLabel* CapTurns = nullptr;
    QLabel* Advice = nullptr;
    TuningChart* Chart = nullptr;
    FieldChart* Field = nullptr;
    CommandButton* FillMain = nullptr;  // 填入主界面
};

// The tuning window: whether the secondary, loaded with its top load, rings
// where the primary does, and what to change if not. It works everything
// out again on every change of an input and shows a fault beside the box
// that causes it, never in a message box.
class TuningWindow : public FormOf<TuningControls> {
    Q_DECLARE_TR_FUNCTIONS(TuningWindow)

public:
    TuningWindow();

    // Ctrl+T: shows the window, every box that follows another window's
    // number up to date.
    void open();

    void onInputChange(TextBox* box);
    void onTopKindClick(int index);
    void onPrimaryKindClick(int index);
    void onMeasuredKindClick(int index);
    void onFindOuterClick();
    void onFillMainClick();

    const TuningResults& results() const { return results_; }
    // The advice as the window shows it, a line each, in the language in
    // use: each refused box and why, the advice, what is still empty.
    static QStringList AdviceLines(const TuningResults& results, const TuningInputs& inputs);

    // The boxes that follow another window's number (by name, for a design
    // file), and back, the others that hold a text being the user's (all of
    // them for a file that does not say); then works the figures out again.
    std::map<QString, QString> following() const;
    void restoreInputs(const std::optional<std::map<QString, QString>>& following);
    // The boxes in the order the user last changed them, the earliest first,
    // by control name ("SecTurns StrikeHeight"): a design keeps it, so that
    // a fault two boxes make together is put on the same box when the design
    // is opened again. Restoring it works nothing out.
    QString changeOrder() const;
    void restoreChangeOrder(const QString& order);
    // The window an input's number comes from now; empty for the user's own.
    QString carriedFrom(TuningInput input);

    // The title-bar close only hides the window: what was typed here stays
    // with the design until a new one is started or another opened.
    void closeByTitleBar() override;
    // The box of an input of the check, and of a figure.
    TextBox* box(TuningInput input);
    // The figures the window shows as sentences (what the room does) have
    // none.
    QLineEdit* figure(TuningFigure figure);

protected:
    void buildControls(TuningControls& ui, QWidget* window) override;
    // Captions, tooltips and prompts, and on a change of language the
    // results again: the advice and the faults in the new language, the
    // figures as they were.
    void translateControls(TuningControls& ui) override;
    void onLoad() override;

    void onUnload() override;

private:
    // The window's parts, built in turn, and their tab order and handlers.
    QGroupBox* buildSecondary(TuningControls& ui, QWidget* window);
    QGroupBox* buildTopLoad(TuningControls& ui, QWidget* window);
    QGroupBox* buildPrimary(TuningControls& ui, QWidget* window);
    QGroupBox* buildFigures(TuningControls& ui, QWidget* window);
    // The tabs of what a coil may have or not.
    QWidget* buildExtras(TuningControls& ui, QWidget* window);
    void connectControls(TuningControls& ui);
    // A unit caption of a length box, which translateControls writes in the
    // unit in use.
    QLabel* lengthUnit();
    // The inputs of a tab of Extras.
    static std::vector<TextBox*> ExtrasBoxes(const TuningControls& ui, int tab);
    void showExtras(TuningControls& ui);
    void attachCarried();
    void followKinds();
    void chooseTopKind(int index);
    void choosePrimaryKind(int index);
    void recompute();
    void showResults();

    TuningResults results_;
    CarriedBoxes carried_{QStringLiteral("TuningWindow")};
    // The inputs the results were worked out from: which boxes are empty.
    TuningInputs inputs_;
    // When the user last changed each box (TuningInputs::changed), counted
    // since the window was loaded.
    std::array<unsigned, kTuningInputCount> changed_{};
    unsigned changes_ = 0;
    void noteChange(TuningInput input);
    // Why "求外径" last found no outer diameter, if the mark still shows on
    // the wanted capacitance.
    std::optional<Sentence> findOuterFault_;
    void showFindOuterFault();
    bool topKindChosen_ = false;
    bool primaryKindChosen_ = false;
    std::vector<QLabel*> lengthUnits_;
};

}  // namespace vantrelo
