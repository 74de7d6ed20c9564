/*
 * Reads and writes design files as JSON. ReadDesign checks the size and emptiness of the bytes,
 * parses them, then walks the root through nested readers that throw a Refusal naming the field's
 * dotted path. Its single catch turns that into the returned reason, so a file is either accepted
 * whole or refused with one message. The root needs a matching format name, a whole version no
 * newer than kDesignVersion, optional units and a windows object whose members each become a
 * WindowDesign. WriteDesign builds the same shape back, adding width, following and units only
 * when they are set.
 */
#include "app/design_file.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vantrelo {

namespace {
// The texts of this file in the language in use.
struct Texts {
    // Supplies tr() under the "DesignFile" translation context for every message in this file.
    Q_DECLARE_TR_FUNCTIONS(DesignFile)
};
}  // namespace
namespace {

// The widest window is about 14000 twips; a width far beyond any screen
// is not a width the program wrote.
constexpr double kWidthLimit = 1e6;
// Option groups number their buttons from 0 or 1; -1 is "none chosen".
constexpr int kChoiceLimit = 999;

// A refusal on its way out of the nested readers.
struct Refusal {
    // Thrown by value from any depth of the readers and caught only in ReadDesign, which returns
    // its reason.
    QString reason;
};

// Joins the path with dots inside quotes, e.g. {"windows","Form1","texts"} gives
// “windows.Form1.texts”.
QString Where(const QStringList& path) {
    return Texts::tr("“%1”").arg(path.join(u'.'));
}

[[noreturn]] void Refuse(const QString& reason) {
    throw Refusal{reason};
}

[[noreturn]] void WrongType(const QStringList& path, const QString& wanted) {
    Refuse(Texts::tr("字段%1的类型不对：应为%2。").arg(Where(path), wanted));
}

// A missing key is refused with the full path including that key, so the message points at the
// exact member.
QJsonValue Field(const QJsonObject& object, const QString& key, const QStringList& path) {
    const auto it = object.constFind(key);
    if (it == object.constEnd()) {
        Refuse(Texts::tr("缺少字段%1。").arg(Where(path + QStringList{key})));
    }
    return it.value();
}

// Applied to member names as well as to text values, so neither can exceed kDesignTextLimit
// characters.
void CheckLength(const QString& text, const QStringList& path) {
    if (text.size() > kDesignTextLimit) {
        Refuse(Texts::tr("字段%1的文本有 %2 个字符，超过了文本框能容纳的 %3 个。")
                   .arg(Where(path))
                   .arg(text.size())
                   .arg(kDesignTextLimit));
    }
}

QJsonObject ObjectAt(const QJsonValue& value, const QStringList& path) {
    if (!value.isObject()) WrongType(path, Texts::tr("对象"));
    return value.toObject();
}

QString TextAt(const QJsonValue& value, const QStringList& path) {
    if (!value.isString()) WrongType(path, Texts::tr("文本"));
    QString text = value.toString();
    CheckLength(text, path);
    return text;
}

bool BoolAt(const QJsonValue& value, const QStringList& path) {
    if (!value.isBool()) WrongType(path, Texts::tr("true 或 false"));
    return value.toBool();
}

// A whole number between `low` and `high`.
int WholeAt(const QJsonValue& value, const QStringList& path, int low, int high) {
    // A value that is not a number becomes NaN, which fails every comparison, so strings, booleans
    // and null are refused like out-of-range numbers. A fraction such as 2.5 fails the floor test.
    const double number = value.isDouble() ? value.toDouble() : std::nan("");
    if (!(number >= low && number <= high) || number != std::floor(number)) {
        WrongType(path, Texts::tr("%1 到 %2 之间的整数").arg(low).arg(high));
    }
    return static_cast<int>(number);
}

// An object whose every member is read by `read`, into a map by name.
template <class T, class Read>
std::map<QString, T> MapAt(const QJsonObject& window, const QString& key, const QStringList& path,
                           Read read) {
    // Every member is read through `read` with its own path, so a refusal names the member, e.g.
    // “windows.Form1.choices.Option1”.
    const QStringList here = path + QStringList{key};
    const QJsonObject object = ObjectAt(Field(window, key, path), here);
    std::map<QString, T> map;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QStringList at = here + QStringList{it.key()};
        CheckLength(it.key(), at);
        map[it.key()] = read(it.value(), at);
    }
    return map;
}

