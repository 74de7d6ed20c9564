// The event guard: a click, key or tick whose handlers run into a
// calculation fault changes nothing, and typing that sets one off marks the
// box instead of showing a box per key.
#include <QImage>
#include <QTest>
#include <functional>

#include "forms/controls.h"
#include "forms/geometry.h"
#include "forms/gui_fixture.h"
#include "numeric/checked.h"

namespace vantrelo {
namespace {

struct UndoControls {
    TextBox* Input = nullptr;
    TextBox* Result = nullptr;
    TextBox* Working = nullptr;  // hidden, as the working fields of a window
    QLabel* Caption = nullptr;
    CommandButton* Go = nullptr;
    CommandButton* Other = nullptr;
    OptionGroup Choice;
    Timer* Tick = nullptr;
};

// A window whose handlers change one thing of every kind, then may fault.
class UndoForm : public FormOf<UndoControls> {
public:
    UndoForm() : FormOf(QStringLiteral("Undo"), FrameStyle::SizeableTool, QSize(4800, 3000)) {}

    float kept = 1.5f;  // a window variable, carried from click to click
    bool fault = true;
    int changes = 0;  // change events of Result and Working
    // Also written by the faulting click: a box of another window.
    std::function<void()> alsoElsewhere;

    Carried carriedValues() const override { return {{QStringLiteral("kept"), CarriedText(kept)}}; }
    void restoreCarriedValues(const Carried& values) override {
        kept = CarriedFloat(values, QStringLiteral("kept"), kept);
    }

    void changeEverything() {
        auto& f = ui();
        f.Result->setText(QStringLiteral("written"));
        f.Working->setText(QStringLiteral("working"));
        f.Caption->setText(QStringLiteral("new caption"));
        f.Other->setText(QStringLiteral("new button caption"));
        f.Other->setEnabled(false);
        f.Input->hide();
        f.Choice.button(0)->setChecked(false);
        f.Choice.button(1)->setChecked(true);
        window()->setWindowTitle(QStringLiteral("new title"));
        kept = 99.0f;
        if (alsoElsewhere) alsoElsewhere();
        if (fault) Div(1, 0);
    }

    // Input's change: the result is worked out from the text, 1 / x.
    void recompute() {
        auto& f = ui();
        f.Result->setText(QString());
        f.Result->setText(QString::number(Div(1, f.Input->text().toDouble())));
    }

protected:
    void buildControls(UndoControls& c, QWidget* w) override {
        c.Input = new TextBox(w, TwipRect(120, 120, 1500, 300), QStringLiteral("4"));
        c.Result = new TextBox(w, TwipRect(120, 600, 1500, 300), QStringLiteral("0.25"));
        c.Working = new TextBox(w, TwipRect(120, 1080, 1500, 300), QStringLiteral("标准"));
        c.Working->hide();
        c.Caption = MakeLabel(w, TwipRect(1800, 120, 1500, 300), QStringLiteral("caption"));
        c.Go = new CommandButton(w, TwipRect(1800, 600, 1200, 375), QStringLiteral("Go"));
        c.Other = new CommandButton(w, TwipRect(1800, 1080, 1200, 375), QStringLiteral("Other"));
        c.Choice.add(0, MakeOption(w, TwipRect(120, 1560, 1500, 255), QStringLiteral("zero")));
        c.Choice.add(1, MakeOption(w, TwipRect(120, 1920, 1500, 255), QStringLiteral("one")));
        c.Choice.button(0)->setChecked(true);
        c.Tick = new Timer(w, 5);
        c.Go->onClick([this] { changeEverything(); });
        c.Input->onChange([this] { recompute(); });
        c.Result->onChange([this] { ++changes; });
        c.Working->onChange([this] { ++changes; });
        c.Tick->onTick([this] {
            ui().Tick->setEnabled(false);
            changeEverything();
        });
    }
};

struct OtherControls {
    TextBox* Box = nullptr;
};

class OtherForm : public FormOf<OtherControls> {
public:
    OtherForm() : FormOf(QStringLiteral("Other"), FrameStyle::SizeableTool, QSize(3000, 1500)) {}

protected:
    void buildControls(OtherControls& c, QWidget* w) override {
        c.Box = new TextBox(w, TwipRect(120, 120, 1500, 300), QStringLiteral("other"));
    }
};

// What the windows look like when the error box comes up.
class SeeingReporter : public FaultReporter {
public:
    explicit SeeingReporter(std::function<void()> look) : look_(std::move(look)) {}
    void report(const CalcFault& fault) override {
        kinds.push_back(fault.kind());
        look_();
    }
    std::vector<FaultKind> kinds;

private:
    std::function<void()> look_;
};

class EventGuardTest : public testing::GuiTest {
protected:
    static UndoForm& Form() { return Forms::get<UndoForm>(); }
    static UndoControls& F() { return Form().ui(); }

