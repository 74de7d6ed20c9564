#include "tuning/field_chart.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>
#include <cmath>

#include "field/field_map.h"
#include "field/field_solve.h"
#include "forms/geometry.h"
#include "numeric/calc_fault.h"

namespace vantrelo {

namespace {

using field::Point;

constexpr int kColumns = 48;
constexpr int kRows = 96;

const QColor kCopper(184, 102, 40);
const QColor kMetal(150, 155, 165);
const QColor kProfile(230, 120, 0);
const QColor kPeak(210, 30, 30);

// The field of the coil, sampled and cut into equipotentials.
std::shared_ptr<const FieldChart::Picture> WorkOut(const CoilField& coil, const std::function<bool()>& stale) {
    auto picture = std::make_shared<FieldChart::Picture>();
    try {
        const field::SolvedField solved = field::SolveCoilFieldWithCharges(coil);
        picture->conductors = solved.conductors;
        picture->profile = solved.result.voltageProfile;
        const field::Curve& winding = solved.conductors.front().curve;
        picture->windingRadius = winding.from.r;
        picture->windingBase = winding.from.z;
        picture->windingTop = winding.to.z;
        if (coil.topLoad != TopLoadShape::None) picture->peak = solved.peakFieldAt;
        const Point reach = field::Reach(solved.conductors);
        picture->extent = {reach.r * 1.25 + 0.02, reach.z * 1.12 + 0.02};
        const field::FieldMap map =
            field::SampleFieldMap(solved, picture->extent.r, picture->extent.z, kColumns, kRows, stale);
        if (map.potential.empty()) return nullptr;
        for (int level = 1; level <= 9; ++level) {
            picture->equipotentials.push_back(field::Equipotential(map, level / 10.0));
        }
    } catch (const CalcFault&) {
        picture->failed = true;
    }
    return picture;
}

}  // namespace

FieldChart::FieldChart(QWidget* parent)
    : QWidget(parent), generation_(std::make_shared<std::atomic<int>>(0)) {
    setMinimumSize(170, 260);
    setAttribute(Qt::WA_OpaquePaintEvent);
    changeEvent(nullptr);
}

void FieldChart::changeEvent(QEvent* event) {
    if (event) QWidget::changeEvent(event);
    if (event && event->type() != QEvent::LanguageChange) return;
    setToolTip(
        tr("场解的半剖面，按比例：左边是线圈轴线，底边是地面。\n"
           "细线是等势线，每 10 % 顶端电压一条；橙线是次级绕线上的电压分布（基频）；\n"
           "红点是顶端电极表面场强最强处，起晕先从那里开始。\n"
           "方法：轴对称边界元静电场解（环形面元，地面用镜像），次级按分布参数模型。"));
    update();
}

FieldChart::~FieldChart() {
    // A picture still being worked out stops at its next look.
    generation_->fetch_add(1);
}

void FieldChart::showCoil(const std::optional<CoilField>& coil) {
    if (coil == coil_ && (picture_ || !coil)) return;
    coil_ = coil;
    const int generation = generation_->fetch_add(1) + 1;
    picture_.reset();
    update();
    if (!coil) return;
    const auto counter = generation_;
    QPointer<FieldChart> self(this);
    QThreadPool::globalInstance()->start([counter, generation, self, coil = *coil] {
        const auto stale = [counter, generation] { return counter->load() != generation; };
        auto picture = WorkOut(coil, stale);
        if (!picture || stale()) return;
        QMetaObject::invokeMethod(
            qApp, [self, generation, picture] { if (self) self->accept(generation, picture); },
            Qt::QueuedConnection);
    });
}

void FieldChart::accept(int generation, std::shared_ptr<const Picture> picture) {
    if (generation != generation_->load()) return;  // a newer coil is on its way
    picture_ = std::move(picture);
    pictureGeneration_ = generation;
    update();
}

bool FieldChart::isDrawn() const {
    return coil_ && picture_ && pictureGeneration_ == generation_->load();
}

std::size_t FieldChart::equipotentialPieces() const {
    std::size_t pieces = 0;
    if (picture_) {
        for (const auto& level : picture_->equipotentials) pieces += level.size();
    }
    return pieces;
}

}  // namespace vantrelo

