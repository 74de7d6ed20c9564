/*
 * Drives the two primary-coil windows the way a user reaches them: through the main window, the
 * chooser, clicks, typing and input-method commits. It checks what each window shows and what it
 * hands back. The fixture's helpers open a window and refill its boxes by erasing and typing, so
 * every value goes through the same text parsing the user's input does. The tests cover the
 * estimates, faults that are recorded without leaving the window, the hand-off of an estimate into
 * the main window's T3, which inputs survive a reopening, the tab orders, the stacking of the
 * pictures under the fields, and the range notes beside estimates.
 */
#include <QLineEdit>
#include <iterator>
#include <string>

#include "app/main_window.h"
#include "forms/gui_fixture.h"
#include "forms/range_note.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"

namespace vantrelo {
namespace {

// Both primary windows, reached as the user reaches them: the main window's
// "初级线圈电感计算", then the coil kind in the chooser.
class PrimaryWindowTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        main().show();
    }
    static Form4& main() { return Forms::get<Form4>(); }
    static Form8& solenoid() { return Forms::get<Form8>(); }
    static Form9& spiral() { return Forms::get<Form9>(); }

    // The main window's Command4 shows the chooser, and the chooser's Command2 replaces it with
    // the solenoid window, so the chooser must be hidden by the time this returns. The controls
    // are returned so that a test keeps one handle across reopenings.
    static Form8Controls& openSolenoid() {
        Click(main().ui().Command4);
        Click(Forms::get<Form7>().ui().Command2);  // 螺线管
        EXPECT_TRUE(solenoid().isVisible());
        EXPECT_FALSE(Forms::get<Form7>().isVisible());
        return solenoid().ui();
    }
    static Form9Controls& openSpiral() {
        Click(main().ui().Command4);
        Click(Forms::get<Form7>().ui().Command1);  // 蚊香式
        EXPECT_TRUE(spiral().isVisible());
        EXPECT_FALSE(Forms::get<Form7>().isVisible());
        return spiral().ui();
    }

    // Replaces a box's text by typing, as the user does.
    static void Retype(QLineEdit* box, const QString& text) {
        Erase(box);
        Type(box, text);
    }
    // Text as an input method commits it at the end of a box; full-width
    // characters have no keys of their own.
    static void Commit(QLineEdit* box, const QString& text) {
        // end(false) moves the cursor to the end without selecting anything, so the committed
        // string is appended to what the box already holds. The check that NN reads "1" followed
        // by a full-width zero depends on this.
        box->setFocus();
        box->end(false);
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
    }
    static void FillSolenoid(const QString& d, const QString& n, const QString& w) {
        auto& f = solenoid().ui();
        Retype(f.DD, d);
        Retype(f.NN, n);
        Retype(f.WW, w);
    }
    static void FillSpiral(const QString& n, const QString& s, const QString& w, const QString& d) {
        auto& f = spiral().ui();
        Retype(f.Text1, n);
        Retype(f.Text2, s);
        Retype(f.Text3, w);
        Retype(f.Text4, d);
    }

    // The next widget that takes the Tab key after each one, in turn.
    static void ExpectTabOrder(std::initializer_list<QWidget*> expected) {
        // Each widget after the first is compared with the first widget reached from its
        // predecessor along the focus chain that has the TabFocus bit. Widgets without that bit
        // are skipped. The first widget in the list is only a starting point and is never checked
        // itself. i counts positions in the list, so a failure names the widget that came out of
        // turn.
        const QWidget* previous = nullptr;
        int i = 0;
        for (QWidget* widget : expected) {
            if (previous) {
                QWidget* next = previous->nextInFocusChain();
                while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
                EXPECT_EQ(next, widget) << "position " << i;
            }
            previous = widget;
            ++i;
        }
    }
};