    struct Seen {
        QString result, working, caption, other, title;
        bool otherEnabled, inputHidden;
        int choice;
        float kept;
        bool operator==(const Seen&) const = default;
    };
    static Seen Look() {
        return {F().Result->text(),       F().Working->text(), F().Caption->text(),
                F().Other->text(),        Form().window()->windowTitle(),
                F().Other->isEnabled(),   F().Input->isHidden(),
                F().Choice.selected(),    Form().kept};
    }
    static const Seen& Initial() {
        static const Seen initial{"0.25",  "标准", "caption", "Other", "Undo",
                                  true,    false,  0,         1.5f};
        return initial;
    }
};

TEST_F(EventGuardTest, AFaultingClickPutsEveryChangeBackBeforeTheBox) {
    Form().show();
    Seen atTheBox{};
    SeeingReporter reporter([&atTheBox] { atTheBox = Look(); });
    SetFaultReporter(&reporter);
    Click(F().Go);
    EXPECT_EQ(reporter.kinds, std::vector<FaultKind>{FaultKind::DivisionByZero});
    EXPECT_EQ(atTheBox, Initial());  // undone before the box came up
    EXPECT_EQ(Look(), Initial());
    // The handler's two writes ran two change events; putting the texts
    // back ran none.
    EXPECT_EQ(Form().changes, 2);
    EXPECT_EQ(ends, 0);

    // Without the fault the same click keeps everything it did.
    Form().fault = false;
    Click(F().Go);
    EXPECT_EQ(F().Result->text(), "written");
    EXPECT_EQ(F().Choice.selected(), 1);
    EXPECT_EQ(Form().kept, 99.0f);
    EXPECT_FALSE(F().Other->isEnabled());
    EXPECT_EQ(reporter.kinds.size(), 1u);
}

TEST_F(EventGuardTest, OtherWindowsArePutBackAndWindowsLoadedOnTheWayStay) {
    Form().show();
    auto& other = Forms::get<OtherForm>();
    other.ui().Box->setText(QStringLiteral("before"));
    struct Late : public OtherForm {};
    Form().alsoElsewhere = [&other] {
        other.ui().Box->setText(QStringLiteral("after"));
        Forms::get<Late>().ui().Box->setText(QStringLiteral("late"));
    };
    Click(F().Go);
    ASSERT_EQ(recorder.faults.size(), 1u);
    EXPECT_EQ(other.ui().Box->text(), "before");
    // A window the event loaded stays loaded, as the event left it.
    EXPECT_TRUE(Forms::get<Late>().isLoaded());
    EXPECT_EQ(Forms::get<Late>().ui().Box->text(), "late");
}

TEST_F(EventGuardTest, AFaultingTickIsUndoneAndNotStartedAgain) {
    Form().show();
    F().Tick->setEnabled(true);
    // However busy the machine, the tick comes: wait for it, then a little
    // longer, in which a timer not stopped would tick again.
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.faults.empty(), 10000);
    QTest::qWait(60);
    EXPECT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::DivisionByZero});
    EXPECT_EQ(Look(), Initial());
    EXPECT_FALSE(F().Tick->isEnabled());  // the tick stopped its timer before the fault
}

TEST_F(EventGuardTest, AFaultingKeyIsUndone) {
    Form().show();
    F().Go->setFocus();
    QTest::keyClick(F().Go, Qt::Key_Space);
    EXPECT_EQ(recorder.faults.size(), 1u);
    EXPECT_EQ(Look(), Initial());
}

// Typing: no box; the result that could not be worked out is empty, the
// box typed into has a red frame and a tooltip naming the fault.
TEST_F(EventGuardTest, TypingThatFaultsMarksTheBoxInPlace) {
    Form().show();
    TextBox* input = F().Input;
    Erase(input);
    Type(input, QStringLiteral("0"));  // 1 / 0
    EXPECT_TRUE(recorder.faults.empty());
    EXPECT_EQ(input->text(), "0");
    EXPECT_EQ(F().Result->text(), "");  // emptied, not left at 0.25
    ASSERT_EQ(input->faultMark(), FaultKind::DivisionByZero);
    EXPECT_TRUE(input->toolTip().contains(QStringLiteral("除数为零")));
    EXPECT_TRUE(input->toolTip().contains(QStringLiteral("某个参与除法的数值为零")));
    // The frame is drawn in red at the box's edge.
    const QImage marked = input->grab().toImage();
    const QColor edge = marked.pixelColor(1, marked.height() / 2);
    EXPECT_GT(edge.red(), 180);
    EXPECT_LT(edge.green(), 60);

    // Typing the same fault again keeps the mark; a change that goes
    // through clears it.
    Type(input, QStringLiteral("0"));
    EXPECT_EQ(input->faultMark(), FaultKind::DivisionByZero);
    Type(input, QStringLiteral("8"));  // "008"
    EXPECT_EQ(input->faultMark(), std::nullopt);
    EXPECT_EQ(F().Result->text(), "0.125");
    EXPECT_EQ(input->toolTip(), "");
    const QImage clear = input->grab().toImage();
    EXPECT_GT(clear.pixelColor(1, clear.height() / 2).green(), 60);  // no red frame now
    EXPECT_TRUE(recorder.faults.empty());
}