namespace vantrelo {

namespace {

// Where a point of the half-plane lands on the widget.
struct Frame {
    QPointF origin;  // the axis at the floor
    double scale = 1.0;  // pixels a metre
    QPointF at(Point p) const { return {origin.x() + p.r * scale, origin.y() - p.z * scale}; }
};

QColor LevelColour(int level) {
    // From blue at a tenth of the top voltage to red at nine tenths.
    const double t = (level - 1) / 8.0;
    return QColor::fromRgbF(0.15 + 0.75 * t, 0.35 - 0.15 * t, 0.85 - 0.7 * t);
}

void DrawConductors(QPainter& painter, const Frame& frame, const std::vector<field::Conductor>& conductors) {
    for (const field::Conductor& c : conductors) {
        const field::Curve& curve = c.curve;
        if (c.closed) {
            const QPointF centre = frame.at(curve.centre);
            const double radius = curve.radius * frame.scale;
            QPainterPath path;
            if (curve.centre.r == 0.0) {  // a sphere: the half disc right of the axis
                path.moveTo(centre + QPointF(0, radius));
                path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -90, 180);
                path.closeSubpath();
            } else {
                path.addEllipse(centre, radius, radius);
            }
            painter.setPen(QPen(kMetal.darker(150), 1.2));
            painter.setBrush(kMetal.lighter(130));
            painter.drawPath(path);
        } else {
            const bool winding = c.part == field::Part::Winding;
            painter.setPen(QPen(winding ? kCopper : QColor(60, 60, 70), winding ? 3.0 : 3.5, Qt::SolidLine,
                                Qt::FlatCap));
            painter.drawLine(frame.at(curve.from), frame.at(curve.to));
        }
    }
}

// The voltage along the winding in a small plot of its own, beside the
// winding and as tall as it: the voltage across, the height up, and the
// straight line from base to top for comparison.
// Draws a text and notes it among the texts drawn.
void DrawLabel(QPainter& painter, const QRectF& place, int flags, const QString& text, QStringList* texts) {
    painter.drawText(place, flags, text);
    if (texts) texts->append(text);
}

void DrawProfile(QPainter& painter, const Frame& frame, const FieldChart::Picture& p, const QRectF& area,
                 QStringList* texts) {
    if (p.profile.size() < 2) return;
    const QPointF base = frame.at({p.windingRadius, p.windingBase});
    const QPointF top = frame.at({p.windingRadius, p.windingTop});
    const double width = std::min(0.3 * area.width(), area.right() - base.x() - 12);
    if (width < 30) return;
    const QRectF box(area.right() - width - 4, top.y(), width, base.y() - top.y());
    painter.setPen(QPen(QColor(170, 170, 170), 1));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRect(box);
    painter.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    painter.drawLine(box.bottomLeft(), box.topRight());
    QPolygonF line;
    const auto n = static_cast<double>(p.profile.size() - 1);
    for (std::size_t i = 0; i < p.profile.size(); ++i) {
        line << QPointF(box.left() + box.width() * p.profile[i], box.bottom() - box.height() * static_cast<double>(i) / n);
    }
    painter.setPen(QPen(kProfile, 1.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    painter.setPen(kProfile.darker(130));
    DrawLabel(painter, QRectF(box.left(), box.bottom() + 2, box.width(), painter.fontMetrics().lineSpacing()),
              Qt::AlignCenter, FieldChart::tr("绕线电压"), texts);
}

void DrawFloorAndAxis(QPainter& painter, const Frame& frame, const QRectF& area) {
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    painter.drawLine(QPointF(area.left(), frame.origin.y()), QPointF(area.right(), frame.origin.y()));
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    for (double x = area.left(); x < area.right(); x += 8) {
        painter.drawLine(QPointF(x, frame.origin.y() + 1), QPointF(x - 6, frame.origin.y() + 7));
    }
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashDotLine));
    painter.drawLine(frame.origin, QPointF(frame.origin.x(), area.top()));
}

// A bar of a round length near a fifth of the picture's width.
void DrawScaleBar(QPainter& painter, const Frame& frame, const QRectF& area, QStringList* texts) {
    const double wanted = area.width() / 5.0 / frame.scale;  // metres
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    const double length = wanted >= 5 * decade ? 5 * decade : wanted >= 2 * decade ? 2 * decade : decade;
    const QPointF right(area.right() - 6, frame.origin.y() - 10);
    const QPointF left = right - QPointF(length * frame.scale, 0);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(left, right);
    painter.drawLine(left + QPointF(0, -3), left + QPointF(0, 3));
    painter.drawLine(right + QPointF(0, -3), right + QPointF(0, 3));
    const double cm = length * 100.0;
    const QString text = cm >= 100 ? QStringLiteral("%1 m").arg(cm / 100.0) : QStringLiteral("%1 cm").arg(cm);
    DrawLabel(painter, QRectF(left.x() - 20, left.y() - 20, right.x() - left.x() + 40, 16), Qt::AlignCenter, text,
              texts);
}

}  // namespace

