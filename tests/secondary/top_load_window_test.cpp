/*
 * Drives the Form2 top-load window through its widgets as a user would, opening it with the main
 * window's Command3. Option1 picks sphere or area and shows Text1 or Text2. Clicking a box clears
 * its hint, Command2 (计算) writes the result into Text3, and Command1 (完成) copies Text3 into the
 * main window's T2 and hides the form. The tests cover the initial controls, the tab order, worked
 * results, the hand-off, closing from the title bar and a reported fault.
 */
#include <gtest/gtest.h>

#include <vector>

#include "secondary/top_load_window.h"
#include "secondary/window_helpers.h"

namespace vantrelo {
namespace {

const QString kDiameterHint = QStringLiteral("输入直径(cm)");
const QString kAreaHint = QStringLiteral("输入表面积(C㎡)");
// These are button indexes within Option1; kNoOption leaves the group unselected, as it is after
// opening.
constexpr int kSphere = 0;
constexpr int kArea = 1;
constexpr int kNoOption = -1;

class Form2Test : public testing::SecondaryWindowTest {
protected:
    static Form2& Form() { return Forms::get<Form2>(); }
    static Form2Controls& F() { return Form().ui(); }
    static void Open() { OpenFromMain(&Form4Controls::Command3); }
    static void Choose(int index) { Click(F().Option1.button(index)); }
    // The box of the chosen way: clicked (its hint goes) and typed into.
    static void Enter(int option, const QString& value) {
        // Anything but kSphere goes to the area box.
        TextBox* box = option == kSphere ? F().Text1 : F().Text2;
        Click(box);
        Type(box, value);
    }
    static QString Calculate() {
        Click(F().Command2);
        return F().Text3->text();
    }
    static void ExpectInitialControls() {
        EXPECT_EQ(F().Option1.selected(), -1);
        EXPECT_TRUE(F().Text1->isHidden());
        EXPECT_TRUE(F().Text2->isHidden());
        EXPECT_EQ(F().Text1->text(), kDiameterHint);
        EXPECT_EQ(F().Text2->text(), kAreaHint);
        EXPECT_TRUE(F().Text3->text().isEmpty());
    }
};

TEST_F(Form2Test, OpensFromTheMainWindowInItsInitialState) {
    Open();
    ASSERT_TRUE(Form().isVisible());
    EXPECT_EQ(Form().window()->windowTitle(), QStringLiteral("顶端计算"));
    ExpectInitialControls();
    // This is the expected Tab order from Command1: the area option comes before the sphere
    // option, and five presses wrap back to Command1.
    const std::vector<QWidget*> expected = {F().Option1.button(kArea),
                                            F().Option1.button(kSphere), F().Text3,
                                            F().Command2, F().Command1};
    // Text1 and Text2 are hidden, so Tab passes them by.
    EXPECT_EQ(TabWalk(F().Command1, static_cast<int>(expected.size())), expected);
}

// The focus starts on "完成", the first control of the tab order, so that
// Enter hands the result over at once.
TEST_F(Form2Test, OpensWithTheFocusOnDoneWhichEnterClicks) {
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form().window()));
    EXPECT_EQ(QApplication::focusWidget(), F().Command1);
    // T2 is given 7 first, so the test can tell that Done overwrites it with the still-empty
    // Text3.
    Type(Main().T2, QStringLiteral("7"));
    Form().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form().window()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Main().T2->text(), QStringLiteral(""));  // the empty result
}

TEST_F(Form2Test, ChoosingAShapePutsBothHintsBackAndShowsOneBox) {
    Open();
    Choose(kSphere);
    EXPECT_TRUE(F().Text1->isVisible());
    EXPECT_TRUE(F().Text2->isHidden());
    Enter(kSphere, QStringLiteral("10"));
    Click(F().Text1);  // no hint any more: the click changes nothing
    EXPECT_EQ(F().Text1->text(), QStringLiteral("10"));
    EXPECT_EQ(Calculate(), QStringLiteral("5.611111"));

    // Switching options puts both hints back and discards the typed diameter.
    Choose(kArea);
    EXPECT_EQ(F().Text1->text(), kDiameterHint);
    EXPECT_EQ(F().Text2->text(), kAreaHint);
    EXPECT_TRUE(F().Text2->isVisible());
    EXPECT_TRUE(F().Text1->isHidden());
    EXPECT_EQ(F().Text3->text(), QStringLiteral("5.611111"));  // until the next 计算

    // Tab into the visible box keeps its hint; only a mouse click clears it.
    TabWalk(F().Option1.button(kSphere), 1);
    ASSERT_EQ(QApplication::focusWidget(), F().Text2);
    EXPECT_EQ(F().Text2->text(), kAreaHint);
    Click(F().Text2);
    EXPECT_TRUE(F().Text2->text().isEmpty());
}

