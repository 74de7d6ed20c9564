#include "tuning/tuning_window.h"

#include <QAction>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QValueAxis>

#include "app/design_session.h"
#include "app/main_window.h"
#include "forms/gui_fixture.h"
#include "forms/range_note.h"
#include "numeric/number_text.h"
#include "primary/flat_spiral.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid.h"
#include "primary/primary_solenoid_window.h"
#include "resonance/resonant_frequency.h"
#include "secondary/secondary_coil.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"
#include "secondary/toroid_capacitance.h"
#include "tuning/field_chart.h"
#include "tuning/tuning_chart.h"

namespace vantrelo {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

class TuningWindowTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Forms::get<Form4>().show();
    }
    static Form4Controls& Main() { return Forms::get<Form4>().ui(); }
    static TuningWindow& Tuning() { return Forms::get<TuningWindow>(); }
    static TuningControls& T() { return Tuning().ui(); }

    // The main window's "工具 → 调谐检查…", as Ctrl+T or the menu runs it.
    static void OpenFromMenu() {
        QAction* action =
            Forms::get<Form4>().window()->findChild<QAction*>(QStringLiteral("mnuTuning"));
        ASSERT_TRUE(action);
        action->trigger();
        ASSERT_TRUE(Tuning().isVisible());
    }
    static void Retype(QLineEdit* box, const QString& text) {
        if (!box->text().isEmpty()) Erase(box);
        if (!text.isEmpty()) Type(box, text);
    }

    // The secondary window with D 10 cm, 标称0.31mm wire, and turns or height.
    static void FillSecondary(const QString& turns, const QString& height) {
        Click(Main().Command1);
        auto& f = Forms::get<Form1>().ui();
        Click(f.Option1.button(4));
        Retype(f.DD, QStringLiteral("10"));
        if (!turns.isEmpty()) Retype(f.NN, turns);
        if (!height.isEmpty()) Retype(f.HH, height);
    }
    static void FillSphere(const QString& diameter) {
        Click(Main().Command3);
        auto& f = Forms::get<Form2>().ui();
        Click(f.Option1.button(0));
        Click(f.Text1);
        Type(f.Text1, diameter);
    }
    static void FillSolenoid() {
        Click(Main().Command4);
        Click(Forms::get<Form7>().ui().Command2);  // 螺线管
        auto& f = Forms::get<Form8>().ui();
        Retype(f.DD, QStringLiteral("20"));
        Retype(f.NN, QStringLiteral("10"));
        Retype(f.WW, QStringLiteral("1"));
    }
    static void FillSpiral() {
        Click(Main().Command4);
        Click(Forms::get<Form7>().ui().Command1);  // 蚊香式
        auto& f = Forms::get<Form9>().ui();
        Retype(f.Text1, QStringLiteral("12"));
        Retype(f.Text2, QStringLiteral("0.6"));
        Retype(f.Text3, QStringLiteral("0.6"));
        Retype(f.Text4, QStringLiteral("15"));
    }
    // The sample coil typed straight into the tuning window.
    static void TypeSampleCoil() {
        auto& u = T();
        Retype(u.SecDiameter, QStringLiteral("10"));
        Retype(u.SecHeight, QStringLiteral("36.2"));
        Retype(u.SecTurns, QStringLiteral("1000"));
        Click(u.TopKind.button(2));
        Retype(u.ToroidOuter, QStringLiteral("30"));
        Retype(u.ToroidTube, QStringLiteral("7.5"));
        Click(u.PrimaryKind.button(1));
        Retype(u.SpiInner, QStringLiteral("15"));
        Retype(u.SpiTurns, QStringLiteral("12"));
        Retype(u.SpiWire, QStringLiteral("0.6"));
        Retype(u.SpiGap, QStringLiteral("0.6"));
        Retype(u.BankPf, QStringLiteral("28571"));
    }
};

