#include "secondary/secondary_coil_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "forms/range_note.h"
#include "secondary/window_helpers.h"

namespace vantrelo {
namespace {

const QString kPrompt = QStringLiteral("点击输入漆包线外径");
constexpr int kCustom = 7;

class Form1Test : public testing::SecondaryWindowTest {
protected:
    static Form1& Form() { return Forms::get<Form1>(); }
    static Form1Controls& F() { return Form().ui(); }
    static void Open() { OpenFromMain(&Form4Controls::Command1); }
    static void Choose(int index) { Click(F().Option1.button(index)); }
    static QString Estimate() {
        Click(F().Command1);
        return F().Text1->text();
    }
    // Clicks into WW (clearing its hint) and types the custom diameter.
    static void TypeWire(const QString& mm) {
        Click(F().WW);
        Type(F().WW, mm);
    }
    static void FillCoil(const QString& dd, const QString& nn, const QString& hh) {
        Fill(F().DD, dd);
        Fill(F().NN, nn);
        if (!hh.isEmpty()) Fill(F().HH, hh);
    }
    static void ExpectInitialControls() {
        EXPECT_TRUE(F().DD->text().isEmpty());
        EXPECT_TRUE(F().NN->text().isEmpty());
        EXPECT_TRUE(F().HH->text().isEmpty());
        EXPECT_TRUE(F().Text1->text().isEmpty());
        EXPECT_EQ(F().Option1.selected(), -1);
        EXPECT_TRUE(F().WW->isHidden());
        EXPECT_EQ(F().WW->text(), kPrompt);
    }
};

TEST_F(Form1Test, OpensFromTheMainWindowInItsInitialState) {
    Open();
    ASSERT_TRUE(Form().isVisible());
    EXPECT_EQ(Form().window()->windowTitle(), QStringLiteral("次级计算"));
    ExpectInitialControls();
    EXPECT_EQ(F().WW->parentWidget(), F().Frame1);
    EXPECT_EQ(F().Label4->text(), QStringLiteral("估计电感量(uH)(无刷新多点几次按钮)"));
    EXPECT_EQ(F().Image1->resource(), QStringLiteral(":/solenoid.svg"));
    EXPECT_TRUE(F().Image1->isValidPicture());
}

TEST_F(Form1Test, OptionsShowOrHideTheWireBoxAndPutItsHintBack) {
    Open();
    Choose(kCustom);
    EXPECT_TRUE(F().WW->isVisible());
    EXPECT_EQ(F().WW->text(), kPrompt);

    Click(F().WW);
    EXPECT_TRUE(F().WW->text().isEmpty());
    Type(F().WW, QStringLiteral("0.5"));
    Click(F().WW);  // no hint any more: the click changes nothing
    EXPECT_EQ(F().WW->text(), QStringLiteral("0.5"));

    Choose(kCustom);  // choosing the custom option again loses the typed diameter
    EXPECT_TRUE(F().WW->isVisible());
    EXPECT_EQ(F().WW->text(), kPrompt);

    TypeWire(QStringLiteral("0.7"));
    Choose(4);
    EXPECT_EQ(F().Option1.selected(), 4);
    EXPECT_TRUE(F().WW->isHidden());
    EXPECT_EQ(F().WW->text(), kPrompt);
}

// Only a mouse click clears the hint. Reached by Tab, WW keeps it, and what
// is typed then makes a text that reads as a 0 mm wire.
TEST_F(Form1Test, TabOrderAndKeyboardFocusKeepTheWireHint) {
    Open();
    Choose(kCustom);
    const std::vector<QWidget*> expected = {
        F().NN, F().HH, F().Command1, F().Text1, F().Option1.button(1), F().Option1.button(2),
        F().Option1.button(3), F().Option1.button(4), F().Option1.button(5),
        F().Option1.button(6), F().WW, F().Option1.button(0), F().Option1.button(kCustom),
        F().Command2, F().DD};
    EXPECT_EQ(TabWalk(F().DD, static_cast<int>(expected.size())), expected);

    TabWalk(F().Option1.button(6), 1);
    ASSERT_EQ(QApplication::focusWidget(), F().WW);
    EXPECT_EQ(F().WW->text(), kPrompt);
    // The line edit selects its text on Tab focus; End puts the caret after
    // the hint, so the typed digits join it.
    QTest::keyClick(F().WW, Qt::Key_End);
    QTest::keyClicks(F().WW, QStringLiteral("0.5"));
    EXPECT_EQ(F().WW->text(), kPrompt + QStringLiteral("0.5"));

    FillCoil(QStringLiteral("10"), QStringLiteral("1000"), {});
    EXPECT_EQ(Estimate(), QStringLiteral("218722.7"));
}

TEST_F(Form1Test, TurnsAndHeightEmptyEachOther) {
    struct Case {
        const char* name;
        TextBox* Form1Controls::*filled;
        TextBox* Form1Controls::*typed;
    };
    const Case cases[] = {{"turns then height", &Form1Controls::NN, &Form1Controls::HH},
                          {"height then turns", &Form1Controls::HH, &Form1Controls::NN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forms::reset();
        Open();
        TextBox* filled = F().*c.filled;
        TextBox* typed = F().*c.typed;
        Type(filled, QStringLiteral("1000"));
        EXPECT_EQ(filled->text(), QStringLiteral("1000"));
        EXPECT_TRUE(typed->text().isEmpty());

        // The first digit empties the other box; that emptying is no typing
        // and leaves the digit just typed where it is.
        Type(typed, QStringLiteral("3"));
        EXPECT_EQ(typed->text(), QStringLiteral("3"));
        EXPECT_TRUE(filled->text().isEmpty());
        Type(typed, QStringLiteral("6"));
        EXPECT_EQ(typed->text(), QStringLiteral("36"));

        // Typing into the other box again empties this one.
        Type(filled, QStringLiteral("5"));
        EXPECT_EQ(filled->text(), QStringLiteral("5"));
        EXPECT_TRUE(typed->text().isEmpty());
    }
}

TEST_F(Form1Test, TurnsAndHeightAssignedByCodeStillEmptyEachOther) {
    Open();
    Type(F().NN, QStringLiteral("1000"));
    F().HH->setText(QStringLiteral("36.2"));  // no typing: both handlers run in full
    EXPECT_TRUE(F().HH->text().isEmpty());
    EXPECT_TRUE(F().NN->text().isEmpty());
}

TEST_F(Form1Test, WorkedEstimatesInAFreshWindow) {
    struct Case {
        int option;
        std::optional<QString> wire;  // typed into WW after a click
        QString dd, nn, hh;
        QString first, second;  // Text1 after the first and second click
    };
    const Case cases[] = {
        {4, {}, "10", "1000", "", "24183.09", "24183.09"},
        // The custom diameter counts from the first click on.
        {kCustom, QStringLiteral("0.5"), "10", "1000", "", "18059.67", "18059.67"},
        // Custom option left at its hint in a fresh window: winding length 0.
        {kCustom, {}, "10", "1000", "", "218722.7", "218722.7"},
        {4, {}, "10", "", "36.2", "24183.09", "24183.09"},
        {2, {}, "6", "", "30", "9583.458", "9583.458"},
        {6, {}, "8", "800", "", "8247.742", "8247.742"},
        {0, {}, "5", "500", "", "7237.146", "7237.146"},
        {4, {}, "", "1000", "", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        SCOPED_TRACE((c.dd + "|" + c.nn + "|" + c.hh + "|" + c.wire.value_or("hint")).toStdString());
        Forms::reset();
        Open();
        Choose(c.option);
        if (c.wire) TypeWire(*c.wire);
        FillCoil(c.dd, c.nn, c.hh);
        EXPECT_EQ(Estimate(), c.first);
        EXPECT_EQ(Estimate(), c.second);
        // The turns derived from the height are shown nowhere.
        EXPECT_EQ(F().NN->text(), c.nn);
    }
}

TEST_F(Form1Test, CustomWireAfterAStandardOneCountsAtOnce) {
    Open();
    Choose(4);
    FillCoil(QStringLiteral("10"), QStringLiteral("1000"), {});
    EXPECT_EQ(Estimate(), QStringLiteral("24183.09"));
    Choose(kCustom);
    TypeWire(QStringLiteral("0.5"));
    EXPECT_EQ(Estimate(), QStringLiteral("18059.67"));
    // Back to the hint: the 0.5 mm read last stays in use.
    Choose(kCustom);
    EXPECT_EQ(Estimate(), QStringLiteral("18059.67"));
}

TEST_F(Form1Test, DoneHandsTheEstimateToT1AndEnablesTheSolver) {
    Forms::get<Form4>().show();
    Type(Main().T2, QStringLiteral("20"));
    Type(Main().T3, QStringLiteral("50"));
    EXPECT_FALSE(Main().Command5->isEnabled());

    Click(Main().Command1);
    Choose(4);
    FillCoil(QStringLiteral("10"), QStringLiteral("1000"), {});
    Estimate();
    Click(F().Command2);

    EXPECT_EQ(Main().T1->text(), QStringLiteral("24183.09"));
    EXPECT_TRUE(Main().Command5->isEnabled());
    EXPECT_TRUE(Forms::get<Form4>().isVisible());
    EXPECT_FALSE(Form().isVisible());

    // Hidden, not closed: opening it again shows what was left in it.
    Click(Main().Command1);
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(F().DD->text(), QStringLiteral("10"));
    EXPECT_EQ(F().Text1->text(), QStringLiteral("24183.09"));
    EXPECT_EQ(F().Option1.selected(), 4);
}

TEST_F(Form1Test, DoneHandsOverWhateverText1Holds) {
    struct Case {
        QString typed;  // into Text1 by the user
        QString t1;
    };
    const Case cases[] = {{"", ""}, {"2.5", "2.5"}, {"20 k", "20 k"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Forms::reset();
        Forms::get<Form4>().show();
        Type(Main().T1, QStringLiteral("7"));
        Click(Main().Command1);
        Fill(F().Text1, c.typed);
        Click(F().Command2);
        EXPECT_EQ(Main().T1->text(), c.t1);
        EXPECT_FALSE(Form().isVisible());
    }
}

TEST_F(Form1Test, TitleBarCloseResetsTheControlsButKeepsTheWire) {
    Open();
    Choose(4);
    FillCoil(QStringLiteral("10"), QStringLiteral("1000"), {});
    EXPECT_EQ(Estimate(), QStringLiteral("24183.09"));

    Form().window()->close();
    EXPECT_FALSE(Form().isLoaded());
    Click(Main().Command1);
    ASSERT_TRUE(Form().isVisible());
    ExpectInitialControls();

    // The custom option left at its hint reads no wire: the 0.31 mm wire of
    // before the close is still the one used (a fresh window gives 218722.7).
    Choose(kCustom);
    FillCoil(QStringLiteral("10"), QStringLiteral("1000"), {});
    EXPECT_EQ(Estimate(), QStringLiteral("24183.09"));
}

TEST_F(Form1Test, CarriedValuesPutBackTheWireAndEveryValueExactly) {
    Open();
    Choose(4);
    FillCoil(QStringLiteral("10"), QStringLiteral("1000"), {});
    EXPECT_EQ(Estimate(), QStringLiteral("24183.09"));
    const auto before = Form().coil().values();
    const Form::Carried carried = Form().carriedValues();
    ASSERT_EQ(carried.size(), 6u);

    Choose(0);  // another wire, and another estimate
    EXPECT_NE(Estimate(), QStringLiteral("24183.09"));
    Form().restoreCarriedValues(carried);
    EXPECT_EQ(Form().coil().values(), before);
    // The custom option at its hint reads no wire: the restored one is used.
    Choose(kCustom);
    EXPECT_EQ(Estimate(), QStringLiteral("24183.09"));
}

TEST_F(Form1Test, FaultIsReportedAndTheWindowGoesOn) {
    Open();
    // No wire, no turns, no height: the turns from the height are 0 / 0.
    Click(F().Command1);
    EXPECT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::InvalidOperation});
    EXPECT_EQ(ends, 0);
    ExpectInitialControls();
    EXPECT_TRUE(Form().isVisible());

    Choose(4);
    FillCoil(QStringLiteral("10"), QStringLiteral("1000"), {});
    EXPECT_EQ(Estimate(), QStringLiteral("24183.09"));

    // Diameter and turns emptied: radius and winding length are both 0. The
    // last result stays on show, and the values the estimate had set before
    // the fault are put back.
    const Form::Carried carried = Form().carriedValues();
    Erase(F().DD);
    Erase(F().NN);
    Click(F().Command1);
    EXPECT_EQ(recorder.faults,
              (std::vector<FaultKind>{FaultKind::InvalidOperation, FaultKind::InvalidOperation}));
    EXPECT_EQ(F().Text1->text(), QStringLiteral("24183.09"));
    EXPECT_EQ(Form().carriedValues(), carried);
    EXPECT_EQ(ends, 0);
}

// The estimate writes its values one step after another; a fault in a late
// step takes the early ones back, so the next click starts where the last
// good one left off.
TEST_F(Form1Test, AFaultingEstimateLeavesTheWireOfTheLastOne) {
    Open();
    Choose(4);  // 0.362 mm
    Choose(kCustom);
    TypeWire(QStringLiteral("0.5"));
    FillCoil({}, QStringLiteral("1000"), {});  // no diameter, 1000 turns
    const Form::Carried before = Form().carriedValues();
    // The early steps read the custom wire of 0.5 mm, then 0 / 0 with no
    // turns, no height and no diameter.
    Erase(F().NN);
    Click(F().Command1);
    ASSERT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::InvalidOperation});
    EXPECT_EQ(Form().carriedValues(), before);
    // The custom option at its hint reads no wire: the estimate winds with
    // the wire held, still the 0.31 one, not the 0.5 mm of the faulting click.
    Choose(kCustom);
    Fill(F().DD, QStringLiteral("10"));
    Fill(F().NN, QStringLiteral("1000"));
    EXPECT_EQ(Estimate(), QStringLiteral("24183.09"));
}

// A winding shorter than 0.4 of its diameter: the estimate is shown with an
// amber note in place, and the note goes when the winding is long enough.
TEST_F(Form1Test, AShortWindingGetsARangeNoteBesideItsEstimate) {
    Open();
    Choose(4);                                                   // 0.362 mm
    FillCoil(QStringLiteral("10"), QStringLiteral("1000"), {});  // 36.2 cm on 10 cm
    EXPECT_FALSE(Estimate().isEmpty());
    EXPECT_EQ(RangeNoteShown(F().Text1), "");
    EXPECT_EQ(F().Text1->toolTip(), F().Text1->explanation());
    EXPECT_TRUE(F().Text1->explanation().contains(QStringLiteral("Wheeler")));

    FillCoil(QStringLiteral("10"), QStringLiteral("50"), {});  // 1.81 cm on 10 cm
    const QString figure = Estimate();
    EXPECT_FALSE(figure.isEmpty());  // the figure is shown all the same
    const QString note = RangeNoteShown(F().Text1);
    EXPECT_TRUE(note.contains(QStringLiteral("只有直径的 0.181 倍"))) << note.toStdString();
    EXPECT_EQ(F().Text1->toolTip(), note + QStringLiteral("\n\n") + F().Text1->explanation());

    // The height case: 30 cm on 10 cm is in range again.
    Erase(F().NN);
    Fill(F().HH, QStringLiteral("30"));
    EXPECT_NE(Estimate(), figure);
    EXPECT_EQ(RangeNoteShown(F().Text1), "");
    EXPECT_EQ(F().Text1->toolTip(), F().Text1->explanation());
}

}  // namespace
}  // namespace vantrelo
