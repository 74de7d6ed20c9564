// The tuning window with what a coil may have or not: a conical primary on
// a page of its own, and the leads, the room and a measured frequency on
// tabs that take no room until chosen; a coil standing on the floor.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "app/main_window.h"
#include "forms/gauge_list.h"
#include "forms/gui_fixture.h"
#include "forms/refusal_table.h"
#include "numeric/number_text.h"
#include "primary/coupling.h"
#include "primary/lead_inductance.h"
#include "resonance/resonant_frequency.h"
#include "tuning/field_chart.h"
#include "tuning/tuning_chart.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

using testing::Retype;

class TuningPartsWindowTest : public testing::GuiTest {
protected:
    static TuningWindow& Tuning() { return Forms::get<TuningWindow>(); }
    static TuningControls& T() { return Tuning().ui(); }
    // The sample coil on a 30-degree cone of 12 turns, first turn 16.2 cm
    // across, on a 20000 pF bank.
    static void TypeCone() {
        Tuning().open();
        auto& u = T();
        Click(u.TopKind.button(2));
        Click(u.PrimaryKind.button(2));
        const std::pair<TextBox*, const char*> boxes[] = {
            {u.SecDiameter, "10"}, {u.SecHeight, "36.2"}, {u.SecTurns, "1000"}, {u.ToroidOuter, "30"},
            {u.ToroidTube, "7.5"}, {u.ConInner, "16.2"},  {u.ConTurns, "12"},   {u.ConWire, "0.6"},
            {u.ConGap, "0.6"},     {u.ConAngle, "30"},    {u.BankPf, "20000"}};
        for (const auto& [box, text] : boxes) Retype(box, text);
    }
    static QString Shown(double value, int digits) { return QString::fromStdString(FormatFigure(value, digits)); }
};

TEST_F(TuningPartsWindowTest, AConeHasItsPageAndIsWorkedOutOnItsRings) {
    TypeCone();
    auto& u = T();
    EXPECT_EQ(u.PrimaryPages->currentIndex(), 2);
    const TuningResults& r = Tuning().results();
    ASSERT_TRUE(r.faults.empty());
    const ConicalPrimary cone{16.2, 12.0, 0.6, 0.6, 30.0, 0.0};
    EXPECT_EQ(u.ResLp->text(), Shown(PrimaryRingInductance(cone), 5));
    const double k = CouplingCoefficient(cone, SecondaryWinding{10.0, 36.2, 1000.0, 0.0});
    EXPECT_EQ(u.ResCoupling->text(), QString::fromStdString(FormatFixed(k, 3)));
    EXPECT_FALSE(u.ResTurns->text().isEmpty());
    // The wire from the list of sizes: AWG 4 is 5.189 mm.
    const int awg4 = u.ConGauge->findText(QStringLiteral("  AWG 4"));
    ASSERT_GT(awg4, 0);
    u.ConGauge->activated(awg4);
    EXPECT_EQ(u.ConWire->text(), "0.5189");
    EXPECT_EQ(Tuning().results().fieldCoil->primary->index(), 2u);
    // The picture draws the cone: a conductor climbing as it goes out.
    QTRY_VERIFY_WITH_TIMEOUT(u.Field->isDrawn(), 10000);
    bool climbing = false;
    for (const field::Conductor& c : u.Field->picture()->conductors) {
        const bool outAndUp = c.curve.to.z > c.curve.from.z && c.curve.to.r > c.curve.from.r;
        climbing = climbing || (c.part == field::Part::Primary && outAndUp);
    }
    EXPECT_TRUE(climbing);
    // Back to the spiral: its page, its boxes, none of the cone's read.
    Click(u.PrimaryKind.button(1));
    EXPECT_EQ(u.PrimaryPages->currentIndex(), 1);
    Retype(u.ConAngle, "abc");
    EXPECT_TRUE(u.ConAngle->fault().isEmpty());
    EXPECT_TRUE(recorder.faults.empty());
}