// Six members are required: loaded, texts, choices, enabled, shown and carried. following and
// width may be absent.
WindowDesign ReadWindow(const QJsonObject& object, const QStringList& path) {
    WindowDesign window;
    window.loaded = BoolAt(Field(object, QStringLiteral("loaded"), path),
                           path + QStringList{QStringLiteral("loaded")});
    window.texts = MapAt<QString>(object, QStringLiteral("texts"), path, TextAt);
    window.choices = MapAt<int>(object, QStringLiteral("choices"), path,
                                [](const QJsonValue& v, const QStringList& at) {
                                    // Allows -1 so that a group with no button chosen can be read
                                    // back.
                                    return WholeAt(v, at, -1, kChoiceLimit);
                                });
    window.enabled = MapAt<bool>(object, QStringLiteral("enabled"), path, BoolAt);
    window.shown = MapAt<bool>(object, QStringLiteral("shown"), path, BoolAt);
    window.carried = MapAt<QString>(object, QStringLiteral("carried"), path, TextAt);
    // When absent, window.following stays unset, and WriteDesign then leaves it out again.
    if (object.contains(QStringLiteral("following"))) {
        window.following = MapAt<QString>(object, QStringLiteral("following"), path, TextAt);
    }
    const auto width = object.constFind(QStringLiteral("width"));
    if (width != object.constEnd()) {
        const double w = width.value().isDouble() ? width.value().toDouble() : std::nan("");
        // Written as a negation so that NaN, from a width that is not a number, is refused along
        // with negative and oversized widths.
        if (!(w >= 0 && w <= kWidthLimit)) {
            WrongType(path + QStringList{QStringLiteral("width")},
                      Texts::tr("0 到 %1 之间的数").arg(kWidthLimit, 0, 'f', 0));
        }
        window.width = w;
    }
    return window;
}

Design ReadRoot(const QJsonObject& root) {
    const QStringList top;
    // The format is checked before the version, so a JSON file of another kind is called that
    // before any complaint about its version.
    const QJsonValue format = Field(root, QStringLiteral("format"), top);
    if (!format.isString()) WrongType({QStringLiteral("format")}, Texts::tr("文本"));
    if (format.toString() != QLatin1String(kDesignFormat)) {
        Refuse(Texts::tr("这不是 Vantrelo 的设计文件（格式名是“%1”，应为“%2”）。")
                   .arg(format.toString().left(80), QLatin1String(kDesignFormat)));
    }
    // Any whole number from 1 up: a version this program does not know yet
    // is a newer program's, however large.
    const QJsonValue versionValue = Field(root, QStringLiteral("version"), top);
    const double version = versionValue.isDouble() ? versionValue.toDouble() : std::nan("");
    // The same NaN-catching negation: 0, 1.5 and non-numbers are all refused.
    if (!(version >= 1) || version != std::floor(version)) {
        WrongType({QStringLiteral("version")}, Texts::tr("不小于 1 的整数"));
    }
    // Checked only after the version is known to be a whole number; a version above kDesignVersion
    // is refused with a request to update the program.
    if (version > kDesignVersion) {
        Refuse(Texts::tr("这个文件由更新版本的 Vantrelo 保存（格式版本 %1），"
                              "本程序只能打开格式版本 %2 及以前的文件。请先更新程序。")
                   .arg(QString::number(version, 'g', 15))
                   .arg(kDesignVersion));
    }
    Design design;
    // Without "units", design.units stays unset, and WriteDesign then writes no units member.
    if (root.contains(QStringLiteral("units"))) {
        const QJsonValue units = root.value(QStringLiteral("units"));
        if (!units.isString()) WrongType({QStringLiteral("units")}, Texts::tr("文本"));
        if (units.toString() == QLatin1String("inch")) {
            design.units = DesignUnits::Inch;
        } else if (units.toString() == QLatin1String("cm")) {
            design.units = DesignUnits::Centimetre;
        } else {
            Refuse(Texts::tr("字段“units”是“%1”：长度单位只能是“cm”或“inch”。").arg(units.toString().left(80)));
        }
    }
    const QStringList windowsPath{QStringLiteral("windows")};
    const QJsonObject windows = ObjectAt(Field(root, QStringLiteral("windows"), top), windowsPath);
    for (auto it = windows.constBegin(); it != windows.constEnd(); ++it) {
        const QStringList path = windowsPath + QStringList{it.key()};
        // Window names get the same length check as other member names.
        CheckLength(it.key(), path);
        design.windows[it.key()] = ReadWindow(ObjectAt(it.value(), path), path);
    }
    return design;
}

