#include "tuning/tuning_chart.h"

#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "forms/geometry.h"
#include "numeric/calc_fault.h"

namespace vantrelo {
namespace {

// A colour a series: the primary's curve (solid up to its last turn,
// dashed past it), the secondary's level, the tuning point, the tap and the
// tuning point while sparks grow.
const QColor kPrimaryColour(0, 90, 200);
const QColor kSecondaryColour(200, 40, 40);
const QColor kTuningColour(0, 150, 60);
const QColor kTapColour(130, 40, 160);
const QColor kRunningColour(230, 120, 0);

QString Figure(double value, int significant) {
    return QString::fromStdString(FormatFigure(value, significant));
}

// The part of the turns scale left free past the curve's end.
constexpr double kTurnsMargin = 0.04;
// The ticks a scale starts from before it is rounded to nice numbers.
constexpr int kTicks = 5;

// A scale from 0 to at least `max` in round steps, with kTicks ticks to
// start from: the same figures always give the same scale, whatever the chart
// showed before. Qt's own rounding (applyNiceNumbers) starts from the tick
// count the axis has and sets range and ticks one after the other, each
// laying out every series again; this works the same numbers out first and
// changes the axis only where they differ.
double NiceNumber(double x, bool ceiling) {
    const double decade = std::pow(10.0, std::floor(std::log10(x)));
    const double q = x / decade;
    if (ceiling) return (q <= 1.0 ? 1.0 : q <= 2.0 ? 2.0 : q <= 5.0 ? 5.0 : 10.0) * decade;
    return (q < 1.5 ? 1.0 : q < 3.0 ? 2.0 : q < 7.0 ? 5.0 : 10.0) * decade;
}

void SetNiceRange(QValueAxis* axis, double max) {
    const double step = NiceNumber(NiceNumber(max, true) / (kTicks - 1), false);
    const double top = std::ceil(max / step);
    const int ticks = static_cast<int>(top) + 1;
    if (axis->tickCount() != ticks) axis->setTickCount(ticks);
    if (axis->min() != 0.0 || axis->max() != top * step) axis->setRange(0.0, top * step);
}

QValueAxis* MakeAxis() {
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

}  // namespace

TuningChart::TuningChart(QWidget* parent)
    // Handing the chart to the constructor: a view made without one makes
    // a default chart, and setChart() would let that one go without
    // deleting it.
    : QChartView(new QChart, parent),
      chart_(QChartView::chart()),
      primary_(new QLineSeries),
      beyond_(new QLineSeries),
      secondary_(new QLineSeries),
      tuning_(new QScatterSeries),
      tap_(new QScatterSeries),
      running_(new QScatterSeries),
      turnsAxis_(MakeAxis()),
      frequencyAxis_(MakeAxis()) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // One repaint of the whole plot a keystroke, not one per item moved.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setMinimumSize(260, 220);
    // The view owns the chart, the chart its series and axes.

    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setBackgroundRoundness(0);
    chart_->legend()->setAlignment(Qt::AlignBottom);

    primary_->setPen(QPen(kPrimaryColour, 2));
    beyond_->setPen(QPen(kPrimaryColour, 2, Qt::DashLine));
    secondary_->setPen(QPen(kSecondaryColour, 2));
    // The tap is drawn over the tuning point, smaller and of another shape,
    // so that a tap on the tuning point leaves a ring of it round the tap.
    tuning_->setColor(kTuningColour);
    tuning_->setBorderColor(Qt::white);
    tuning_->setMarkerSize(15);
    tap_->setColor(kTapColour);
    tap_->setBorderColor(Qt::white);
    tap_->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    tap_->setMarkerSize(10);
    running_->setColor(kRunningColour);
    running_->setBorderColor(Qt::white);
    running_->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    running_->setMarkerSize(12);

