#include "operation/operation_chart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "forms/geometry.h"
#include "tuning/tuning_check.h"

namespace vantrelo {
namespace {

const QColor kBankColour(0, 90, 200);
const QColor kTopColour(200, 40, 40);
const QColor kNotchColour(0, 150, 60);

QValueAxis* MakeAxis(const QString& title, const QColor& colour) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setTitleBrush(colour);
    axis->setLabelsColor(colour);
    return axis;
}

// 1, 2 or 5 times a power of ten, at least `rough`.
double NiceStep(double rough) {
    if (!(rough > 0.0) || !std::isfinite(rough)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough * (1.0 - 1e-12)) return m * power;
    return 10.0 * power;
}

// Moving a scale makes every curve on it work out its geometry again: a
// scale is only moved when its round range changes.
void SetRange(QValueAxis* axis, double low, double high) {
    if (axis->min() != low || axis->max() != high) axis->setRange(low, high);
}

// The time scale from 0 to `high` in steps of `step`. The axis lays out a
// tick for every step at once: a wide range must never meet a tiny step,
// not even between the two settings (a millisecond with the steps of a
// microsecond stalls the window for a minute).
void SetTimeScale(QValueAxis* axis, double high, double step) {
    if (axis->tickInterval() < step) {
        axis->setTickInterval(step);
        SetRange(axis, 0.0, high);
    } else {
        SetRange(axis, 0.0, high);
        if (axis->tickInterval() != step) axis->setTickInterval(step);
    }
}

// A scale symmetric about zero that holds the largest swing closely, in
// four round steps; a little room is left for the peaks between samples.
void Symmetric(QValueAxis* axis, const std::vector<double>& values) {
    double most = 0.0;
    for (double v : values) most = std::max(most, std::abs(v));
    if (!(most > 0.0) || !std::isfinite(most)) most = 1.0;
    const double rough = 1.03 * most / 2.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double half = 10.0 * power;
    for (double m : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0}) {
        if (m * power >= rough) {
            half = m * power;
            break;
        }
    }
    SetRange(axis, -2.0 * half, 2.0 * half);
}

QList<QPointF> Points(const std::vector<double>& x, const std::vector<double>& y) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(x.size()));
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) points.append(QPointF(x[i], y[i]));
    return points;
}

}  // namespace

BangChart::BangChart(QWidget* parent)
    // The chart goes to the constructor, so the view makes no default one.
    : QChartView(new QChart, parent),
      chart_(QChartView::chart()),
      bank_(new QLineSeries),
      top_(new QLineSeries),
      notch_(new QLineSeries),
      timeAxis_(MakeAxis(QString(), Qt::black)),
      bankAxis_(MakeAxis(QString(), kBankColour)),
      topAxis_(MakeAxis(QString(), kTopColour)) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(360, 240);
    // One repaint of the whole plot: working out the least that needs
    // painting costs more than painting it, with every curve changing.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setBackgroundRoundness(0);
    chart_->legend()->setAlignment(Qt::AlignBottom);

    bank_->setPen(QPen(kBankColour, 1));
    top_->setPen(QPen(kTopColour, 1));
    notch_->setPen(QPen(kNotchColour, 2, Qt::DashLine));
    // The time scale ends where the trace does, its ticks at round times.
    timeAxis_->setTickType(QValueAxis::TicksDynamic);
    timeAxis_->setTickAnchor(0.0);
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    for (QValueAxis* axis : {bankAxis_, topAxis_}) axis->setTickCount(5);
    chart_->addAxis(bankAxis_, Qt::AlignLeft);
    chart_->addAxis(topAxis_, Qt::AlignRight);
    chart_->addSeries(bank_);
    bank_->attachAxis(timeAxis_);
    bank_->attachAxis(bankAxis_);
    for (QLineSeries* series : {top_, notch_}) {
        chart_->addSeries(series);
        series->attachAxis(timeAxis_);
        series->attachAxis(topAxis_);
    }

    notchText_ = new QGraphicsSimpleTextItem(chart_);
    notchText_->setBrush(kNotchColour);
    notchText_->setZValue(20);
    placeholder_ = new QGraphicsSimpleTextItem(chart_);
    placeholder_->setBrush(QColor(110, 110, 110));
    placeholder_->setZValue(20);
    translateTexts();
    showBang(std::nullopt);
}

