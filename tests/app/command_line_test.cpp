// The command line: the help lined up in a terminal in either language,
// what it refuses, and the report of a design written by the real program
// without a display.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <set>

#include "app/command_line.h"
#include "app/design_fixture.h"
#include "app/design_windows.h"
#include "app/language.h"
#include "forms/carried_values.h"
#include "operation/operation_window.h"

namespace vantrelo::testing {
namespace {

using Mode = CommandLine::Mode;

// Prepends a program name because ParseCommandLine is given the full argument list, program name
// included, as Qt supplies it.
CommandLine Parse(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("vantrelo")};
    for (const char* a : arguments) list << QString::fromUtf8(a);
    return ParseCommandLine(list);
}

TEST(CommandLineTest, ReadsWhatItIsAskedFor) {
    struct Case {
        std::initializer_list<const char*> arguments;
        Mode mode;
        const char* report;
        const char* design;
    };
    // Two positional files, an unknown option, and --report without a design or without a path all
    // give Refused.
    const Case cases[] = {
        {{}, Mode::Run, "", ""},
        {{"a.vantrelo"}, Mode::Run, "", "a.vantrelo"},
        {{"--lang", "en", "a.vantrelo"}, Mode::Run, "", "a.vantrelo"},
        {{"--report", "out.pdf", "a.vantrelo"}, Mode::Report, "out.pdf", "a.vantrelo"},
        {{"--report=out.pdf", "--lang=zh", "a.vantrelo"}, Mode::Report, "out.pdf", "a.vantrelo"},
        {{"--help"}, Mode::Help, "", ""},
        {{"-v"}, Mode::Version, "", ""},
        {{"--report", "out.pdf"}, Mode::Refused, "", ""},
        {{"--report"}, Mode::Refused, "", ""},
        {{"--frobnicate"}, Mode::Refused, "", ""},
        {{"a.vantrelo", "b.vantrelo"}, Mode::Refused, "", ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.mode, c.mode) << *c.arguments.begin();
        // A refused line is checked only for having a message; its paths are left unchecked.
        if (c.mode == Mode::Refused) {
            EXPECT_FALSE(line.message.isEmpty());
            continue;
        }
        EXPECT_EQ(line.reportPath, QString::fromUtf8(c.report));
        EXPECT_EQ(line.designFile, QString::fromUtf8(c.design));
    }
}

// Each option's description starts in the same terminal column, a Chinese
// character counting two, and no line runs past 80 columns.
TEST(CommandLineTest, TheHelpLinesUpInATerminalInBothLanguages) {
    // Both languages are checked because translated descriptions change the widths the columns
    // must absorb.
    for (const Language language : {Language::Chinese, Language::English}) {
        InstallTranslations(language);
        const QStringList lines = HelpText().split(u'\n');
        std::set<int> starts;
        for (const QString& line : lines) {
            EXPECT_LE(TerminalColumns(line), 80) << line.toStdString();
            if (!line.startsWith(QLatin1String("  -"))) continue;
            // Searching from index 2 skips the two leading spaces, so the first double space found
            // is the gap after the option. For example, in "  --help    显示…" the gap is at 8.
            const qsizetype gap = line.indexOf(QLatin1String("  "), 2);
            ASSERT_GT(gap, 0) << line.toStdString();
            qsizetype text = gap;
            while (text < line.size() && line[text] == u' ') ++text;
            starts.insert(TerminalColumns(line.left(text)));
        }
        EXPECT_EQ(starts.size(), 1u) << HelpText().toStdString();
        // A description that runs on starts its next line in the same column.
        for (const QString& line : lines) {
            // Lines starting with four spaces are taken as continuation lines. They are compared
            // with the one column found above, and are skipped only when no option line was seen.
            if (line.startsWith(QLatin1String("    ")) && !starts.empty()) {
                qsizetype text = 0;
                while (text < line.size() && line[text] == u' ') ++text;
                EXPECT_EQ(TerminalColumns(line.left(text)), *starts.begin()) << line.toStdString();
            }
        }
    }
    // Restores Chinese so later tests start from the default language.
    InstallTranslations(Language::Chinese);
    // Worked case: 2 Chinese characters count 2 columns each, plus 1 each for the space, a and b,
    // giving 7.
    EXPECT_EQ(TerminalColumns(QStringLiteral("中文 ab")), 7);
}

// The real program, without a display.
class ProgramReportTest : public GuiTest {
protected:
    static QProcessEnvironment NoDisplay(const QString& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing the display variables makes the run show that the program itself gets by
        // without a display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Pointing HOME and the config folder at the temporary folder means the settings the
        // program reads or writes are the test's own.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        env.insert(QStringLiteral("HOME"), home);
        return env;
    }
    static int Run(const QStringList& arguments, const QString& home, QString* out = nullptr,
                   QString* err = nullptr) {
        QProcess program;
        program.setProcessEnvironment(NoDisplay(home));
        // VANTRELO_PROGRAM is a macro giving the path of the built program.
        program.start(QStringLiteral(VANTRELO_PROGRAM), arguments);
        // Waits up to 60 s. On a timeout the check fails, but whatever output exists is still
        // read.
        EXPECT_TRUE(program.waitForFinished(60000));
        if (out) *out = QString::fromUtf8(program.readAllStandardOutput());
        if (err) *err = QString::fromUtf8(program.readAllStandardError());
        // A program that did not exit normally gives -1, so a crash cannot pass as exit code 0 or
        // 2.
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    static QString PdfText(const QString& pdf) {
        QProcess text;
        // Uses pdftotext with -layout to keep the columns of the page, and "-" sends the text to
        // standard output. Without the tool the text is empty and the checks below fail.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput());
    }
    QTemporaryDir folder;
};

TEST_F(ProgramReportTest, HelpAndVersionNeedNoDisplay) {
    QString out;
    EXPECT_EQ(Run({QStringLiteral("--help"), QStringLiteral("--lang"), QStringLiteral("zh")}, folder.path(), &out), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("--report"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("用法"))) << out.toStdString();
    EXPECT_EQ(Run({QStringLiteral("--version")}, folder.path(), &out), 0);
    EXPECT_TRUE(out.startsWith(QStringLiteral("Vantrelo "))) << out.toStdString();
}

// A design whose tuning and operation windows share Ls, Cs, k, Lp and the
// bank: the report prints each of them once worked out, the same in both
// sections. A file it refuses gives the window's reason and no report.
TEST_F(ProgramReportTest, TheReportOfADesignAgreesWithItselfAndARefusalWritesNothing) {
    auto& tuning = Forms::get<TuningWindow>();
    tuning.open();
    auto& t = tuning.ui();
    const std::pair<QLineEdit*, const char*> typed[] = {
        {t.SecDiameter, "10"}, {t.SecHeight, "36.2"}, {t.SecTurns, "1000"}, {t.FloorHeight, "30"},
        {t.SolDiameter, "25"}, {t.SolTurns, "12"},    {t.SolPitch, "1"},    {t.BankPf, "20000"},
    };
    // Typing through key clicks drives the same edit handling a user's typing does.
    for (const auto& [box, text] : typed) {
        Erase(box);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    Click(t.TopKind.button(2));
    for (const auto& [box, text] : {std::pair{t.ToroidOuter, "30"}, std::pair{t.ToroidTube, "7.5"}}) {
        Erase(box);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    auto& operation = Forms::get<OperationWindow>();
    operation.open();
    for (const auto& [box, text] : {std::pair{operation.ui().SupplyVolts, "12000"},
                                    std::pair{operation.ui().SupplyMilliamps, "30"}}) {
        Erase(box);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    // Lets the queued edits reach both windows; RefreshCarriedValues then brings carried boxes up
    // to date before CaptureDesign reads them.
    QCoreApplication::processEvents();
    RefreshCarriedValues();
    const QString design = folder.filePath(QStringLiteral("coil.vantrelo"));
    {
        QFile file(design);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteDesign(CaptureDesign()));
    }
    const QString pdf = folder.filePath(QStringLiteral("coil.pdf"));
    QString err;
    // The program renders the report in a separate process, so only the written file links it to
    // the figures shown here.
    ASSERT_EQ(Run({QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("--report"), pdf, design},
                  folder.path(), nullptr, &err),
              0)
        << err.toStdString();
    const QString text = PdfText(pdf);
    for (QLineEdit* figure : {t.ResLsSheet, t.ResEquivalent, t.ResCoupling, t.ResLp}) {
        const QString shown = figure->text();
        ASSERT_FALSE(shown.isEmpty()) << figure->objectName().toStdString();
        // Once in the tuning figures, once among the operation window's inputs.
        EXPECT_GE(text.count(shown), 2) << shown.toStdString() << "\n" << text.toStdString();
        // And never with more digits than the window shows.
        EXPECT_FALSE(text.contains(QRegularExpression(QRegularExpression::escape(shown) + QStringLiteral("\\d"))))
            << shown.toStdString();
    }
    // The report carries the source note of a carried box, while the wording about the mouse,
    // meant for the screen, must not appear.
    EXPECT_TRUE(text.contains(QStringLiteral("来自“调谐检查”"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("鼠标"))) << text.toStdString();

    // A file it refuses: the reason the window gives, exit code 2, no report.
    const QString broken = folder.filePath(QStringLiteral("broken.vantrelo"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The JSON object is never closed, so reading the file must fail.
        file.write("{\"format\": \"vantrelo-design\", \"version\": 1");
    }
    const QString none = folder.filePath(QStringLiteral("none.pdf"));
    // Exit code 2 is the refusal code for a design the program cannot read.
    EXPECT_EQ(Run({QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("--report"), none, broken},
                  folder.path(), nullptr, &err),
              2);
    QString reason;
    // Reading the same file in this process gives the reason the window would show, which the
    // program must have printed to standard error.
    ASSERT_FALSE(ReadDesignFile(broken, &reason));
    EXPECT_TRUE(err.contains(reason)) << err.toStdString() << "\n" << reason.toStdString();
    // A refused design must leave no PDF behind.
    EXPECT_FALSE(QFile::exists(none));
}

}  // namespace
}  // namespace vantrelo::testing
