// Design files and the language: a design keeps the Chinese source of its
// prompts and captions and the numbers as they stand, so the file is the
// same whichever language it was saved in, and it opens in the other.

#include "app/language.h"
#include "design_fixture.h"

namespace vantrelo {
namespace {

using testing::Differences;
using testing::Everything;
using testing::ScriptedDialogs;
using testing::WindowState;

// Everything the windows show, but the tuning window's width: that window
// lays itself out for the captions of the language it was loaded in, and a
// design does not keep its size.
WindowState Account() {
    WindowState state = Everything();
    state.erase("TuningWindow.width");
    return state;
}

class DesignLanguageTest : public testing::DesignTest {
protected:
    void TearDown() override {
        testing::DesignTest::TearDown();
        InstallTranslations(Language::Chinese);
    }

    // Every window filled in, with prompts on show: the custom wire box
    // back to its prompt, the top load's diameter box holding its prompt
    // (the area way is chosen), and the bank window asking for a type.
    void FillWithPrompts() {
        FillEveryWindow();
        Click(Forms::get<Form1>().ui().Option1.button(7));
        ASSERT_TRUE(Forms::get<Form1>().ui().WW->showsPrompt());
        ASSERT_TRUE(Forms::get<Form2>().ui().Text1->showsPrompt());
        ASSERT_FALSE(Forms::get<Form1>().ui().Text1->text().isEmpty());
    }

    void openAnew(const QString& name) {
        dialogs.answer = ScriptedDialogs::Answer::Discard;
        session().newDesign();
        dialogs.openPath = path(name);
        session().open();
        EXPECT_TRUE(dialogs.problems.empty());
        EXPECT_TRUE(dialogs.notices.empty());
    }
};

TEST_F(DesignLanguageTest, SavedInChineseOpensInEnglishAndSavesTheSame) {
    FillWithPrompts();
    const WindowState chinese = Account();
    const QString estimate = Forms::get<Form1>().ui().Text1->text();
    ASSERT_TRUE(saveAs(QStringLiteral("zh.vantrelo")));

    InstallTranslations(Language::English);
    // The windows as they stand, saved in English: the same file.
    ASSERT_TRUE(saveAs(QStringLiteral("en.vantrelo")));
    EXPECT_EQ(Read(path(QStringLiteral("en.vantrelo"))), Read(path(QStringLiteral("zh.vantrelo"))));

    openAnew(QStringLiteral("zh.vantrelo"));
    // The prompts and the bank window's request show in English and read
    // as their Chinese source; the figures are the ones saved.
    const auto& coil = Forms::get<Form1>().ui();
    EXPECT_EQ(coil.WW->text(), QStringLiteral("Click for wire OD"));
    EXPECT_EQ(coil.WW->sourceText(), QStringLiteral("点击输入漆包线外径"));
    EXPECT_EQ(Forms::get<Form2>().ui().Text1->sourceText(), QStringLiteral("输入直径(cm)"));
    EXPECT_EQ(Forms::get<Form3>().ui().Label1->text(),
              QStringLiteral("Choose your capacitor type on the right"));
    EXPECT_EQ(Forms::get<Form1>().ui().Text1->text(), estimate);

    InstallTranslations(Language::Chinese);
    EXPECT_EQ(Differences(chinese, Account()), "");
}

TEST_F(DesignLanguageTest, SavedInEnglishOpensInChinese) {
    FillWithPrompts();
    const WindowState chinese = Account();
    const QByteArray chineseFile = [&] {
        EXPECT_TRUE(saveAs(QStringLiteral("zh.vantrelo")));
        return Read(path(QStringLiteral("zh.vantrelo")));
    }();

    dialogs.answer = ScriptedDialogs::Answer::Discard;
    session().newDesign();
    InstallTranslations(Language::English);
    FillWithPrompts();
    ASSERT_TRUE(saveAs(QStringLiteral("en.vantrelo")));
    EXPECT_EQ(Read(path(QStringLiteral("en.vantrelo"))), chineseFile);

    InstallTranslations(Language::Chinese);
    openAnew(QStringLiteral("en.vantrelo"));
    EXPECT_EQ(Differences(chinese, Account()), "");
}

}  // namespace
}  // namespace vantrelo