TEST_F(TuningWindowTest, MenuOpensTheWindowWithItsShortcut) {
    QAction* action =
        Forms::get<Form4>().window()->findChild<QAction*>(QStringLiteral("mnuTuning"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), "调谐检查…(&T)");
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    OpenFromMenu();
    EXPECT_EQ(Tuning().window()->windowTitle(), "调谐检查");
    EXPECT_TRUE(recorder.faults.empty());
    // Every input is named after its member, for the design file.
    for (const char* name :
         {"SecDiameter", "SecHeight", "SecTurns", "SecBase", "SphereDiameter", "ToroidOuter",
          "ToroidTube", "ToroidWanted", "SolDiameter", "SolTurns", "SolPitch", "SpiInner",
          "SpiTurns", "SpiWire", "SpiGap", "PrimaryTap", "BankPf"}) {
        EXPECT_TRUE(Tuning().window()->findChild<TextBox*>(QString::fromLatin1(name))) << name;
    }
}

// What the other windows hold comes in; windows never opened stay unloaded.
TEST_F(TuningWindowTest, PrefillsFromTheWindowsInUse) {
    FillSecondary(QStringLiteral("1000"), QString());
    FillSphere(QStringLiteral("10"));
    FillSolenoid();
    Retype(Main().T4, QStringLiteral("5714.28571428571"));
    OpenFromMenu();
    auto& u = T();
    // With the turns given, the height is the wire's times the turns.
    SecondaryCoil coil = Forms::get<Form1>().coil();
    coil.EstimateInductance("10", "1000", "", kWirePrompt);
    const QString height = Q(SingleText(static_cast<float>(coil.windLen() * 25.4)));
    EXPECT_EQ(height, "36.2");
    const std::pair<QLineEdit*, QString> expected[] = {
        {u.SecDiameter, "10"}, {u.SecHeight, height},    {u.SecTurns, "1000"},
        {u.SecBase, "0"},      {u.SphereDiameter, "10"}, {u.SolDiameter, "20"},
        {u.SolTurns, "10"},    {u.SolPitch, "1"},        {u.BankPf, "5714.28571428571"},
        {u.PrimaryTap, ""},
    };
    for (const auto& [box, text] : expected)
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    EXPECT_EQ(u.TopKind.selected(), 1);
    EXPECT_EQ(u.PrimaryKind.selected(), 0);
    EXPECT_FALSE(Forms::exists<Form9>());
    // T1 holds the secondary window's estimate; the check writes the same.
    EXPECT_EQ(u.ResLsWheeler->text(), "24183.09");
    EXPECT_EQ(u.ResLoaded->text(), Q(FormatFigure(*Tuning().results().loadedKHz, 5)));
    EXPECT_FALSE(u.ResTurns->text().isEmpty());
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(TuningWindowTest, TurnsFollowFromHeightAndWire) {
    FillSecondary(QString(), QStringLiteral("36.2"));
    OpenFromMenu();
    SecondaryCoil coil = Forms::get<Form1>().coil();
    const std::string t1 = coil.EstimateInductance("10", "", "36.2", kWirePrompt);
    EXPECT_EQ(T().SecHeight->text(), "36.2");
    EXPECT_EQ(T().SecTurns->text(), Q(SingleText(coil.turns())));
    EXPECT_EQ(T().ResLsWheeler->text(), Q(t1));
    // Nothing else was open: those boxes stay empty, those windows unloaded.
    EXPECT_TRUE(T().SolDiameter->text().isEmpty());
    EXPECT_TRUE(T().SpiTurns->text().isEmpty());
    EXPECT_FALSE(Forms::exists<Form2>() || Forms::exists<Form8>() || Forms::exists<Form9>());
}

TEST_F(TuningWindowTest, PrimaryFromTheKindChosenLast) {
    FillSolenoid();
    FillSpiral();  // both loaded; the spiral was chosen last
    OpenFromMenu();
    auto& u = T();
    EXPECT_EQ(u.PrimaryKind.selected(), 1);
    EXPECT_EQ(u.PrimaryPages->currentIndex(), 1);
    EXPECT_EQ(u.SpiTurns->text(), "12");
    EXPECT_EQ(u.SpiGap->text(), "0.6");
    EXPECT_EQ(u.SpiWire->text(), "0.6");
    EXPECT_EQ(u.SpiInner->text(), "15");
    EXPECT_TRUE(u.SolDiameter->text().isEmpty());
    // The solenoid again: it is the one in use now.
    Tuning().hide();
    Click(Main().Command4);
    Click(Forms::get<Form7>().ui().Command2);
    OpenFromMenu();
    EXPECT_EQ(u.PrimaryKind.selected(), 0);
    EXPECT_EQ(u.SolDiameter->text(), "20");
}

TEST_F(TuningWindowTest, TypedBoxesAreLeftAloneUntilTheWindowIsClosed) {
    FillSecondary(QStringLiteral("1000"), QString());
    OpenFromMenu();
    Retype(T().SecDiameter, QStringLiteral("12"));
    Click(T().TopKind.button(2));
    Tuning().hide();
    Retype(Forms::get<Form1>().ui().DD, QStringLiteral("15"));
    Retype(Forms::get<Form1>().ui().NN, QStringLiteral("900"));
    FillSphere(QStringLiteral("20"));
    OpenFromMenu();
    EXPECT_EQ(T().SecDiameter->text(), "12");  // typed here
    EXPECT_EQ(T().SecTurns->text(), "900");    // not typed here
    EXPECT_EQ(T().TopKind.selected(), 2);      // chosen here
    EXPECT_EQ(T().SphereDiameter->text(), "20");
    // The title-bar close keeps what was typed here with the design...
    Tuning().window()->close();
    EXPECT_FALSE(Tuning().isVisible());
    OpenFromMenu();
    EXPECT_EQ(T().SecDiameter->text(), "12");
    EXPECT_EQ(T().TopKind.selected(), 2);
    // ...until a new design starts: then everything comes in afresh.
    Tuning().window()->close();
    DesignSession::instance().newDesign();
    FillSecondary(QStringLiteral("1000"), QString());
    OpenFromMenu();
    EXPECT_EQ(T().SecDiameter->text(), "10");
    EXPECT_EQ(T().TopKind.selected(), 0);
}

TEST_F(TuningWindowTest, EveryKeystrokeWorksItOutAgain) {
    OpenFromMenu();
    TypeSampleCoil();
    auto& u = T();
    EXPECT_FALSE(u.ResTurns->text().isEmpty());
    const QXYSeries* curve = u.Chart->primarySeries();
    // Typing the tap key by key: "1" then "10" then "10.5".
    QStringList seen;
    u.PrimaryTap->setFocus();
    for (const QString& key :
         {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("."), QStringLiteral("5")}) {
        QTest::keyClicks(u.PrimaryTap, key);
        const TuningResults& r = Tuning().results();
        ASSERT_TRUE(r.lpUh) << u.PrimaryTap->text().toStdString();
        const double tap = u.PrimaryTap->text().toDouble();
        EXPECT_DOUBLE_EQ(*r.tapTurns, tap);
        EXPECT_EQ(u.ResPrimary->text(), Q(FormatFigure(*r.primaryKHz, 5)));
        EXPECT_EQ(u.ResLp->text(), Q(FormatFigure(*r.lpUh, 5)));
        // The chart's tap marker moves with it.
        ASSERT_EQ(u.Chart->tapSeries()->count(), 1);
        EXPECT_DOUBLE_EQ(u.Chart->tapSeries()->at(0).x(), tap);
        EXPECT_DOUBLE_EQ(u.Chart->tapSeries()->at(0).y(), *r.primaryKHz);
        seen << u.ResPrimary->text();
    }
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(seen.removeDuplicates(), 1);  // "10" and "10." read alike
    EXPECT_GT(curve->count(), 100);
    EXPECT_DOUBLE_EQ(curve->at(curve->count() - 1).x(), 12.0);
    EXPECT_TRUE(recorder.faults.empty());
}

struct AdviceCase {
    const char* tap;
    const char* bank;
    const char* expected;  // the advice begins with this
};

TEST_F(TuningWindowTest, AdviceLines) {
    OpenFromMenu();
    TypeSampleCoil();
    const AdviceCase cases[] = {
        {"6.6", "28571", "已调谐"},
        {"", "28571", "初级频率偏低"},
        {"5", "28571", "初级频率偏高"},
        {"", "5000", "初级频率偏高"},
    };
    for (const AdviceCase& c : cases) {
        Retype(T().PrimaryTap, QString::fromUtf8(c.tap));
        Retype(T().BankPf, QString::fromUtf8(c.bank));
        EXPECT_TRUE(T().Advice->text().startsWith(QString::fromUtf8(c.expected)))
            << c.tap << " / " << c.bank << ": " << T().Advice->text().toStdString();
    }
    EXPECT_TRUE(T().Advice->text().contains(QStringLiteral("超出初级的最后一匝")));
    // The winding's base 10 cm below the primary: k above 0.2.
    Retype(T().SecBase, QStringLiteral("-10"));
    EXPECT_GT(*Tuning().results().coupling, 0.2);
    EXPECT_TRUE(T().Advice->text().contains(QStringLiteral("耦合过紧，火花易沿次级爬电")));
}

TEST_F(TuningWindowTest, FaultShowsInPlace) {
    OpenFromMenu();
    TypeSampleCoil();
    auto& u = T();
    Retype(u.SecDiameter, QStringLiteral("1O"));  // a letter O
    EXPECT_TRUE(recorder.faults.empty());         // no error box
    EXPECT_EQ(u.SecDiameter->fault(), QStringLiteral("次级直径：请输入数字。"));
    EXPECT_EQ(u.SecDiameter->toolTip(), u.SecDiameter->fault());
    for (QLineEdit* figure : {u.ResLsWheeler, u.ResLsSheet, u.ResCself, u.ResLoaded, u.ResCoupling,
                              u.ResTurns, u.ResDetuning}) {
        EXPECT_TRUE(figure->text().isEmpty()) << figure->objectName().toStdString();
    }
    for (QLineEdit* figure : {u.ResCtop, u.ResLp, u.ResPrimary}) {
        EXPECT_FALSE(figure->text().isEmpty()) << figure->objectName().toStdString();
    }
    EXPECT_TRUE(u.Chart->secondarySeries()->count() == 0);
    EXPECT_TRUE(u.Advice->text().startsWith(QStringLiteral("次级直径：请输入数字。")));
    Retype(u.SecDiameter, QStringLiteral("10"));
    EXPECT_TRUE(u.SecDiameter->fault().isEmpty());
    EXPECT_FALSE(u.ResLoaded->text().isEmpty());

    // A box that says what it is for keeps saying it under a fault, and
    // after the fault is mended.
    const QString floorTip = u.FloorHeight->toolTip();
    EXPECT_TRUE(floorTip.startsWith(QStringLiteral("次级绕线底端离地面的高度"))) << floorTip.toStdString();
    Retype(u.FloorHeight, QStringLiteral("x"));
    EXPECT_TRUE(u.FloorHeight->toolTip().startsWith(u.FloorHeight->fault()));
    EXPECT_TRUE(u.FloorHeight->toolTip().endsWith(floorTip));
    Retype(u.FloorHeight, QStringLiteral("40"));
    EXPECT_EQ(u.FloorHeight->toolTip(), floorTip);

    // A tube too fat for the outer diameter marks the tube, with why.
    Retype(u.ToroidTube, QStringLiteral("16"));
    EXPECT_EQ(u.ToroidTube->fault(), QStringLiteral("环管径：管径必须小于外径的一半。"));
    EXPECT_TRUE(u.ToroidOuter->fault().isEmpty());
    EXPECT_TRUE(u.ResCtop->text().isEmpty());
    // A wider outer diameter mends it.
    Retype(u.ToroidOuter, QStringLiteral("40"));
    EXPECT_TRUE(u.ToroidTube->fault().isEmpty());
    EXPECT_FALSE(u.ResCtop->text().isEmpty());
    // A hidden box is not read: garbage on the sphere's page marks nothing.
    Retype(u.SphereDiameter, QStringLiteral("abc"));
    EXPECT_TRUE(u.SphereDiameter->fault().isEmpty());
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(TuningWindowTest, FindOuterDiameterForTheWantedCapacitance) {
    OpenFromMenu();
    TypeSampleCoil();
    auto& u = T();
    Retype(u.ToroidWanted, QStringLiteral("20"));
    Click(u.FindOuter);
    const double outer = u.ToroidOuter->text().toDouble();
    EXPECT_NEAR(ToroidCapacitance(outer, 7.5), 20.0, 1e-3);
    EXPECT_EQ(u.ResCtop->text(), Q(FormatFigure(ToroidCapacitance(outer, 7.5), 4)));
    // Out of reach for this tube: marked, the outer diameter left as it was.
    Retype(u.ToroidWanted, QStringLiteral("0.001"));
    Click(u.FindOuter);
    EXPECT_FALSE(u.ToroidWanted->fault().isEmpty());
    EXPECT_EQ(u.ToroidOuter->text().toDouble(), outer);
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(TuningWindowTest, HandsTheFiguresToTheMainWindow) {
    FillSecondary(QStringLiteral("1000"), QString());
    FillSphere(QStringLiteral("10"));
    FillSolenoid();
    OpenFromMenu();
    const TuningResults r = Tuning().results();
    Click(T().FillMain);
    EXPECT_EQ(Main().T1->text(), "24183.09");
    // T2 rings with T1 where the loaded secondary does, the field says.
    EXPECT_EQ(Main().T2->text(), Q(FormatDouble(CapacitanceForFrequency(*r.loadedKHz, 24183.09))));
    EXPECT_LT(Main().T2->text().toDouble(), *r.selfCapacitancePf + *r.topCapacitancePf);
    // T3 as the solenoid window itself would give it.
    EXPECT_EQ(Main().T3->text(), Q(PrimarySolenoidInductance("20", "10", "1")));
    EXPECT_TRUE(Forms::get<Form4>().isVisible());
    // With T4 empty the main window's solver can now find the bank.
    EXPECT_TRUE(Main().Command5->isEnabled());
    Click(Main().Command5);
    EXPECT_FALSE(Main().T4->text().isEmpty());
}

TEST_F(TuningWindowTest, ChartReadsOffUnderTheMouse) {
    OpenFromMenu();
    TypeSampleCoil();
    TuningChart* chart = T().Chart;
    const TuningResults& r = Tuning().results();
    ASSERT_EQ(chart->tuningSeries()->count(), 1);
    EXPECT_NEAR(chart->tuningSeries()->at(0).x(), *r.tuningTurns, 1e-12);
    EXPECT_NEAR(chart->secondarySeries()->at(0).y(), *r.loadedKHz, 1e-12);
    EXPECT_GE(chart->turnsAxis()->max(), 12.0);
    EXPECT_GT(chart->frequencyAxis()->max(), *r.loadedKHz);
    EXPECT_EQ(chart->readOutAt(*r.tuningTurns),
              QStringLiteral("%1 匝：初级 %2 kHz，次级 %2 kHz")
                  .arg(Q(FormatFixed(*r.tuningTurns, 2)), Q(FormatFigure(*r.loadedKHz, 5))));
    EXPECT_TRUE(chart->readOutAt(40.0).isEmpty());  // past the curve
    // A real mouse move over the plot shows a read-out.
    // The offscreen screen is 800 pixels wide: the window moves left until
    // the chart is on it, where the mouse can reach.
    QWidget* view = chart->viewport();
    Tuning().window()->move(-chart->mapTo(Tuning().window(), QPoint()).x(), 0);
    QTest::mouseMove(view, view->rect().center());
    EXPECT_TRUE(chart->readOut().contains(QStringLiteral("匝：初级")))
        << chart->readOut().toStdString();
}

// The legend names what is drawn as the user types it in: laid out as it is
// on a chart that had the figures before it was first shown.
TEST_F(TuningWindowTest, LegendIsLaidOutAsTheCurvesAppear) {
    OpenFromMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Tuning().window()));
    TuningChart* chart = T().Chart;
    QApplication::processEvents();
    TypeSampleCoil();
    QApplication::processEvents();

    TuningChart fresh(nullptr);
    fresh.resize(chart->size());
    fresh.showResults(Tuning().results());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    QApplication::processEvents();
    const QRectF legend = chart->chart()->legend()->geometry();
    ASSERT_GT(legend.height(), 0.0);
    ASSERT_EQ(legend, fresh.chart()->legend()->geometry());
    // The same markers and names in the same places.
    const QRect area = chart->mapFromScene(legend).boundingRect();
    const auto picture = [&area](QWidget* view) {
        return view->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(picture(chart), picture(&fresh));
}

TEST_F(TuningWindowTest, TheFieldSaysWhereTheCoilRingsAndDrawsItOffTheInterfaceThread) {
    OpenFromMenu();
    TypeSampleCoil();
    auto& u = T();
    const TuningResults& r = Tuning().results();
    ASSERT_TRUE(r.field);
    EXPECT_EQ(u.ResLoaded->text(), Q(FormatFigure(r.field->loadedKHz, 5)));
    EXPECT_EQ(u.ResTopAdds->text(), Q(FormatFigure(r.field->topAddsPf, 4)));
    EXPECT_EQ(u.ResSum->text(), Q(FormatFigure(*r.sumLoadedKHz, 5)));
    EXPECT_EQ(u.ResBreakout->text(), Q(FormatFigure(r.field->breakoutKV, 3)));
    EXPECT_LT(u.ResTopAdds->text().toDouble(), u.ResCtop->text().toDouble());
    // Every figure says how it is worked out.
    for (QLineEdit* figure : u.ResLoaded->parentWidget()->findChildren<QLineEdit*>()) {
        if (figure->isReadOnly()) {
            EXPECT_FALSE(figure->toolTip().isEmpty()) << figure->objectName().toStdString();
        }
    }
    // Two keystrokes before the picture arrives: only the last coil's is drawn.
    Retype(u.FloorHeight, QStringLiteral("80"));
    Retype(u.FloorHeight, QStringLiteral("100"));
    QTRY_VERIFY_WITH_TIMEOUT(u.Field->isDrawn(), 10000);
    EXPECT_EQ(u.Field->picture()->profile, Tuning().results().field->voltageProfile);
    EXPECT_GT(u.Field->equipotentialPieces(), 50u);
    EXPECT_TRUE(u.Field->picture()->peak);
}

// The sparks expected give the tap band; the chart gains the running point.
// (The operation window's estimate fills the box: tests/app/carried_values_test.cpp.)
TEST_F(TuningWindowTest, TheSparksExpectedGiveTheTapBand) {
    OpenFromMenu();
    TypeSampleCoil();
    auto& u = T();
    Retype(u.SparkLength, QStringLiteral("60"));
    ASSERT_EQ(u.Chart->runningSeries()->count(), 1);
    EXPECT_DOUBLE_EQ(u.Chart->runningSeries()->at(0).x(), *Tuning().results().runningTurns);
    EXPECT_TRUE(u.Advice->text().contains(QStringLiteral("抽头范围从台上的第")));
    Retype(u.SparkLength, QString());
    EXPECT_EQ(u.Chart->runningSeries()->count(), 0);
}

TEST_F(TuningWindowTest, ShapesThatMakeNoCoilMarkTheirOwnBox) {
    OpenFromMenu();
    TypeSampleCoil();
    auto& u = T();
    Retype(u.TopCentre, QStringLiteral("-100"));  // through the floor
    EXPECT_EQ(u.TopCentre->fault(), QStringLiteral("顶端电极中心高度：顶端电极碰到地面。"));
    EXPECT_TRUE(u.ResLoaded->text().isEmpty());
    Retype(u.TopCentre, QString());
    EXPECT_FALSE(u.ResLoaded->text().isEmpty());
    // Turns of 0: said so, without the general hint about square roots.
    Retype(u.SecTurns, QStringLiteral("0"));
    EXPECT_EQ(u.SecTurns->fault(), QStringLiteral("次级匝数：匝数必须大于 0。"));
    EXPECT_TRUE(recorder.faults.empty());
}

// An option group is one Tab stop: the chosen button.
TEST_F(TuningWindowTest, AnOptionGroupIsOneTabStop) {
    OpenFromMenu();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Tuning().window()));
    auto& u = T();
    u.FloorHeight->setFocus();
    QTest::keyClick(u.FloorHeight, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), u.TopKind.button(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(u.TopKind.selected(), 1);
    EXPECT_EQ(QApplication::focusWidget(), u.TopKind.button(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), u.SphereDiameter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), u.TopKind.button(1));
}

