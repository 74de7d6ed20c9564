// The design file's reader and writer, without any window.

#include "app/design_file.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <ostream>

// Google Test uses this overload for QString values in failed assertions, so a refusal or text
// shows as quoted UTF-8 text instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vantrelo {
namespace {

// A design with every kind of field, prompts, blanks and odd texts included.
Design FullDesign() {
    Design d;
    WindowDesign& main = d.windows[QStringLiteral("Form4")];
    // T2 is one space and T3 a null QString, so blank and empty texts must both survive; T4 mixes
    // full-width digits, quotes, a backslash, a newline and a tab, all of which the JSON writer
    // has to escape and the reader has to restore.
    main.texts = {{QStringLiteral("T1"), QStringLiteral("24183.09")},
                  {QStringLiteral("T2"), QStringLiteral(" ")},
                  {QStringLiteral("T3"), QString()},
                  {QStringLiteral("T4"), QStringLiteral("１２.5pF \"引号\" \\ 反斜杠\n换行\t")},
                  {QStringLiteral("Command5"), QStringLiteral("计算...")}};
    main.enabled = {{QStringLiteral("Command5"), true}};
    WindowDesign& coil = d.windows[QStringLiteral("Form1")];
    coil.texts = {{QStringLiteral("WW"), QStringLiteral("点击输入漆包线外径")},
                  {QStringLiteral("DD"), QString(kDesignTextLimit, u'9')}};
    // Form1's choice is 7 and Form3's is -1; -1 is the lowest value the reader takes, since -2 is
    // refused in the bad-file table.
    coil.choices = {{QStringLiteral("Option1"), 7}};
    coil.shown = {{QStringLiteral("WW"), true}};
    // Carried values are strings, so figures like 1.22047245e-05 come back digit for digit; a
    // carried number is refused.
    coil.carried = {{QStringLiteral("coilDia"), QStringLiteral("0.393700778")},
                    {QStringLiteral("wireDia"), QStringLiteral("1.22047245e-05")}};
    WindowDesign& bank = d.windows[QStringLiteral("Form3")];
    bank.choices = {{QStringLiteral("Option2"), -1}};
    bank.enabled = {{QStringLiteral("Text1"), false}, {QStringLiteral("Timer1"), true}};
    bank.shown = {{QStringLiteral("Frame1"), false}};
    // A fractional width has to come back unrounded; a negative width is refused.
    bank.width = 3465.5;
    // Boxes that follow another window, one whose source has nothing now.
    WindowDesign& operation = d.windows[QStringLiteral("OperationWindow")];
    operation.texts = {{QStringLiteral("SecondaryUh"), QStringLiteral("24325.27")}};
    // Coupling's source is an empty string, so an empty source has to be kept as a following entry
    // and must not be dropped.
    operation.following = std::map<QString, QString>{{QStringLiteral("SecondaryUh"), QStringLiteral("TuningWindow")},
                                                      {QStringLiteral("Coupling"), QString()}};
    WindowDesign& closed = d.windows[QStringLiteral("Form2")];
    // An unloaded window still holds carried values, so a closed window's state has to be written
    // and read as well.
    closed.loaded = false;
    closed.carried = {{QStringLiteral("topCap"), QStringLiteral("5.61111116")}};
    return d;
}

// Writing what was read has to give the same bytes, so the writer's key order and number
// formatting cannot depend on how the design was built.
TEST(DesignFile, FullDesignRoundTripsAndWritesTheSameBytesAgain) {
    const Design design = FullDesign();
    const QByteArray bytes = WriteDesign(design);
    const DesignReading reading = ReadDesign(bytes);
    ASSERT_TRUE(reading.design) << reading.refusal.toStdString();
    EXPECT_TRUE(reading.refusal.isEmpty());
    // operator== on Design compares every window and field, so any field lost or changed on the
    // way fails here.
    EXPECT_TRUE(*reading.design == design);
    EXPECT_EQ(WriteDesign(*reading.design), bytes);
    // UTF-8 JSON, the format name first, readable as it stands.
    EXPECT_TRUE(bytes.startsWith("{\n    \"format\": \"vantrelo-design\",\n    \"version\": 2,"))
        << bytes.left(80).toStdString();
    // Texts are written as JSON strings, never as numbers, so "24183.09" keeps its exact digits.
    EXPECT_TRUE(bytes.contains("\"T1\": \"24183.09\""));
    EXPECT_TRUE(bytes.contains(QStringLiteral("点击输入漆包线外径").toUtf8()));
}

// A design with no windows is still a valid file, and it is not refused for having an empty
// "windows".
TEST(DesignFile, EmptyDesignRoundTrips) {
    const DesignReading reading = ReadDesign(WriteDesign(Design{}));
    ASSERT_TRUE(reading.design);
    EXPECT_TRUE(reading.design->windows.empty());
}

// The file is parsed and written again by QJsonDocument, so its layout is not the writer's own; an
// unknown root field and an unknown window field are then added, and the design read back must
// still equal FullDesign.
TEST(DesignFile, UnknownFieldsAreIgnored) {
    QJsonObject root = QJsonDocument::fromJson(WriteDesign(FullDesign())).object();
    root.insert(QStringLiteral("comment"), QStringLiteral("从论坛下载"));
    QJsonObject windows = root.value(QStringLiteral("windows")).toObject();
    QJsonObject form1 = windows.value(QStringLiteral("Form1")).toObject();
    form1.insert(QStringLiteral("colour"), 3);
    windows.insert(QStringLiteral("Form1"), form1);
    root.insert(QStringLiteral("windows"), windows);
    const DesignReading reading = ReadDesign(QJsonDocument(root).toJson());
    ASSERT_TRUE(reading.design) << reading.refusal.toStdString();
    EXPECT_TRUE(*reading.design == FullDesign());
}

// One field of a valid file replaced (or removed, for an undefined value).
QByteArray With(const QString& windowField, const QJsonValue& value) {
    QJsonObject root = QJsonDocument::fromJson(WriteDesign(FullDesign())).object();
    QJsonObject windows = root.value(QStringLiteral("windows")).toObject();
    QJsonObject form1 = windows.value(QStringLiteral("Form1")).toObject();
    const QStringList path = windowField.split(u'.');
    if (path.size() == 1) {
        if (value.isUndefined()) {
            form1.remove(path[0]);
        } else {
            form1.insert(path[0], value);
        }
    } else {
        // Parts after the second are ignored.
        QJsonObject inner = form1.value(path[0]).toObject();
        inner.insert(path[1], value);
        form1.insert(path[0], inner);
    }
    windows.insert(QStringLiteral("Form1"), form1);
    root.insert(QStringLiteral("windows"), windows);
    return QJsonDocument(root).toJson();
}

// Same as With, but for a field of the root object.
QByteArray WithRoot(const QString& field, const QJsonValue& value) {
    QJsonObject root = QJsonDocument::fromJson(WriteDesign(FullDesign())).object();
    if (value.isUndefined()) {
        root.remove(field);
    } else {
        root.insert(field, value);
    }
    return QJsonDocument(root).toJson();
}

// what names the case in a failure message; saying is UTF-8, converted with QString::fromUtf8
// before it is searched for.
struct BadFile {
    const char* what;
    QByteArray bytes;
    const char* saying;  // a piece of the reason given
};

// Each entry has to produce no design and a refusal that contains its piece of text, so the reader
// has to name where and why it stopped, not just fail.
TEST(DesignFile, RefusesEveryKindOfBadFileAndSaysWhy) {
    // An undefined value tells With and WithRoot to remove the field.
    const QJsonValue gone(QJsonValue::Undefined);
    const BadFile bad[] = {
        {"empty file", "", "文件是空的"},
        {"only white space", " \n\t\n", "文件是空的"},
        {"not JSON", "T1=24183.09\n", "不是有效的 JSON（第 1 行，第 1 个字节附近"},
        {"cut short after a value", WriteDesign(FullDesign()).left(200), "处就断了"},
        {"a stray comma on line 3", "{\n  \"format\": \"vantrelo-design\",\n  ,\n}",
         "第 3 行，第 36 个字节附近"},
        {"more after the end", WriteDesign(FullDesign()) + "}", "之后还有多余的内容"},
        {"a number too large", "{\"version\": 1e400}", "的数 1e400 超出了能表示的范围"},
        {"a number too small", "{\"version\": -1e-400}", "的数 -1e-400 超出了能表示的范围"},
        {"a number badly written", "{\"version\": 1e+}", "数字的写法不对"},
        {"larger than 1 MiB", QByteArray(kDesignFileLimit + 1, ' '), "太大了"},
        {"a JSON array", "[1, 2]", "最外层不是一个 JSON 对象"},
        {"another format", WithRoot(QStringLiteral("format"), QStringLiteral("kicad-project")),
         "不是 Vantrelo 的设计文件"},
        {"no format", WithRoot(QStringLiteral("format"), gone), "缺少字段“format”"},
        {"format a number", WithRoot(QStringLiteral("format"), 1), "“format”的类型不对"},
        {"newer version", WithRoot(QStringLiteral("version"), kDesignVersion + 1), "更新版本"},
        {"a version beyond every integer type",
         WithRoot(QStringLiteral("version"), 99999999999.0), "更新版本的 Vantrelo 保存（格式版本 99999999999）"},
        {"version 0", WithRoot(QStringLiteral("version"), 0), "“version”的类型不对"},
        {"version 1.5", WithRoot(QStringLiteral("version"), 1.5), "“version”的类型不对"},
        {"version a text", WithRoot(QStringLiteral("version"), QStringLiteral("1")),
         "“version”的类型不对"},
        {"no version", WithRoot(QStringLiteral("version"), gone), "缺少字段“version”"},
        {"no windows", WithRoot(QStringLiteral("windows"), gone), "缺少字段“windows”"},
        {"windows a list", WithRoot(QStringLiteral("windows"), QJsonValue(QJsonValue::Array)),
         "“windows”的类型不对"},
        {"no texts", With(QStringLiteral("texts"), gone), "缺少字段“windows.Form1.texts”"},
        {"no loaded", With(QStringLiteral("loaded"), gone), "缺少字段“windows.Form1.loaded”"},
        {"no carried", With(QStringLiteral("carried"), gone), "缺少字段“windows.Form1.carried”"},
        {"a text that is a number", With(QStringLiteral("texts.DD"), 10),
         "“windows.Form1.texts.DD”的类型不对"},
        {"a text that is null", With(QStringLiteral("texts.NN"), QJsonValue(QJsonValue::Null)),
         "“windows.Form1.texts.NN”的类型不对"},
        {"a choice that is a text", With(QStringLiteral("choices.Option1"), QStringLiteral("7")),
         "“windows.Form1.choices.Option1”的类型不对"},
        {"a choice that is a fraction", With(QStringLiteral("choices.Option1"), 2.5),
         "“windows.Form1.choices.Option1”的类型不对"},
        {"a choice below -1", With(QStringLiteral("choices.Option1"), -2), "的类型不对"},
        {"a flag that is a number", With(QStringLiteral("shown.WW"), 1),
         "“windows.Form1.shown.WW”的类型不对"},
        {"enabled a list", With(QStringLiteral("enabled"), QJsonValue(QJsonValue::Array)),
         "“windows.Form1.enabled”的类型不对"},
        {"a carried value that is a number", With(QStringLiteral("carried.coilDia"), 0.39),
         "“windows.Form1.carried.coilDia”的类型不对"},
        {"a negative width", With(QStringLiteral("width"), -1), "“windows.Form1.width”的类型不对"},
        {"following as a list", With(QStringLiteral("following"), QJsonValue(QJsonValue::Array)),
         "“windows.Form1.following”的类型不对"},
        {"a following box whose source is a number", With(QStringLiteral("following.SecondaryUh"), 1),
         "“windows.Form1.following.SecondaryUh”的类型不对"},
        {"a width that is a text", With(QStringLiteral("width"), QStringLiteral("2115")),
         "“windows.Form1.width”的类型不对"},
        {"a text one character too long",
         With(QStringLiteral("texts.HH"), QString(kDesignTextLimit + 1, u'1')), "超过了"},
        {"a carried text too long",
         With(QStringLiteral("carried.turns"), QString(kDesignTextLimit + 1, u'1')), "超过了"},
    };
    // EXPECT rather than ASSERT, so every bad file is tried and each failure is reported under its
    // own name.
    for (const BadFile& b : bad) {
        const DesignReading reading = ReadDesign(b.bytes);
        EXPECT_FALSE(reading.design) << b.what;
        EXPECT_TRUE(reading.refusal.contains(QString::fromUtf8(b.saying)))
            << b.what << ": " << reading.refusal.toStdString();
    }
}

// The unit of the lengths: written as "cm" or "inch" where the design has
// one, read back as it was; a file without one (older) says nothing of it,
// and one with any other is refused.
TEST(DesignFile, TheUnitOfLengthRoundTripsAndNoOtherIsRead) {
    // For each unit, the text written has to appear in the file, and reading then writing again
    // has to give the same bytes.
    for (const DesignUnits units : {DesignUnits::Centimetre, DesignUnits::Inch}) {
        Design design = FullDesign();
        design.units = units;
        const QByteArray bytes = WriteDesign(design);
        EXPECT_TRUE(bytes.contains(units == DesignUnits::Inch ? "\"units\": \"inch\"" : "\"units\": \"cm\""));
        const DesignReading reading = ReadDesign(bytes);
        ASSERT_TRUE(reading.design) << reading.refusal.toStdString();
        EXPECT_TRUE(*reading.design == design);
        EXPECT_EQ(WriteDesign(*reading.design), bytes);
    }
    // FullDesign leaves units unset, so the file has no "units" field and reads back as
    // std::nullopt rather than as a default unit.
    const DesignReading older = ReadDesign(WriteDesign(FullDesign()));
    ASSERT_TRUE(older.design);
    EXPECT_EQ(older.design->units, std::nullopt);
    // An abbreviation, another unit and a number are all refused, and the refusal names the
    // "units" field.
    for (const QJsonValue& bad : {QJsonValue(QStringLiteral("in")), QJsonValue(QStringLiteral("mm")), QJsonValue(2.54)}) {
        const DesignReading reading = ReadDesign(WithRoot(QStringLiteral("units"), bad));
        EXPECT_FALSE(reading.design);
        EXPECT_TRUE(reading.refusal.contains(QStringLiteral("“units”"))) << reading.refusal.toStdString();
    }
}

// A file cut in the middle of a text is cut short at its own last byte,
// not one past it.
TEST(DesignFile, ACutFilePointsAtItsLastByte) {
    // The single 3000-character text means byte 1951 falls inside that string, so the reader hits
    // the end of the file partway through it.
    Design design;
    design.windows[QStringLiteral("Form4")].texts[QStringLiteral("T1")] = QString(3000, u'7');
    // The refusal has to give the last byte present, 1951, and must never mention 1952, one past
    // it.
    const QByteArray cut = WriteDesign(design).left(1951);
    const QString refusal = ReadDesign(cut).refusal;
    EXPECT_TRUE(refusal.contains(QStringLiteral("第 1951 个字节（文件末尾"))) << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(QStringLiteral("1952"))) << refusal.toStdString();
}

