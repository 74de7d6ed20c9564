// The tooltips of text boxes: the whole text when the box is too narrow for
// it, and the number the program reads from a text that is not a number as
// a whole.
#include "forms/controls.h"
#include "forms/geometry.h"
#include "forms/gui_fixture.h"

namespace vantrelo {
namespace {

struct HintControls {
    TextBox* Narrow = nullptr;  // as narrow as the main window's fields
    TextBox* Wide = nullptr;
    TextBox* Prompted = nullptr;
};

class HintForm : public FormOf<HintControls> {
public:
    HintForm() : FormOf(QStringLiteral("Hints"), FrameStyle::SizeableTool, QSize(9000, 2000)) {}

protected:
    void buildControls(HintControls& c, QWidget* w) override {
        c.Narrow = new TextBox(w, TwipRect(120, 120, 1095, 270));
        c.Wide = new TextBox(w, TwipRect(120, 600, 8500, 375));
        c.Prompted = new TextBox(w, TwipRect(120, 1200, 3000, 375), QStringLiteral("点击输入漆包线外径"));
    }
};

using TextBoxHintTest = testing::GuiTest;

HintControls& Boxes() { return Forms::get<HintForm>().ui(); }

TEST_F(TextBoxHintTest, ATextReadOnlyInPartShowsTheNumberRead) {
    struct Case {
        const char* text;
        const char* tip;
    };
    const Case cases[] = {
        {"10nF", "按 10 计算"},
        {"1,5", "按 1 计算"},
        {"12 匝", "按 12 计算"},
        {"2.5e3uH", "按 2500 计算"},
        {"abc", "按 0 计算"},
        {" ", "按 0 计算"},  // a blank is no empty box: it reads as 0
        {"1e999", "这个数超出了可以计算的范围（溢出）"},
        {"1e999pF", "这个数超出了可以计算的范围（溢出）"},
        // Numbers as a whole, and the empty box, need no word.
        {"12", ""},
        {" 3.5 ", ""},
        {"-0.5e1", ""},
        {"１２", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        Boxes().Wide->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(Boxes().Wide->toolTip(), QString::fromUtf8(c.tip)) << c.text;
    }
}

TEST_F(TextBoxHintTest, TypedTextIsReadTheSameWay) {
    Forms::get<HintForm>().show();
    Type(Boxes().Wide, QStringLiteral("10"));
    EXPECT_EQ(Boxes().Wide->toolTip(), "");
    Type(Boxes().Wide, QStringLiteral("nF"));
    EXPECT_EQ(Boxes().Wide->toolTip(), "按 10 计算");
    Erase(Boxes().Wide);
    EXPECT_EQ(Boxes().Wide->toolTip(), "");
}

TEST_F(TextBoxHintTest, APromptGetsNoHintButTextTypedOverItDoes) {
    EXPECT_EQ(Boxes().Prompted->toolTip(), "");
    Boxes().Prompted->setText(QStringLiteral("0.5mm"));
    EXPECT_EQ(Boxes().Prompted->toolTip(), "按 0.5 计算");
    Boxes().Prompted->setText(QStringLiteral("点击输入漆包线外径"));
    EXPECT_EQ(Boxes().Prompted->toolTip(), "");
}

TEST_F(TextBoxHintTest, ATextTooLongForItsBoxIsShownWhole) {
    Forms::get<HintForm>().show();
    const QString fifteen = QStringLiteral("0.333333333333333");
    Boxes().Narrow->setText(fifteen);
    EXPECT_EQ(Boxes().Narrow->toolTip(), fifteen);
    Boxes().Wide->setText(fifteen);  // fits: nothing to add
    EXPECT_EQ(Boxes().Wide->toolTip(), "");
    Boxes().Narrow->setText(QStringLiteral("3"));
    EXPECT_EQ(Boxes().Narrow->toolTip(), "");

    // Both at once: the whole text, then the number read from it.
    Boxes().Narrow->setText(QStringLiteral("1333.33333333333pF"));
    EXPECT_EQ(Boxes().Narrow->toolTip(), "1333.33333333333pF\n按 1333.33333333333 计算");

    // A box made wide enough for its text needs no tooltip any more.
    Boxes().Narrow->setText(fifteen);
    Boxes().Narrow->resize(Boxes().Wide->width(), Boxes().Narrow->height());
    EXPECT_EQ(Boxes().Narrow->toolTip(), "");
}

TEST_F(TextBoxHintTest, AFaultMarkWinsWhileItIsOn) {
    Boxes().Narrow->setText(QStringLiteral("1333.33333333333pF"));
    Boxes().Narrow->setFaultMark(FaultKind::Overflow);
    EXPECT_EQ(Boxes().Narrow->toolTip(),
              "计算出错：溢出\n计算结果太大，超出了可表示的范围：请检查输入的数值是否过大或过小。");
    Boxes().Narrow->setFaultMark(std::nullopt);
    EXPECT_EQ(Boxes().Narrow->toolTip(), "1333.33333333333pF\n按 1333.33333333333 计算");
}

}  // namespace
}  // namespace vantrelo
