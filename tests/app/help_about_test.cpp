// The main window's "工具" and "帮助" menus, the guide and the About window.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <vector>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/link_opener.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "forms/gui_fixture.h"
#include "capbank/bank_sizing_window.h"
#include "operation/operation_window.h"
#include "secondary/secondary_coil_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

// Keeps every URL it is asked to open, in order, so a test can count the links a click sends out
// and compare each one.
class RecordingOpener : public LinkOpener {
public:
    void open(const QUrl& url) override { opened.push_back(url); }
    std::vector<QUrl> opened;
};

// Before each test the recorder becomes the program's link opener and the main window is shown.
// After each test the opener is set back to null before the base teardown, because the links
// member dies with the fixture and must not stay installed.
class MenuTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        SetLinkOpener(&links);
        Forms::get<Form4>().show();
    }
    void TearDown() override {
        SetLinkOpener(nullptr);
        GuiTest::TearDown();
    }
    // Looks the action up by object name among the main window's children and returns null when
    // none has that name.
    static QAction* Action(const char* name) {
        return Forms::get<Form4>().window()->findChild<QAction*>(QString::fromLatin1(name));
    }
    RecordingOpener links;
};

TEST_F(MenuTest, ToolsLanguageAndHelpFollowTheFileMenu) {
    QMenuBar* bar = Forms::get<Form4>().window()->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    QStringList titles;
    for (QAction* entry : bar->actions()) titles << entry->text();
    // The first menu must be File and the last four are checked below, so at least five are
    // needed; mid(size - 4) takes only the last four, which leaves any menus between them free.
    ASSERT_GE(titles.size(), 5);
    EXPECT_EQ(titles[0], "文件(&F)");
    EXPECT_EQ(titles.mid(titles.size() - 4),
              QStringList({"工具(&T)", "语言 / &Language", "单位(&U)", "帮助(&H)"}));
    const struct {
        const char* name;
        const char* text;
        QKeySequence shortcut;
    } entries[] = {
        {"mnuTuning", "调谐检查…(&T)", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"mnuHelp", "使用说明(&H)", QKeySequence(Qt::Key_F1)},
        {"mnuAbout", "关于 Vantrelo(&A)", QKeySequence()},
    };
    // Each action is compared on its caption and its shortcut. The empty QKeySequence of the About
    // entry means that action must have no shortcut at all.
    for (const auto& e : entries) {
        QAction* action = Action(e.name);
        ASSERT_TRUE(action) << e.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(action->shortcut(), e.shortcut) << e.name;
    }
}

TEST_F(MenuTest, F1ShowsTheGuide) {
    Action("mnuHelp")->trigger();
    HelpWindow& help = Forms::get<HelpWindow>();
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(help.window()->windowTitle(), "使用说明");
    const QString guide = help.ui().Browser->toPlainText();
    for (const char* part : {"次级线圈电感计算", "调谐检查", "Ctrl+T", "填入主界面", "耦合过紧"}) {
        EXPECT_TRUE(guide.contains(QString::fromUtf8(part))) << part;
    }
    // A web address in the guide goes to the link opener.
    emit help.ui().Browser->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    // An outside address reaches the opener exactly once.
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0], QUrl(QStringLiteral("https://example.org/")));
    // An anchor inside the guide stays inside.
    emit help.ui().Browser->anchorClicked(QUrl(QStringLiteral("#tuning")));
    // The count stays at one: the in-page anchor "#tuning" is not handed to the opener.
    EXPECT_EQ(links.opened.size(), 1u);
}

