// The design file the program works on: the title, the unsaved mark, the
// question before unsaved changes are given up, saving all or nothing, and
// the recent files.

#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <functional>
#include <limits>

#include <cerrno>

#include "app/design_file.h"
#include "app/file_problem.h"
#include "design_fixture.h"

namespace vantrelo {
namespace {

using Answer = testing::ScriptedDialogs::Answer;

class DesignSessionTest : public testing::DesignTest {
protected:
    // A file saved with T1 "1", then T2 "2" typed: an unsaved change.
    void OpenWithUnsavedChange() {
        Type(main().ui().T1, QStringLiteral("1"));
        ASSERT_TRUE(saveAs(QStringLiteral("coil.vantrelo")));
        Type(main().ui().T2, QStringLiteral("2"));
        ASSERT_TRUE(session().isModified());
    }
    bool fileHasT2() const {
        return Read(path(QStringLiteral("coil.vantrelo"))).contains("\"T2\": \"2\"");
    }
};

TEST_F(DesignSessionTest, TitleNamesTheFileAndMarksUnsavedChanges) {
    EXPECT_EQ(title(), " 主界面");
    Type(main().ui().T1, QStringLiteral("1"));
    EXPECT_EQ(title(), " 主界面");  // no file open: the title stays
    ASSERT_TRUE(saveAs(QStringLiteral("线圈.vantrelo")));
    EXPECT_EQ(title(), " 主界面 — 线圈.vantrelo");
    EXPECT_FALSE(session().isModified());

    // Typing, a choice, and a handler's write each mark the design.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"typing", [] { Type(main().ui().T2, QStringLiteral("2")); }},
        {"an option",
         [] {
             Forms::get<Form1>().show();
             Click(Forms::get<Form1>().ui().Option1.button(3));
         }},
        {"a result",
         [] {
             Type(main().ui().T3, QStringLiteral("3"));
             ASSERT_TRUE(session().save());
             Click(main().ui().Command5);
         }},
    };
    for (const auto& [what, change] : changes) {
        ASSERT_TRUE(session().save());
        EXPECT_EQ(title(), " 主界面 — 线圈.vantrelo") << what;
        change();
        EXPECT_EQ(title(), " 主界面 — 线圈.vantrelo *") << what;
        EXPECT_TRUE(session().isModified()) << what;
    }
    // A click that changes no text is no change.
    ASSERT_TRUE(session().save());
    Click(main().ui().Command4);  // opens the coil-kind chooser
    EXPECT_FALSE(session().isModified());
    EXPECT_EQ(title(), " 主界面 — 线圈.vantrelo");
}

// New, Open, the title-bar close, the "退出" button and the menu's "退出",
// each with each answer.
TEST_F(DesignSessionTest, UnsavedChangesAreAskedAboutOnEveryPath) {
    struct Path {
        const char* name;
        std::function<void()> take;
        bool ends;  // the path ends the program when it goes ahead
    };
    const Path paths[] = {
        {"New", [] { MenuEntry(QStringLiteral("新建(&N)"))->trigger(); }, false},
        {"Open", [] { MenuEntry(QStringLiteral("打开…(&O)"))->trigger(); }, false},
        {"title-bar close", [] { main().window()->close(); }, true},
        {"退出 button", [] { Click(main().ui().Command6); }, true},
        {"退出 in the menu", [] { MenuEntry(QStringLiteral("退出(&X)"))->trigger(); }, true},
    };
    for (const Path& p : paths) {
        for (const Answer answer : {Answer::Save, Answer::Discard, Answer::Cancel}) {
            const std::string what = std::string(p.name) + " answered " +
                                     (answer == Answer::Save      ? "保存"
                                      : answer == Answer::Discard ? "不保存"
                                                                  : "取消");
            Forms::reset();
            session().forget();
            main().show();
            ends = 0;
            dialogs.asked.clear();
            dialogs.problems.clear();
            OpenWithUnsavedChange();
            // Open goes to a second design that holds only T3 "3".
            Design other;
            other.windows[QStringLiteral("Form4")].texts[QStringLiteral("T3")] =
                QStringLiteral("3");
            Write(path(QStringLiteral("other.vantrelo")), WriteDesign(other));
            dialogs.openPath = path(QStringLiteral("other.vantrelo"));
            dialogs.answer = answer;

            p.take();

            EXPECT_EQ(dialogs.asked, std::vector<QString>{QStringLiteral("coil.vantrelo")}) << what;
            EXPECT_EQ(fileHasT2(), answer == Answer::Save) << what;
            const bool goesAhead = answer != Answer::Cancel;
            EXPECT_EQ(ends, p.ends && goesAhead ? 1 : 0) << what;
            if (!goesAhead) {
                EXPECT_EQ(main().ui().T2->text(), "2") << what;
                EXPECT_EQ(title(), " 主界面 — coil.vantrelo *") << what;
                EXPECT_TRUE(main().isLoaded() && main().isVisible()) << what;
            } else if (std::string(p.name) == "New") {
                EXPECT_EQ(main().ui().T2->text(), "") << what;
                EXPECT_EQ(title(), " 主界面") << what;
            } else if (std::string(p.name) == "Open") {
                EXPECT_EQ(main().ui().T3->text(), "3") << what;
                EXPECT_EQ(main().ui().T2->text(), "") << what;
                EXPECT_EQ(title(), " 主界面 — other.vantrelo") << what;
            }
        }
    }
}

// A user who never opens or saves a file is never asked; nor is one whose
// file has no unsaved changes.
TEST_F(DesignSessionTest, NoQuestionWithoutAFileOrWithoutChanges) {
    for (const bool withFile : {false, true}) {
        Forms::reset();
        session().forget();
        main().show();
        ends = 0;
        Type(main().ui().T1, QStringLiteral("1"));
        if (withFile) {
            ASSERT_TRUE(saveAs(QStringLiteral("clean.vantrelo")));
        }
        MenuEntry(QStringLiteral("新建(&N)"))->trigger();
        EXPECT_EQ(main().ui().T1->text(), "");
        Type(main().ui().T1, QStringLiteral("1"));
        if (withFile) {
            ASSERT_TRUE(session().save());
        }
        Click(main().ui().Command6);
        EXPECT_EQ(ends, 1);
        main().show();
        main().window()->close();
        EXPECT_EQ(ends, 2);
    }
    EXPECT_TRUE(dialogs.asked.empty());
}

// As root a folder without write permission is still writable, so the file
// is put under a path whose "folder" is a regular file: nothing can be
// created there, for anyone.
TEST_F(DesignSessionTest, AFailedSaveSaysSoAndChangesNothing) {
    Write(path(QStringLiteral("plain")), "a regular file, not a folder");
    Type(main().ui().T1, QStringLiteral("1"));
    dialogs.savePath = path(QStringLiteral("plain/coil.vantrelo"));
    EXPECT_FALSE(session().saveAs());
    ASSERT_EQ(dialogs.problems.size(), 1u);
    EXPECT_TRUE(dialogs.problems[0].startsWith(QStringLiteral("无法保存设计")));
    EXPECT_EQ(title(), " 主界面");
    EXPECT_TRUE(session().filePath().isEmpty());
    EXPECT_TRUE(session().recentFiles().isEmpty());

    // With a file open: the file and the unsaved mark stay as they were.
    OpenWithUnsavedChange();
    const QByteArray kept = Read(path(QStringLiteral("coil.vantrelo")));
    dialogs.problems.clear();
    dialogs.savePath = path(QStringLiteral("plain/coil.vantrelo"));
    EXPECT_FALSE(session().saveAs());
    EXPECT_EQ(dialogs.problems.size(), 1u);
    EXPECT_EQ(title(), " 主界面 — coil.vantrelo *");
    EXPECT_EQ(Read(path(QStringLiteral("coil.vantrelo"))), kept);

    // The file's folder gone and a regular file in its place: "保存" in the
    // question fails, and the program does not end.
    QDir(path(QStringLiteral("sub"))).mkpath(QStringLiteral("."));
    dialogs.savePath = path(QStringLiteral("sub/coil.vantrelo"));
    ASSERT_TRUE(session().saveAs());
    Type(main().ui().T3, QStringLiteral("3"));
    ASSERT_TRUE(QDir(path(QStringLiteral("sub"))).removeRecursively());
    Write(path(QStringLiteral("sub")), "now a file");
    dialogs.problems.clear();
    dialogs.answer = Answer::Save;
    Click(main().ui().Command6);
    EXPECT_EQ(dialogs.problems.size(), 1u);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(title(), " 主界面 — coil.vantrelo *");
}

// Opening and saving fail with the program's own reasons, found again from
// the file system, never the system's English ones.
TEST_F(DesignSessionTest, FailedOpensAndSavesSayWhyInChinese) {
    Write(path(QStringLiteral("plain")), "a regular file, not a folder");
    QDir(folder.path()).mkdir(QStringLiteral("folder.vantrelo"));
    struct Case {
        const char* what;
        std::function<void()> act;
        QString saying;
    };
    const QString plain = QDir::toNativeSeparators(path(QStringLiteral("plain")));
    const Case cases[] = {
        {"open a file that is not there",
         [this] { session().openFile(path(QStringLiteral("gone.vantrelo"))); },
         QStringLiteral("文件或它所在的文件夹不存在。")},
        {"open a folder", [this] { session().openFile(path(QStringLiteral("folder.vantrelo"))); },
         QStringLiteral("这是一个文件夹，不是文件。")},
        {"open through a file",
         [this] { session().openFile(path(QStringLiteral("plain/coil.vantrelo"))); },
         QStringLiteral("路径中有一部分不是文件夹。")},
        {"save into a folder that is not there", [this] { saveAs(QStringLiteral("gone/coil")); },
         QStringLiteral("文件夹“%1”不存在。")
             .arg(QDir::toNativeSeparators(path(QStringLiteral("gone"))))},
        {"save through a file", [this] { saveAs(QStringLiteral("plain/sub/coil")); },
         QStringLiteral("“%1”是一个文件，不是文件夹。").arg(plain)},
        {"save over a folder", [this] { saveAs(QStringLiteral("folder.vantrelo")); },
         QStringLiteral("已经有一个同名的文件夹。")},
    };
    for (const Case& c : cases) {
        dialogs.problems.clear();
        c.act();
        ASSERT_EQ(dialogs.problems.size(), 1u) << c.what;
        EXPECT_TRUE(dialogs.problems[0].contains(c.saying))
            << c.what << ": " << dialogs.problems[0].toStdString();
        EXPECT_FALSE(dialogs.problems[0].contains(QStringLiteral("such")))
            << c.what << ": " << dialogs.problems[0].toStdString();
    }
}

// What cannot be made to happen in a test folder (a full disk, a read-only
// file system, no permission as root) is said from its error number.
TEST(FileProblem, SystemErrorsHaveChineseReasons) {
    const std::pair<int, const char*> reasons[] = {
        {EACCES, "没有权限。"},
        {EROFS, "这是只读的文件系统，不能写入。"},
        {ENOSPC, "磁盘空间不足。"},
        {EDQUOT, "超出了磁盘配额。"},
        {EIO, "读写磁盘或设备时出错，磁盘可能有故障。"},
        {ENAMETOOLONG, "文件名或路径太长。"},
    };
    for (const auto& [error, reason] : reasons) {
        EXPECT_EQ(SystemErrorReason(error), QString::fromUtf8(reason)) << error;
        // A save that the file system finds nothing against falls back on the
        // error it left.
        EXPECT_EQ(WhyNotSaved(QDir::tempPath() + QStringLiteral("/x.vantrelo"), 10, error),
                  QString::fromUtf8(reason));
    }
    EXPECT_TRUE(SystemErrorReason(0).isEmpty());
    EXPECT_EQ(WhyNotSaved(QDir::tempPath() + QStringLiteral("/x.vantrelo"), 10, 0),
              QStringLiteral("写入文件时出错。"));
}

// The room left where the file goes is asked for before a save: more bytes
// than any disk holds are a full disk; a few bytes are no problem.
TEST(FileProblem, ASaveLargerThanTheRoomLeftIsAFullDisk) {
    const QString file = QDir::temp().filePath(QStringLiteral("x.vantrelo"));
    EXPECT_EQ(SaveProblem(file, std::numeric_limits<qint64>::max() / 2),
              QStringLiteral("磁盘空间不足。"));
    EXPECT_EQ(SaveProblem(file, 10), QString());
}

// The open dialog starts in the folder last used while it is there, else
// in the home folder; never in a folder that is missing.
TEST_F(DesignSessionTest, TheOpenDialogStartsInTheFolderLastUsed) {
    struct Asking : testing::ScriptedDialogs {
        QString fileToOpen(QWidget*, const QString& folder) override {
            folders.push_back(folder);
            return openPath;
        }
        QString fileToSave(QWidget*, const QString& suggestion) override {
            suggestions.push_back(suggestion);
            return savePath;
        }
        std::vector<QString> folders, suggestions;
    } asking;
    SetDesignDialogs(&asking);
    session().open();
    session().saveAs();
    ASSERT_EQ(asking.folders.size(), 1u);
    EXPECT_EQ(asking.folders.back(), QDir::homePath());
    EXPECT_EQ(asking.suggestions.back(), QDir::homePath() + QStringLiteral("/线圈设计.vantrelo"));

    QDir(folder.path()).mkdir(QStringLiteral("designs"));
    asking.savePath = path(QStringLiteral("designs/a.vantrelo"));
    ASSERT_TRUE(session().saveAs());
    session().forget();
    session().open();
    EXPECT_EQ(asking.folders.back(), path(QStringLiteral("designs")));
    session().saveAs();
    EXPECT_EQ(asking.suggestions.back(), path(QStringLiteral("designs/线圈设计.vantrelo")));

    ASSERT_TRUE(QDir(path(QStringLiteral("designs"))).removeRecursively());
    session().open();
    EXPECT_EQ(asking.folders.back(), QDir::homePath());
    SetDesignDialogs(&dialogs);
}

TEST_F(DesignSessionTest, SavingAddsTheSuffixAndReplacesTheFileWhole) {
    Type(main().ui().T1, QStringLiteral("1"));
    ASSERT_TRUE(saveAs(QStringLiteral("coil")));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("coil.vantrelo"))));
    Type(main().ui().T1, QStringLiteral("2"));
    ASSERT_TRUE(session().save());
    EXPECT_TRUE(Read(path(QStringLiteral("coil.vantrelo"))).contains("\"T1\": \"12\""));
    // QSaveFile leaves no working file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("coil.vantrelo")});
}

