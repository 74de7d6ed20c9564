#pragma once

// The command line:
//   vantrelo [--lang zh|en] [--units cm|inch] [FILE]
//                                           the program, opening FILE
//   vantrelo --report OUT.pdf FILE          FILE's report into OUT.pdf, no window shown
//   vantrelo --help | --version
// --report, --help and --version need no display: main() asks for the
// offscreen platform before the application object exists.

#include <QString>
#include <QStringList>
#include <optional>

#include "forms/length_units.h"

namespace vantrelo {

// Whether the raw arguments ask for something that shows no window.
bool RunsWithoutDisplay(int argc, char** argv);

// What the command line asks for, read once the translations are in.
struct CommandLine {
    enum class Mode { Run, Help, Version, Report, Refused };
    Mode mode = Mode::Run;
    QString reportPath;  // --report
    QString designFile;  // the file to open or to report on
    QString message;     // what to print: the help, the version, or why it is refused
    std::optional<LengthUnit> units;  // --units, for this run
};
CommandLine ParseCommandLine(const QStringList& arguments);

// The help text, its columns lined up in a terminal whatever the language
// (a Chinese character takes two columns).
QString HelpText();
// How many terminal columns a text takes.
int TerminalColumns(const QString& text);

// Writes the report of a design file without showing a window; the exit
// code: 0 written, 2 the file refused (the reason on standard error, as the
// window gives it, and nothing written), 1 the report could not be written.
int WriteReportFromCommandLine(const QString& reportPath, const QString& designFile);

}  // namespace vantrelo