// Shift+Tab from the first box walks the figures backwards: the end-to-end
// session reads them so.
TEST_F(TuningWindowTest, KeyboardReachesTheFiguresFromTheFirstBox) {
    FillSecondary(QStringLiteral("1000"), QString());
    FillSphere(QStringLiteral("10"));
    FillSolenoid();
    OpenFromMenu();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Tuning().window()));
    EXPECT_EQ(QApplication::focusWidget(), T().SecDiameter);
    const std::pair<int, QWidget*> stops[] = {
        {1, T().ResTurns}, {5, T().ResLead}, {9, T().ResLoaded}, {17, T().FillMain}};
    int pressed = 0;
    for (const auto& [presses, widget] : stops) {
        for (; pressed < presses; ++pressed) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        EXPECT_EQ(QApplication::focusWidget(), widget) << presses;
    }
}

// The secondary and the primary's tap leave the ranges of Wheeler's and
// Medhurst's formulas and come back: each figure keeps its value, with an
// amber note before its own tooltip while it is out.
TEST_F(TuningWindowTest, FiguresOutsideTheirFormulasRangeGetANoteInPlace) {
    OpenFromMenu();
    TypeSampleCoil();  // 36.2 cm on 10 cm; a 14.4 cm wide spiral
    auto& u = T();
    const QString wheelerTip = u.ResLsWheeler->toolTip();
    const QString medhurstTip = u.ResCself->toolTip();
    const QString lpTip = u.ResLp->toolTip();
    for (QLineEdit* figure : {u.ResLsWheeler, u.ResCself, u.ResLp}) {
        EXPECT_EQ(RangeNoteShown(figure), "") << figure->objectName().toStdString();
    }

    Retype(u.SecHeight, QStringLiteral("60"));  // h/D 6
    EXPECT_EQ(RangeNoteShown(u.ResLsWheeler), "");
    EXPECT_TRUE(RangeNoteShown(u.ResCself).contains(QStringLiteral("是直径的 6 倍")));
    EXPECT_EQ(u.ResCself->toolTip(),
              RangeNoteShown(u.ResCself) + QStringLiteral("\n\n") + medhurstTip);
    EXPECT_FALSE(u.ResCself->text().isEmpty());

    Retype(u.SecHeight, QStringLiteral("3"));  // h/D 0.3: out of both
    EXPECT_TRUE(RangeNoteShown(u.ResLsWheeler).contains(QStringLiteral("只有直径的 0.3 倍")));
    EXPECT_TRUE(RangeNoteShown(u.ResCself).contains(QStringLiteral("只有直径的 0.3 倍")));
    EXPECT_TRUE(u.ResLsWheeler->toolTip().endsWith(wheelerTip));
    EXPECT_FALSE(u.ResLsWheeler->text().isEmpty());

    Retype(u.SecHeight, QStringLiteral("36.2"));
    EXPECT_EQ(RangeNoteShown(u.ResLsWheeler), "");
    EXPECT_EQ(u.ResLsWheeler->toolTip(), wheelerTip);
    EXPECT_EQ(u.ResCself->toolTip(), medhurstTip);

    // Tapped at the first turn the spiral in use is 1.2 cm wide on an 8.1 cm mean radius.
    Retype(u.PrimaryTap, QStringLiteral("1"));
    EXPECT_TRUE(RangeNoteShown(u.ResLp).contains(QStringLiteral("平均半径的 0.148 倍")))
        << RangeNoteShown(u.ResLp).toStdString();
    EXPECT_TRUE(u.ResLp->toolTip().endsWith(lpTip));
    EXPECT_FALSE(u.ResLp->text().isEmpty());
    Erase(u.PrimaryTap);
    EXPECT_EQ(RangeNoteShown(u.ResLp), "");
    EXPECT_EQ(u.ResLp->toolTip(), lpTip);
}

}  // namespace
}  // namespace vantrelo
