#include "operation/operation_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QStackedWidget>
#include <QValueAxis>

#include "app/main_window.h"
#include "capbank/bank_choice_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "forms/gui_fixture.h"
#include "numeric/number_text.h"
#include "operation/operation_chart.h"
#include "tuning/tuning_window.h"
#include "tuning/tuning_window_sentence.h"

namespace vantrelo {
namespace {

class OperationWindowTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Forms::get<Form4>().show();
    }
    static Form4Controls& Main() { return Forms::get<Form4>().ui(); }
    static OperationWindow& Operation() { return Forms::get<OperationWindow>(); }
    static OperationControls& O() { return Operation().ui(); }

    // The main window's "工具 → 运行估算…", as Ctrl+R or the menu runs it.
    static void OpenFromMenu() {
        QAction* action =
            Forms::get<Form4>().window()->findChild<QAction*>(QStringLiteral("mnuOperation"));
        ASSERT_TRUE(action);
        action->trigger();
        ASSERT_TRUE(Operation().isVisible());
    }
    static void Retype(QLineEdit* box, const QString& text) {
        if (!box->text().isEmpty()) Erase(box);
        if (!text.isEmpty()) Type(box, text);
    }
    // A 12 kV, 30 mA supply at 50 Hz; a 20 nF bank of 3 x 2 of 30 nF, 10 kV
    // each; 20 uH, 20 mH with 20 pF in place, k 0.105.
    static void TypeSample() {
        auto& u = O();
        Retype(u.SupplyVolts, QStringLiteral("12000"));
        Retype(u.SupplyMilliamps, QStringLiteral("30"));
        Retype(u.BankPf, QStringLiteral("20000"));
        Retype(u.SeriesCount, QStringLiteral("3"));
        Retype(u.ParallelCount, QStringLiteral("2"));
        Retype(u.UnitPf, QStringLiteral("30000"));
        Retype(u.UnitRating, QStringLiteral("10000"));
        Retype(u.PrimaryUh, QStringLiteral("20"));
        Retype(u.SecondaryUh, QStringLiteral("20000"));
        Retype(u.SecondaryPf, QStringLiteral("20"));
        Retype(u.Coupling, QStringLiteral("0.105"));
    }
    static bool Notes(const char* part) { return O().Notes->text().contains(QString::fromUtf8(part)); }
};

TEST_F(OperationWindowTest, MenuOpensTheWindowWithItsShortcut) {
    QAction* action =
        Forms::get<Form4>().window()->findChild<QAction*>(QStringLiteral("mnuOperation"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), "运行估算…(&R)");
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    OpenFromMenu();
    EXPECT_EQ(Operation().window()->windowTitle(), "运行估算");
    EXPECT_TRUE(recorder.faults.empty());
    // The defaults are in their boxes, and every box answers to its input.
    EXPECT_EQ(O().PrimaryOhms->text(), "1");
    EXPECT_EQ(O().SecondaryQ->text(), "100");
    for (std::size_t i = 0; i < kOperationInputCount; ++i)
        EXPECT_TRUE(Operation().box(static_cast<OperationInput>(i))) << i;
    // What the bang still waits for, box by box; the defaults are in.
    EXPECT_EQ(O().Notes->text(), QStringLiteral("还要填：电源电压、电容组、初级电感、次级电感、次级等效电容、耦合系数。"
                                                "填好了这里就给出一次放电的模拟。"));
}