TEST_F(PrimaryWindowTest, SolenoidEstimatesFromTheTypedFields) {
    auto& f = openSolenoid();
    EXPECT_EQ(f.Command1->text(), "计算");
    struct Case {
        const char *d, *n, *w, *text;
    };
    const Case cases[] = {
        {"20", "10", "1", "20.7210940737671"},
        {"30", "8", "5", "10.5968062403415"},
        {"20", "10", "abc", "43.7445319335083"},  // the pitch reads as 0
        {"0", "10", "1", "0"},
        {" ", "10", "1", "0"},  // a blank is not empty: it reads as 0
    };
    // Every valid click must leave the solenoid window open; computing never returns to the main
    // window.
    for (const auto& c : cases) {
        FillSolenoid(c.d, c.n, c.w);
        Click(f.Command1);
        EXPECT_EQ(f.Text1->text(), c.text) << c.d << "|" << c.n << "|" << c.w;
        EXPECT_TRUE(solenoid().isVisible());
    }
    FillSolenoid("20", "10", "1");
    Click(f.Command1);
    // Two clicks on unchanged inputs must give the same text, so a computation carries nothing
    // over from the click before it.
    Click(f.Command1);  // again, unchanged inputs: the same text
    EXPECT_EQ(f.Text1->text(), "20.7210940737671");

    // An input method in full-width mode: "２０", "1" then "０", "１".
    FillSolenoid("", "1", "");
    // After these commits DD holds a full-width "20", NN holds "1" followed by a full-width zero,
    // and WW holds a full-width "1". The result equals the one for 20, 10 and 1, so full-width
    // digits read as their plain ones, even when mixed with typed digits in one box.
    Commit(f.DD, QStringLiteral("２０"));
    Commit(f.NN, QStringLiteral("０"));
    Commit(f.WW, QStringLiteral("１"));
    ASSERT_EQ(f.NN->text(), QStringLiteral("1０"));
    Click(f.Command1);
    EXPECT_EQ(f.Text1->text(), "20.7210940737671");
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(PrimaryWindowTest, SolenoidWithAnEmptyFieldGoesBackToTheMainWindow) {
    // T3 is set before the window opens, so the test can see that leaving through an empty field
    // touches neither T3 nor the last estimate.
    main().ui().T3->setText(QStringLiteral("7.5"));
    auto& f = openSolenoid();
    FillSolenoid("20", "10", "1");
    Click(f.Command1);
    ASSERT_EQ(f.Text1->text(), "20.7210940737671");
    QLineEdit* const fields[] = {f.DD, f.NN, f.WW};
    // Each field is emptied in turn. The click then goes back to the main window instead of
    // computing, and records no fault. The field is refilled and the window reopened before the
    // next field is tried.
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const QString kept = fields[i]->text();
        Erase(fields[i]);
        Click(f.Command1);
        EXPECT_TRUE(main().isVisible()) << i;
        EXPECT_FALSE(solenoid().isVisible()) << i;
        EXPECT_EQ(main().ui().T3->text(), "7.5") << i;
        EXPECT_EQ(f.Text1->text(), "20.7210940737671") << i;
        Type(fields[i], kept);
        openSolenoid();
    }
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(PrimaryWindowTest, SolenoidDoneHandsTheEstimateToT3) {
    auto& m = main().ui();
    Type(m.T1, "200");
    Type(m.T2, "15");
    // Command5 is asserted disabled first, so its enabling after the hand-off can only come from
    // T3 being filled.
    ASSERT_FALSE(m.Command5->isEnabled());
    auto& f = openSolenoid();
    FillSolenoid("20", "10", "1");
    Click(f.Command1);
    Click(f.Command2);
    EXPECT_EQ(m.T3->text(), "20.7210940737671");
    EXPECT_TRUE(m.Command5->isEnabled());  // the third field filled by the hand-off
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(solenoid().isVisible());

    // Opened again: the same inputs and estimate are there.
    openSolenoid();
    EXPECT_EQ(f.DD->text(), "20");
    EXPECT_EQ(f.NN->text(), "10");
    EXPECT_EQ(f.WW->text(), "1");
    EXPECT_EQ(f.Text1->text(), "20.7210940737671");
}

TEST_F(PrimaryWindowTest, EmptyEstimatesEmptyT3) {
    // Done with no estimate shown copies an empty text, clearing the 9 in T3 rather than keeping
    // it. The spiral window's Command1 does the same and also closes its window.
    main().ui().T3->setText(QStringLiteral("9"));
    Click(openSolenoid().Command2);
    EXPECT_EQ(main().ui().T3->text(), "");
    main().ui().T3->setText(QStringLiteral("9"));
    Click(openSpiral().Command1);
    EXPECT_EQ(main().ui().T3->text(), "");
    EXPECT_FALSE(spiral().isVisible());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(PrimaryWindowTest, SolenoidFaultKeepsTheLastEstimateAndGoesOn) {
    auto& f = openSolenoid();
    FillSolenoid("20", "10", "1");
    Click(f.Command1);
    // Zero diameter and zero turns give 0 / 0, which is recorded as one InvalidOperation. ends
    // stays 0, and the window stays open with the previous estimate. The next valid inputs compute
    // normally and add no fault.
    FillSolenoid("0", "0", "1");  // 0 / 0
    Click(f.Command1);
    ASSERT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::InvalidOperation});
    EXPECT_EQ(f.Text1->text(), "20.7210940737671");
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(solenoid().isVisible());
    FillSolenoid("30", "8", "5");
    Click(f.Command1);
    EXPECT_EQ(f.Text1->text(), "10.5968062403415");
    EXPECT_EQ(recorder.faults.size(), 1u);
}

