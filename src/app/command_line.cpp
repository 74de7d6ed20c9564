/*
 * Reads the program's arguments and, for the modes that show no window, produces their output.
 * RunsWithoutDisplay scans the raw argv before the application object exists. ParseCommandLine
 * runs once translations are loaded and returns a CommandLine whose mode selects a normal run,
 * help, version, a report or a refusal with its message. HelpText lines up the option descriptions
 * by counting terminal columns, two for each wide character, and wraps them at spaces or between
 * wide characters. WriteReportFromCommandLine reads, applies and reports on a design file,
 * returning 2, 1 or 0.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "app/design_report.h"
#include "app/design_session.h"
#include "app/design_windows.h"
#include "app/language.h"
#include "forms/carried_values.h"

namespace vantrelo {
namespace {

// Supplies tr() under the "Application" translation context for every text in this file.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Application)
};

// One option of the help: how it is written and what it does.
struct Option {
    QString names;
    QString what;
};

std::vector<Option> Options() {
    return {
        {QStringLiteral("-h, --help"), Texts::tr("显示这段帮助。")},
        {QStringLiteral("-v, --version"), Texts::tr("显示版本。")},
        {Texts::tr("--lang <语言>"),
         Texts::tr("界面语言：zh（中文）或 en（English）。只用于这一次运行，不改变菜单“语言 / Language”记住的选择。")},
        {Texts::tr("--units <单位>"),
         Texts::tr("长度单位：cm（厘米）或 inch（英寸）。只用于这一次运行，不改变菜单“单位”记住的选择；打开的设计文件用它自己的单位。")},
        {Texts::tr("--report <报告.pdf>"),
         Texts::tr("不开窗口，把设计文件的报告写成 PDF，然后退出。文件打不开时说明原因，退出码为 2。")},
    };
}

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// A code point inside these ranges takes two terminal columns in Wrapped and TerminalColumns; any
// other code point takes one.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The text cut into lines of at most `columns` terminal columns, at spaces
// where it has them and anywhere between two Chinese characters.
QStringList Wrapped(const QString& text, int columns) {
    QStringList lines;
    QString line;
    int used = 0;
    int lastBreak = -1;  // where the line may be cut: after this index of `line`
    for (const char32_t c : text.toUcs4()) {
        const QString piece = QString::fromUcs4(&c, 1);
        const int width = IsWide(c) ? 2 : 1;
        // When the next character would overflow a non-empty line, the line is cut after its last
        // break point, or whole if it has none. For example, at 10 columns "ab cdefghij": 'j'
        // would make 11, so "ab" is emitted and "cdefghi" (7 columns) carries over.
        if (used + width > columns && !line.isEmpty()) {
            const int cut = lastBreak >= 0 ? lastBreak + 1 : line.size();
            lines << line.left(cut).trimmed();
            line = line.mid(cut);
            // The carried-over text may hold wide characters, so its width is counted again rather
            // than worked out from the cut.
            used = TerminalColumns(line);
            // Break points inside the carried-over text are dropped, so the next cut comes at a
            // later space or wide character, or at the end of the line.
            lastBreak = -1;
        }
        // Drops spaces at the start of a line so that a wrapped line never begins indented.
        if (c == U' ' && line.isEmpty()) continue;
        line += piece;
        used += width;
        // A wide character allows a cut right after it, so Chinese text breaks between any two
        // characters; a cut after a space is removed again by trimmed().
        if (c == U' ' || IsWide(c)) lastBreak = line.size() - 1;
    }
    // Keeps the last partial line; a text made only of spaces gives no lines at all.
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

// On an unknown code, line.units is left as it was and false tells the caller to refuse.
bool ReadUnits(const QString& code, CommandLine& line) {
    LengthUnit unit = LengthUnit::Centimetre;
    if (!LengthUnitFromCode(code, &unit)) return false;
    line.units = unit;
    return true;
}

QString UnknownUnits(const QString& given) {
    return Texts::tr("不认识单位“%1”，可用的是 cm 和 inch。").arg(given);
}

}  // namespace

// Each argument is checked on its own against exact names and the "--report=" prefix, without
// knowing which arguments are values of other options.
bool RunsWithoutDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* name : {"-h", "--help", "-v", "--version", "--report", "-help", "-?"}) {
            if (std::strcmp(argv[i], name) == 0) return true;
        }
        if (std::strncmp(argv[i], "--report=", 9) == 0) return true;
    }
    return false;
}

// For example, "文件" takes 4 columns and "--lang" takes 6.
int TerminalColumns(const QString& text) {
    int columns = 0;
    for (const char32_t c : text.toUcs4()) columns += IsWide(c) ? 2 : 1;
    return columns;
}

// The description column starts 4 columns past the widest option name, and descriptions wrap to
// the rest of 80 columns. If the widest name is 19 columns, text starts at column 23 and wraps at
// 57.
QString HelpText() {
    constexpr int kWidth = 80;
    QString text = Texts::tr("用法：vantrelo [选项] [文件]") + u'\n' +
                   Texts::tr("Vantrelo 特斯拉线圈设计计算器") + QStringLiteral("\n\n") +
                   Texts::tr("选项：") + u'\n';
    const std::vector<Option> options = Options();
    int left = 0;
    for (const Option& o : options) left = std::max(left, TerminalColumns(o.names));
    left += 4;  // two before the names, two after the longest
    for (const Option& o : options) {
        const QStringList lines = Wrapped(o.what, kWidth - left);
        for (int i = 0; i < lines.size(); ++i) {
            const QString head = i == 0 ? QStringLiteral("  ") + o.names : QString();
            // The first line pads out after the names; each further line pads the whole left
            // column with spaces.
            text += head + QString(left - TerminalColumns(head), u' ') + lines[i] + u'\n';
        }
    }
    text += u'\n' + Texts::tr("参数：") + u'\n';
    const QString file = Texts::tr("文件");
    // The two leading spaces are taken out of the padding so that this description starts in the
    // same column as the options'.
    text += QStringLiteral("  ") + file + QString(left - 2 - TerminalColumns(file), u' ') +
            Texts::tr("要打开的设计文件（.vantrelo）") + u'\n';
    return text;
}

// arguments[0] is the program and is skipped. Help or version returns at once, so any later
// argument, even an unknown one, is ignored.
CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    const auto refuse = [&line](const QString& why) {
        line.mode = CommandLine::Mode::Refused;
        line.message = Texts::tr("vantrelo：%1\n").arg(why) + Texts::tr("用 vantrelo --help 查看用法。\n");
        return line;
    };
    QStringList files;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("-?")) {
            line.mode = CommandLine::Mode::Help;
            line.message = HelpText();
            return line;
        }
        if (a == QLatin1String("-v") || a == QLatin1String("--version")) {
            line.mode = CommandLine::Mode::Version;
            line.message = QStringLiteral("Vantrelo %1\n").arg(QCoreApplication::applicationVersion());
            return line;
        }
        const bool lang = a == QLatin1String("--lang"), report = a == QLatin1String("--report");
        const bool units = a == QLatin1String("--units");
        if (lang || report || units) {
            // The next argument becomes the value whatever it holds, even if it starts with '-'.
            if (i + 1 >= arguments.size()) return refuse(Texts::tr("%1 后面缺少值。").arg(a));
            const QString value = arguments[++i];
            // A --lang value is consumed but nothing is stored in line, as with the --lang= form
            // below.
            if (report) line.reportPath = value;
            if (units && !ReadUnits(value, line)) return refuse(UnknownUnits(value));
            continue;
        }
        if (a.startsWith(QLatin1String("--lang="))) continue;
        if (a.startsWith(QLatin1String("--units="))) {
            if (!ReadUnits(a.mid(8), line)) return refuse(UnknownUnits(a.mid(8)));
            continue;
        }
        if (a.startsWith(QLatin1String("--report="))) {
            line.reportPath = a.mid(9);
            continue;
        }
        // A lone "-" is not an option and is taken as a file name.
        if (a.startsWith(u'-') && a.size() > 1) return refuse(Texts::tr("不认识选项“%1”。").arg(a));
        files << a;
    }
    if (files.size() > 1) return refuse(Texts::tr("只能给一个设计文件。"));
    line.designFile = files.value(0);
    // A null reportPath means --report was not given; an empty one, as from "--report=" with
    // nothing after it, is refused.
    if (!line.reportPath.isNull()) {
        if (line.reportPath.isEmpty()) return refuse(Texts::tr("--report 后面缺少报告的文件名。"));
        if (line.designFile.isEmpty()) return refuse(Texts::tr("--report 要一个设计文件：vantrelo --report 报告.pdf 设计.vantrelo"));
        line.mode = CommandLine::Mode::Report;
    }
    return line;
}

// ApplyDesign must come before CaptureDesign so the report shows the file's values. The report is
// named after the file's base name and dated today.
int WriteReportFromCommandLine(const QString& reportPath, const QString& designFile) {
    QString refusal;
    const std::optional<Design> design = ReadDesignFile(designFile, &refusal);
    if (!design) {
        Print(stderr, Texts::tr("vantrelo：无法打开“%1”：\n%2\n").arg(QDir::toNativeSeparators(designFile), refusal));
        return 2;
    }
    ApplyDesign(*design);
    // Every carried number as its source has it.
    RefreshCarriedValues();
    const Report report = MakeReport(CaptureDesign(), QFileInfo(designFile).completeBaseName(), QDate::currentDate());
    QString problem;
    if (!WriteReportPdf(report, reportPath, &problem)) {
        Print(stderr, Texts::tr("vantrelo：报告没有写到“%1”：\n%2\n").arg(QDir::toNativeSeparators(reportPath), problem));
        return 1;
    }
    return 0;
}

}  // namespace vantrelo