// T1-T4, the bank designer and the sizing window come in; the tuning
// window's secondary in place and k come before T1 and T2.
TEST_F(OperationWindowTest, PrefillsFromTheWindowsInUse) {
    Retype(Main().T1, QStringLiteral("24000"));
    Retype(Main().T2, QStringLiteral("17"));
    Retype(Main().T3, QStringLiteral("44.4"));
    Retype(Main().T4, QStringLiteral("28571"));
    Forms::get<Form11>().show();
    auto& designer = Forms::get<Form11>().ui();
    Retype(designer.Text1, QStringLiteral("100000"));
    Retype(designer.Text2, QStringLiteral("2000"));
    // The counts never go empty: the new count is typed over the old.
    for (auto [box, text] : {std::pair{designer.Text3, "7"}, std::pair{designer.Text4, "2"}}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    Forms::get<Form3>().show();
    auto& sizing = Forms::get<Form3>().ui();
    Retype(sizing.Text4, QStringLiteral("9000"));
    Retype(sizing.Text3, QStringLiteral("60"));
    OpenFromMenu();
    auto& u = O();
    const std::pair<QLineEdit*, QString> expected[] = {
        {u.SecondaryUh, "24000"}, {u.SecondaryPf, "17"},   {u.PrimaryUh, "44.4"},
        {u.BankPf, "28571"},      {u.UnitPf, "100000"},    {u.UnitRating, "2000"},
        {u.SeriesCount, "7"},     {u.ParallelCount, "2"},  {u.SupplyVolts, "9000"},
        {u.SupplyMilliamps, "60"}, {u.Coupling, ""},
    };
    for (const auto& [box, text] : expected)
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();

    // The tuning window's figures: the secondary's equivalent capacitance in
    // place and the breakout voltage come from its field solve.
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
    EXPECT_LT(tr.field->equivalentPf, *tr.selfCapacitancePf + *tr.topCapacitancePf);
    OpenFromMenu();
    // The tuning window's figures as it shows them, not their full expansions.
    EXPECT_EQ(u.SecondaryUh->text(), t.ResLsSheet->text());
    EXPECT_EQ(u.SecondaryPf->text(), t.ResEquivalent->text());
    EXPECT_EQ(u.Coupling->text(), t.ResCoupling->text());
    EXPECT_EQ(u.BreakoutKV->text(), t.ResBreakout->text());
    EXPECT_EQ(u.PrimaryUh->text(), t.ResLp->text());
    EXPECT_TRUE(Operation().results().bang);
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
    TypeSample();
    const OperationResults& r = Operation().results();
    ASSERT_TRUE(r.bang);
    const BangChart* chart = O().Chart;
    EXPECT_EQ(chart->bankSeries()->count(), static_cast<int>(r.bang->trace.us.size()));
    EXPECT_EQ(chart->topSeries()->count(), chart->bankSeries()->count());
    EXPECT_EQ(chart->topSeries()->at(7).y(), r.bang->trace.secondaryKV[7]);
    ASSERT_EQ(chart->notchSeries()->count(), 2);
    EXPECT_EQ(chart->notchSeries()->at(0).x(), r.bang->firstNotchUs);
    EXPECT_TRUE(chart->notchLabel().contains(QStringLiteral("17.7")));
    EXPECT_EQ(O().ResNotch->text(), QString::fromStdString(FormatFigure(r.bang->firstNotchUs, 4)));
    const QString peak = O().ResPeakKV->text();
    const double lastTime = chart->timeAxis()->max();

    Type(O().Coupling, QStringLiteral("5"));  // 0.1055: a little tighter
    Retype(O().Coupling, QStringLiteral("0.2"));
    ASSERT_TRUE(Operation().results().bang);
    EXPECT_NE(O().ResPeakKV->text(), peak);
    EXPECT_LT(chart->timeAxis()->max(), lastTime);  // faster beats, shorter trace
    EXPECT_EQ(chart->notchSeries()->at(0).x(), Operation().results().bang->firstNotchUs);
    // The gap: a rotary one fires where it is told to.
    Click(O().Gap.button(1));
    EXPECT_EQ(O().GapPages->currentIndex(), 1);
    EXPECT_TRUE(O().ResFiring->text().isEmpty());
    EXPECT_EQ(chart->bankSeries()->count(), 0);
    Type(O().BreaksPerSecond, QStringLiteral("300"));
    Type(O().FiringVolts, QStringLiteral("15000"));
    EXPECT_EQ(O().ResFiring->text(), "15");
    EXPECT_EQ(O().ResBps->text(), "300");
    EXPECT_GT(chart->bankSeries()->count(), 0);
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(OperationWindowTest, FaultsShowInPlaceAndGoWhenMended) {
    OpenFromMenu();
    TypeSample();
    struct Case {
        QLineEdit* box;
        const char* text;
        QLineEdit* figure;  // a figure that goes while the box is wrong
    };
    auto& u = O();
    const Case cases[] = {
        {u.BankPf, "-20000", u.ResEnergy},     {u.SeriesCount, "2.5", u.ResUnitVolts},
        {u.Coupling, "1.2", u.ResPeakKV},      {u.PrimaryOhms, "80", u.ResPeakKV},
        {u.SecondaryQ, "0.3", u.ResNotch},     {u.SupplyVolts, "12 kV", u.ResResonant},
    };
    for (const Case& c : cases) {
        auto* box = static_cast<TextBox*>(c.box);
        const QString good = box->text();
        Retype(box, QString::fromUtf8(c.text));
        EXPECT_FALSE(box->fault().isEmpty()) << c.text;
        EXPECT_TRUE(c.figure->text().isEmpty()) << c.text;
        // The notes name the box and why, first.
        EXPECT_EQ(box->fault(), WrapForTip(O().Notes->text().section(u'\n', 0, 0))) << c.text;
        Retype(box, good);
        EXPECT_TRUE(box->fault().isEmpty()) << c.text;
        EXPECT_FALSE(c.figure->text().isEmpty()) << c.text;
    }
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(OperationWindowTest, WarningsAndVerdicts) {
    OpenFromMenu();
    TypeSample();
    auto& u = O();
    EXPECT_FALSE(Notes("谐振升压"));
    EXPECT_EQ(u.VerdictVolts->text(), "偏低");  // 10 kV on 5.66 kV
    EXPECT_EQ(u.VerdictPeak->text(), "未填额定");
    // A bank within 15 % of the 7958 pF that resonates with the supply.
    Retype(u.BankPf, QStringLiteral("8500"));
    EXPECT_TRUE(Notes("谐振升压"));
    EXPECT_TRUE(Notes("不符"));  // 3 x 2 of 30 nF is 20 nF
    Retype(u.BankPf, QStringLiteral("20000"));
    EXPECT_FALSE(Notes("谐振升压"));
    // A rotary gap asking more than the 360 VA supply gives.
    Click(u.Gap.button(1));
    Type(u.BreaksPerSecond, QStringLiteral("400"));
    Type(u.FiringVolts, QStringLiteral("20000"));
    EXPECT_TRUE(Notes("电源只有 360 VA"));
    // Ratings the bang goes past.
    Retype(u.UnitRating, QStringLiteral("6000"));
    EXPECT_EQ(u.VerdictVolts->text(), "会击穿");
    Retype(u.UnitPeakAmps, QStringLiteral("100"));
    EXPECT_EQ(u.VerdictPeak->text(), "超出额定");
    EXPECT_FALSE(u.VerdictPeak->toolTip().isEmpty());
    EXPECT_TRUE(Notes("超出了额定值"));
    Retype(u.UnitDvDt, QStringLiteral("1000000"));
    EXPECT_EQ(u.VerdictDvDt->text(), "在额定之内");
    Retype(u.BreakoutKV, QStringLiteral("1000"));
    EXPECT_EQ(u.VerdictBreakout->text(), "不放电");
    EXPECT_TRUE(recorder.faults.empty());
}

// Every figure says how it is worked out, where that comes from and its unit.
TEST_F(OperationWindowTest, EveryFigureHasItsTooltip) {
    OpenFromMenu();
    const QList<QLineEdit*> fields = Operation().window()->findChildren<QLineEdit*>();
    int figures = 0;
    for (const QLineEdit* field : fields) {
        if (!field->isReadOnly()) continue;
        ++figures;
        const QString tip = field->toolTip();
        EXPECT_TRUE(tip.contains(QStringLiteral("来源：")) && tip.contains(QStringLiteral("单位：")))
            << field->objectName().toStdString();
        EXPECT_EQ(tip.count(u'\n'), 2) << field->objectName().toStdString();
    }
    EXPECT_EQ(figures, 24);
}

// The Tab key goes from box to box, each option group one stop, its arrow
// keys moving the choice; then on to the figures.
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
    EXPECT_EQ(QApplication::focusWidget(), u.Mains.button(1));
    for (QWidget* next : {static_cast<QWidget*>(u.BankPf), static_cast<QWidget*>(u.SeriesCount),
                          static_cast<QWidget*>(u.ParallelCount), static_cast<QWidget*>(u.UnitPf),
                          static_cast<QWidget*>(u.UnitRating), static_cast<QWidget*>(u.UnitPeakAmps),
                          static_cast<QWidget*>(u.UnitDvDt), static_cast<QWidget*>(u.Gap.button(0)),
                          static_cast<QWidget*>(u.PrimaryUh)}) {
        EXPECT_EQ(tab(), next) << next->objectName().toStdString();
    }
    // A rotary gap: its two boxes come after the group.
    u.Gap.button(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(u.Gap.button(0), Qt::Key_Right);
    EXPECT_EQ(u.GapPages->currentIndex(), 1);
    EXPECT_EQ(tab(), u.BreaksPerSecond);
    EXPECT_EQ(tab(), u.FiringVolts);
    EXPECT_EQ(tab(), u.PrimaryUh);
    u.BreakoutKV->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tab(), u.ResResonant);
    EXPECT_EQ(Forms::get<Form4>().ui().T1->text(), "");  // no stray keys elsewhere
}

// A bang of nanoseconds, then a box emptied: the empty chart takes its own
// scale with its own steps at once, never a hundred microseconds in steps
// of nanoseconds (which stalled the window).
TEST_F(OperationWindowTest, AnEmptiedChartNeverKeepsTheStepsOfATinyBang) {
    OpenFromMenu();
    TypeSample();
    Retype(O().PrimaryOhms, QStringLiteral("0.001"));
    Retype(O().PrimaryUh, QStringLiteral("0.0001"));
    Retype(O().SecondaryUh, QStringLiteral("0.1"));
    Retype(O().SecondaryPf, QStringLiteral("20"));
    ASSERT_TRUE(Operation().results().bang) << O().Notes->text().toStdString();
    const QValueAxis* time = O().Chart->timeAxis();
    ASSERT_LT(time->max(), 5.0);
    EXPECT_LE(time->max() / time->tickInterval(), 12.0);
    Retype(O().Coupling, QString());
    ASSERT_FALSE(Operation().results().bang);
    EXPECT_LE(time->max() / time->tickInterval(), 12.0);
    EXPECT_GT(time->max(), 1.0);
}

}  // namespace
}  // namespace vantrelo
