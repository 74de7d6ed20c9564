/*
 * Draws the solved electric field of a secondary as a half section to scale. showCoil records the
 * coil, and start queues WorkOut on the global thread pool; WorkOut solves the field unless it is
 * given a solution, samples the potential and traces nine equipotentials. A shared atomic
 * generation counter tags every job: the worker checks it to stop early, and accept keeps a
 * picture only while its generation is still current. When the panel changes size, followPanel
 * samples again with the solution kept. Paint draws either the note or the whole picture, and
 * texts and Render reuse it off the screen.
 */
#include "tuning/field_chart.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

#include "field/field_map.h"
#include "field/field_solve.h"
#include "forms/geometry.h"
#include "numeric/calc_fault.h"

namespace vantrelo {

namespace {

using field::Point;
using field_picture::Bands;

// About as many samples of the potential as before the section filled the
// panel, in cells about as wide as they are high.
constexpr double kSamples = 48 * 96;

// Splits kSamples (4608) cells by the shown aspect. A section 0.5 wide and 1 high gives sqrt(2304)
// = 48 columns and 4608 / 48 = 96 rows. Both counts are held within 16 to 192.
std::pair<int, int> Grid(Point shown) {
    const int columns = std::clamp(static_cast<int>(std::lround(std::sqrt(kSamples * shown.r / shown.z))), 16, 192);
    const int rows = std::clamp(static_cast<int>(std::lround(kSamples / columns)), 16, 192);
    return {columns, rows};
}

const QColor kCopper(184, 102, 40);
const QColor kMetal(150, 155, 165);
const QColor kProfile(230, 120, 0);
const QColor kPeak(210, 30, 30);

// Built anew at each call, so the words follow the language in use and the current length unit.
field_picture::Texts PictureTexts() {
    return {FieldChart::tr("电场（半剖面，按比例）"), FieldChart::tr("等势线：每 10 % 顶端电压"),
            FieldChart::tr("绕线电压"), FieldChart::tr("最强场强"), CurrentLengthUnit()};
}

// The field of the coil, solved unless it is given, sampled over all the
// section shows on the panel and cut into equipotentials.
std::shared_ptr<const FieldChart::Picture> WorkOut(const CoilField& coil, const Bands& bands,
                                                   std::shared_ptr<const field::SolvedField> solved,
                                                   const std::function<bool()>& stale) {
    auto picture = std::make_shared<FieldChart::Picture>();
    // The bands are stored so that later code can tell whether the drawing was placed for the
    // panel as it is now.
    picture->bands = bands;
    try {
        // A solution passed in skips the solve, so only the sampling below is repeated.
        if (!solved) solved = std::make_shared<const field::SolvedField>(field::SolveCoilFieldWithCharges(coil));
        picture->solved = solved;
        picture->conductors = solved->conductors;
        picture->profile = solved->result.voltageProfile;
        // With no top load, no peak point is set, so none is drawn.
        if (coil.topLoad != TopLoadShape::None) picture->peak = solved->peakFieldAt;
        const Point reach = field::Reach(solved->conductors);
        // The section reaches 25 % past the conductors' radius and 12 % above their height, plus
        // 0.02 on each, so the field around them is in view.
        picture->extent = {reach.r * 1.25 + 0.02, reach.z * 1.12 + 0.02};
        picture->drawing = field_picture::PlaceDrawing(bands, picture->conductors, picture->extent);
        const Point shown = picture->drawing.shown;
        const auto [columns, rows] = Grid(shown);
        const field::FieldMap map = field::SampleFieldMap(*solved, shown.r, shown.z, columns, rows, stale);
        // An empty sample map yields no picture at all, and start posts nothing for a null result.
        if (map.potential.empty()) return nullptr;
        // Levels 1 to 9 trace the potentials 0.1 to 0.9, one line for each tenth of the top
        // voltage, pushed in that order.
        for (int level = 1; level <= 9; ++level) {
            picture->equipotentials.push_back(field::Equipotential(map, level / 10.0));
        }
    } catch (const CalcFault&) {
        // A fault still returns a picture, marked failed, so the chart shows its failure note
        // instead of the working note.
        picture->failed = true;
    }
    return picture;
}

field_picture::Layout LayOutPicture(const FieldChart::Picture& p, const Bands& bands, const QFontMetricsF& metrics) {
    // The stored drawing is reused only when it was placed for the same bands; otherwise LayOut
    // gets nullopt.
    return field_picture::LayOut(bands, p.bands == bands ? std::optional(p.drawing) : std::nullopt, p.conductors,
                                 p.extent, p.peak, metrics, PictureTexts());
}

}  // namespace

FieldChart::FieldChart(QWidget* parent)
    : QWidget(parent), generation_(std::make_shared<std::atomic<int>>(0)) {
    setMinimumSize(170, 260);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Called with null to set the tooltip once; the null checks skip the base call and the type
    // test.
    changeEvent(nullptr);
}

void FieldChart::changeEvent(QEvent* event) {
    if (event) QWidget::changeEvent(event);
    // Only language and font changes reset the tooltip and look at the panel again; any other
    // change goes to QWidget alone.
    if (event && event->type() != QEvent::LanguageChange && event->type() != QEvent::FontChange) return;
    setToolTip(
        tr("场解的半剖面，按比例：左边是线圈轴线，底边是地面。\n"
           "细线是等势线，每 10 % 顶端电压一条；橙线是次级绕线上的电压分布（基频）；\n"
           "红点是顶端电极表面场强最强处，起晕先从那里开始。填了房间时，墙和天花板落在画面里就画出（带斜线）。\n"
           "方法：轴对称边界元静电场解（环形面元，地面用镜像），次级按分布参数模型。"));
    // A new font changes the measured bands, so the picture may need sampling again.
    followPanel();
    update();
}

void FieldChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new size changes the bands, and followPanel samples again if the current picture was
    // placed for other bands.
    followPanel();
}