void BangChart::translateTexts() {
    // The texts in the faces of the language in use.
    const QFont font = DefaultFont();
    for (QValueAxis* axis : {timeAxis_, bankAxis_, topAxis_}) {
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
    }
    chart_->legend()->setFont(font);
    notchText_->setFont(font);
    placeholder_->setFont(font);
    timeAxis_->setTitleText(tr("放电后的时间 (µs)"));
    bankAxis_->setTitleText(tr("电容组电压 (kV)"));
    topAxis_->setTitleText(tr("顶端电压 (kV)"));
    bank_->setName(tr("电容组电压"));
    top_->setName(tr("顶端电压"));
    notch_->setName(tr("第一个凹口"));
    placeholder_->setText(tr("填好电源、电容组和线圈，这里画出一次放电"));
    notchText_->setText(notchLabel());
    chart_->legend()->layout()->invalidate();
    placeTexts();
}

void BangChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) translateTexts();
}

void BangChart::showBang(const std::optional<BangResult>& bang) {
    const bool drawn = bang && bang->trace.us.size() > 1;
    if (!drawn) {
        bank_->clear();
        top_->clear();
        notch_->clear();
        notchUs_.reset();
        SetTimeScale(timeAxis_, 100.0, 20.0);
        SetRange(bankAxis_, -1.0, 1.0);
        SetRange(topAxis_, -1.0, 1.0);
    } else {
        const BangTrace& t = bang->trace;
        // The scales first, so that each curve works out its geometry once.
        const double step = NiceStep(t.us.back() / 6.0);
        SetTimeScale(timeAxis_, std::ceil(t.us.back() / step - 1e-9) * step, step);
        Symmetric(bankAxis_, t.primaryKV);
        Symmetric(topAxis_, t.secondaryKV);
        bank_->replace(Points(t.us, t.primaryKV));
        top_->replace(Points(t.us, t.secondaryKV));
        notchUs_.reset();
        if (bang->hasNotch() && bang->firstNotchUs <= t.us.back()) notchUs_ = bang->firstNotchUs;
        if (notchUs_) {
            notch_->replace({QPointF(*notchUs_, topAxis_->min()), QPointF(*notchUs_, topAxis_->max())});
        } else {
            notch_->clear();
        }
    }
    notchText_->setText(notchLabel());
    notchText_->setVisible(notchUs_.has_value());
    // Showing or hiding a marker does not lay the legend out again by itself.
    bool legendChanged = false;
    for (QLegendMarker* marker : chart_->legend()->markers(notch_)) {
        legendChanged = legendChanged || marker->isVisible() != notchUs_.has_value();
        marker->setVisible(notchUs_.has_value());
    }
    if (legendChanged) chart_->legend()->layout()->invalidate();
    placeholder_->setVisible(!drawn);
    placeTexts();
}

QString BangChart::notchLabel() const {
    if (!notchUs_) return QString();
    return tr("第一个凹口 %1 µs").arg(QString::fromStdString(FormatFigure(*notchUs_, 3)));
}

void BangChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    placeTexts();
}

// The notch's name beside its line near the top of the plot; the note in
// the plot's middle.
void BangChart::placeTexts() {
    const QRectF plot = chart_->plotArea();
    if (notchUs_) {
        const QPointF at = chart_->mapToPosition(QPointF(*notchUs_, topAxis_->max()), notch_);
        const QRectF text = notchText_->boundingRect();
        const double x = at.x() + 4 + text.width() < plot.right() ? at.x() + 4 : at.x() - 4 - text.width();
        notchText_->setPos(x, plot.top() + 2);
    }
    const QRectF note = placeholder_->boundingRect();
    placeholder_->setPos(plot.center() - QPointF(note.width() / 2, note.height() / 2));
}

}  // namespace vantrelo
