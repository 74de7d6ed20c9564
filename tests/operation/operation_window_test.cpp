#include "operation/operation_window.h"

#include <QLineSeries>
#include <QStackedWidget>
#include <QTabWidget>
#include <QValueAxis>

#include "capbank/bank_choice_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "forms/gauge_list.h"
#include "numeric/number_text.h"
#include "operation/operation_chart.h"
#include "operation_window_fixture.h"
#include "tuning/tuning_check.h"

namespace vantrelo::testing {
namespace {

using F = OperationFigure;
using In = OperationInput;

TEST_F(OperationWindowTest, MenuOpensTheWindowWithItsShortcut) {
    QAction* action =
        Forms::get<Form4>().window()->findChild<QAction*>(QStringLiteral("mnuOperation"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), "运行估算…(&R)");
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    OpenFromMenu();
    EXPECT_EQ(Operation().window()->windowTitle(), "运行估算");
    EXPECT_TRUE(recorder.faults.empty());
    // The defaults are in their boxes; the primary's resistance is worked
    // out while its box is empty. Every box answers to its input.
    EXPECT_EQ(O().SupplyQ->text(), "10");
    EXPECT_EQ(O().GapCount->text(), "1");
    EXPECT_EQ(O().SecondaryQ->text(), "100");
    EXPECT_EQ(O().PrimaryOhms->text(), "");
    EXPECT_FALSE(O().PrimaryOhms->placeholderText().isEmpty());
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        const auto input = static_cast<In>(i);
        ASSERT_TRUE(Operation().box(input)) << i;
        EXPECT_EQ(Operation().box(input)->objectName(),
                  QString::fromLatin1(OperationInputControl(input)));
    }
    // What the charging and the bang still wait for, box by box.
    EXPECT_EQ(O().Notes->text(),
              QStringLiteral(
                  "还要填：电源电压、电源电流、电容组、初级电感、次级电感、次级等效电容、耦合系数。"
                  "填好了这里就给出一次放电的模拟。"));
}

// Every length box takes its number in the unit in use, its caption naming
// it; a gauge list beside a diameter box types the size chosen into it.
TEST_F(OperationWindowTest, LengthBoxesAndGaugeLists) {
    OpenFromMenu();
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        const auto input = static_cast<In>(i);
        EXPECT_EQ(Operation().box(input)->lengthPower(), IsLengthInput(input) ? 1 : 0)
            << OperationInputControl(input);
    }
    ASSERT_EQ(O().lengthUnits.size(), 8u);
    for (const QLabel* unit : O().lengthUnits) EXPECT_EQ(unit->text(), "cm");
    // AWG 24 into the secondary's wire; a 1/4 in copper tube into the primary's.
    Front(O().SecondaryGauge);
    const int awg24 = O().SecondaryGauge->findText(QStringLiteral("  AWG 24"), Qt::MatchStartsWith);
    ASSERT_GT(awg24, 0);
    O().SecondaryGauge->activated(awg24);
    EXPECT_EQ(O().SecondaryWire->text(), "0.05106");
    EXPECT_EQ(Operation().inputs()[In::SecondaryWireCm], 0.05106);
    EXPECT_GT(O().ConductorGauge->count(), O().SecondaryGauge->count());  // the tubes too
}

