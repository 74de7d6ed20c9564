// The tuning window in the report: the figures and advice it shows, and
// its chart drawn afresh from its results, so that the window itself is
// only read.

#include <QChart>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPainter>

#include "app/design_report.h"
#include "tuning/tuning_chart.h"
#include "tuning/tuning_window.h"

namespace vantrelo {

void AddTuningResults(Report& report) {
    if (!Forms::exists<TuningWindow>()) return;
    TuningWindow& tuning = Forms::get<TuningWindow>();
    if (!tuning.isLoaded()) return;
    auto& u = tuning.ui();

    struct Figure {
        const QLineEdit* field;
        const char* label;
        const char* unit;
    };
    const Figure figures[] = {
        {u.ResLsWheeler, "次级电感 Ls（Wheeler，同 T1）", "µH"},
        {u.ResLsSheet, "次级电感 Ls（电流片）", "µH"},
        {u.ResCself, "次级自身电容 Cself", "pF"},
        {u.ResCtop, "顶端电容 Ctop（孤立值）", "pF"},
        {u.ResBare, "次级频率（不带顶端）", "kHz"},
        {u.ResLoaded, "次级频率（带顶端）", "kHz"},
        {u.ResLp, "初级电感 Lp", "µH"},
        {u.ResPrimary, "初级频率", "kHz"},
        {u.ResDetuning, "失谐（初级比次级）", "%"},
        {u.ResCoupling, "耦合系数 k", ""},
        {u.ResTurns, "调谐所需初级匝数", "匝"},
    };
    ReportGroup results{QStringLiteral("调谐检查：结果"), {}};
    for (const Figure& f : figures) {
        const QString text = f.field->text();
        results.rows.push_back({QString::fromUtf8(f.label),
                                text.isEmpty() ? QStringLiteral("（未算出）") : text,
                                QString::fromUtf8(f.unit)});
    }
    report.groups.push_back(std::move(results));

    ReportGroup advice{QStringLiteral("调谐建议"), {}};
    for (const QString& line : u.Advice->text().split(u'\n', Qt::SkipEmptyParts)) {
        advice.rows.push_back({line, QString(), QString()});
    }
    if (!advice.rows.empty()) report.groups.push_back(std::move(advice));

    if (tuning.results().curve.empty()) return;
    // A chart of its own, laid out at a page's proportions but never on
    // screen, so that the window's chart stays as it is.
    TuningChart chart(nullptr);
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(600, 360);
    chart.show();
    chart.showResults(tuning.results());
    // Three pixels a point, sharp on paper. The scene is drawn, not the
    // view: a view drawn through a scaled painter shows only its corner.
    QImage image(chart.size() * 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        chart.scene()->render(&painter, QRectF(image.rect()), chart.chart()->geometry());
    }
    image.setDevicePixelRatio(3);
    report.pictures.push_back(
        {QString(), image, QStringLiteral("调谐曲线：初级频率与初级匝数，横线为次级频率"), true});
}

}  // namespace vantrelo
