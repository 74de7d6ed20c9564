// The tuning window in the report: its figures and advice worked out again
// from the inputs the design holds, with the window's own calculation, and
// its chart and field picture drawn afresh; the window itself is not read.

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/design_report.h"
#include "tuning/field_chart.h"
#include "tuning/tuning_chart.h"
#include "tuning/tuning_figures.h"
#include "tuning/tuning_window_sentence.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

// The report's own texts (report_builder.h).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

struct FigureRow {
    TuningFigure figure;
    QString label;
    QString unit;
    QString method;
};

// How the primary's inductance is found, for its shape.
QString PrimaryMethod(PrimaryShape shape) {
    switch (shape) {
        case PrimaryShape::FlatSpiral: return Texts::tr("Wheeler 平面螺线公式，到抽头为止，不含引线");
        case PrimaryShape::Cone: return Texts::tr("每匝一个圆环，按同轴圆环互感逐对相加，到抽头为止，不含引线");
        case PrimaryShape::Solenoid: break;
    }
    return Texts::tr("Wheeler 螺线管公式，到抽头为止，不含引线");
}

// The window's figures, each with the way it is found; those of the leads,
// the room and a measurement where they are given.
ReportGroup Figures(const TuningResults& r, const TuningInputs& in) {
    const bool measured = r.measuredLoadedKHz.has_value();
    const auto given = [&in, &r](std::initializer_list<TuningInput> boxes) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](TuningInput box) { return in[box].has_value() || r.hasFault(box); });
    };
    std::vector<FigureRow> figures = {
        {TuningFigure::LsWheeler, Texts::tr("次级电感 Ls（Wheeler）"), "µH",
         Texts::tr("Wheeler 公式，同次级线圈窗口和 T1")},
        {TuningFigure::LsSheet, Texts::tr("次级电感 Ls（电流片）"), "µH",
         Texts::tr("电流片公式（Nagaoka），频率按此值算")},
        {TuningFigure::SelfPf, Texts::tr("次级自身电容 Cself"), "pF",
         Texts::tr("Medhurst 公式，适用于 h/D 1 到 5")},
        {TuningFigure::TopPf, Texts::tr("顶端电容 Ctop（孤立值）"), "pF",
         in.topLoad == TopLoadShape::Sphere   ? Texts::tr("孤立球体的精确值 4πε₀r")
         : in.topLoad == TopLoadShape::Toroid ? Texts::tr("孤立圆环的精确值（环形坐标级数）")
                                              : Texts::tr("没有顶端电极")},
        {TuningFigure::TopAddsPf, Texts::tr("顶端实际增加"), "pF",
         Texts::tr("场解：等效电容带顶端减去不带顶端")},
        {TuningFigure::EquivalentPf, Texts::tr("次级等效电容（原位）"), "pF",
         measured ? Texts::tr("按实测频率修正：使模型在实测频率谐振")
                  : Texts::tr("1 ÷ ((2π fs)² × Ls)，fs 为场解的带顶端频率")},
        {TuningFigure::BareKHz, Texts::tr("次级频率（不带顶端）"), "kHz",
         Texts::tr("轴对称静电场解，次级按分布参数模型")},
        {TuningFigure::LoadedKHz, Texts::tr("次级频率（带顶端）"), "kHz",
         Texts::tr("场解（模型）：顶端电极、地面、初级、防击环和房间都在原位")},
    };
    if (given({TuningInput::RoomWidth, TuningInput::RoomLength, TuningInput::RoomHeight})) {
        figures.push_back({TuningFigure::OpenFloorKHz, Texts::tr("次级频率（空旷地面上）"), "kHz",
                           Texts::tr("同一线圈不计房间再解一次")});
        figures.push_back({TuningFigure::RoomEffect, Texts::tr("房间对次级频率的影响"), "%",
                           Texts::tr("(房间里 − 空旷地面上) ÷ 空旷地面上")});
    }
    if (given({TuningInput::MeasuredKHz})) {
        figures.push_back({TuningFigure::ModelError, Texts::tr("模型误差（比实测）"), "%",
                           Texts::tr("(模型频率 − 实测频率) ÷ 实测频率")});
        figures.push_back({TuningFigure::MeasuredLoadedKHz, Texts::tr("次级频率（按实测修正，带顶端）"), "kHz",
                           Texts::tr("等效电容按 (模型 ÷ 实测)² 修正后的频率")});
    }
    const std::vector<FigureRow> rest = {
        {TuningFigure::SumKHz, Texts::tr("孤立值相加估算"), "kHz",
         Texts::tr("1 ÷ (2π √(Ls × (Cself + Ctop)))，旧算法，仅供对比")},
        {TuningFigure::BreakoutKV, Texts::tr("顶端起晕电压"), "kV",
         Texts::tr("Peek 起晕场强 ÷ 场解的顶端表面最大场强")},
        {TuningFigure::LpUh, Texts::tr("初级电感 Lp（线圈，到抽头）"), "µH", PrimaryMethod(in.primary)},
    };
    figures.insert(figures.end(), rest.begin(), rest.end());
    if (given({TuningInput::LeadLength, TuningInput::LeadDiameter})) {
        figures.push_back({TuningFigure::LeadUh, Texts::tr("引线电感"), "µH",
                           Texts::tr("直导线（Rosa）：(μ0 ℓ / 2π)(ln(2ℓ / r) − 1)")});
    }
    const std::vector<FigureRow> tuning = {
        {TuningFigure::PrimaryKHz, Texts::tr("初级频率"), "kHz", Texts::tr("1 ÷ (2π √((Lp + 引线电感) × 电容组))")},
        {TuningFigure::Detuning, Texts::tr("失谐（初级比次级）"), "%",
         measured ? Texts::tr("(初级频率 − 按实测修正的次级频率) ÷ 该频率")
                  : Texts::tr("(初级频率 − 次级频率) ÷ 次级频率")},
        {TuningFigure::Coupling, Texts::tr("耦合系数 k"), "",
         Texts::tr("k = M ÷ √(Lp Ls)，每匝一个圆环求互感")},
        {TuningFigure::TuningTurns, Texts::tr("调谐所需初级匝数"), Texts::tr("匝"),
         measured ? Texts::tr("初级（含引线）与电容组谐振在按实测修正的次级频率")
                  : Texts::tr("初级（含引线）与电容组谐振在次级频率（场解，带顶端）")},
    };
    figures.insert(figures.end(), tuning.begin(), tuning.end());
    ReportGroup results{Texts::tr("调谐检查：结果"), {}};
    for (const FigureRow& f : figures) {
        const QString text = SentenceText(TuningFigureText(r, f.figure));
        results.rows.push_back(
            {f.label, text.isEmpty() ? Texts::tr("（未算出）") : text, f.unit, f.method});
    }
    return results;
}