FieldChart::~FieldChart() {
    // A picture still being worked out stops at its next look.
    generation_->fetch_add(1);
}

Bands FieldChart::bands() const {
    // The bands depend on the widget's size and font, and are measured on the GUI thread.
    return field_picture::MeasureBands(QRectF(rect()), QFontMetricsF(DefaultFont(), this), PictureTexts());
}

void FieldChart::showCoil(const std::optional<CoilField>& coil) {
    // The same coil is started again only while no picture is held, for example while one is still
    // being worked out.
    if (coil == coil_ && (picture_ || !coil)) return;
    coil_ = coil;
    // Dropping the picture makes note() show the working message until accept arrives.
    picture_.reset();
    start(nullptr);
}

void FieldChart::start(std::shared_ptr<const field::SolvedField> solved) {
    // Raising the counter makes every job in flight stale, even when there is no coil; the new job
    // carries the new value.
    const int generation = generation_->fetch_add(1) + 1;
    update();
    if (!coil_) return;
    const auto counter = generation_;
    // QPointer becomes null if the widget is destroyed before the queued call runs.
    QPointer<FieldChart> self(this);
    // The coil, the bands and the solution are captured by value, so the worker reads no widget
    // state.
    QThreadPool::globalInstance()->start([counter, generation, self, coil = *coil_, bands = bands(), solved] {
        const auto stale = [counter, generation] { return counter->load() != generation; };
        auto picture = WorkOut(coil, bands, solved, stale);
        if (!picture || stale()) return;
        // The result is queued to the GUI thread through qApp, and self is checked there because
        // the widget may be gone by then.
        QMetaObject::invokeMethod(
            qApp, [self, generation, picture] { if (self) self->accept(generation, picture); },
            Qt::QueuedConnection);
    });
}

void FieldChart::followPanel() {
    // A picture on its way is looked at again when it arrives.
    if (!coil_ || !picture_ || pictureGeneration_ != generation_->load()) return;
    // A failed picture is not retried, and one placed for the current bands needs nothing more;
    // any other picture is sampled again with its solution kept.
    if (picture_->failed || picture_->bands == bands()) return;
    start(picture_->solved);
}

void FieldChart::accept(int generation, std::shared_ptr<const Picture> picture) {
    if (generation != generation_->load()) return;  // a newer coil is on its way
    picture_ = std::move(picture);
    pictureGeneration_ = generation;
    update();
    // The panel may have changed size while the job ran, so the new picture is checked against the
    // bands as they are now.
    followPanel();
}

bool FieldChart::isDrawn() const {
    // True only when the current generation's picture has failed or fits the present bands.
    return coil_ && picture_ && pictureGeneration_ == generation_->load() &&
           (picture_->failed || picture_->bands == bands());
}

// Counts line segments over all levels.
std::size_t FieldChart::equipotentialPieces() const {
    std::size_t pieces = 0;
    if (picture_) {
        for (const auto& level : picture_->equipotentials) pieces += level.size();
    }
    return pieces;
}

std::optional<field_picture::Layout> FieldChart::layout() const {
    if (!picture_ || picture_->failed) return std::nullopt;
    return LayOutPicture(*picture_, bands(), QFontMetricsF(DefaultFont(), this));
}

}  // namespace vantrelo