    chart_->addAxis(turnsAxis_, Qt::AlignBottom);
    chart_->addAxis(frequencyAxis_, Qt::AlignLeft);
    for (QXYSeries* series : allSeries()) {
        chart_->addSeries(series);
        series->attachAxis(turnsAxis_);
        series->attachAxis(frequencyAxis_);
    }

    readOut_ = new QGraphicsSimpleTextItem(chart_);
    readOut_->setZValue(20);
    placeholder_ = new QGraphicsSimpleTextItem(chart_);
    placeholder_->setBrush(QColor(110, 110, 110));
    placeholder_->setZValue(20);
    cursor_ = new QGraphicsEllipseItem(-4, -4, 8, 8, chart_);
    cursor_->setPen(QPen(kPrimaryColour, 1.5));
    cursor_->setBrush(Qt::white);
    cursor_->setZValue(21);
    cursor_->hide();

    translateTexts();
    showResults(TuningResults{});
}

void TuningChart::translateTexts() {
    // The texts in the faces of the language in use.
    const QFont font = DefaultFont();
    for (QValueAxis* axis : {turnsAxis_, frequencyAxis_}) {
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
    }
    chart_->legend()->setFont(font);
    readOut_->setFont(font);
    placeholder_->setFont(font);
    turnsAxis_->setTitleText(tr("初级匝数"));
    frequencyAxis_->setTitleText(tr("频率 (kHz)"));
    primary_->setName(tr("初级"));
    beyond_->setName(tr("超出末匝"));  // the dashes say it; not in the legend
    secondary_->setName(tr("次级"));
    tuning_->setName(tr("调谐点"));
    tap_->setName(tr("抽头"));
    running_->setName(tr("运行时"));
    placeholder_->setText(tr("填好次级、顶端电极和初级，\n这里画出调谐曲线"));
    if (readOutTurns_) readOut_->setText(readOutAt(*readOutTurns_));
    chart_->legend()->layout()->invalidate();
    placeReadOut();
}

void TuningChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) translateTexts();
}

void TuningChart::showResults(const TuningResults& r) {
    results_ = r;
    const std::vector<CurvePoint>& curve = r.curve;
    // The loaded secondary the tap is put for: as measured, where it was.
    const std::optional<double>& loaded = r.tuningKHz;
    readOut_->setText(QString());
    readOutTurns_.reset();
    cursor_->hide();

    QList<QPointF> inside;
    QList<QPointF> beyond;
    const double last = r.primaryTurns.value_or(0.0);
    for (const CurvePoint& p : curve) {
        (p.turns <= last ? inside : beyond).append(QPointF(p.turns, p.frequencyKHz));
    }
    // The dashed stretch starts where the solid one ends.
    if (!beyond.isEmpty() && !inside.isEmpty()) beyond.prepend(inside.back());
    primary_->replace(inside);
    beyond_->replace(beyond);

    QList<QPointF> tap;
    if (r.primaryKHz && r.tapTurns && !curve.empty())
        tap.append(QPointF(*r.tapTurns, *r.primaryKHz));
    tap_->replace(tap);

    const bool drawn = !curve.empty();
    const double maxTurns = drawn ? curve.back().turns : 10.0;
    QList<QPointF> level;
    if (drawn && loaded) level = {QPointF(0.0, *loaded), QPointF(maxTurns, *loaded)};
    secondary_->replace(level);
    QList<QPointF> point;
    if (drawn && loaded && r.tuningTurns) point.append(QPointF(*r.tuningTurns, *loaded));
    tuning_->replace(point);
    // Where the tap goes while sparks grow: the second end of the tap band.
    QList<QPointF> running;
    if (drawn && r.runningKHz && r.runningTurns && r.streamerPf && *r.streamerPf > 0.0)
        running.append(QPointF(*r.runningTurns, *r.runningKHz));
    running_->replace(running);

    // The frequency scale keeps the loaded secondary and the primary's own
    // frequency well inside; the curve climbs out of it towards few turns.
    double top = 100.0;
    if (drawn) {
        top = std::max(r.primaryKHz.value_or(0.0), loaded.value_or(0.0)) * 1.8;
        if (!(top > 0.0) || !std::isfinite(top)) top = 100.0;
    }
    // The turns scale reaches a little past the curve, so that a marker at
    // its end (the tap at the last turn) is drawn whole.
    SetNiceRange(turnsAxis_, drawn ? maxTurns * (1.0 + kTurnsMargin) : maxTurns);
    SetNiceRange(frequencyAxis_, top);

    // The legend names only what is drawn. Showing or hiding a marker does
    // not lay the legend out again by itself: the markers would stay where
    // they stood, the names of the new ones missing.
    unsigned named = 0;
    unsigned bit = 1;
    for (QXYSeries* series : allSeries()) {
        const bool shown = series->count() > 0 && series != beyond_;
        for (QLegendMarker* marker : chart_->legend()->markers(series)) marker->setVisible(shown);
        if (shown) named |= bit;
        bit <<= 1;
    }
    if (named != namedInLegend_) {
        namedInLegend_ = named;
        chart_->legend()->layout()->invalidate();
    }
    placeholder_->setVisible(!drawn);
    placeReadOut();
}