TEST_F(DesignSessionTest, RecentFilesKeepTheLastEightNewestFirst) {
    // The list is kept in this test process's own settings folder, never
    // in the user's.
    EXPECT_TRUE(QSettings(QStringLiteral("Vantrelo"), QStringLiteral("Vantrelo"))
                    .fileName()
                    .startsWith(QDir::tempPath()));
    for (int i = 1; i <= 10; ++i) {
        Type(main().ui().T1, QString::number(i % 10));
        ASSERT_TRUE(saveAs(QStringLiteral("d%1.vantrelo").arg(i)));
    }
    const QStringList recent = session().recentFiles();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_TRUE(recent.front().endsWith(QStringLiteral("d10.vantrelo")));
    EXPECT_TRUE(recent.back().endsWith(QStringLiteral("d3.vantrelo")));

    // The menu lists them; choosing one opens it.
    QMenu* menu = MenuEntry(QStringLiteral("最近打开(&R)"))->menu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 8);
    EXPECT_TRUE(menu->actions()[2]->text().startsWith(QStringLiteral("&3 ")));
    menu->actions()[2]->trigger();  // d8
    EXPECT_EQ(title(), " 主界面 — d8.vantrelo");
    EXPECT_EQ(main().ui().T1->text(), "12345678");
    EXPECT_TRUE(session().recentFiles().front().endsWith(QStringLiteral("d8.vantrelo")));

    // A file that is gone is said so and leaves the list.
    QFile::remove(path(QStringLiteral("d9.vantrelo")));
    session().openRecent(recent[1]);
    EXPECT_EQ(dialogs.problems.size(), 1u);
    EXPECT_FALSE(session().recentFiles().contains(recent[1]));
    EXPECT_EQ(session().recentFiles().size(), 7);
}

}  // namespace
}  // namespace vantrelo