namespace vantrelo {

namespace {

using field_picture::Layout;

// Records each drawn text when texts is given, which is how texts() collects them.
void DrawLabel(QPainter& painter, const QRectF& place, int flags, const QString& text, QStringList* texts) {
    painter.drawText(place, flags, text);
    if (texts) texts->append(text);
}

// The floor with the ground's hatching under it, and the axis.
void DrawFloorAndAxis(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    // A hatch stroke is drawn every 8 px, each running 6 px down and to the left from just under
    // the floor.
    for (double x = area.left() + 6; x <= area.right(); x += 8) {
        painter.drawLine(QPointF(x, area.bottom() + 1), QPointF(x - 6, area.bottom() + 7));
    }
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashDotLine));
    painter.drawLine(area.bottomLeft(), area.topLeft());
}

QColor LevelColour(int level) {
    // From blue at a tenth of the top voltage to red at nine tenths.
    const double t = (level - 1) / 8.0;
    return QColor::fromRgbF(0.15 + 0.75 * t, 0.35 - 0.15 * t, 0.85 - 0.7 * t);
}

void DrawEquipotentials(QPainter& painter, const field_picture::Drawing& d, const FieldChart::Picture& p) {
    painter.save();
    // The clip keeps lines that leave the section off the labels and inset.
    painter.setClipRect(d.area);
    for (std::size_t i = 0; i < p.equipotentials.size(); ++i) {
        // Index i holds level i + 1, in the order WorkOut pushed the levels.
        painter.setPen(QPen(LevelColour(static_cast<int>(i) + 1), 1.0));
        for (const auto& [a, b] : p.equipotentials[i]) painter.drawLine(d.frame.at(a), d.frame.at(b));
    }
    painter.restore();
}

// The room's wall and ceiling where they fall within the section, hatched
// as the floor is.
void DrawRoom(QPainter& painter, const Layout& l, const field::Conductor& c) {
    const QRectF& area = l.drawing.area;
    const QPointF from = l.drawing.frame.at(c.curve.from);
    const QPointF to = l.drawing.frame.at(c.curve.to);
    // A conductor at a single radius is drawn as the wall; any other is drawn as the ceiling.
    const bool wall = c.curve.from.r == c.curve.to.r;
    painter.save();
    // The clip is widened by a pixel upward and to the right so a line lying on the area's edge is
    // not cut.
    painter.setClipRect(area.adjusted(0, -1, 1, 0));
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    painter.drawLine(from, to);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    // The hatching on the far side, outward.
    if (wall) {
        for (double y = std::max(area.top(), to.y()) + 2; y <= from.y(); y += 8) {
            painter.drawLine(QPointF(from.x(), y), QPointF(from.x() + 6, y - 6));
        }
    } else {
        for (double x = area.left() + 6; x <= std::min(area.right(), to.x()); x += 8) {
            painter.drawLine(QPointF(x, from.y()), QPointF(x - 6, from.y() - 6));
        }
    }
    painter.restore();
}

void DrawConductors(QPainter& painter, const Layout& l, const std::vector<field::Conductor>& conductors) {
    // Index i also picks the outline in l.shapes, so the two lists must stay in the same order.
    for (std::size_t i = 0; i < conductors.size(); ++i) {
        const field::Conductor& c = conductors[i];
        if (field::IsRoom(c)) {
            DrawRoom(painter, l, c);
        } else if (c.closed) {
            painter.setPen(QPen(kMetal.darker(150), 1.2));
            painter.setBrush(kMetal.lighter(130));
            painter.drawPath(l.shapes[i]);
        } else {
            // Open conductors are filled rather than outlined: the winding in copper, the others
            // in dark grey.
            painter.fillPath(l.shapes[i], c.part == field::Part::Winding ? kCopper : QColor(60, 60, 70));
        }
    }
}

