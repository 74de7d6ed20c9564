// Every figure the first eleven windows and the main window work out says
// how it is found, in its tooltip; the report names the same method beside
// every figure it prints, and the guide has a page of all the formulas.

#include <QTextBrowser>
#include <vector>

#include "app/design_report.h"
#include "app/design_windows.h"
#include "app/help_window.h"
#include "design_fixture.h"

namespace vantrelo {
namespace {

class FigureTipsTest : public testing::DesignTest {};

// The columns a line takes, a character of the CJK blocks and the full-width
// forms two, any other one.
int Columns(const QString& line) {
    int columns = 0;
    for (const QChar c : line) columns += (c.unicode() >= 0x2E80 && c.unicode() < 0xFF61) ? 2 : 1;
    return columns;
}

TEST_F(FigureTipsTest, EveryFigureOfTheWindowsSaysHowItIsFound) {
    FillEveryWindow();
    auto& m = main().ui();
    auto& f1 = Forms::get<Form1>().ui();
    auto& f2 = Forms::get<Form2>().ui();
    auto& f8 = Forms::get<Form8>().ui();
    auto& f9 = Forms::get<Form9>().ui();
    auto& f3 = Forms::get<Form3>().ui();
    auto& f6 = Forms::get<Form6>().ui();
    auto& f11 = Forms::get<Form11>().ui();
    struct Figure {
        const char* name;
        TextBox* box;
    };
    const Figure figures[] = {
        {"Form4.T1", m.T1},          {"Form4.T2", m.T2},          {"Form4.T3", m.T3},
        {"Form4.T4", m.T4},          {"Form4.Text1", m.Text1},    {"Form1.Text1", f1.Text1},
        {"Form2.Text3", f2.Text3},   {"Form8.Text1", f8.Text1},   {"Form9.Text5", f9.Text5},
        {"Form3.Text5", f3.Text5},   {"Form6.Text1", f6.Text1},   {"Form6.Text2", f6.Text2},
        {"Form11.Text5", f11.Text5}, {"Form11.Text6", f11.Text6}, {"Form11.Text7", f11.Text7},
    };
    for (const Figure& f : figures) {
        EXPECT_FALSE(f.box->text().isEmpty()) << f.name << " holds no figure";
        const QString explanation = f.box->explanation();
        EXPECT_TRUE(explanation.contains(u'=')) << f.name << ": " << explanation.toStdString();
        EXPECT_TRUE(f.box->toolTip().endsWith(explanation)) << f.name;
        // A tooltip does not wrap its lines: each one stays within half a
        // screen, a hundred columns with a Chinese character taking two.
        for (const QString& line : explanation.split(u'\n')) {
            EXPECT_LE(Columns(line), 100) << f.name << ": " << line.toStdString();
        }
    }
    // The capacitor types say what they take off a capacitor's rating.
    for (int type = 1; type <= 5; ++type) {
        EXPECT_TRUE(f3.Option2.button(type)->toolTip().contains(QStringLiteral("耐压"))) << type;
    }
}

TEST_F(FigureTipsTest, EveryFigureOfTheReportNamesItsMethod) {
    FillEveryWindow();
    Report report = MakeReport(CaptureDesign(), QStringLiteral("线圈"), QDate(2024, 5, 1));
    const auto find = [&report](const char* heading, const char* label) -> const ReportRow* {
        for (const ReportGroup& group : report.groups) {
            if (group.heading != QString::fromUtf8(heading)) continue;
            for (const ReportRow& row : group.rows) {
                if (row.label == QString::fromUtf8(label)) return &row;
            }
        }
        return nullptr;
    };
    struct Figure {
        const char* heading;
        const char* label;
        const char* names;  // what the method names, as the window's tooltip does
    };
    const Figure figures[] = {
        {"次级线圈", "估计电感量 Ls", "Wheeler"},
        {"顶端电极", "顶端电容 Cs", "5×D×1.01÷9"},
        {"初级线圈（螺线管式）", "估计电感量 Lp", "Wheeler"},
        {"初级线圈（蚊香式）", "电感量 Lp", "Wheeler"},
        {"电容组（按电源计算）", "每个电容的使用耐压", "×"},
        {"电容组（按电源计算）", "电容组须承受的电压", "电源电压"},
        {"电容组（按电源计算）", "电容组目标容量", "容量"},
        {"电容组（按电源计算）", "串联个数", "向上取整"},
        {"电容组（按电源计算）", "并联个数", "向下取整"},
        {"电容组合方式", "电容串联数量", "向上取整"},
        {"电容组合方式", "电容并联数量", "向下取整"},
        {"电容组（按串并联个数设计）", "电容组容量", "÷ 串联数量"},
        {"电容组（按串并联个数设计）", "电容组耐压", "× 串联数量"},
        {"电容组（按串并联个数设计）", "所需电容个数", "×"},
        {"谐振匹配（主界面）", "次级电感 Ls", "Lp × Cp ÷ Cs"},
        {"谐振匹配（主界面）", "次级顶端电容 Cs", "Lp × Cp ÷ Ls"},
        {"谐振匹配（主界面）", "初级线圈电感 Lp", "Ls × Cs ÷ Cp"},
        {"谐振匹配（主界面）", "初级电容 Cp", "Ls × Cs ÷ Lp"},
        {"谐振匹配（主界面）", "初级谐振频率", "6.28"},
        {"调谐检查：结果", "次级电感 Ls（Wheeler）", "Wheeler"},
        {"调谐检查：结果", "次级自身电容 Cself", "Medhurst"},
        {"调谐检查：结果", "顶端实际增加", "场解"},
        {"调谐检查：结果", "次级频率（带顶端）", "场解"},
        {"调谐检查：结果", "孤立值相加估算", "Cself + Ctop"},
        {"调谐检查：结果", "顶端起晕电压", "Peek"},
        {"调谐检查：结果", "初级电感 Lp（线圈，到抽头）", "Wheeler"},
        {"调谐检查：结果", "耦合系数 k", "互感"},
    };
    for (const Figure& f : figures) {
        const ReportRow* row = find(f.heading, f.label);
        ASSERT_NE(row, nullptr) << f.heading << " / " << f.label;
        EXPECT_TRUE(row->method.contains(QString::fromUtf8(f.names)))
            << f.label << ": " << row->method.toStdString();
    }
    // Every figure of the tuning window, the ones not listed above too.
    for (const ReportGroup& group : report.groups) {
        if (group.heading != QStringLiteral("调谐检查：结果")) continue;
        EXPECT_EQ(group.rows.size(), 15u);
        for (const ReportRow& row : group.rows) {
            EXPECT_FALSE(row.method.isEmpty()) << row.label.toStdString();
        }
    }
}

// The guide's page of formulas: a section for each step of designing a
// coil, in that order, each naming its formula's source.
TEST_F(FigureTipsTest, TheGuideListsTheFormulasInTheOrderACoilIsDesigned) {
    HelpWindow& help = Forms::get<HelpWindow>();
    help.show();
    const QString guide = help.ui().Browser->toPlainText();
    struct Section {
        const char* heading;
        std::vector<const char*> names;
    };
    const Section sections[] = {
        {"1. 次级电感", {"Wheeler", "9R + 10H", "25.4", "Nagaoka", "0.4 倍"}},
        {"2. 次级自身电容", {"Medhurst", "0.1126", "1 到 5"}},
        {"3. 顶端电容", {"5 × D × 1.01 ÷ 9", "4π ε0 r", "de Queiroz", "上限"}},
        {"4. 装上顶端的次级（场解）", {"边界元", "24 段", "Ceq", "Peek", "±20 %"}},
        {"5. 初级电感", {"30R − 11Di", "五分之一", "抽头"}},
        {"6. 电容组", {"6.2832", "向上取整", "向下取整", "0.8"}},
        {"7. 谐振", {"6.28", "Lp × Cp = Ls × Cs", "Thomson"}},
        {"8. 耦合", {"Maxwell", "M / √(Lp Ls)", "0.2"}},
        {"9. 调谐", {"±3.0 %", "0.01 匝", "抽头范围"}},
        {"10. 运行估算", {"C_res", "½ Cp Vf²", "√(Lp / Cp)", "dv/dt", "de Queiroz", "Freau"}},
    };
    qsizetype from = guide.indexOf(QStringLiteral("公式与来源"));
    ASSERT_GE(from, 0);
    for (std::size_t i = 0; i < std::size(sections); ++i) {
        const qsizetype at = guide.indexOf(QString::fromUtf8(sections[i].heading), from);
        ASSERT_GT(at, from) << sections[i].heading;
        const qsizetype end = i + 1 < std::size(sections)
                                  ? guide.indexOf(QString::fromUtf8(sections[i + 1].heading), at)
                                  : guide.indexOf(QStringLiteral("小提示"), at);
        ASSERT_GT(end, at) << sections[i].heading;
        const QString text = guide.mid(at, end - at);
        for (const char* name : sections[i].names) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(name)))
                << sections[i].heading << ": " << name;
        }
        from = at;
    }
    // The tuning window's field figures and the operation window have their own sections.
    for (const char* part : {"顶端实际增加", "次级等效电容（原位）", "场图",
                             "运行估算（工具 → 运行估算，Ctrl+R）", "琥珀色"}) {
        EXPECT_TRUE(guide.contains(QString::fromUtf8(part))) << part;
    }
}

}  // namespace
}  // namespace vantrelo
