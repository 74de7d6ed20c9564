// The report agrees with itself and with the windows: the bank as counted,
// the resonance worked out from the values printed beside it, the tuning
// chart as the window draws it, and every figure with the way it was found.
// The rows are read from the report and, where the layout could lose them,
// from the PDF's own text.

#include <QChart>
#include <QProcess>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QValueAxis>

#include "app/bank_picture.h"
#include "app/design_report.h"
#include "app/design_windows.h"
#include "design_fixture.h"
#include "resonance/resonance.h"
#include "tuning/tuning_chart.h"

namespace vantrelo {
namespace {

class ReportAgreesTest : public testing::DesignTest {
protected:
    static Report Make() {
        Report report = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
        return report;
    }

    static const ReportGroup* GroupOf(const Report& report, const QString& heading) {
        for (const ReportGroup& group : report.groups) {
            if (group.heading == heading) return &group;
        }
        return nullptr;
    }
    static const ReportRow* Find(const Report& report, const QString& heading,
                                 const QString& label) {
        if (const ReportGroup* group = GroupOf(report, heading)) {
            for (const ReportRow& row : group->rows) {
                if (row.label == label) return &row;
            }
        }
        return nullptr;
    }
    // The lines of text across a group's table.
    static QStringList LinesOf(const Report& report, const QString& heading) {
        QStringList lines;
        if (const ReportGroup* group = GroupOf(report, heading)) {
            for (const ReportRow& row : group->rows) {
                if (row.value.isEmpty() && row.unit.isEmpty()) lines << row.label;
            }
        }
        return lines;
    }

    // The PDF's text as pdftotext lays it out.
    QString PdfText(const Report& report) {
        const QString file = path(QStringLiteral("report.pdf"));
        QString problem;
        EXPECT_TRUE(WriteReportPdf(report, file, &problem)) << problem.toStdString();
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, "-"});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    // Whether one line of the text holds these words in this order.
    static bool HasLine(const QString& text, const QStringList& words) {
        QStringList quoted;
        for (const QString& word : words) quoted << QRegularExpression::escape(word);
        const QRegularExpression line(QStringLiteral("(^|\\n)[^\\n]*") +
                                      quoted.join(QStringLiteral("\\s+")));
        return line.match(text).hasMatch();
    }