// The voltage along the winding in a plot of its own: the voltage across,
// the height up, and the straight line from base to top for comparison.
void DrawInset(QPainter& painter, const field_picture::Drawing& d, const std::vector<double>& profile,
               const QString& caption, QStringList* texts) {
    // At least two values are needed to draw a line.
    if (profile.size() < 2) return;
    const QRectF& box = d.insetBox;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRect(d.inset());
    painter.setPen(QPen(QColor(170, 170, 170), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    // The dashed diagonal is the straight line from base to top that the profile is compared with.
    painter.drawLine(box.bottomLeft(), box.topRight());
    QPolygonF line;
    const auto n = static_cast<double>(profile.size() - 1);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // Value i is placed across the box as a fraction of its width, and point i at height i /
        // n, so the first value is at the base.
        line << QPointF(box.left() + box.width() * profile[i], box.bottom() - box.height() * static_cast<double>(i) / n);
    }
    painter.setPen(QPen(kProfile, 1.8));
    painter.drawPolyline(line);
    painter.setPen(kProfile.darker(130));
    DrawLabel(painter, d.insetCaption, Qt::AlignCenter, caption, texts);
}

// The point of the highest field, its label on a light halo over the
// equipotentials, and a line to it where the label had to stand off.
void DrawPeak(QPainter& painter, const Layout& l, const QString& label, QStringList* texts) {
    if (!l.peak) return;
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(kPeak);
    painter.drawEllipse(*l.peak, field_picture::kPeakDot, field_picture::kPeakDot);
    // The leader line is drawn only when the layout gave one.
    if (!l.labels.leader.isNull()) {
        painter.setPen(QPen(kPeak, 1));
        painter.drawLine(l.labels.leader);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRoundedRect(l.labels.peak, 3, 3);
    painter.setPen(kPeak);
    DrawLabel(painter, l.labels.peak, Qt::AlignCenter, label, texts);
}

void DrawScaleBar(QPainter& painter, const field_picture::Labels& labels, QStringList* texts) {
    const QLineF& bar = labels.scaleBar;
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(bar);
    // Each end of the bar gets a tick reaching 3 px above and below.
    for (const QPointF& end : {bar.p1(), bar.p2()}) painter.drawLine(end + QPointF(0, -3), end + QPointF(0, 3));
    DrawLabel(painter, labels.scaleLabel, Qt::AlignRight | Qt::AlignVCenter, labels.scaleText, texts);
}

}  // namespace

void FieldChart::setNote(const QString& note) {
    // An unchanged note causes no repaint.
    if (note == waiting_) return;
    waiting_ = note;
    // The note is on show only while there is no coil, so only then does it need a repaint.
    if (!coil_) update();
}

QString FieldChart::note() const {
    if (!coil_) return waiting_.isEmpty() ? tr("填好次级，\n这里画出线圈的电场") : waiting_;
    // With a coil, no picture means work is still going on. Paint uses the failure text only for a
    // picture that failed.
    return !picture_ ? tr("正在算电场…") : tr("算不出这个线圈的电场");
}

void FieldChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect(), picture_.get(), note());
}

QStringList FieldChart::texts() const {
    // Paints into an off-screen image at the widget's DPI and collects every text drawn.
    // expandedTo keeps the image from having zero size.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // Measured as on the widget.
    image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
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
    const QFontMetricsF metrics(painter.font(), painter.device());
    const field_picture::Texts words = PictureTexts();
    // The bands are measured again from the painter's own device, so an image and the widget lay
    // out alike.
    const Bands bands = field_picture::MeasureBands(QRectF(bounds), metrics, words);
    const field_picture::Labels titles = field_picture::Titles(bands);
    painter.setPen(Qt::black);
    DrawLabel(painter, titles.title, Qt::AlignLeft | Qt::TextWordWrap, words.title, texts);
    // With no picture, or a failed one, only the title and the note are drawn.
    if (!picture || picture->failed) {
        painter.setPen(QColor(110, 110, 110));
        DrawLabel(painter, QRectF(bounds).adjusted(8, titles.title.bottom() + 6, -8, -14),
                  Qt::AlignCenter | Qt::TextWordWrap, note, texts);
        return;
    }
    const Layout l = LayOutPicture(*picture, bands, metrics);
    painter.setPen(QColor(90, 90, 90));
    DrawLabel(painter, l.labels.caption, Qt::AlignLeft | Qt::TextWordWrap, words.caption, texts);
    // The drawing order puts the equipotentials under the conductors, with the inset, the peak and
    // the scale bar on top.
    DrawFloorAndAxis(painter, l.drawing.area);
    DrawEquipotentials(painter, l.drawing, *picture);
    DrawConductors(painter, l, picture->conductors);
    DrawInset(painter, l.drawing, picture->profile, words.inset, texts);
    DrawPeak(painter, l, words.peak, texts);
    DrawScaleBar(painter, l.labels, texts);
}

QImage FieldChart::Render(const CoilField& coil, QSize size, qreal pixelRatio) {
    // The image is sized in device pixels, while bounds and layout stay in logical units.
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    const QRect bounds(QPoint(), size);
    const Bands bands =
        field_picture::MeasureBands(QRectF(bounds), QFontMetricsF(DefaultFont(), &image), PictureTexts());
    // The work runs here on the calling thread, with no stale check, so the call blocks until the
    // field is solved.
    const std::shared_ptr<const Picture> picture = WorkOut(coil, bands, nullptr, {});
    QPainter painter(&image);
    // A null or failed picture shows the failure note.
    Paint(painter, bounds, picture.get(), tr("算不出这个线圈的电场"));
    return image;
}

}  // namespace vantrelo