// Spaces pad the file to exactly kDesignFileLimit bytes, so the size limit takes a file of that
// size, and whitespace after the object does not count as more content.
TEST(DesignFile, AFileOfTheLargestSizeIsRead) {
    QByteArray bytes = WriteDesign(FullDesign());
    bytes.append(QByteArray(kDesignFileLimit - bytes.size(), ' '));
    const DesignReading reading = ReadDesign(bytes);
    EXPECT_TRUE(reading.design) << reading.refusal.toStdString();
}

// JSON allows any number; one beyond a double is out of range, not bad JSON.
TEST(DesignFile, ANumberOutOfRangeIsNotCalledBadJson) {
    // Bytes are counted from 1: "{" is byte 1, "format" with its quotes is bytes 2 to 9, the value
    // ends at byte 28, "version" is bytes 31 to 39, and 1e400 begins at byte 42.
    const QString refusal = ReadDesign("{\"format\": \"vantrelo-design\", \"version\": 1e400}").refusal;
    EXPECT_TRUE(refusal.contains(QStringLiteral("第 1 行，从第 42 个字节起的数 1e400 超出了能表示的范围")))
        << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(QStringLiteral("JSON"))) << refusal.toStdString();
}

// A text of exactly kDesignTextLimit characters is accepted and kept at full length, not cut.
TEST(DesignFile, TextOfTheLongestLengthIsKept) {
    const DesignReading reading =
        ReadDesign(With(QStringLiteral("texts.HH"), QString(kDesignTextLimit, u'1')));
    ASSERT_TRUE(reading.design) << reading.refusal.toStdString();
    EXPECT_EQ(
        reading.design->windows.at(QStringLiteral("Form1")).texts.at(QStringLiteral("HH")).size(),
        kDesignTextLimit);
}

}  // namespace
}  // namespace vantrelo