// The chart of the window's results, drawn afresh: a chart of its own, so
// that the window's chart stays as it is.
QImage ChartImage(const TuningResults& results) {
    TuningChart chart(nullptr);
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(600, 360);
    chart.show();
    chart.showResults(results);
    return ChartPageImage(chart);
}

}  // namespace

QImage ChartPageImage(QChartView& chart) {
    // Nothing runs the layout requests of a chart that is drawn at once:
    // without this the legend keeps the places of the markers it had before
    // the results, and the names of the new ones are missing.
    chart.chart()->legend()->layout()->activate();
    chart.chart()->layout()->activate();
    // The scene is drawn, not the view: a view drawn through a scaled
    // painter shows only its corner.
    QImage image(chart.size() * 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        chart.scene()->render(&painter, QRectF(image.rect()), chart.chart()->geometry());
    }
    image.setDevicePixelRatio(3);
    return image;
}

TuningInputs TuningInputsOf(const WindowDesign& window, std::optional<DesignUnits> units) {
    const auto text = [&window, units](TuningInput input) {
        const auto it = window.texts.find(QString::fromLatin1(TuningInputControl(input)));
        if (it == window.texts.end()) return std::string();
        // Only a design in inches asks the window which boxes hold lengths.
        if (units != DesignUnits::Inch) return it->second.toStdString();
        return CalcTextOf(it->second, *Forms::get<TuningWindow>().box(input), units).toStdString();
    };
    const auto chosen = [&window](const char* group) {
        const auto it = window.choices.find(QString::fromLatin1(group));
        return it == window.choices.end() ? -1 : it->second;
    };
    const auto topLoad = static_cast<TopLoadShape>(std::max(0, chosen("TopKind")));
    const auto primary = static_cast<PrimaryShape>(std::clamp(chosen("PrimaryKind"), 0, 2));
    TuningInputs inputs = ReadTuningInputs(topLoad, primary, text);
    inputs.measured = chosen("MeasuredKind") == 1 ? MeasuredWith::Loaded : MeasuredWith::Bare;
    // A fault two boxes make together goes on the box the window put it on.
    const auto order = window.texts.find(QStringLiteral("ChangeOrder"));
    inputs.changed = ChangeRanks(order == window.texts.end() ? std::string() : order->second.toStdString());
    return inputs;
}

void AddTuningResults(Report& report, const Design& design) {
    const auto it = design.windows.find(QStringLiteral("TuningWindow"));
    if (it == design.windows.end() || !it->second.loaded) return;
    const WindowDesign& window = it->second;
    const TuningInputs inputs = TuningInputsOf(window, design.units);
    const TuningResults results = CheckTuning(inputs);
    report.groups.push_back(Figures(results, inputs));

    ReportGroup advice{Texts::tr("调谐建议"), {}};
    for (const QString& line : TuningWindow::AdviceLines(results, inputs)) advice.rows.push_back({line, QString(), QString()});
    if (!advice.rows.empty()) report.groups.push_back(std::move(advice));

    if (results.fieldCoil) {
        ReportPicture picture;
        picture.image = FieldChart::Render(*results.fieldCoil, QSize(300, 420), 3);
        picture.caption = Texts::tr("电场：线圈的半剖面，按比例；等势线每 10 % 顶端电压");
        report.pictures.push_back(std::move(picture));
    }
    if (!results.curve.empty()) {
        ReportPicture picture;
        picture.image = ChartImage(results);
        picture.caption = Texts::tr("调谐曲线：初级频率与初级匝数，横线为次级频率");
        picture.wide = true;
        report.pictures.push_back(std::move(picture));
    }
}

}  // namespace vantrelo