// In the order drawn, the last on top: the tap over the tuning point.
std::vector<QXYSeries*> TuningChart::allSeries() const {
    return {primary_, beyond_, secondary_, running_, tuning_, tap_};
}

// Worked out afresh for the turns, not read off the drawn curve.
std::optional<double> TuningChart::primaryAt(double turns) const {
    const std::vector<CurvePoint>& curve = results_.curve;
    if (curve.size() < 2 || turns < curve.front().turns || turns > curve.back().turns) {
        return std::nullopt;
    }
    try {
        return PrimaryFrequencyAt(*results_.primaryCoil, turns, *results_.bankPf, results_.curveLeadUh);
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

QString TuningChart::readOutAt(double turns) const {
    const std::optional<double> fp = primaryAt(turns);
    if (!fp) return QString();
    const QString at = QString::fromStdString(FormatFixed(turns, 2));
    if (results_.tuningKHz) {
        return tr("%1 匝：初级 %2 kHz，次级 %3 kHz").arg(at, Figure(*fp, 5), Figure(*results_.tuningKHz, 5));
    }
    return tr("%1 匝：初级 %2 kHz").arg(at, Figure(*fp, 5));
}

QString TuningChart::readOut() const {
    return readOut_->text();
}

void TuningChart::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    const QPointF scene = mapToScene(event->position().toPoint());
    const QPointF inChart = chart_->mapFromScene(scene);
    QString text;
    if (chart_->plotArea().contains(inChart)) {
        const double turns = chart_->mapToValue(inChart, primary_).x();
        text = readOutAt(turns);
        if (!text.isEmpty()) {
            cursor_->setPos(chart_->mapToPosition(QPointF(turns, *primaryAt(turns)), primary_));
            cursor_->setVisible(chart_->plotArea().contains(cursor_->pos()));
        }
    }
    if (text.isEmpty()) cursor_->hide();
    readOutTurns_ = text.isEmpty() ? std::nullopt : std::optional<double>(chart_->mapToValue(inChart, primary_).x());
    readOut_->setText(text);
    placeReadOut();
}

void TuningChart::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    readOut_->setText(QString());
    readOutTurns_.reset();
    cursor_->hide();
}

void TuningChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    placeReadOut();
}

// The read-out in the plot's top right corner, the note in its middle.
void TuningChart::placeReadOut() {
    const QRectF plot = chart_->plotArea();
    const QRectF text = readOut_->boundingRect();
    readOut_->setPos(plot.right() - text.width() - 6, plot.top() + 4);
    const QRectF note = placeholder_->boundingRect();
    placeholder_->setPos(plot.center() - QPointF(note.width() / 2, note.height() / 2));
}

}  // namespace vantrelo