TEST_F(Form2Test, WorkedCapacitancesInAFreshWindow) {
    struct Case {
        int option;
        QString value;  // typed into the chosen box after clicking it
        QString shown;
    };
    const Case cases[] = {
        {kSphere, "10", "5.611111"},    {kSphere, "50", "28.05556"},
        {kSphere, "1", "0.5611111"},    {kArea, "1000", "10.01092"},
        {kArea, "314.159", "5.611109"}, {kArea, "5000", "22.3851"},
        {kSphere, "", "0"},             {kArea, "", "0"},
        // No option: both ways run on the hints, both read 0.
        {kNoOption, "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        SCOPED_TRACE(c.value.toStdString());
        // Each case starts from fresh forms, so no selection or value carries over from the case
        // before.
        Forms::reset();
        Open();
        if (c.option != kNoOption) {
            Choose(c.option);
            Enter(c.option, c.value);
        }
        EXPECT_EQ(Calculate(), c.shown);
        // A blank box gives 0, not a fault.
        EXPECT_TRUE(recorder.faults.empty());
    }
}

TEST_F(Form2Test, DoneHandsTheResultToT2AndEnablesTheSolver) {
    Forms::get<Form4>().show();
    Type(Main().T1, QStringLiteral("24183.09"));
    Type(Main().T3, QStringLiteral("50"));
    // Command5 starts disabled while T2 is empty, and is expected to turn on once Done fills T2.
    EXPECT_FALSE(Main().Command5->isEnabled());

    Click(Main().Command3);
    Choose(kArea);
    Enter(kArea, QStringLiteral("1000"));
    Calculate();
    Click(F().Command1);

    EXPECT_EQ(Main().T2->text(), QStringLiteral("10.01092"));
    EXPECT_TRUE(Main().Command5->isEnabled());
    EXPECT_TRUE(Forms::get<Form4>().isVisible());
    EXPECT_FALSE(Form().isVisible());
}

TEST_F(Form2Test, DoneHandsOverWhateverText3Holds) {
    struct Case {
        QString typed;  // into Text3 by the user
        QString t2;
    };
    // Done copies Text3 as it stands, with no parsing or check, so an empty text or one with words
    // is handed over unchanged.
    const Case cases[] = {{"", ""}, {"12.5", "12.5"}, {"12 pF?", "12 pF?"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Forms::reset();
        Forms::get<Form4>().show();
        // T2 holds 7 beforehand, so even an empty Text3 must visibly replace it.
        Type(Main().T2, QStringLiteral("7"));
        Click(Main().Command3);
        // Fill writes straight into Text3 without Command2, so only the hand-off is exercised.
        Fill(F().Text3, c.typed);
        Click(F().Command1);
        EXPECT_EQ(Main().T2->text(), c.t2);
        EXPECT_FALSE(Form().isVisible());
    }
}

TEST_F(Form2Test, TitleBarCloseResetsTheControlsButKeepsTheValues) {
    Open();
    Choose(kSphere);
    Enter(kSphere, QStringLiteral("10"));
    EXPECT_EQ(Calculate(), QStringLiteral("5.611111"));

    // The form is unloaded, but its TopLoad keeps scaledDia at 50 (5 × 10 cm) through both the
    // close and the reopen.
    Form().window()->close();
    EXPECT_FALSE(Form().isLoaded());
    EXPECT_FLOAT_EQ(Form().topLoad().scaledDia(), 50.0f);
    Click(Main().Command3);
    ASSERT_TRUE(Form().isVisible());
    ExpectInitialControls();
    EXPECT_FLOAT_EQ(Form().topLoad().scaledDia(), 50.0f);
}

TEST_F(Form2Test, NegativeAreaIsReportedAndTheLastResultStays) {
    Open();
    Choose(kSphere);
    Enter(kSphere, QStringLiteral("10"));
    Calculate();

    Choose(kArea);
    Enter(kArea, QStringLiteral("-1"));
    Click(F().Command2);
    // The negative area is recorded as InvalidArgument. Text3 keeps the earlier sphere result, and
    // Text2 keeps the bad input.
    EXPECT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::InvalidArgument});
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(F().Text3->text(), QStringLiteral("5.611111"));
    EXPECT_EQ(F().Text2->text(), QStringLiteral("-1"));

    // The window goes on.
    Erase(F().Text2);
    Type(F().Text2, QStringLiteral("1000"));
    EXPECT_EQ(Calculate(), QStringLiteral("10.01092"));
}

}  // namespace
}  // namespace vantrelo
