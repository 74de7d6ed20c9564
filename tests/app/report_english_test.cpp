// The report in English: made while English is in use, its headings, rows,
// notes and captions are English and its figures are those of the Chinese
// report; the PDF's own texts are English, set in DejaVu, and the texts the
// user typed keep their Chinese.

#include <QProcess>
#include <QRegularExpression>

#include "app/design_report.h"
#include "app/design_windows.h"
#include "app/language.h"
#include "design_fixture.h"

namespace vantrelo {
namespace {

bool HasChinese(const QString& text) {
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return chinese.match(text).hasMatch();
}

class ReportInEnglish : public testing::DesignTest {
protected:
    void TearDown() override {
        InstallTranslations(Language::Chinese);
        DesignTest::TearDown();
    }

    // The report of the windows as they stand, in the language in use.
    static Report Made() {
        Report report = MakeReport(CaptureDesign(), QStringLiteral("我的线圈"), QDate(2024, 5, 1));
        return report;
    }

    // Every window filled in, and the bank's capacitance typed over after
    // "计算", so that the two frequencies differ and the main window's is
    // out of date: the report says so in notes with numbers in them.
    static void FillWithNotes() {
        FillEveryWindow();
        Erase(main().ui().T4);
        Type(main().ui().T4, QStringLiteral("2500"));
    }
};

const ReportRow* Find(const Report& report, const QString& heading, const QString& label) {
    for (const ReportGroup& group : report.groups) {
        if (group.heading != heading) continue;
        for (const ReportRow& row : group.rows) {
            if (row.label == label) return &row;
        }
    }
    return nullptr;
}

// The tuning window's advice is that window's own text, as it shows it.
const QString kAdvice = QStringLiteral("Tuning advice");

TEST_F(ReportInEnglish, ItsOwnTextsAreEnglishAndItsFiguresUnchanged) {
    FillWithNotes();
    const Report chinese = Made();
    InstallTranslations(Language::English);
    const Report english = Made();

    ASSERT_EQ(english.groups.size(), chinese.groups.size());
    int notes = 0;
    for (std::size_t g = 0; g < english.groups.size(); ++g) {
        const ReportGroup& en = english.groups[g];
        const ReportGroup& zh = chinese.groups[g];
        EXPECT_FALSE(HasChinese(en.heading)) << en.heading.toStdString();
        ASSERT_EQ(en.rows.size(), zh.rows.size()) << en.heading.toStdString();
        if (en.heading == kAdvice) continue;
        for (std::size_t r = 0; r < en.rows.size(); ++r) {
            const ReportRow& row = en.rows[r];
            const std::string where = en.heading.toStdString() + " / " + row.label.toStdString();
            for (const QString& text : {row.label, row.value, row.unit, row.method}) {
                EXPECT_FALSE(HasChinese(text)) << where << ": " << text.toStdString();
            }
            // A figure or a typed value reads the same; only notes such as
            // "（空）" are translated.
            if (!HasChinese(zh.rows[r].value)) {
                EXPECT_EQ(row.value, zh.rows[r].value) << where;
            }
            // The numbers within a sentence are the Chinese sentence's.
            if (row.value.isEmpty() && row.unit.isEmpty()) {
                static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
                QStringList zhNumbers, enNumbers;
                for (const auto& m : number.globalMatch(zh.rows[r].label))
                    zhNumbers << m.captured();
                for (const auto& m : number.globalMatch(row.label)) enNumbers << m.captured();
                EXPECT_EQ(enNumbers, zhNumbers) << row.label.toStdString();
                ++notes;
            }
        }
    }
    EXPECT_GE(notes, 2);  // the frequencies apart, the main window out of date
    ASSERT_EQ(english.pictures.size(), chinese.pictures.size());
    for (const ReportPicture& picture : english.pictures) {
        EXPECT_FALSE(picture.caption.isEmpty());
        EXPECT_FALSE(HasChinese(picture.caption)) << picture.caption.toStdString();
    }

    // A few rows as a reader finds them.
    auto& t = Forms::get<TuningWindow>().ui();
    struct Expect {
        const char* heading;
        const char* label;
        QString value;
        const char* unit;
    };
    const Expect expected[] = {
        {"Secondary coil", "Magnet wire", "Custom", ""},
        {"Secondary coil", "Winding height H", "(empty)", "cm"},
        {"Top load", "Top-load shape", "Surface area typed in", ""},
        {"Capacitor bank (from the supply)", "Capacitor type",
         "Snubber / induction-cooker resonant film capacitor", ""},
        {"Capacitor bank (designed by its counts)", "In series", "2", "pcs"},
        {"Resonance match (main window)", "Primary capacitance Cp", "2500", "pF"},
        {"Tuning check: inputs", "Tap (counted from the start)", "6", "turns"},
        {"Tuning check: inputs", "Top load", "Toroid", ""},
        {"Tuning check: results", "Primary turns to tune", t.ResTurns->text(), "turns"},
    };
    for (const Expect& e : expected) {
        const ReportRow* row =
            Find(english, QString::fromUtf8(e.heading), QString::fromUtf8(e.label));
        ASSERT_NE(row, nullptr) << e.heading << " / " << e.label;
        EXPECT_EQ(row->value, e.value) << e.label;
        EXPECT_EQ(row->unit, QString::fromUtf8(e.unit)) << e.label;
    }

    // Made again after the change back, the report is Chinese again.
    InstallTranslations(Language::Chinese);
    const Report again = Made();
    for (std::size_t g = 0; g < again.groups.size(); ++g) {
        EXPECT_EQ(again.groups[g].heading, chinese.groups[g].heading);
    }
}

// What stands where a value is missing, and a value that cannot be worked out.
TEST_F(ReportInEnglish, MissingValuesAreSaidInEnglish) {
    Forms::get<Form3>().show();
    auto& coil = Forms::get<Form1>();
    coil.show();
    Click(coil.ui().Option1.button(7));  // the custom wire box holds its prompt
    Type(main().ui().T1, QStringLiteral("100"));
    Type(main().ui().T2, QStringLiteral("0"));
    InstallTranslations(Language::English);
    const Report report = Made();
    const struct {
        const char* heading;
        const char* label;
        const char* value;
    } cases[] = {
        {"Secondary coil", "Custom wire outer diameter", "(not filled in)"},
        {"Capacitor bank (from the supply)", "Each capacitor's working voltage",
         "(not worked out)"},
        {"Capacitor bank (from the supply)", "Capacitor type", "(none chosen)"},
        {"Resonance match (main window)", "Primary inductance Lp", "(empty)"},
        {"Resonance match (main window)", "Secondary resonant frequency",
         "(cannot be worked out: Division by zero)"},
    };
    for (const auto& c : cases) {
        const ReportRow* row =
            Find(report, QString::fromUtf8(c.heading), QString::fromUtf8(c.label));
        ASSERT_NE(row, nullptr) << c.label;
        EXPECT_EQ(row->value, QString::fromUtf8(c.value)) << c.label;
    }
}

// The text of a PDF, as pdftotext reads it, and the fonts in it.
QString PdfTool(const QString& tool, const QString& file) {
    QProcess process;
    QStringList arguments{file};
    if (tool == QStringLiteral("pdftotext")) arguments << QStringLiteral("-");
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Exported while English is in use, from a design whose name the user gave
// in Chinese.
TEST_F(ReportInEnglish, ThePdfIsInEnglishWithTheUsersTextAsTyped) {
    FillWithNotes();
    ASSERT_TRUE(saveAs(QStringLiteral("我的线圈.vantrelo")));
    InstallTranslations(Language::English);
    dialogs.reportPath = path(QStringLiteral("report.pdf"));
    session().exportReport();
    ASSERT_TRUE(dialogs.problems.empty()) << dialogs.problems.front().toStdString();
    const QString text = PdfTool(QStringLiteral("pdftotext"), dialogs.reportPath);

    const QString today =
        QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
    for (const QString& expected :
         {QStringLiteral("Tesla Coil Design Report"), QStringLiteral("Design: 我的线圈"),
          QStringLiteral("Date: ") + today, QStringLiteral("Page 1"), QStringLiteral("Page 2"),
          QStringLiteral("Secondary coil"), QStringLiteral("Tuning check: results"),
          QStringLiteral("Diagrams"), QStringLiteral("in series per string"),
          QStringLiteral("Electric field")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // Chinese only where the user's text or the tuning window's advice is.
    const QString advice = Forms::get<TuningWindow>().ui().Advice->text().remove(u'\n');
    for (QString line : text.split(u'\n')) {
        line = line.remove(QStringLiteral("我的线圈")).trimmed();
        if (HasChinese(line)) {
            EXPECT_TRUE(advice.contains(line)) << line.toStdString();
        }
    }

    // The English in DejaVu, the design's name in a Chinese face.
    const QString fonts = PdfTool(QStringLiteral("pdffonts"), dialogs.reportPath);
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSansCondensed"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("UMing")) || fonts.contains(QStringLiteral("CJK")))
        << fonts.toStdString();
}

}  // namespace
}  // namespace vantrelo
