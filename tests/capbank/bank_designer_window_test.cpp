#include "capbank/bank_designer_window.h"

#include <vector>

#include "app/main_window.h"
#include "capbank/bank_choice_window.h"
#include "forms/gui_fixture.h"

namespace vantrelo {
namespace {

class BankDesignerWindowTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        main().show();
        // The user's way in: "电容组计算", then "高级".
        Click(main().ui().Command2);
        Click(Forms::get<Form10>().ui().Command1);
    }
    static Form4& main() { return Forms::get<Form4>(); }
    static Form11& designer() { return Forms::get<Form11>(); }
    static Form11Controls& ui() { return designer().ui(); }

    // Replaces a box's text in one edit, as pasting over a selection does.
    static void Paste(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        box->insert(text);
    }
    static std::vector<QString> Results() {
        return {ui().Text6->text(), ui().Text5->text(), ui().Text7->text()};
    }
};

TEST_F(BankDesignerWindowTest, OpensWithCountsOfOneAndNoResults) {
    EXPECT_TRUE(designer().isVisible());
    EXPECT_EQ(designer().window()->windowTitle(), "Form11");
    EXPECT_EQ(ui().Text3->text(), "1");
    EXPECT_EQ(ui().Text4->text(), "1");
    EXPECT_EQ(Results(), (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(ui().Command5->text(), " 完成");
    EXPECT_TRUE(ui().Image1->isValidPicture());
}

TEST_F(BankDesignerWindowTest, CountsRecomputeTheBank) {
    struct Case {
        QString capacitance, voltage, series, parallel;
        std::vector<QString> results;  // voltage, capacitance, count
    };
    const Case cases[] = {
        {"2000", "1600", "6", "4", {"9600", "1333.33333333333", "24"}},
        {"3300", "1200", "3", "2", {"3600", "2200", "6"}},
        {"2200", "1000", "0.5", "1", {"500", "4400", "0.5"}},
        {"2200", "1000", "-3", "2", {"1000", "4400", "2"}},   // series corrected to 1
        {"abc", "", "2", "x", {"0", "0", "2"}},               // parallel corrected to 1
    };
    for (const Case& c : cases) {
        Paste(ui().Text1, c.capacitance);
        Paste(ui().Text2, c.voltage);
        Paste(ui().Text3, c.series);
        Paste(ui().Text4, c.parallel);
        EXPECT_EQ(Results(), c.results) << c.series.toStdString() << " x " << c.parallel.toStdString();
    }
    EXPECT_EQ(ui().Text3->text(), "2");
    EXPECT_EQ(ui().Text4->text(), "1");
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(BankDesignerWindowTest, OneCapacitorsValuesWaitForACountChange) {
    Type(ui().Text1, "2000");
    Type(ui().Text2, "1600");
    EXPECT_EQ(Results(), (std::vector<QString>{"", "", ""}));
    Click(ui().Command3);
    EXPECT_EQ(Results(), (std::vector<QString>{"1600", "4000", "2"}));
    Type(ui().Text1, "0");  // 20000
    EXPECT_EQ(Results(), (std::vector<QString>{"1600", "4000", "2"}));
}

TEST_F(BankDesignerWindowTest, ArrowsStepTheCountsDownToOne) {
    Type(ui().Text1, "2000");
    Type(ui().Text2, "1600");
    Click(ui().Command2);  // ↓ at 1: back to 1, and the bank is worked out
    EXPECT_EQ(ui().Text3->text(), "1");
    EXPECT_EQ(Results(), (std::vector<QString>{"1600", "2000", "1"}));
    for (int i = 0; i < 4; ++i) Click(ui().Command1);
    EXPECT_EQ(ui().Text3->text(), "5");
    EXPECT_EQ(Results(), (std::vector<QString>{"8000", "400", "5"}));
    Click(ui().Command3);
    EXPECT_EQ(ui().Text4->text(), "2");
    Click(ui().Command4);
    Click(ui().Command4);
    EXPECT_EQ(ui().Text4->text(), "1");
    Paste(ui().Text3, "0.5");
    Click(ui().Command2);  // a fractional count steps down to 1 as well
    EXPECT_EQ(ui().Text3->text(), "1");
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(BankDesignerWindowTest, ErasingACountBringsOneBack) {
    Type(ui().Text1, "3300");
    Type(ui().Text2, "1200");
    Paste(ui().Text3, "3");
    Erase(ui().Text3);
    EXPECT_EQ(ui().Text3->text(), "1");
    EXPECT_EQ(Results(), (std::vector<QString>{"1200", "3300", "1"}));
}

TEST_F(BankDesignerWindowTest, ArrowOnACountWithLettersFaultsAndKeepsTheTexts) {
    Type(ui().Text1, "2000");
    Type(ui().Text2, "1600");
    ui().Text3->selectAll();
    QTest::keyClicks(ui().Text3, "2abc");  // reads as 2 while typed
    const std::vector<QString> before = {"3200", "1000", "2"};
    EXPECT_EQ(Results(), before);
    Click(ui().Command1);
    EXPECT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::TypeMismatch});
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(ui().Text3->text(), "2abc");
    EXPECT_EQ(Results(), before);
}

// Typing that runs into a fault shows no box: the results that could not be
// worked out are emptied, and the count typed into is marked.
TEST_F(BankDesignerWindowTest, TypingThatFaultsEmptiesTheResultsNotWorkedOutAndMarksTheCount) {
    Type(main().ui().T4, "123");
    Paste(ui().Text2, "1000");
    Paste(ui().Text4, "1e10");
    EXPECT_EQ(Results(), (std::vector<QString>{"1000", "0", "10000000000"}));
    Paste(ui().Text1, "1e300");
    Paste(ui().Text2, "1500");
    Erase(ui().Text3);  // back to 1, then 1e300 / 1 * 1e10 is beyond the range
    EXPECT_TRUE(recorder.faults.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(ui().Text3->text(), "1");
    // The voltage was worked out before the fault; the two after it are
    // empty, not left as they were.
    EXPECT_EQ(Results(), (std::vector<QString>{"1500", "", ""}));
    EXPECT_EQ(ui().Text3->faultMark(), FaultKind::Overflow);
    EXPECT_TRUE(ui().Text3->toolTip().startsWith("计算出错：溢出\n"));
    EXPECT_EQ(ui().Text4->faultMark(), std::nullopt);

    // More keys that fault: still no box, still marked.
    Type(ui().Text3, "2");
    EXPECT_TRUE(recorder.faults.empty());
    EXPECT_EQ(ui().Text3->faultMark(), FaultKind::Overflow);

    // "完成" hands what the result box holds: nothing.
    Click(ui().Command5);
    EXPECT_EQ(main().ui().T4->text(), "");

    // Mended, the next change of a count works the bank out and clears the mark.
    Click(main().ui().Command2);
    Click(Forms::get<Form10>().ui().Command1);
    Paste(ui().Text1, "2000");
    EXPECT_EQ(ui().Text3->faultMark(), FaultKind::Overflow);  // no count has changed yet
    Paste(ui().Text4, "4");
    EXPECT_EQ(ui().Text3->faultMark(), std::nullopt);
    EXPECT_EQ(ui().Text3->toolTip(), "");
    EXPECT_EQ(Results(), (std::vector<QString>{"18000", "666.666666666667", "48"}));
    EXPECT_TRUE(recorder.faults.empty());
}

// An arrow button is a click: its fault is reported, and everything it
// changed is taken back.
TEST_F(BankDesignerWindowTest, AnArrowThatFaultsTakesBackTheCountAndTheResults) {
    Paste(ui().Text1, "2000");
    Paste(ui().Text2, "1000");
    Paste(ui().Text4, "1e10");
    const std::vector<QString> before = Results();
    EXPECT_EQ(before, (std::vector<QString>{"1000", "20000000000000", "10000000000"}));
    Paste(ui().Text1, "1e300");  // waits for a count change
    Click(ui().Command3);        // parallel 1e10 + 1: 1e300 x 1e10 overflows
    EXPECT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::Overflow});
    EXPECT_EQ(ui().Text4->text(), "1e10");
    EXPECT_EQ(Results(), before);
    EXPECT_EQ(ui().Text4->faultMark(), std::nullopt);  // a click marks no box
}

TEST_F(BankDesignerWindowTest, DoneHandsTheBankCapacitanceToT4) {
    Type(main().ui().T4, "123");
    Click(ui().Command5);  // nothing designed yet: T4 is emptied
    EXPECT_EQ(main().ui().T4->text(), "");
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(designer().isVisible());

    Click(main().ui().Command2);
    Click(Forms::get<Form10>().ui().Command1);
    EXPECT_EQ(ui().Text3->text(), "1");  // as it was left
    Type(ui().Text1, "2000");
    Type(ui().Text2, "1600");
    Paste(ui().Text3, "6");
    Paste(ui().Text4, "4");
    Click(ui().Command5);
    EXPECT_EQ(main().ui().T4->text(), "1333.33333333333");
}

}  // namespace
}  // namespace vantrelo