    // The bank sizing window as a user fills it, from a main window whose T4
    // is empty, with the type chosen and "完成" clicked.
    static void SizeBank(const QString& volts, const QString& milliamps, const QString& rating,
                         const QString& unit, int type) {
        auto& sizing = Forms::get<Form3>();
        sizing.show();
        auto& f = sizing.ui();
        Type(f.Text4, volts);
        Type(f.Text3, milliamps);
        Type(f.Text1, rating);
        Type(f.Text2, unit);
        Click(f.Command1);
        while (f.Timer1->isEnabled()) sizing.onTimer1();
        Click(f.Option2.button(type));
        Click(f.Command2);
    }
};

// 10000 V, 30 mA, 2000 V, 10000 pF on snubber film: 7 in series (a string
// must stand the supply), 20 strings, which makes 28571.43 pF, the T4 the
// main window gets; the 28647.82 pF the supply asks for is the target.
TEST_F(ReportAgreesTest, TheBankIsPrintedAsCounted) {
    SizeBank("10000", "30", "2000", "10000", 4);
    ASSERT_EQ(main().ui().T4->text(), "28571.4285714286");
    const Report report = Make();
    const QString bank = QStringLiteral("电容组（按电源计算）");
    struct Expect {
        const char* label;
        const char* value;
        const char* unit;
    };
    const Expect expected[] = {
        {"每个电容的使用耐压", "1600", "V"},
        {"电容组须承受的电压", "10000", "V"},
        {"电容组目标容量", "28647.8227654699", "pF"},
        {"串联个数", "7", "个"},
        {"并联个数", "20", "串"},
        {"电容组容量（按所得个数）", "28571.4285714286", "pF"},
        {"电容组耐压（按所得个数）", "11200", "V"},
    };
    const QString pdf = PdfText(report);
    for (const Expect& e : expected) {
        const ReportRow* row = Find(report, bank, QString::fromUtf8(e.label));
        ASSERT_NE(row, nullptr) << e.label;
        EXPECT_EQ(row->value, QString::fromUtf8(e.value)) << e.label;
        EXPECT_EQ(row->unit, QString::fromUtf8(e.unit)) << e.label;
        EXPECT_TRUE(HasLine(pdf, {row->label, row->value, row->unit})) << e.label;
    }
    EXPECT_TRUE(
        Find(report, bank, QStringLiteral("电容组目标容量"))->method.contains("按电源算出"));
    // No capacitance or rating without saying which, and nothing said stale.
    EXPECT_EQ(Find(report, bank, QStringLiteral("电容组容量")), nullptr);
    EXPECT_EQ(Find(report, bank, QStringLiteral("电容组耐压")), nullptr);
    EXPECT_EQ(LinesOf(report, bank), QStringList());
    EXPECT_TRUE(HasLine(pdf, {"初级电容 Cp", "28571.4285714286", "pF"}));

    // An input changed after "完成": the bank as counted follows the values
    // printed, and the report says the counts were worked out before.
    auto& f = Forms::get<Form3>().ui();
    Forms::get<Form3>().show();
    Click(f.Command4);  // 重设
    Erase(f.Text2);
    Type(f.Text2, QStringLiteral("20000"));
    const Report changed = Make();
    EXPECT_EQ(Find(changed, bank, QStringLiteral("电容组容量（按所得个数）"))->value,
              "57142.8571428571");
    ASSERT_EQ(LinesOf(changed, bank).size(), 1);
    EXPECT_TRUE(LinesOf(changed, bank).front().contains("改动之前"));
}

// The designer's bank: its figures, a drawing of its own 2 × 3 arrangement,
// and a note once one capacitor's values change after the counts.
TEST_F(ReportAgreesTest, TheDesignedBankIsDrawnAsDesigned) {
    auto& designer = Forms::get<Form11>();
    designer.show();
    auto& f = designer.ui();
    Type(f.Text1, QStringLiteral("10000"));
    Type(f.Text2, QStringLiteral("2000"));
    Click(f.Command1);
    Click(f.Command3);
    Click(f.Command3);
    const Report report = Make();
    const QString bank = QStringLiteral("电容组（按串并联个数设计）");
    EXPECT_EQ(Find(report, bank, QStringLiteral("电容组容量"))->value, "15000");
    EXPECT_EQ(Find(report, bank, QStringLiteral("电容组耐压"))->value, "4000");
    EXPECT_EQ(Find(report, bank, QStringLiteral("所需电容个数"))->value, "6");
    EXPECT_EQ(LinesOf(report, bank), QStringList());
    ASSERT_EQ(report.pictures.size(), 1u);
    const ReportPicture& drawing = report.pictures.front();
    EXPECT_TRUE(drawing.drawing);
    EXPECT_EQ(drawing.caption, "电容组接法（按串并联个数设计）");
    EXPECT_EQ(drawing.drawingSize, BankDrawingSize(2, 3));
    const QString pdf = PdfText(report);
    EXPECT_TRUE(pdf.contains("每串 2 个串联")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("共 3 串并联"));
    EXPECT_FALSE(pdf.contains(u'…'));

    // A long string is cut short and says its count.
    f.Text3->selectAll();
    QTest::keyClicks(f.Text3, QStringLiteral("30"));
    ASSERT_EQ(f.Text3->text(), "30");
    EXPECT_TRUE(PdfText(Make()).contains("每串 30 个串联"));
    EXPECT_TRUE(PdfText(Make()).contains(u'…'));

    // One capacitor's value typed anew: the figures are not worked out again.
    Type(f.Text1, QStringLiteral("0"));
    ASSERT_EQ(LinesOf(Make(), bank).size(), 1);
    EXPECT_TRUE(LinesOf(Make(), bank).front().contains("改动之前"));
}

// The frequencies follow from T1 to T4 as printed; the main window's own
// figure, once T3 changed after "计算", is said to be from other values.
TEST_F(ReportAgreesTest, TheResonanceIsWorkedOutFromTheValuesPrinted) {
    auto& m = main().ui();
    Type(m.T1, QStringLiteral("20000"));
    Type(m.T2, QStringLiteral("15"));
    Type(m.T3, QStringLiteral("30"));
    Click(m.Command5);
    ASSERT_EQ(m.Text1->text(), "290.723225851999");
    const QString heading = QStringLiteral("谐振匹配（主界面）");
    const Report matched = Make();
    EXPECT_EQ(Find(matched, heading, QStringLiteral("初级谐振频率"))->value, "290.723225851999");
    EXPECT_EQ(Find(matched, heading, QStringLiteral("次级谐振频率"))->value, "290.723225851999");
    EXPECT_TRUE(Find(matched, heading, QStringLiteral("初级谐振频率"))
                    ->method.startsWith("由上面的 Lp、Cp 算"));
    EXPECT_EQ(Find(matched, heading, QStringLiteral("主界面显示的谐振频率"))->method,
              "与上面的初级谐振频率相同");
    EXPECT_EQ(LinesOf(matched, heading),
              QStringList{QStringLiteral("初级与次级谐振在同一频率：Lp × Cp = Ls × Cs。")});

    Erase(m.T3);
    Type(m.T3, QStringLiteral("40"));
    const Report changed = Make();
    const QString primary = QString::fromStdString(PrimaryFrequency("40", "10000"));
    EXPECT_EQ(Find(changed, heading, QStringLiteral("初级谐振频率"))->value, primary);
    const ReportRow* shown = Find(changed, heading, QStringLiteral("主界面显示的谐振频率"));
    EXPECT_EQ(shown->value, "290.723225851999");
    EXPECT_TRUE(shown->method.startsWith("按另外的 Lp、Cp 算出")) << shown->method.toStdString();
    const QStringList lines = LinesOf(changed, heading);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("初级与次级不在同一频率：初级比次级低"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("按改动之前的 Lp、Cp 算出")) << lines[1].toStdString();
    const QString pdf = PdfText(changed);
    EXPECT_TRUE(HasLine(pdf, {"初级谐振频率", primary, "kHz", "由上面的 Lp、Cp 算"}))
        << pdf.toStdString();
    EXPECT_TRUE(HasLine(pdf, {"主界面显示的谐振频率", "290.723225851999", "kHz", "按另外的"}));
}

// A 30 cm sphere is two figures, each with its method; the tap reads as a
// place on the primary.
TEST_F(ReportAgreesTest, EachFigureNamesItsMethodAndTheTapReadsProperly) {
    auto& top = Forms::get<Form2>();
    top.show();
    Click(top.ui().Option1.button(0));
    Click(top.ui().Text1);
    Type(top.ui().Text1, QStringLiteral("30"));
    Click(top.ui().Command2);
    Click(top.ui().Command1);
    auto& tuning = Forms::get<TuningWindow>();
    tuning.open();
    Click(tuning.ui().TopKind.button(1));
    ASSERT_EQ(tuning.ui().SphereDiameter->text(), "30");
    const Report report = Make();
    const ReportRow* window =
        Find(report, QStringLiteral("顶端电极"), QStringLiteral("顶端电容 Cs"));
    const ReportRow* exact =
        Find(report, QStringLiteral("调谐检查：结果"), QStringLiteral("顶端电容 Ctop（孤立值）"));
    ASSERT_TRUE(window && exact);
    EXPECT_EQ(window->value, "16.83333");
    EXPECT_EQ(exact->value, "16.69");
    EXPECT_TRUE(window->method.contains("顶端电极窗口的近似公式")) << window->method.toStdString();
    EXPECT_TRUE(exact->method.contains("精确值 4πε₀r")) << exact->method.toStdString();
    const QString pdf = PdfText(report);
    EXPECT_TRUE(HasLine(pdf, {"顶端电容 Cs", "16.83333", "pF", "顶端电极窗口的近似公式"}))
        << pdf.toStdString();
    EXPECT_TRUE(HasLine(pdf, {"顶端电容 Ctop（孤立值）", "16.69", "pF", "孤立球体的精确值"}));

    // The tap box left empty: the last turn, with no unit after it.
    const ReportRow* tap =
        Find(report, QStringLiteral("调谐检查：输入"), QStringLiteral("抽头位置（从起点数）"));
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->value, "最后一匝");
    EXPECT_EQ(tap->unit, "");
    EXPECT_TRUE(HasLine(pdf, {"抽头位置（从起点数）", "最后一匝"}));
    EXPECT_FALSE(pdf.contains("抽头在第"));
}

