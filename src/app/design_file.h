#pragma once

// A design file: everything the user typed or chose in every window, as it
// stood when it was saved. UTF-8 JSON with a format name and a version:
//
//   {
//       "format": "vantrelo-design",
//       "version": 2,
//       "units": "cm",
//       "windows": {
//           "Form1": {
//               "loaded": true,
//               "texts": { "DD": "10", "NN": "1000", "WW": "点击输入漆包线外径", ... },
//               "choices": { "Option1": 4 },
//               "enabled": { },
//               "shown": { "WW": false },
//               "carried": { "coilDia": "0.393700778", ... }
//           },
//           "OperationWindow": { ..., "following": { "SecondaryUh": "TuningWindow", ... } },
//           "Form3": { ..., "width": 2115 }
//       }
//   }
//
// Only Qt Core here, so that the fuzz target links it without any window.

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace vantrelo {

inline constexpr char kDesignFormat[] = "vantrelo-design";
// Version 2 added the boxes that follow another window ("following").
inline constexpr int kDesignVersion = 2;
// The longest text a text box holds; a file with a longer one is refused.
inline constexpr qsizetype kDesignTextLimit = 32767;
// The largest design file read, in bytes. A design is a few KiB; a larger
// file is refused before it is read.
inline constexpr qint64 kDesignFileLimit = 1024 * 1024;
// The file name extension (without the dot) and the MIME type.
inline constexpr char kDesignSuffix[] = "vantrelo";
inline constexpr char kDesignMimeType[] = "application/x-vantrelo";

// One window of a design. Controls are named as in the window's code ("DD",
// "T4", "drzcgs"); values are exactly as they stood, prompts included.
struct WindowDesign {
    // False for a window closed by its title bar: its controls are gone, its
    // variables (carried) live on.
    bool loaded = true;
    std::map<QString, QString> texts;    // text boxes, and captions the handlers change
    std::map<QString, int> choices;      // option groups: the chosen index, -1 for none
    std::map<QString, bool> enabled;     // inputs (and timers) a window locks and unlocks
    std::map<QString, bool> shown;       // controls the handlers show and hide
    std::map<QString, QString> carried;  // the window's variables, Form::carriedValues()
    std::optional<double> width;         // outer width in twips, where the handlers change it
    // The boxes that follow a number another window has, by name, each
    // with the window its number came from (empty while that has none);
    // none for a window without such boxes, or from a file older than them
    // (every box that holds a text is then the user's).
    std::optional<std::map<QString, QString>> following;

    bool operator==(const WindowDesign&) const = default;
};

// The unit the lengths of a design are typed in.
enum class DesignUnits { Centimetre, Inch };

// Every window that existed when the design was saved, by window name
// ("Form1", "Form4"), and the unit its lengths are in ("cm" or "inch"); a
// file without one, older than the choice, is in centimetres.
struct Design {
    std::map<QString, WindowDesign> windows;
    std::optional<DesignUnits> units;

    bool operator==(const Design&) const = default;
};

// What reading a file gave: a design, or the reason it was refused, in
// Chinese, to be shown to the user.
struct DesignReading {
    std::optional<Design> design;
    QString refusal;
};

// Reads a design file. Refuses what is larger than kDesignFileLimit, is
// empty or not JSON, has another format name or a newer version, lacks a
// field or has one of the wrong type, or holds a text longer than
// kDesignTextLimit, or names a unit other than "cm" and "inch". Fields it
// does not know are ignored.
DesignReading ReadDesign(const QByteArray& bytes);

// Why a file of this many bytes is too large to be a design.
QString DesignFileTooLarge(qint64 bytes);

// The file of a design. The same design always gives the same bytes, and
// reading them back gives the same design (a lone UTF-16 surrogate, which
// UTF-8 cannot carry, goes as a \uXXXX escape).
QByteArray WriteDesign(const Design& design);

}  // namespace vantrelo