// A fault the window finds in a box's number (not one that typing set off)
// stays through changes that go through, until the window clears it; a
// typing fault on the same box is the newer news and comes first.
TEST_F(EventGuardTest, AFaultTheWindowShowsStaysUntilItIsCleared) {
    Form().show();
    const auto redEdge = [](TextBox* box) {
        const QImage image = box->grab().toImage();
        const QColor edge = image.pixelColor(1, image.height() / 2);
        return edge.red() > 180 && edge.green() < 60;
    };
    const QString tooThick = QStringLiteral("无效的参数：管径必须小于外径的一半");
    TextBox* input = F().Input;
    input->showFault(tooThick);
    EXPECT_EQ(input->toolTip(), tooThick);
    EXPECT_TRUE(redEdge(input));

    Erase(input);
    Type(input, QStringLiteral("0"));  // 1 / 0
    EXPECT_EQ(input->faultMark(), FaultKind::DivisionByZero);
    EXPECT_TRUE(input->toolTip().contains(QStringLiteral("除数为零")));
    Type(input, QStringLiteral("8"));  // goes through: the typing mark goes, the window's stays
    EXPECT_EQ(input->faultMark(), std::nullopt);
    EXPECT_EQ(F().Result->text(), "0.125");
    EXPECT_EQ(input->fault(), tooThick);
    EXPECT_EQ(input->toolTip(), tooThick);
    EXPECT_TRUE(redEdge(input));

    input->showFault(QString());
    EXPECT_EQ(input->toolTip(), "");
    EXPECT_FALSE(redEdge(input));
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(EventGuardTest, AClickThatFaultsPutsBackTheMarkItCleared) {
    Form().show();
    Erase(F().Input);
    Type(F().Input, QStringLiteral("0"));
    ASSERT_TRUE(F().Input->faultMark());
    // The click mends the input (its change goes through and clears the
    // mark), then faults: all of it is undone, the mark included.
    Form().alsoElsewhere = [] { F().Input->setText(QStringLiteral("2")); };
    Click(F().Go);
    EXPECT_EQ(recorder.faults.size(), 1u);
    EXPECT_EQ(F().Input->text(), "0");
    EXPECT_EQ(F().Input->faultMark(), FaultKind::DivisionByZero);
    EXPECT_EQ(F().Result->text(), "");
}

TEST_F(EventGuardTest, EnterAndReturnClickAFocusedButtonAsSpaceDoes) {
    Form().show();
    Form().fault = false;
    int clicks = 0;
    F().Other->onClick([&clicks] { ++clicks; });
    F().Other->setFocus();
    QTest::keyClick(F().Other, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(F().Other, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(F().Other, Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    QTest::keyClick(F().Other, Qt::Key_Return, Qt::ControlModifier);  // not a plain Enter
    EXPECT_EQ(clicks, 3);
    // A held key clicks once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(F().Other, &repeat);
    EXPECT_EQ(clicks, 3);
    // A disabled button takes no key.
    F().Other->setEnabled(false);
    QTest::keyClick(F().Other, Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventGuardTest, ArrowKeysMoveTheChoiceAndRunTheGroupsHandler) {
    Form().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form().window()));
    std::vector<int> chosen;
    F().Choice.onClick([&chosen](int index) { chosen.push_back(index); });
    QRadioButton* zero = F().Choice.button(0);
    QRadioButton* one = F().Choice.button(1);
    zero->setFocus();
    QTest::keyClick(zero, Qt::Key_Down);
    EXPECT_EQ(F().Choice.selected(), 1);
    EXPECT_TRUE(one->hasFocus());
    QTest::keyClick(one, Qt::Key_Right);  // past the last: round to the first
    EXPECT_EQ(F().Choice.selected(), 0);
    QTest::keyClick(zero, Qt::Key_Up);
    EXPECT_EQ(F().Choice.selected(), 1);
    QTest::keyClick(one, Qt::Key_Left);
    EXPECT_EQ(F().Choice.selected(), 0);
    EXPECT_EQ(chosen, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_FALSE(one->isChecked());
}

TEST_F(EventGuardTest, ShowingAMinimisedWindowRestoresItAndKeepsItMaximised) {
    Form().show();
    QWidget* w = Form().window();
    w->showMinimized();
    ASSERT_TRUE(w->windowState() & Qt::WindowMinimized);
    Form().show();
    EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(w->isVisible());

    w->setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    Form().hide();
    Form().show();
    EXPECT_EQ(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized), Qt::WindowMaximized);
}

}  // namespace
}  // namespace vantrelo