// T1-T4, the bank designer and the sizing window come in; the tuning
// window's secondary in place, k, Lp, the conductor's length and the
// secondary's turns and diameter come before them.
TEST_F(OperationWindowTest, PrefillsFromTheWindowsInUse) {
    Retype(Main().T1, QStringLiteral("24000"));
    Retype(Main().T2, QStringLiteral("17"));
    Retype(Main().T3, QStringLiteral("44.4"));
    Retype(Main().T4, QStringLiteral("28571"));
    Forms::get<Form3>().show();
    auto& sizing = Forms::get<Form3>().ui();
    Retype(sizing.Text4, QStringLiteral("9000"));
    Retype(sizing.Text3, QStringLiteral("60"));
    OpenFromMenu();
    const std::pair<In, QString> expected[] = {
        {In::SecondaryUh, "24000"}, {In::SecondaryPf, "17"},     {In::PrimaryUh, "44.4"},
        {In::BankPf, "28571"},      {In::SupplyVolts, "9000"},   {In::SupplyMilliamps, "60"},
        {In::Coupling, ""},         {In::ConductorLengthCm, ""}, {In::LeadLengthCm, ""},
        {In::SecondaryTurns, ""},
    };
    for (const auto& [input, text] : expected)
        EXPECT_EQ(Operation().box(input)->text(), text) << OperationInputControl(input);

    Operation().hide();
    Forms::get<TuningWindow>().open();
    auto& t = Forms::get<TuningWindow>().ui();
    Retype(t.SecDiameter, QStringLiteral("10"));
    Retype(t.SecHeight, QStringLiteral("36.2"));
    Retype(t.SecTurns, QStringLiteral("1000"));
    Click(t.TopKind.button(1));
    Retype(t.SphereDiameter, QStringLiteral("20"));
    Retype(t.SolDiameter, QStringLiteral("20"));
    Retype(t.SolTurns, QStringLiteral("10"));
    Retype(t.SolPitch, QStringLiteral("1"));
    const TuningResults& tr = Forms::get<TuningWindow>().results();
    ASSERT_TRUE(tr.field && tr.coupling && tr.lsCurrentSheetUh);
    OpenFromMenu();
    // The tuning window's figures as it shows them, not their full expansions.
    auto& u = O();
    EXPECT_EQ(u.SecondaryUh->text(), t.ResLsSheet->text());
    EXPECT_EQ(u.SecondaryPf->text(), t.ResEquivalent->text());
    EXPECT_EQ(u.Coupling->text(), t.ResCoupling->text());
    EXPECT_EQ(u.BreakoutKV->text(), t.ResBreakout->text());
    EXPECT_EQ(u.PrimaryUh->text(), t.ResLp->text());
    // Ten turns of 20 cm with a 1 cm pitch: 628.4 cm of conductor.
    EXPECT_EQ(u.ConductorLength->text(),
              QString::fromStdString(TuningFigureDigits(tr, TuningFigure::ConductorCm)));
    EXPECT_EQ(u.ConductorLength->text(), "628.4");
    EXPECT_EQ(u.SecondaryTurns->text(), "1000");
    EXPECT_EQ(u.SecondaryDiameter->text(), "10");
    // The tuning window has no lead boxes of its own yet: nothing comes.
    EXPECT_EQ(u.LeadLength->text(), "");
    EXPECT_EQ(Operation().carriedFrom(In::ConductorLengthCm), "TuningWindow");
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(OperationWindowTest, TypedBoxesAreLeftAlone) {
    Retype(Main().T4, QStringLiteral("28571"));
    Retype(Main().T3, QStringLiteral("44.4"));
    OpenFromMenu();
    Retype(O().BankPf, QStringLiteral("20000"));
    Retype(O().PrimaryOhms, QStringLiteral("2"));
    Operation().hide();
    Retype(Main().T4, QStringLiteral("30000"));
    Retype(Main().T3, QStringLiteral("50"));
    OpenFromMenu();
    EXPECT_EQ(O().BankPf->text(), "20000");
    EXPECT_EQ(O().PrimaryOhms->text(), "2");
    EXPECT_EQ(O().PrimaryUh->text(), "50");  // not typed here: it follows T3
}

// Each keystroke works the bang out again and the chart follows it.
TEST_F(OperationWindowTest, EveryKeystrokeWorksItOutAgainAndTheChartFollows) {
    OpenFromMenu();
    EXPECT_EQ(O().Chart->bankSeries()->count(), 0);
    TypeLtr();
    const OperationResults& r = Operation().results();
    ASSERT_TRUE(r.bang);
    const BangChart* chart = O().Chart;
    EXPECT_EQ(chart->bankSeries()->count(), static_cast<int>(r.bang->trace.us.size()));
    EXPECT_EQ(chart->topSeries()->at(7).y(), r.bang->trace.secondaryKV[7]);
    ASSERT_EQ(chart->notchSeries()->count(), 2);
    EXPECT_EQ(chart->notchSeries()->at(0).x(), r.bang->firstNotchUs);
    EXPECT_EQ(Shown(F::Notch), QString::fromStdString(FormatFigure(r.bang->firstNotchUs, 4)));
    const QString peak = Shown(F::PeakKV), firing = Shown(F::Firing);
    const double lastTime = chart->timeAxis()->max();

    Retype(In::Coupling, "0.2");
    ASSERT_TRUE(Operation().results().bang);
    EXPECT_NE(Shown(F::PeakKV), peak);
    EXPECT_LT(chart->timeAxis()->max(), lastTime);  // faster beats, shorter trace
    // The static gap fires where it is set, whatever the bank left.
    EXPECT_EQ(Shown(F::Firing), firing);
    // An asynchronous rotary fires at its rate once it has one.
    Choose(O().Gap, 1);
    EXPECT_EQ(O().GapPages->currentIndex(), 1);
    EXPECT_TRUE(Shown(F::Firing).isEmpty());
    EXPECT_EQ(chart->bankSeries()->count(), 0);
    Retype(In::BreaksPerSecond, "300");
    EXPECT_EQ(Shown(F::Breaks), "300");
    EXPECT_FALSE(Shown(F::Firing).isEmpty());
    EXPECT_GT(chart->bankSeries()->count(), 0);
    ExpectShowsTheEstimate("asynchronous at 300");
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(OperationWindowTest, FaultsShowInPlaceAndGoWhenMended) {
    OpenFromMenu();
    TypeLtr();
    struct Case {
        In input;
        const char* text;
        F figure;  // a figure that goes while the box is wrong
    };
    const Case cases[] = {
        {In::BankPf, "-20000", F::Energy},
        {In::SeriesCount, "2.5", F::UnitVolts},
        {In::Coupling, "1.2", F::PeakKV},
        {In::PrimaryOhms, "80", F::PeakKV},
        {In::SecondaryQ, "0.3", F::Notch},
        {In::SupplyVolts, "12 kV", F::Resonant},
        {In::SupplyQ, "0", F::Firing},
        {In::FiringVolts, "-5", F::Firing},
        {In::LeadDiameterCm, "20", F::PrimaryKHz},
    };
    for (const Case& c : cases) {
        TextBox* box = Operation().box(c.input);
        const QString good = box->text();
        if (c.input == In::LeadDiameterCm) Retype(In::LeadLengthCm, "76.2");
        Retype(box, QString::fromUtf8(c.text));
        EXPECT_FALSE(box->fault().isEmpty()) << c.text;
        EXPECT_TRUE(Shown(c.figure).isEmpty()) << c.text;
        // The notes name the box and why, first.
        EXPECT_EQ(box->fault(), WrapForTip(O().Notes->text().section(u'\n', 0, 0))) << c.text;
        Retype(box, good);
        EXPECT_TRUE(box->fault().isEmpty()) << c.text;
        EXPECT_FALSE(Shown(c.figure).isEmpty()) << c.text;
    }
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(OperationWindowTest, WarningsAndVerdicts) {
    OpenFromMenu();
    TypeLtr();
    EXPECT_FALSE(Notes("谐振升压会让"));
    EXPECT_EQ(Operation().verdict(F::UnitVolts)->text(), "偏低");  // 10 kV on 5.04 kV
    EXPECT_EQ(Operation().verdict(F::UnitPeak)->text(), "未填额定");
    EXPECT_EQ(Operation().verdict(F::SafetyMargin)->text(), "运行中不放电");
    // The LTR bank fires some 80 times a second, not 120.
    EXPECT_TRUE(Notes("电源跟不上")) << O().Notes->text().toStdString();
    // A bank within 15 % of the 10.61 nF that resonates with the supply.
    Retype(In::BankPf, "11500");
    EXPECT_TRUE(Notes("谐振升压会让"));
    EXPECT_TRUE(Notes("不符"));
    Retype(In::BankPf, "16977");
    // A gap set past what the bank reaches.
    Retype(In::FiringVolts, "60000");
    EXPECT_TRUE(Notes("达不到火花隙的 60 kV"));
    EXPECT_TRUE(Shown(F::Firing).isEmpty());
    EXPECT_FALSE(Shown(F::ResonantRise).isEmpty());
    Retype(In::FiringVolts, "20150");
    // Ratings the bang goes past.
    Retype(In::UnitRatingVolts, "4000");
    EXPECT_EQ(Operation().verdict(F::UnitVolts)->text(), "会击穿");
    Retype(In::UnitPeakAmps, "10");
    EXPECT_EQ(Operation().verdict(F::UnitPeak)->text(), "超出额定");
    EXPECT_TRUE(Notes("超出了额定值"));
    Retype(In::BreakoutKV, "5000");
    EXPECT_EQ(Operation().verdict(F::Breakout)->text(), "不放电");
    EXPECT_TRUE(recorder.faults.empty());
}

// Every figure says how it is worked out, where that comes from and its
// unit, and where it holds when that matters.
TEST_F(OperationWindowTest, EveryFigureHasItsTooltip) {
    OpenFromMenu();
    int figures = 0;
    for (const QLineEdit* field : Operation().window()->findChildren<QLineEdit*>()) {
        if (!field->isReadOnly()) continue;
        ++figures;
        const QString tip = field->toolTip();
        EXPECT_TRUE(tip.contains(QStringLiteral("来源：")) &&
                    tip.contains(QStringLiteral("单位：")))
            << field->objectName().toStdString();
        EXPECT_EQ(tip.count(u'\n'), tip.contains(QStringLiteral("适用：")) ? 3 : 2)
            << field->objectName().toStdString();
    }
    EXPECT_EQ(figures, static_cast<int>(std::size(kOperationFigures)));
    for (F figure :
         {F::GapVolts, F::LeadUh, F::Spark, F::StrikeBreakdown, F::FieldAlong, F::QuenchShare}) {
        EXPECT_TRUE(Figure(figure)->toolTip().contains(QStringLiteral("适用：")))
            << static_cast<int>(figure);
    }
}

// The Tab key goes from box to box of the tab in front, each option group
// one stop, its arrow keys moving the choice.
TEST_F(OperationWindowTest, KeyboardTabsThroughTheInputsOneStopAGroup) {
    OpenFromMenu();
    auto& u = O();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Operation().window()));
    EXPECT_EQ(QApplication::focusWidget(), u.SupplyVolts);
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tab(), u.SupplyMilliamps);
    EXPECT_EQ(tab(), u.Mains.button(0));
    QTest::keyClick(u.Mains.button(0), Qt::Key_Right);
    EXPECT_EQ(u.Mains.selected(), 1);
    for (QWidget* next :
         std::initializer_list<QWidget*>{u.SupplyQ, u.BankPf, u.SeriesCount, u.ParallelCount,
                                         u.UnitPf, u.UnitRating, u.UnitPeakAmps, u.UnitDvDt}) {
        EXPECT_EQ(tab(), next) << next->objectName().toStdString();
    }
    // The gap's tab: a synchronous rotary's phase comes after the count.
    u.InputTabs->setCurrentIndex(1);
    u.Gap.button(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(u.Gap.button(0), Qt::Key_Down);
    QTest::keyClick(u.Gap.button(1), Qt::Key_Down);
    EXPECT_EQ(u.GapPages->currentIndex(), 2);
    EXPECT_EQ(tab(), u.GapCount);
    EXPECT_EQ(tab(), u.FiringPhase);
    EXPECT_EQ(tab(), u.Quench.button(0));
    EXPECT_EQ(Forms::get<Form4>().ui().T1->text(), "");  // no stray keys elsewhere
}

// A bang of nanoseconds, then a box emptied: the empty chart takes its own
// scale with its own steps at once, never a hundred microseconds in steps
// of nanoseconds (which stalled the window).
TEST_F(OperationWindowTest, AnEmptiedChartNeverKeepsTheStepsOfATinyBang) {
    OpenFromMenu();
    TypeLtr();
    Retype(In::PrimaryOhms, "0.001");
    Retype(In::PrimaryUh, "0.0001");
    Retype(In::SecondaryUh, "0.1");
    Retype(In::SecondaryPf, "20");
    ASSERT_TRUE(Operation().results().bang) << O().Notes->text().toStdString();
    const QValueAxis* time = O().Chart->timeAxis();
    ASSERT_LT(time->max(), 5.0);
    EXPECT_LE(time->max() / time->tickInterval(), 12.0);
    Retype(In::Coupling, "");
    ASSERT_FALSE(Operation().results().bang);
    EXPECT_LE(time->max() / time->tickInterval(), 12.0);
    EXPECT_GT(time->max(), 1.0);
}

}  // namespace
}  // namespace vantrelo::testing