// What is wrong where the JSON parser stopped, in words.
QString JsonErrorText(QJsonParseError::ParseError error) {
    // NoError and any code not listed fall through to the generic "wrong format" text.
    switch (error) {
    case QJsonParseError::UnterminatedObject: return Texts::tr("对象没有结束（缺少“}”或“,”）");
    case QJsonParseError::MissingNameSeparator: return Texts::tr("名称后面缺少“:”");
    case QJsonParseError::UnterminatedArray: return Texts::tr("数组没有结束（缺少“]”或“,”）");
    case QJsonParseError::MissingValueSeparator: return Texts::tr("两个值之间缺少“,”");
    case QJsonParseError::IllegalValue: return Texts::tr("这里的值无法识别");
    case QJsonParseError::TerminationByNumber: return Texts::tr("数字之后内容就断了");
    case QJsonParseError::IllegalNumber: return Texts::tr("数字的写法不对");
    case QJsonParseError::IllegalEscapeSequence: return Texts::tr("文本里有无效的转义序列");
    case QJsonParseError::IllegalUTF8String: return Texts::tr("文本不是有效的 UTF-8 编码");
    case QJsonParseError::UnterminatedString: return Texts::tr("文本没有结束（缺少“\"”）");
    case QJsonParseError::MissingObject: return Texts::tr("这里应是一个对象");
    case QJsonParseError::DeepNesting: return Texts::tr("嵌套的层数太多");
    case QJsonParseError::DocumentTooLarge: return Texts::tr("内容太多");
    case QJsonParseError::GarbageAtEnd: return Texts::tr("JSON 结束之后还有多余的内容");
    case QJsonParseError::NoError: break;
    }
    return Texts::tr("格式不对");
}

// The number written around `at` (a 0-based index), as it stands in the
// file; `first` gets the index of its first byte.
QByteArray NumberAround(const QByteArray& bytes, qsizetype at, qsizetype& first) {
    // Accepts every character that can appear in a JSON number.
    const auto isNumberChar = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    // `at` is held to the last byte, then the span grows both ways over number characters. For
    // "[1e400]" with at 2, begin moves back to 1 and end forward to 6, giving "1e400" with first
    // 1.
    qsizetype begin = std::min(at, bytes.size() - 1), end = begin + 1;
    while (begin > 0 && isNumberChar(bytes[begin - 1])) --begin;
    // If the starting byte is not part of a number, the span begins just after it.
    if (!isNumberChar(bytes[begin])) ++begin;
    while (end < bytes.size() && isNumberChar(bytes[end])) ++end;
    first = begin;
    return begin < end ? bytes.mid(begin, end - begin) : QByteArray();
}

