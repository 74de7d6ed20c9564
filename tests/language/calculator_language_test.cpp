// The calculator windows across a change of language: what a handler put on
// show (a range note, the bank window's request) follows the language, and
// the prompts work the same in English.

#include "app/language.h"
#include "capbank/bank_sizing_window.h"
#include "forms/gui_fixture.h"
#include "forms/range_note.h"
#include "language/language_windows.h"
#include "primary/flat_spiral_window.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"

namespace vantrelo::testing {
namespace {

class CalculatorLanguage : public GuiTest {
protected:
    void TearDown() override {
        GuiTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
};

TEST_F(CalculatorLanguage, ARangeNoteOnShowFollowsTheLanguage) {
    auto& form = Forms::get<Form9>();
    form.show();
    auto& f = form.ui();
    Type(f.Text1, QStringLiteral("10"));   // turns
    Type(f.Text2, QStringLiteral("0.1"));  // gap
    Type(f.Text3, QStringLiteral("0.1"));  // wire
    Type(f.Text4, QStringLiteral("30"));   // inner diameter: width 2 cm, mean radius 16 cm
    Click(f.Command2);
    const QString chinese = RangeNoteShown(f.Text5);
    ASSERT_EQ(chinese.toStdString(), WheelerSpiralRange(2.0, 16.0)->text());

    InstallTranslations(Language::English);
    const QString english = RangeNoteShown(f.Text5);
    EXPECT_FALSE(HasChinese(english)) << english.toStdString();
    EXPECT_TRUE(english.startsWith(QStringLiteral("The coil is only 0.125 times as wide")))
        << english.toStdString();
    EXPECT_TRUE(f.Text5->toolTip().contains(english));

    InstallTranslations(Language::Chinese);
    EXPECT_EQ(RangeNoteShown(f.Text5), chinese);
    // A note for a figure no longer on show stays away.
    Type(f.Text5, QStringLiteral("1"));
    InstallTranslations(Language::English);
    EXPECT_TRUE(RangeNoteShown(f.Text5).isEmpty());
}

TEST_F(CalculatorLanguage, TheBankWindowKeepsAskingForATypeInEitherLanguage) {
    auto& form = Forms::get<Form3>();
    form.show();
    Click(form.ui().Command1);  // 确定
    const QString request = form.ui().Label1->text();
    ASSERT_EQ(request, QStringLiteral("在右侧选择你要使用的电容器类型"));

    InstallTranslations(Language::English);
    EXPECT_EQ(form.ui().Label1->text(), QStringLiteral("Choose your capacitor type on the right"));
    InstallTranslations(Language::Chinese);
    EXPECT_EQ(form.ui().Label1->text(), request);
    Click(form.ui().Command4);  // 重设 puts the instruction back
    InstallTranslations(Language::English);
    EXPECT_TRUE(form.ui().Label1->text().startsWith(QStringLiteral("Enter one capacitor")));
}

// A click into a box that holds its prompt empties it, in English as in
// Chinese, and the calculation reads the prompt as its Chinese source.
TEST_F(CalculatorLanguage, PromptsGiveWayToAClickInEnglish) {
    InstallTranslations(Language::English);
    auto& top = Forms::get<Form2>();
    top.show();
    Click(top.ui().Option1.button(0));  // metal sphere: the diameter box
    ASSERT_EQ(top.ui().Text1->text(), QStringLiteral("Diameter (cm)"));
    Click(top.ui().Text1);
    EXPECT_TRUE(top.ui().Text1->text().isEmpty());
    Type(top.ui().Text1, QStringLiteral("9"));
    Click(top.ui().Command2);
    EXPECT_EQ(top.ui().Text3->text(), QStringLiteral("5.05"));

    auto& coil = Forms::get<Form1>();
    coil.show();
    Click(coil.ui().Option1.button(7));
    ASSERT_TRUE(coil.ui().WW->showsPrompt());
    Click(coil.ui().WW);
    EXPECT_TRUE(coil.ui().WW->text().isEmpty());
}

}  // namespace
}  // namespace vantrelo::testing