// The report's chart is the chart a window shows for the same figures: its
// legend names what is drawn.
TEST_F(ReportAgreesTest, TheChartKeepsItsLegend) {
    FillEveryWindow();
    const Report report = Make();
    ASSERT_FALSE(report.pictures.empty());
    QImage printed = report.pictures.back().image.convertToFormat(QImage::Format_RGB32);
    printed.setDevicePixelRatio(1);

    TuningChart shown(nullptr);
    shown.resize(printed.size() / 3);
    shown.show();
    shown.showResults(Forms::get<TuningWindow>().results());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    QApplication::processEvents();
    ASSERT_GT(shown.chart()->legend()->geometry().height(), 0.0);
    QImage expected(printed.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        shown.scene()->render(&painter, QRectF(expected.rect()), shown.chart()->geometry());
    }
    EXPECT_TRUE(printed == expected.convertToFormat(QImage::Format_RGB32));
}

// The same design draws the same scale before it is saved and after it is
// opened again, the tap at the last turn inside the plot.
TEST_F(ReportAgreesTest, TheChartScaleSurvivesSavingAndOpening) {
    FillEveryWindow();
    auto& t = Forms::get<TuningWindow>().ui();
    Erase(t.PrimaryTap);
    Erase(t.SolTurns);
    Type(t.SolTurns, QStringLiteral("15"));  // 1, then 15 turns
    const auto scale = [] {
        const TuningChart* chart = Forms::get<TuningWindow>().ui().Chart;
        return std::vector<double>{chart->turnsAxis()->min(), chart->turnsAxis()->max(),
                                   double(chart->turnsAxis()->tickCount()),
                                   chart->frequencyAxis()->max(),
                                   double(chart->frequencyAxis()->tickCount())};
    };
    const std::vector<double> before = scale();
    ASSERT_TRUE(saveAs(QStringLiteral("scale.vantrelo")));
    session().newDesign();
    ASSERT_TRUE(session().openFile(path(QStringLiteral("scale.vantrelo"))));
    EXPECT_EQ(scale(), before);

    TuningChart* chart = Forms::get<TuningWindow>().ui().Chart;
    const QScatterSeries* tap = chart->tapSeries();
    ASSERT_EQ(tap->count(), 1);
    EXPECT_DOUBLE_EQ(tap->at(0).x(), 15.0);
    EXPECT_GE(chart->turnsAxis()->max(), 15.0 * 1.04);
}

}  // namespace
}  // namespace vantrelo