// Why a file is not JSON. The parser's offset counts from 1 at the byte it
// stopped on, except that an unfinished text is reported one byte past the
// end; so it is held to the file's own last byte, and a file whose end came
// first is called cut short.
QString JsonProblem(const QByteArray& bytes, const QJsonParseError& error) {
    const qsizetype byte = std::clamp<qsizetype>(error.offset, 1, bytes.size());
    const qsizetype line = bytes.left(byte - 1).count('\n') + 1;
    const bool unfinished = error.error == QJsonParseError::UnterminatedObject ||
                            error.error == QJsonParseError::UnterminatedArray ||
                            error.error == QJsonParseError::UnterminatedString ||
                            error.error == QJsonParseError::TerminationByNumber ||
                            error.error == QJsonParseError::IllegalValue;
    // Trailing white space is ignored, so a truncated file that ends in a newline is still
    // recognized as cut short.
    qsizetype content = bytes.size();  // up to the last byte that is not white space
    while (content > 0 && QChar::isSpace(static_cast<uchar>(bytes[content - 1]))) --content;
    // An unfinished construct reported at or past the last non-space byte means the content ran
    // out rather than being malformed.
    if (unfinished && error.offset >= content) {
        return Texts::tr("这不是完整的设计文件：内容在第 %1 个字节（文件末尾，第 %2 行）处就断了，"
                              "可能没有保存完或只复制了一部分。")
            .arg(bytes.size())
            .arg(line);
    }
    QString what = JsonErrorText(error.error);
    // A number that matches the JSON grammar but was still rejected is out of range, and is
    // reported with its first byte and up to 40 of its characters.
    if (error.error == QJsonParseError::IllegalNumber) {
        qsizetype first = byte - 1;
        const QByteArray number = NumberAround(bytes, byte - 1, first);
        // Static, so the expression is compiled once and shared by every call.
        static const QRegularExpression json(
            QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
        // Well written, but beyond what a double holds (1e400, 1e-400).
        if (json.match(QString::fromLatin1(number)).hasMatch()) {
            return Texts::tr("无法读取这个文件：第 %1 行，从第 %2 个字节起的数 %3 超出了能表示的范围。")
                .arg(line)
                .arg(first + 1)
                .arg(QString::fromLatin1(number.left(40)));
        }
    }
    // Every other failure gives the line, the clamped byte and the parser's reason in words.
    return Texts::tr("这不是设计文件：内容不是有效的 JSON（第 %1 行，第 %2 个字节附近：%3）。")
        .arg(line)
        .arg(byte)
        .arg(what);
}

// Each value goes in through QJsonObject::insert, which takes the QString, int and bool values of
// the maps written below.
template <class T>
QJsonObject ToObject(const std::map<QString, T>& map) {
    QJsonObject object;
    for (const auto& [name, value] : map) object.insert(name, value);
    return object;
}

}  // namespace

// The message gives both the file's size and the limit in bytes.
QString DesignFileTooLarge(qint64 bytes) {
    return Texts::tr("文件有 %1 字节，太大了：设计文件只有几 KiB，本程序不打开超过 1 MiB（%2 字节）的文件。")
        .arg(bytes)
        .arg(kDesignFileLimit);
}

// Checks run from cheapest to deepest: size, whitespace-only content, JSON syntax, a top-level
// object, then the structure. The result holds either a design with an empty reason, or no design
// with the reason.
DesignReading ReadDesign(const QByteArray& bytes) {
    if (bytes.size() > kDesignFileLimit) return {std::nullopt, DesignFileTooLarge(bytes.size())};
    if (bytes.trimmed().isEmpty()) {
        return {std::nullopt, Texts::tr("这不是设计文件：文件是空的。")};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt, JsonProblem(bytes, error)};
    }
    if (!document.isObject()) {
        return {std::nullopt, Texts::tr("这不是设计文件：最外层不是一个 JSON 对象。")};
    }
    try {
        return {ReadRoot(document.object()), QString()};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.reason};
    }
}

// Always stamps the current format name and kDesignVersion, and always writes the six members
// ReadWindow requires, so the output has the shape ReadDesign reads.
QByteArray WriteDesign(const Design& design) {
    QJsonObject windows;
    for (const auto& [name, window] : design.windows) {
        QJsonObject object;
        object.insert(QStringLiteral("loaded"), window.loaded);
        object.insert(QStringLiteral("texts"), ToObject(window.texts));
        object.insert(QStringLiteral("choices"), ToObject(window.choices));
        object.insert(QStringLiteral("enabled"), ToObject(window.enabled));
        object.insert(QStringLiteral("shown"), ToObject(window.shown));
        object.insert(QStringLiteral("carried"), ToObject(window.carried));
        if (window.width) object.insert(QStringLiteral("width"), *window.width);
        if (window.following) object.insert(QStringLiteral("following"), ToObject(*window.following));
        windows.insert(name, object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(kDesignFormat));
    root.insert(QStringLiteral("version"), kDesignVersion);
    if (design.units) {
        root.insert(QStringLiteral("units"), *design.units == DesignUnits::Inch ? QStringLiteral("inch")
                                                                                 : QStringLiteral("cm"));
    }
    root.insert(QStringLiteral("windows"), windows);
    // Written indented, so the file is readable as text.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace vantrelo