// Leads, room and a measured frequency each have a tab; a tab whose boxes
// hold something says so in its colour and its tooltip.
TEST_F(TuningPartsWindowTest, TheLeadsTheRoomAndTheMeasurementOnTheirTabs) {
    TypeCone();
    auto& u = T();
    const TuningResults before = Tuning().results();
    const QColor plain = u.Extras->tabBar()->tabTextColor(1);

    u.Extras->setCurrentIndex(1);
    Retype(u.LeadLength, "76.2");
    Retype(u.LeadDiameter, "0.508");
    const TuningResults& r = Tuning().results();
    EXPECT_EQ(u.ResLead->text(), "0.8225");
    EXPECT_EQ(u.ResLp->text(), Shown(*before.lpUh, 5));  // the coil's alone
    EXPECT_EQ(u.ResPrimary->text(), Shown(ResonantFrequency(*r.lpUh + LeadInductanceUh(76.2, 0.508), 20000.0), 5));
    EXPECT_TRUE(u.ResPrimary->toolTip().contains(QStringLiteral("引线")));
    EXPECT_TRUE(u.ResLp->toolTip().contains(QStringLiteral("不含引线")));
    EXPECT_NE(u.Extras->tabBar()->tabTextColor(1), plain);
    EXPECT_TRUE(u.Extras->tabToolTip(1).contains(QStringLiteral("已填")));

    u.Extras->setCurrentIndex(2);
    Retype(u.RoomWidth, "300");
    Retype(u.RoomLength, "300");
    EXPECT_TRUE(u.RoomEffect->text().isEmpty());
    EXPECT_TRUE(u.RoomHeight->fault().contains(QStringLiteral("要一起填")));
    Retype(u.RoomHeight, "250");
    ASSERT_TRUE(Tuning().results().roomPercent);
    EXPECT_EQ(u.RoomEffect->text(), QString::fromStdString(RoomEffectSentence(Tuning().results()).chinese()));
    EXPECT_TRUE(u.RoomEffect->text().startsWith(QStringLiteral("房间使 fs 降低 "))) << u.RoomEffect->text().toStdString();
    EXPECT_EQ(Tuning().results().fieldCoil->room, RoomFromFloor(300.0, 300.0, 250.0));

    // Measured with the top load: the figures say they are the measured
    // coil's, the advice says so, and T2 rings where it was measured.
    u.Extras->setCurrentIndex(3);
    Click(u.MeasuredKind.button(1));
    const double model = *Tuning().results().loadedKHz;
    const QString measured = Shown(model * 0.96, 5);
    Retype(u.MeasuredKHz, measured.toUtf8().constData());
    EXPECT_EQ(u.ResMeasuredLoaded->text(), measured);
    const double error = (model - measured.toDouble()) / measured.toDouble() * 100.0;
    EXPECT_EQ(u.ResModelError->text(), u'+' + QString::fromStdString(FormatFixed(error, 1)));
    EXPECT_EQ(u.ResLoaded->text(), Shown(model, 5));
    EXPECT_EQ(u.CapDetuning->text(), QStringLiteral("失谐（初级比实测次级）"));
    EXPECT_EQ(u.CapTurns->text(), QStringLiteral("调谐所需初级匝数（按实测）"));
    EXPECT_EQ(u.CapEquivalent->text(), QStringLiteral("次级等效电容（按实测修正）"));
    EXPECT_TRUE(u.ResEquivalent->toolTip().contains(QStringLiteral("实测")));
    EXPECT_TRUE(u.Advice->text().contains(QStringLiteral("按实测修正的次级频率 ") + measured));
    EXPECT_EQ(u.Chart->secondarySeries()->at(0).y(), *Tuning().results().tuningKHz);
    Click(u.FillMain);
    const double ls = Forms::get<Form4>().ui().T1->text().toDouble();
    EXPECT_EQ(Forms::get<Form4>().ui().T2->text(),
              QString::fromStdString(FormatDouble(CapacitanceForFrequency(*Tuning().results().tuningKHz, ls))));
    // Emptied, the model is back.
    Retype(u.MeasuredKHz, "");
    EXPECT_EQ(u.CapDetuning->text(), QStringLiteral("失谐（初级比次级）"));
    EXPECT_TRUE(u.ResModelError->text().isEmpty());
    EXPECT_TRUE(recorder.faults.empty());
}

// A coil standing on a grounded floor, its primary raised on a stand.
TEST_F(TuningPartsWindowTest, AFloorHeightOfZeroStandsTheCoilOnTheFloor) {
    TypeCone();
    auto& u = T();
    Retype(u.SecBase, "-10");
    Retype(u.FloorHeight, "0");
    EXPECT_TRUE(u.FloorHeight->fault().isEmpty());
    EXPECT_FALSE(u.ResLoaded->text().isEmpty());
    EXPECT_EQ(Tuning().results().fieldCoil->secondary.heightCm, 0.0);
    // The primary level with the winding's base lies on the floor: refused
    // on the box changed last, plainly.
    Retype(u.SecBase, "0");
    EXPECT_EQ(u.SecBase->fault(), WrapForTip(QStringLiteral("底端高出初级：初级碰到地面，或落到了地面以下。")));
    EXPECT_TRUE(u.ResLoaded->text().isEmpty());
}

// Tab by tab the keyboard reaches the tabs' boxes: the tab bar is a stop,
// the arrows choose a tab, Tab goes into it.
TEST_F(TuningPartsWindowTest, TheKeyboardOpensTheTabs) {
    Tuning().open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Tuning().window()));
    auto& u = T();
    u.SparkLength->setFocus();
    QTest::keyClick(u.SparkLength, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), u.Extras->tabBar());
    EXPECT_EQ(u.Extras->currentIndex(), 0);
    QTest::keyClick(u.Extras->tabBar(), Qt::Key_Right);
    QTest::keyClick(u.Extras->tabBar(), Qt::Key_Right);
    EXPECT_EQ(u.Extras->currentIndex(), 2);
    QTest::keyClick(u.Extras->tabBar(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), u.RoomWidth);
    QTest::keyClicks(u.RoomWidth, "400");
    EXPECT_EQ(u.RoomWidth->text(), "400");
    EXPECT_TRUE(u.RoomLength->fault().contains(QStringLiteral("要一起填")));
}

}  // namespace
}  // namespace vantrelo
