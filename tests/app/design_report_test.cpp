// The printable report: every value of every window with its unit, in the
// groups a hobbyist looks for, the pictures of the coil kinds used, and a
// PDF written without changing anything in the windows.

#include "app/design_report.h"

#include <algorithm>
#include <QFileInfo>
#include <QPdfWriter>
#include <set>

#include "app/design_windows.h"
#include "design_fixture.h"
#include "operation/operation_figures.h"
#include "operation/operation_window.h"
#include "operation/operation_window_tips.h"

namespace vantrelo {
namespace {

class DesignReportTest : public testing::DesignTest {};

const ReportRow* Find(const Report& report, const QString& heading, const QString& label) {
    for (const ReportGroup& group : report.groups) {
        if (group.heading != heading) continue;
        for (const ReportRow& row : group.rows) {
            if (row.label == label) return &row;
        }
    }
    return nullptr;
}

TEST_F(DesignReportTest, EveryValueWithItsUnitInItsGroup) {
    FillEveryWindow();
    const Report report =
        MakeReport(CaptureDesign(), QStringLiteral("我的线圈"), QDate(2024, 5, 1));
    EXPECT_EQ(report.name, "我的线圈");
    QStringList headings;
    for (const ReportGroup& group : report.groups) headings << group.heading;
    EXPECT_EQ(headings,
              (QStringList{"次级线圈", "顶端电极", "初级线圈（螺线管式）", "初级线圈（蚊香式）",
                           "电容组（按电源计算）", "电容组合方式", "电容组（按串并联个数设计）",
                           "谐振匹配（主界面）", "调谐检查：输入", "调谐检查：结果", "调谐建议"}));
    struct Expect {
        const char* heading;
        const char* label;
        QString value;
        const char* unit;
    };
    auto& f1 = Forms::get<Form1>().ui();
    auto& f3 = Forms::get<Form3>().ui();
    auto& f4 = main().ui();
    const Expect expected[] = {
        {"次级线圈", "次级直径 D", "10", "cm"},
        {"次级线圈", "漆包线规格", "自定义", ""},
        {"次级线圈", "自定义漆包线外径", "0.35", "mm"},
        {"次级线圈", "估计电感量 Ls", f1.Text1->text(), "µH"},
        {"次级线圈", "绕的高度 H", "（空）", "cm"},
        {"顶端电极", "顶端形状", "直接输入表面积", ""},
        {"顶端电极", "表面积", "314", "cm²"},
        {"初级线圈（蚊香式）", "内径", "8", "cm"},
        {"电容组（按电源计算）", "电源电流", "30", "mA"},
        {"电容组（按电源计算）", "电容类型", "突波吸收/电磁炉谐振用有机薄膜电容", ""},
        {"电容组（按电源计算）", "串联个数", f3.drzcgs->text(), "个"},
        {"电容组（按串并联个数设计）", "串联数量", "2", "个"},
        {"谐振匹配（主界面）", "初级电容 Cp", f4.T4->text(), "pF"},
        {"谐振匹配（主界面）", "主界面显示的谐振频率", f4.Text1->text(), "kHz"},
        {"调谐检查：输入", "顶端电极", "环", ""},
        {"调谐检查：输入", "环外径", "40", "cm"},
        {"调谐检查：输入", "抽头位置（从起点数）", "6", "匝"},
        {"调谐检查：输入", "次级直径", "10", "cm"},  // filled in from the secondary
    };
    for (const Expect& e : expected) {
        const ReportRow* row =
            Find(report, QString::fromUtf8(e.heading), QString::fromUtf8(e.label));
        ASSERT_NE(row, nullptr) << e.heading << " / " << e.label;
        EXPECT_EQ(row->value, e.value) << e.label;
        EXPECT_EQ(row->unit, QString::fromUtf8(e.unit)) << e.label;
    }
    ASSERT_FALSE(f1.Text1->text().isEmpty());
    QStringList pictures;
    for (const ReportPicture& picture : report.pictures)
        pictures << (picture.resource.isEmpty() ? picture.caption.section(u'：', 0, 0) : picture.resource);
    EXPECT_EQ(pictures,
              (QStringList{":/solenoid.svg", ":/solenoid_primary.svg", ":/flat_spiral.svg",
                           ":/capacitor_mkp.svg", "电容组接法（按电源计算）",
                           "电容组接法（按串并联个数设计）", "电场", "调谐曲线"}));
}

TEST_F(DesignReportTest, TheTuningWindowAddsItsFiguresAdviceAndChart) {
    FillEveryWindow();
    Report report = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    // The pictures of the other windows are drawings or resources.
    const auto pictures = static_cast<std::size_t>(std::count_if(
        report.pictures.begin(), report.pictures.end(), [](const ReportPicture& p) { return p.image.isNull(); }));
    auto& t = Forms::get<TuningWindow>().ui();
    ASSERT_FALSE(t.ResTurns->text().isEmpty());
    const ReportRow* turns = Find(report, "调谐检查：结果", "调谐所需初级匝数");
    ASSERT_NE(turns, nullptr);
    EXPECT_EQ(turns->value, t.ResTurns->text());
    EXPECT_EQ(Find(report, "调谐检查：结果", "失谐（初级比次级）")->value, t.ResDetuning->text());
    ASSERT_EQ(report.groups.back().heading, "调谐建议");
    EXPECT_EQ(report.groups.back().rows.front().label, t.Advice->text().split(u'\n').front());
    // The field's half cross-section, then the tuning chart.
    ASSERT_EQ(report.pictures.size(), pictures + 2);
    EXPECT_FALSE(report.pictures[pictures].image.isNull());
    const ReportPicture& chart = report.pictures.back();
    EXPECT_TRUE(chart.wide);
    ASSERT_FALSE(chart.image.isNull());
    // Drawn, not blank: the curve and the level line have their colours.
    std::set<QRgb> colours;
    for (int y = 0; y < chart.image.height(); y += 7) {
        for (int x = 0; x < chart.image.width(); x += 7) colours.insert(chart.image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 20u);

    // Without the tuning window nothing is added.
    Forms::drop(Forms::get<TuningWindow>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Report without = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    EXPECT_EQ(Find(without, "调谐检查：结果", "调谐所需初级匝数"), nullptr);
}

// The operation window adds its inputs, every figure as shown with how it
// is found, and one bang drawn.
TEST_F(DesignReportTest, TheOperationWindowAddsItsFiguresAndABang) {
    FillEveryWindow();
    OperationWindow& operation = Forms::get<OperationWindow>();
    operation.open();
    auto& o = operation.ui();
    Erase(o.Coupling);
    Type(o.Coupling, QStringLiteral("0.12"));
    ASSERT_TRUE(operation.results().bang) << o.Notes->text().toStdString();
    Report report = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    const ReportRow* coupling = Find(report, QStringLiteral("运行估算：输入"), QStringLiteral("耦合系数"));
    ASSERT_NE(coupling, nullptr);
    EXPECT_EQ(coupling->value, "0.12");
    const ReportRow* peak = Find(report, QStringLiteral("运行估算：结果"), QStringLiteral("次级峰值（模拟）"));
    ASSERT_NE(peak, nullptr);
    EXPECT_EQ(peak->value, operation.figure(OperationFigure::PeakKV)->text());
    EXPECT_EQ(peak->unit, "kV");
    // Every figure, as the window shows it (its verdict beside), with its method.
    for (const OperationFigure figure : kOperationFigures) {
        const ReportRow* row = Find(report, QStringLiteral("运行估算：结果"), TipFor(figure).caption);
        ASSERT_NE(row, nullptr) << TipFor(figure).caption.toStdString();
        const QString shown = operation.figure(figure)->text();
        const QLabel* verdict = operation.verdict(figure);
        const QString expected = shown.isEmpty()                      ? QStringLiteral("（未算出）")
                                 : verdict && !verdict->text().isEmpty() ? shown + "（" + verdict->text() + "）"
                                                                         : shown;
        EXPECT_EQ(row->value, expected) << TipFor(figure).caption.toStdString();
        EXPECT_FALSE(row->method.isEmpty()) << TipFor(figure).caption.toStdString();
    }
    // The tuning window's coil gives the winding's stress and the clearances in both.
    EXPECT_FALSE(operation.figure(OperationFigure::PrimaryGap)->text().isEmpty());
    EXPECT_EQ(Find(report, QStringLiteral("运行估算：输入"), QStringLiteral("火花隙"))->value, "静态");
    EXPECT_EQ(Find(report, QStringLiteral("运行估算：输入"), QStringLiteral("在哪里熄灭"))->value, "第 1 个凹口");
    EXPECT_EQ(Find(report, QStringLiteral("运行估算：输入"), QStringLiteral("初级导体"))->value, "铜管");
    EXPECT_TRUE(report.pictures.back().wide);
    EXPECT_FALSE(report.pictures.back().image.isNull());
    // Closed by its title bar it stays with the design, and in the report.
    operation.window()->close();
    Report again = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    EXPECT_NE(Find(again, QStringLiteral("运行估算：结果"), QStringLiteral("次级峰值（模拟）")), nullptr);
}

TEST_F(DesignReportTest, PromptsAndPlaceholdersAreNoValues) {
    Forms::get<Form3>().show();  // nothing worked out yet
    auto& coil = Forms::get<Form1>();
    coil.show();
    Click(coil.ui().Option1.button(7));  // the custom wire box holds its prompt
    const Report report = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    EXPECT_EQ(Find(report, "次级线圈", "自定义漆包线外径")->value, "（未填写）");
    EXPECT_EQ(Find(report, "电容组（按电源计算）", "每个电容的使用耐压")->value, "（未算出）");
    EXPECT_EQ(Find(report, "电容组（按电源计算）", "电容组容量（按所得个数）")->value,
              "（未算出）");
    EXPECT_EQ(Find(report, "电容组（按电源计算）", "电容类型")->value, "（未选择）");
    EXPECT_EQ(Find(report, "谐振匹配（主界面）", "次级电感 Ls")->value, "（空）");
    // Windows never opened have no group and no picture.
    EXPECT_EQ(Find(report, "顶端电极", "顶端形状"), nullptr);
    EXPECT_EQ(report.pictures.size(), 1u);
}

TEST_F(DesignReportTest, ExportWritesAPdfAndChangesNothing) {
    FillEveryWindow();
    Forms::get<Form9>().window()->close();  // a closed window stays closed
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(saveAs(QStringLiteral("coil.vantrelo")));
    const testing::WindowState before = testing::Everything();
    const QString titleBefore = title();

    dialogs.reportPath = path(QStringLiteral("报告"));
    MenuEntry(QStringLiteral("导出报告…(&E)"))->trigger();
    EXPECT_TRUE(dialogs.problems.empty());
    const QByteArray pdf = Read(path(QStringLiteral("报告.pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_GT(pdf.size(), 10000);  // the fonts and pictures are in it
    EXPECT_EQ(testing::Differences(before, testing::Everything()), "");
    EXPECT_FALSE(Forms::get<Form9>().isLoaded());
    EXPECT_EQ(title(), titleBefore);
    EXPECT_FALSE(session().isModified());
}

// Ctrl+E reaches the menu from a text box, the text untouched. (On X11 a
// line edit takes Ctrl+E for the end of the line; the end-to-end session
// presses it there.)
TEST_F(DesignReportTest, CtrlEInATextBoxExportsTheReport) {
    Type(main().ui().T1, QStringLiteral("24183.09"));
    main().window()->activateWindow();
    QApplication::setActiveWindow(main().window());
    main().ui().T1->setCursorPosition(0);
    dialogs.reportPath = path(QStringLiteral("keys.pdf"));
    QTest::keyClick(main().ui().T1, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(Read(path(QStringLiteral("keys.pdf"))).startsWith("%PDF-"));
    EXPECT_EQ(main().ui().T1->text(), "24183.09");
    EXPECT_EQ(main().ui().T1->cursorPosition(), 0);
}

TEST_F(DesignReportTest, AReportThatCannotBeWrittenIsSaid) {
    Write(path(QStringLiteral("plain")), "a regular file");
    dialogs.reportPath = path(QStringLiteral("plain/report.pdf"));
    session().exportReport();
    ASSERT_EQ(dialogs.problems.size(), 1u);
    EXPECT_TRUE(dialogs.problems[0].startsWith(QStringLiteral("无法导出报告")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("plain/report.pdf"))));
}

}  // namespace
}  // namespace vantrelo