// The guide's page in each language: the same sections, anchors and items,
// every link within the page going to an anchor of that page.
TEST(GuidePages, TheEnglishPageHasEveryPartOfTheChinese) {
    // A resource that fails to open is reported but not fatal; readAll then gives an empty page,
    // and the comparisons below fail on it.
    const auto read = [](const char* resource) {
        QFile page(QString::fromLatin1(resource));
        EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << resource;
        return QString::fromUtf8(page.readAll());
    };
    // Collects the last captured group of each match in page order, so name="f-top" gives "f-top"
    // and "<li>" gives "li". Comparing these lists checks both the count and the order of the
    // parts.
    const auto all = [](const QString& html, const char* pattern) {
        QStringList found;
        for (const auto& m : QRegularExpression(QString::fromLatin1(pattern)).globalMatch(html)) {
            found << m.captured(m.lastCapturedIndex());
        }
        return found;
    };
    const QString chinese = read(":/help.html");
    const QString english = read(":/help_en.html");
    // The patterns cover anchor names, in-page link targets with their '#', heading and list tags,
    // line breaks and source markers. Both pages must give the same sequence for each.
    for (const char* pattern : {R"re(name="([^"]+)")re", R"re(href="(#[^"]+)")re",
                                "<(h[1-3]|li|ul)>", "(<br>)", R"re(class="(src)")re"}) {
        EXPECT_EQ(all(english, pattern), all(chinese, pattern)) << pattern;
    }
    const QStringList anchors = all(english, R"re(name="([^"]+)")re");
    // The targets are captured without the '#' so that they can be matched against the anchor
    // names found above.
    for (const QString& link : all(english, R"re(href="#([^"]+)")re")) {
        EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
    }
}

// A change of language with the guide open shows the other page, at the
// part that was being read, and back.
TEST_F(MenuTest, TheGuideFollowsTheLanguage) {
    Action("mnuHelp")->trigger();
    HelpWindow& help = Forms::get<HelpWindow>();
    QTextBrowser* browser = help.ui().Browser;
    browser->scrollToAnchor(QStringLiteral("f-top"));
    // Reads the text of the block under a point near the viewport's top left corner, which is the
    // line the reader sees first after scrolling.
    const auto topLine = [browser] {
        return browser->cursorForPosition(QPoint(4, 4)).block().text();
    };
    ASSERT_EQ(topLine(), QStringLiteral("3. 顶端电容"));

    // Switching the language must reload the guide in English and scroll it back to the same
    // section, not to the top of the page.
    InstallTranslations(Language::English);
    // The English text is saved before the switch back, so the checks below still see the English
    // page.
    const QString english = browser->toPlainText();
    EXPECT_EQ(topLine(), "3. Top-load capacitance");
    InstallTranslations(Language::Chinese);
    for (const char* part : {"Secondary coil inductance", "Tools → Tuning check, Ctrl+T",
                             "Formulas and sources", "Medhurst's formula", "tap band"}) {
        EXPECT_TRUE(english.contains(QString::fromUtf8(part))) << part;
    }
    EXPECT_EQ(topLine(), QStringLiteral("3. 顶端电容"));
}

TEST_F(MenuTest, AboutIsAnOrdinaryWindow) {
    Action("mnuAbout")->trigger();
    AboutWindow& about = Forms::get<AboutWindow>();
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(about.window()->windowModality(), Qt::NonModal);
    // No modal widget is active, so input to the other windows is not blocked while About is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto& u = about.ui();
    // The version shown comes from the VANTRELO_VERSION build definition.
    EXPECT_EQ(u.Version->text(), QStringLiteral("版本 %1").arg(QStringLiteral(VANTRELO_VERSION)));
    EXPECT_EQ(u.Authors->text(), "Vantrelo 开发组");
    EXPECT_TRUE(u.Licence->text().contains(QStringLiteral("GPL-3.0-or-later")));
    EXPECT_EQ(u.Discussion->text(), Form5::DiscussionUrl().toString());
    // Clicking the discussion link goes to the recorder, not to a browser.
    Click(u.Discussion);
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0], Form5::DiscussionUrl());
    // The main window goes on working while it is open.
    Action("mnuTuning")->trigger();
    EXPECT_TRUE(Forms::get<TuningWindow>().isVisible());
    Click(u.Close);
    EXPECT_FALSE(about.isVisible());
    // No fault was reported over all these clicks.
    EXPECT_TRUE(recorder.faults.empty());
}

// Escape puts the guide and the About window away, wherever the focus is in
// them, and leaves the other windows as they are.
TEST_F(MenuTest, EscapeClosesTheGuideAndAbout) {
    HelpWindow& help = Forms::get<HelpWindow>();
    AboutWindow& about = Forms::get<AboutWindow>();
    // Escape is tried from three places of focus: the guide's text, the About window's Close
    // button, and the About window itself.
    const std::vector<std::pair<Form*, QWidget*>> windows = {
        {&help, help.ui().Browser}, {&about, about.ui().Close}, {&about, about.window()}};
    for (const auto& [form, focus] : windows) {
        form->show();
        // The window is made active first so that the key is pressed in the window in front, as a
        // user would press it.
        QApplication::setActiveWindow(form->window());
        focus->setFocus();
        ASSERT_TRUE(form->isVisible());
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible()) << form->window()->windowTitle().toStdString();
        EXPECT_TRUE(Forms::get<Form4>().isVisible());
    }
}