TEST_F(PrimaryWindowTest, SpiralEstimatesFromTheTypedFields) {
    auto& f = openSpiral();
    // The button roles are swapped against the solenoid window: here Command2 computes and
    // Command1 hands the estimate over.
    EXPECT_EQ(f.Command2->text(), "计算");
    EXPECT_EQ(f.Command1->text(), "完成");
    struct Case {
        const char *n, *s, *w, *d, *text;
    };
    const Case cases[] = {
        {"10", "0.5", "0.5", "10", "20.7210940737671"},
        {"12", "0.6", "0.6", "15", "44.3868538171859"},
        {"5", "1", "0.4", "20", "9.69621195999149"},
        {"0", "0.5", "0.5", "10", "0"},
        {"10", "", "", "10", "24.6062992125984"},  // empty lengths read as 0
    };
    for (const auto& c : cases) {
        FillSpiral(c.n, c.s, c.w, c.d);
        Click(f.Command2);
        EXPECT_EQ(f.Text5->text(), c.text) << c.n << "|" << c.s << "|" << c.w << "|" << c.d;
        EXPECT_TRUE(spiral().isVisible());
    }
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(PrimaryWindowTest, SpiralFaultsWhenAllFieldsAreEmpty) {
    auto& f = openSpiral();
    // In a fresh window all four boxes are empty and read as 0. The fault leaves Text5 empty
    // because no estimate was shown before.
    Click(f.Command2);  // a fresh window: 0 / 0
    EXPECT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::InvalidOperation});
    EXPECT_EQ(f.Text5->text(), "");

    FillSpiral("10", "0.5", "0.5", "10");
    Click(f.Command2);
    FillSpiral("10", "0", "0", "0");  // 0 / 0 again, with a result showing
    Click(f.Command2);
    EXPECT_EQ(recorder.faults.size(), 2u);
    EXPECT_EQ(f.Text5->text(), "20.7210940737671");
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(spiral().isVisible());
}

TEST_F(PrimaryWindowTest, SpiralDoneHandsTheEstimateToT3AndKeepsTheInputs) {
    auto& f = openSpiral();
    FillSpiral("10", "0.5", "0.5", "10");
    Click(f.Command2);
    Click(f.Command1);
    EXPECT_EQ(main().ui().T3->text(), "20.7210940737671");
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(spiral().isVisible());

    openSpiral();
    const QLineEdit* boxes[] = {f.Text1, f.Text2, f.Text3, f.Text4, f.Text5};
    const char* texts[] = {"10", "0.5", "0.5", "10", "20.7210940737671"};
    for (std::size_t i = 0; i < std::size(boxes); ++i) EXPECT_EQ(boxes[i]->text(), texts[i]) << i;

    // The title-bar close drops the texts; the next opening starts empty.
    spiral().window()->close();
    auto& fresh = openSpiral();
    for (QLineEdit* box : {fresh.Text1, fresh.Text2, fresh.Text3, fresh.Text4, fresh.Text5}) {
        EXPECT_TRUE(box->text().isEmpty());
    }
}

