// The report's pages: a heading never stands alone at the foot of a page,
// and the bank drawing cuts a long string or many strings short.

#include <QProcess>
#include <QTemporaryDir>

#include "app/bank_picture.h"
#include "app/design_report.h"
#include "forms/gui_fixture.h"

namespace vantrelo {
namespace {

// The text of each page of a PDF, as pdftotext reads it.
QStringList PageTexts(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A report of `groups` groups of three rows after a first group of `filler`
// rows, then two pictures: as `filler` grows, every heading passes the foot
// of a page.
Report Filled(int filler, int groups) {
    Report report;
    report.name = QStringLiteral("x");
    report.date = QDate(2024, 5, 1);
    ReportGroup first{QStringLiteral("甲组"), {}};
    for (int i = 0; i < filler; ++i)
        first.rows.push_back(
            {QStringLiteral("甲%1").arg(i), QStringLiteral("1"), QStringLiteral("cm")});
    report.groups.push_back(first);
    for (int g = 0; g < groups; ++g) {
        ReportGroup group{QStringLiteral("第%1组标题").arg(g), {}};
        for (int r = 0; r < 3; ++r)
            group.rows.push_back({QStringLiteral("第%1组第%2行").arg(g).arg(r), QStringLiteral("2"),
                                  QStringLiteral("pF"), QStringLiteral("算法")});
        report.groups.push_back(group);
    }
    ReportPicture picture;
    picture.resource = QStringLiteral(":/solenoid.svg");
    picture.caption = QStringLiteral("第一幅图");
    report.pictures.push_back(picture);
    picture.caption = QStringLiteral("第二幅图");
    report.pictures.push_back(picture);
    return report;
}

class ReportPdfTest : public testing::GuiTest {};

TEST_F(ReportPdfTest, HeadingsStayWithWhatFollows) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("r.pdf"));
    for (int filler = 0; filler <= 40; filler += 2) {
        QString problem;
        ASSERT_TRUE(WriteReportPdf(Filled(filler, 4), file, &problem));
        const QStringList pages = PageTexts(file);
        for (const QString& page : pages) {
            for (int g = 0; g < 4; ++g) {
                if (!page.contains(QStringLiteral("第%1组标题").arg(g))) continue;
                EXPECT_TRUE(page.contains(QStringLiteral("第%1组第2行").arg(g)))
                    << "group " << g << " with " << filler << " rows before it";
            }
            if (page.contains(QStringLiteral("示意图"))) {
                EXPECT_TRUE(page.contains(QStringLiteral("第一幅图")))
                    << "示意图 alone with " << filler << " rows before it";
            }
        }
    }
}

TEST(BankLayout, LongStringsAndManyStringsAreCutShort) {
    struct Case {
        qint64 series, parallel;
        BankLayout layout;
    };
    const Case cases[] = {
        {1, 1, {1, false, 1, false}},
        {2, 3, {2, false, 3, false}},
        {kWholeSeries, kWholeParallel, {kWholeSeries, false, kWholeParallel, false}},
        {kWholeSeries + 1, kWholeParallel + 1, {6, true, 4, true}},
        {7, 20, {7, false, 4, true}},
        {1000000000000, 1000000000000, {6, true, 4, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayOutBank(c.series, c.parallel), c.layout) << c.series << " × " << c.parallel;
    }
    // A cut string is as wide as a whole one of its drawn length plus the "…".
    EXPECT_EQ(BankDrawingSize(1000, 2).width(), BankDrawingSize(7, 2).width());
    EXPECT_GT(BankDrawingSize(3, 2).width(), BankDrawingSize(2, 2).width());
    EXPECT_EQ(BankDrawingSize(2, 1000).height(), BankDrawingSize(2, 5).height());
}

}  // namespace
}  // namespace vantrelo