// Esc puts the tuning and the operation window away, from any box in them,
// and what was typed there is there again when they come back.
TEST_F(MenuTest, EscapeHidesTheTuningAndOperationWindowsAndKeepsTheirInputs) {
    TuningWindow& tuning = Forms::get<TuningWindow>();
    OperationWindow& operation = Forms::get<OperationWindow>();
    const std::vector<std::pair<Form*, TextBox*>> windows = {{&tuning, tuning.ui().SecTurns},
                                                             {&operation, operation.ui().SupplyVolts}};
    for (const auto& [form, box] : windows) {
        form->show();
        QApplication::setActiveWindow(form->window());
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("123"));
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible()) << form->caption().toStdString();
        // Hidden, not unloaded: the form and its boxes still exist, which is why the typed text is
        // still there below.
        EXPECT_TRUE(form->isLoaded());
        form->show();
        EXPECT_EQ(box->text(), QStringLiteral("123"));
    }
}

// Ctrl+T and Ctrl+R open the tuning and the operation window from every
// window of the program, a text box with the focus included.
TEST_F(MenuTest, CtrlTAndCtrlRWorkFromEveryWindow) {
    Forms::get<Form1>().show();
    Forms::get<Form3>().show();
    struct From {
        Form* form;
        QWidget* focus;
    };
    // Each starting focus is a text box, so the shortcuts must reach the program even while a box
    // has the keyboard. The casts below assume those widgets are line edits.
    const From windows[] = {{&Forms::get<Form1>(), Forms::get<Form1>().ui().DD},
                            {&Forms::get<Form3>(), Forms::get<Form3>().ui().Text4},
                            {&Forms::get<Form4>(), Forms::get<Form4>().ui().T1}};
    for (const From& from : windows) {
        // The target is hidden before each key, so seeing it visible afterwards proves the key
        // opened it.
        for (const auto& [key, target] : {std::pair<Qt::Key, Form*>{Qt::Key_T, &Forms::get<TuningWindow>()},
                                          std::pair<Qt::Key, Form*>{Qt::Key_R, &Forms::get<OperationWindow>()}}) {
            target->hide();
            from.form->show();
            QApplication::setActiveWindow(from.form->window());
            from.focus->setFocus();
            const QString before = qobject_cast<QLineEdit*>(from.focus)->text();
            QTest::keyClick(from.focus, key, Qt::ControlModifier);
            EXPECT_TRUE(target->isVisible()) << from.form->caption().toStdString() << " " << key;
            EXPECT_EQ(qobject_cast<QLineEdit*>(from.focus)->text(), before);  // the key went to no box
        }
    }
    // From the tuning window to the operation window and back.
    Forms::get<OperationWindow>().hide();
    QApplication::setActiveWindow(Forms::get<TuningWindow>().window());
    Forms::get<TuningWindow>().ui().SecDiameter->setFocus();
    QTest::keyClick(Forms::get<TuningWindow>().ui().SecDiameter, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(Forms::get<OperationWindow>().isVisible());
    // No fault was reported by any of the shortcuts.
    EXPECT_TRUE(recorder.faults.empty());
}

}  // namespace
}  // namespace vantrelo