TEST_F(PrimaryWindowTest, TabOrders) {
    auto& s = openSolenoid();
    // The expected orders are the ones the windows set, which do not follow the boxes' positions
    // on screen.
    ExpectTabOrder({s.Text1, s.Command1, s.NN, s.DD, s.WW, s.Command2});
    auto& p = openSpiral();
    ExpectTabOrder({p.Text4, p.Text3, p.Text2, p.Command1, p.Text1, p.Command2, p.Text5});
}

TEST_F(PrimaryWindowTest, PicturesLieUnderTheFields) {
    auto& s = openSolenoid();
    EXPECT_TRUE(s.Image1->isValidPicture());
    auto& p = openSpiral();
    EXPECT_TRUE(p.Image1->isValidPicture());
    EXPECT_TRUE(p.Image2->isValidPicture());
    // Children are listed bottom to top.
    const auto stack = spiral().window()->children();
    const auto depth = [&stack](const QObject* o) { return stack.indexOf(o); };
    // The images and leader lines must all come before Text2 to Text4 in the child list, so none
    // of them is painted over a box the user types in.
    for (const QWidget* under : {static_cast<QWidget*>(p.Image1), static_cast<QWidget*>(p.Image2),
                                 static_cast<QWidget*>(p.Line14), static_cast<QWidget*>(p.Line11)}) {
        EXPECT_LT(depth(under), depth(p.Text2));
        EXPECT_LT(depth(under), depth(p.Text3));
        EXPECT_LT(depth(under), depth(p.Text4));
    }
    EXPECT_LT(depth(p.Image2), depth(p.Line12));  // the leaders start on the cross-section
    // The solenoid's picture must also lie under its estimate box, Text1.
    EXPECT_LT(depth(s.Image1), solenoid().window()->children().indexOf(s.Text1));
}

// A short solenoid and a narrow spiral: each estimate is shown with an amber
// note in place, which goes when the coil is back in its formula's range.
TEST_F(PrimaryWindowTest, EstimatesOutsideTheirFormulasRangeGetANoteInPlace) {
    auto& s = openSolenoid();
    // 8 turns at a 1 cm pitch wind 8 cm against a 30 cm diameter. 8 / 30 = 0.267, which is short
    // enough to bring the note.
    FillSolenoid("30", "8", "1");  // 8 cm long, 30 cm across
    Click(s.Command1);
    EXPECT_FALSE(s.Text1->text().isEmpty());
    const QString note = RangeNoteShown(s.Text1);
    EXPECT_TRUE(note.contains(QStringLiteral("只有直径的 0.267 倍"))) << note.toStdString();
    // After the whole figure, which is too long for its box.
    EXPECT_TRUE(
        s.Text1->toolTip().endsWith(note + QStringLiteral("\n\n") + s.Text1->explanation()));
    FillSolenoid("20", "10", "1");  // 10 cm on 20 cm
    Click(s.Command1);
    EXPECT_EQ(RangeNoteShown(s.Text1), "");
    // Inside the range the tooltip is the whole figure, a blank line and the explanation, with no
    // note.
    EXPECT_EQ(s.Text1->toolTip(),
              s.Text1->text() + QStringLiteral("\n\n") + s.Text1->explanation());

    auto& p = openSpiral();
    // 2 turns of 0.2 cm wire with 0.1 cm gaps are 2 x 0.3 = 0.6 cm wide. The mean radius is (30 +
    // 0.6) / 2 = 15.3 cm, and 0.6 / 15.3 = 0.0392.
    FillSpiral("2", "0.1", "0.2", "30");  // 0.6 cm wide, 15.3 cm mean radius
    Click(p.Command2);
    EXPECT_FALSE(p.Text5->text().isEmpty());
    EXPECT_TRUE(RangeNoteShown(p.Text5).contains(QStringLiteral("平均半径的 0.0392 倍")))
        << RangeNoteShown(p.Text5).toStdString();
    FillSpiral("10", "0.5", "0.5", "10");
    Click(p.Command2);
    EXPECT_EQ(RangeNoteShown(p.Text5), "");
    EXPECT_FALSE(p.Text5->explanation().isEmpty());
}

}  // namespace
}  // namespace vantrelo
