// The shell's messages in English: the error box of a calculation fault,
// the text boxes' hints, and every refusal, reason and notice of the design
// files. Each one, worked out in English, holds no Chinese.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

#include "app/design_file.h"
#include "app/design_session.h"
#include "app/file_problem.h"
#include "app/language.h"
#include "app/main_window.h"
#include "forms/fault_guard.h"
#include "forms/gui_fixture.h"
#include "forms/text_hints.h"
#include "language/language_windows.h"

namespace vantrelo::testing {
namespace {

// Each test runs with English translations installed; TearDown undoes what the design tests change
// and installs Chinese again last, so the next test starts from the Chinese texts.
class ShellMessages : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        InstallTranslations(Language::English);
    }
    void TearDown() override {
        // The design dialogs and the DesignSession instance outlive a single test, so the recorder
        // a test installed and what the session holds are dropped here, before the base teardown.
        SetDesignDialogs(nullptr);
        DesignSession::instance().forget();
        GuiTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
    // A message passes only if it has some non-blank text and no Chinese character; on failure the
    // message itself is printed, so the untranslated one can be found.
    void ExpectEnglish(const QString& text) {
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_FALSE(HasChinese(text)) << text.toStdString();
    }
};

// The box title is checked once, then the box text, box hint and typing hint are checked for each
// of the five fault kinds.
TEST_F(ShellMessages, FaultsAndHints) {
    ExpectEnglish(FaultBoxTitle());
    for (FaultKind kind : {FaultKind::DivisionByZero, FaultKind::InvalidOperation, FaultKind::Overflow,
                           FaultKind::TypeMismatch, FaultKind::InvalidArgument}) {
        ExpectEnglish(FaultBoxText(kind));
        ExpectEnglish(FaultBoxHint(kind));
        ExpectEnglish(TypingFaultHint(kind));
    }
    // The second text's number lies beyond the double range, yet it must still get an English
    // hint.
    ExpectEnglish(ReadingHint(QStringLiteral("10nF"), QString()));
    ExpectEnglish(ReadingHint(QStringLiteral("1e999 pF"), QString()));
    // The unit is left out of the reading: "10nF" is read as the number 10.
    EXPECT_EQ(ReadingHint(QStringLiteral("10nF"), QString()), QStringLiteral("Read as 10"));
}

TEST_F(ShellMessages, DesignFileRefusals) {
    const QByteArray files[] = {
        "",
        "{\"format\": \"vantrelo-design\", \"version\": 1, \"windows\": {",
        "[1, 2]",
        "{\"format\": \"x\", \"version\": 1, \"windows\": {}}",
        "{\"format\": \"vantrelo-design\", \"version\": 7, \"windows\": {}}",
        "{\"format\": \"vantrelo-design\", \"version\": 1}",
        "{\"format\": \"vantrelo-design\", \"version\": 1.5, \"windows\": {}}",
        "{\"format\": \"vantrelo-design\", \"version\": 1, \"windows\": {\"Form1\": {\"loaded\": 3}}}",
        "{\"format\": \"vantrelo-design\", \"version\": 1e400, \"windows\": {}}",
        "{\"format\": \"vantrelo-design\" \"version\": 1}",
        QByteArray(kDesignFileLimit + 1, ' '),
    };
    // Every one of these files must be refused, from empty bytes to one byte over
    // kDesignFileLimit, and each refusal must be given in English.
    for (const QByteArray& bytes : files) {
        const DesignReading reading = ReadDesign(bytes);
        // ASSERT stops at the first file that is accepted and prints its first 80 bytes, which is
        // enough to tell the cases apart.
        ASSERT_FALSE(reading.design) << bytes.left(80).toStdString();
        ExpectEnglish(reading.refusal);
    }
}

// The reasons for common system error numbers, then whole messages for a missing file, a folder
// read as a file, a save into folders that do not exist, and saves given EISDIR and error 0.
TEST_F(ShellMessages, FileProblems) {
    for (int error : {ENOENT, EACCES, EROFS, ENOSPC, EDQUOT, EISDIR, ENOTDIR, ENAMETOOLONG, ELOOP, EIO,
                      EMFILE, EBUSY, EFBIG, ENODEV}) {
        ExpectEnglish(SystemErrorReason(error));
    }
    const QTemporaryDir folder;
    ExpectEnglish(WhyNotRead(folder.filePath(QStringLiteral("missing.vantrelo"))));
    ExpectEnglish(WhyNotRead(folder.path()));
    ExpectEnglish(SaveProblem(folder.filePath(QStringLiteral("no/such/folder/a.vantrelo")), 10));
    ExpectEnglish(WhyNotSaved(folder.path(), 10, EISDIR));
    ExpectEnglish(WhyNotSaved(folder.filePath(QStringLiteral("a.vantrelo")), 10, 0));
}

// Records each title and text in the order they arrive instead of showing a box, so the test can
// count the messages and read them.
class Dialogs : public DesignDialogs {
public:
    void showProblem(QWidget*, const QString& title, const QString& text) override {
        shown << title << text;
    }
    void showNotice(QWidget*, const QString& title, const QString& text) override {
        shown << title << text;
    }
    QStringList shown;
};

TEST_F(ShellMessages, DesignNoticesAndTitle) {
    Dialogs dialogs;
    // With the recorder installed, whatever openFile reports lands in dialogs.shown.
    SetDesignDialogs(&dialogs);
    Forms::get<Form4>().show();
    const QTemporaryDir folder;
    // A newer version's window and box, and a window that leaves out a box.
    const QString path = folder.filePath(QStringLiteral("newer.vantrelo"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "vantrelo-design", "version": 1, "windows": {
        "Form9": {"loaded": true, "texts": {"Text1": "3"}, "choices": {}, "enabled": {}, "shown": {}, "carried": {}},
        "Form99": {"loaded": true, "texts": {}, "choices": {}, "enabled": {}, "shown": {}, "carried": {}},
        "Form4": {"loaded": true, "texts": {"T1": "1", "Nova": "2"}, "choices": {}, "enabled": {}, "shown": {}, "carried": {}}}})");
    file.close();
    // The good file gives one notice (title and text) and the missing one gives one problem (title
    // and text): four strings in all.
    ASSERT_TRUE(DesignSession::instance().openFile(path));
    ASSERT_FALSE(DesignSession::instance().openFile(folder.filePath(QStringLiteral("missing.vantrelo"))));
    ASSERT_EQ(dialogs.shown.size(), 4);
    // The notice names the windows and boxes of this program, in English;
    // what only the file names stays as the file names it.
    const QStringList notice = dialogs.shown.mid(0, 2);
    for (const QString& text : dialogs.shown) ExpectEnglish(text);
    // The English name the notice gives one of this program's windows or boxes.
    EXPECT_TRUE(notice[1].contains(QStringLiteral("Flat-spiral primary"))) << notice[1].toStdString();
    EXPECT_TRUE(notice[1].contains(QStringLiteral("Form99"))) << notice[1].toStdString();
    // The title carries the name of the file that opened after an em dash; the failed second open
    // leaves it in place.
    EXPECT_EQ(Forms::get<Form4>().window()->windowTitle(), QStringLiteral("Vantrelo — newer.vantrelo"));
}

}  // namespace
}  // namespace vantrelo::testing