void FieldChart::setNote(const QString& note) {
    if (note == waiting_) return;
    waiting_ = note;
    if (!coil_) update();
}

QString FieldChart::note() const {
    if (!coil_) return waiting_.isEmpty() ? tr("填好次级，\n这里画出线圈的电场") : waiting_;
    return !picture_ ? tr("正在算电场…") : tr("算不出这个线圈的电场");
}

void FieldChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect(), picture_.get(), note());
}

QStringList FieldChart::texts() const {
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QStringList drawn;
    Paint(painter, image.rect(), picture_.get(), note(), &drawn);
    return drawn;
}

void FieldChart::Paint(QPainter& painter, const QRect& bounds, const Picture* picture, const QString& note,
                       QStringList* texts) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(bounds, Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(bounds.adjusted(0, 0, -1, -1));
    painter.setFont(DefaultFont());
    const int line = painter.fontMetrics().lineSpacing();
    painter.setPen(Qt::black);
    DrawLabel(painter, QRectF(bounds.left() + 6, bounds.top() + 4, bounds.width() - 12, line), Qt::AlignLeft,
              tr("电场（半剖面，按比例）"), texts);
    const QRectF area = QRectF(bounds).adjusted(8, line + 10, -8, -14);
    if (!picture || picture->failed) {
        painter.setPen(QColor(110, 110, 110));
        DrawLabel(painter, area, Qt::AlignCenter | Qt::TextWordWrap, note, texts);
        return;
    }
    const Picture& p = *picture;
    Frame frame;
    frame.scale = std::min(area.width() / p.extent.r, area.height() / p.extent.z);
    frame.origin = QPointF(area.left(), area.bottom());
    DrawFloorAndAxis(painter, frame, area);
    for (std::size_t i = 0; i < p.equipotentials.size(); ++i) {
        painter.setPen(QPen(LevelColour(static_cast<int>(i) + 1), 1.0));
        for (const auto& [a, b] : p.equipotentials[i]) painter.drawLine(frame.at(a), frame.at(b));
    }
    DrawConductors(painter, frame, p.conductors);
    DrawProfile(painter, frame, p, area, texts);
    if (p.peak) {
        const QPointF peak = frame.at(*p.peak);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(kPeak);
        painter.drawEllipse(peak, 4.5, 4.5);
        painter.setPen(kPeak);
        const QString label = tr("最强场强");
        painter.drawText(peak + QPointF(7, -6), label);
        if (texts) texts->append(label);
    }
    DrawScaleBar(painter, frame, area, texts);
    painter.setPen(QColor(90, 90, 90));
    DrawLabel(painter, QRectF(area.left() + 6, area.top(), area.width(), line), Qt::AlignLeft,
              tr("等势线：每 10 % 顶端电压"), texts);
}

QImage FieldChart::Render(const CoilField& coil, QSize size, qreal pixelRatio) {
    const std::shared_ptr<const Picture> picture = WorkOut(coil, {});
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    Paint(painter, QRect(QPoint(), size), picture.get(), tr("算不出这个线圈的电场"));
    return image;
}

}  // namespace vantrelo
