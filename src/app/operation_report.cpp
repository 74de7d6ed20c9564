// The operation window in the report: its inputs, every figure with how it
// is found, the verdicts and notes, and one bang drawn afresh, so that the
// window itself is only read.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/design_report.h"
#include "operation/operation_chart.h"
#include "operation/operation_window.h"
#include "operation/operation_window_tips.h"

namespace vantrelo {
namespace {

// The report's own texts (report_builder.h).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

QString ValueOr(const QString& text, const QString& missing) {
    return text.isEmpty() ? missing : text;
}

ReportGroup Inputs(OperationWindow& window) {
    auto& u = window.ui();
    ReportGroup group{Texts::tr("运行估算：输入"), {}};
    const bool rotary = u.Gap.selected() == 1;
    group.rows.push_back({Texts::tr("市电频率"),
                          u.Mains.selected() == 1 ? QStringLiteral("60") : QStringLiteral("50"),
                          QStringLiteral("Hz")});
    group.rows.push_back(
        {Texts::tr("火花隙"), rotary ? Texts::tr("旋转") : Texts::tr("静态"), QString()});
    OperationInputs in;
    in.gap = rotary ? GapKind::Rotary : GapKind::Static;
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        const auto input = static_cast<OperationInput>(i);
        if (!UsesInput(in, input)) continue;
        group.rows.push_back({InputName(input),
                              ValueOr(window.box(input)->text(), Texts::tr("（未填写）")),
                              InputUnit(input)});
    }
    return group;
}

ReportGroup Figures(OperationWindow& window) {
    ReportGroup group{Texts::tr("运行估算：结果"), {}};
    for (int t = 0; t <= static_cast<int>(FigureTip::Breakout); ++t) {
        const auto tip = static_cast<FigureTip>(t);
        const FigureText text = TipFor(tip);
        QString value = ValueOr(window.figure(tip)->text(), Texts::tr("（未算出）"));
        if (const QLabel* verdict = window.verdict(tip); verdict && !verdict->text().isEmpty()) {
            value = Texts::tr("%1（%2）").arg(value, verdict->text());
        }
        group.rows.push_back({text.caption, value, text.unit, text.tip.section(u'\n', 0, 0)});
    }
    return group;
}

// One bang, laid out at a page's proportions but never on screen.
QImage BangImage(const std::optional<BangResult>& bang) {
    BangChart chart(nullptr);
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(600, 320);
    chart.show();
    chart.showBang(bang);
    return ChartPageImage(chart);
}

}  // namespace

void AddOperationResults(Report& report) {
    if (!Forms::exists<OperationWindow>()) return;
    OperationWindow& window = Forms::get<OperationWindow>();
    if (!window.isLoaded()) return;
    report.groups.push_back(Inputs(window));
    report.groups.push_back(Figures(window));
    ReportGroup notes{Texts::tr("运行估算：提示"), {}};
    for (const QString& line : window.ui().Notes->text().split(u'\n', Qt::SkipEmptyParts)) {
        notes.rows.push_back({line, QString(), QString()});
    }
    if (!notes.rows.empty()) report.groups.push_back(std::move(notes));
    if (!window.results().bang) return;
    ReportPicture picture;
    picture.image = BangImage(window.results().bang);
    picture.caption =
        Texts::tr("一次放电：电容组电压与顶端电压（kV）随时间（µs），竖线为第一个凹口");
    picture.wide = true;
    report.pictures.push_back(std::move(picture));
}

}  // namespace vantrelo
