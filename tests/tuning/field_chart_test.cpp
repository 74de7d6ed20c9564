// The field picture laid out for coils whose parts reach into every corner
// of it: the winding-voltage inset covers no part of the coil, the labels
// stay inside the panel and clear of each other and of every drawn line, and
// the equipotentials fill the section drawn. And the tuning window's
// columns, the field picture's among them, keep their widths whatever the
// advice says.

#include "tuning/field_chart.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>
#include <numbers>

#include "app/language.h"
#include "field/field_geometry.h"
#include "forms/geometry.h"
#include "forms/gui_fixture.h"
#include "forms/length_units.h"
#include "tuning/tuning_chart.h"
#include "tuning/tuning_check.h"
#include "tuning/sample_coil.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

using In = TuningInput;
using field_picture::Layout;

struct CoilCase {
    const char* name;
    TuningInputs inputs;
};

std::vector<CoilCase> Coils() {
    std::vector<CoilCase> coils = {{"the tuning example", SampleCoil()}};  // 50 cm over the floor
    TuningInputs wide = SampleCoil();
    wide[In::ToroidOuter] = 120.0;
    coils.push_back({"a 120 x 7.5 cm toroid", wide});
    TuningInputs spiral = SampleCoil();
    spiral[In::SpiralTurns] = 40.0;  // out to 111 cm across
    coils.push_back({"a flat spiral of 40 turns", spiral});
    TuningInputs ring = SampleCoil();
    ring[In::StrikeDiameter] = 46.0;  // 4.5 cm from the toroid, a little below it
    ring[In::StrikeTube] = 3.0;
    ring[In::StrikeHeight] = 88.0;
    coils.push_back({"a strike ring close to the top load", ring});
    TuningInputs sphere = SampleCoil();
    sphere.topLoad = TopLoadShape::Sphere;
    sphere[In::SphereDiameter] = 25.0;
    sphere.primary = PrimaryShape::Solenoid;
    sphere[In::SolenoidDiameter] = 30.0;
    sphere[In::SolenoidTurns] = 14.0;
    sphere[In::SolenoidPitch] = 1.2;
    coils.push_back({"a sphere over a solenoid primary", sphere});
    return coils;
}

// The window's panel, the report's, the smallest the window allows, and a
// wide one.
const QSize kPanels[] = {{250, 420}, {300, 420}, {170, 260}, {420, 300}};

bool Crosses(const QLineF& line, const QRectF& rect) {
    if (rect.contains(line.p1()) || rect.contains(line.p2())) return true;
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection) {
            return true;
        }
    }
    return false;
}

std::string Describe(const QRectF& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
           std::to_string(r.height()) + ")";
}

// Everything the brief of the picture asks of one layout.
void ExpectClear(const FieldChart& chart, const Layout& l, const std::string& where) {
    const QRectF panel = QRectF(chart.rect()).adjusted(1, 1, -1, -1);  // inside the frame
    EXPECT_TRUE(panel.contains(l.drawing.inset())) << where << ": the inset " << Describe(l.drawing.inset());
    for (std::size_t i = 0; i < l.shapes.size(); ++i) {
        EXPECT_FALSE(l.shapes[i].intersects(l.drawing.inset()))
            << where << ": the inset " << Describe(l.drawing.inset()) << " covers conductor " << i << " "
            << Describe(l.shapes[i].boundingRect());
    }
    const std::vector<std::pair<const char*, QRectF>> labels = {{"title", l.labels.title},
                                                                {"caption", l.labels.caption},
                                                                {"inset caption", l.drawing.insetCaption},
                                                                {"peak label", l.labels.peak},
                                                                {"scale", l.labels.scaleLabel}};
    std::vector<QPainterPath> drawn = l.shapes;
    for (const QPainterPath& line : l.lines()) drawn.push_back(line);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& [name, rect] = labels[i];
        if (rect.isEmpty()) continue;
        EXPECT_TRUE(panel.contains(rect)) << where << ": the " << name << " " << Describe(rect) << " leaves the panel";
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(rect.intersects(labels[j].second)) << where << ": the " << name << " meets the " << labels[j].first;
        }
        for (const QPainterPath& shape : drawn) {
            EXPECT_FALSE(shape.intersects(rect))
                << where << ": the " << name << " " << Describe(rect) << " meets " << Describe(shape.boundingRect());
        }
    }
    // The texts that have no halo are crossed by no equipotential either.
    const FieldChart::Picture& p = *chart.picture();
    for (const auto& level : p.equipotentials) {
        for (const auto& [a, b] : level) {
            const QLineF piece(l.drawing.frame.at(a), l.drawing.frame.at(b));
            for (const QRectF& text : {l.labels.title, l.labels.caption, l.labels.scaleLabel}) {
                ASSERT_FALSE(Crosses(piece, text)) << where << ": an equipotential crosses " << Describe(text);
            }
        }
    }
}

// The equipotentials fill the section: a line ends only where the section
// does (at its edges), never at an edge of its own short of them. Far out a
// line bends down to the grounded floor, so on a wide panel none need reach
// the far edge, but where one does it runs to it.
void ExpectLinesEndOnlyAtTheEdges(const FieldChart& chart, const Layout& l, const std::string& where) {
    std::map<std::pair<long long, long long>, int> ends;
    std::vector<QPointF> points;
    for (const auto& level : chart.picture()->equipotentials) {
        for (const auto& [a, b] : level) {
            for (const field::Point& end : {a, b}) {
                const QPointF at = l.drawing.frame.at(end);
                // Two neighbouring cells work out the point on their common edge alike.
                if (++ends[{std::llround(at.x() * 1000), std::llround(at.y() * 1000)}] == 1) points.push_back(at);
            }
        }
    }
    ASSERT_GT(points.size(), 50u) << where;
    const QRectF& area = l.drawing.area;
    int loose = 0;
    for (const QPointF& at : points) {
        if (ends[{std::llround(at.x() * 1000), std::llround(at.y() * 1000)}] != 1) continue;
        const double fromEdge = std::min({at.x() - area.left(), area.right() - at.x(), at.y() - area.top(),
                                          area.bottom() - at.y()});
        if (std::abs(fromEdge) > 0.5 && ++loose <= 3) {
            ADD_FAILURE() << where << ": a line ends at (" << at.x() << ", " << at.y() << ") inside the section "
                          << Describe(area);
        }
    }
}

class FieldChartTest : public testing::GuiTest {
protected:
    void TearDown() override {
        GuiTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
};

TEST_F(FieldChartTest, TheInsetAndTheLabelsKeepClearOfTheCoilAndTheLinesFillThePanel) {
    for (const CoilCase& coil : Coils()) {
        const TuningResults r = CheckTuning(coil.inputs);
        ASSERT_TRUE(r.fieldCoil && r.field) << coil.name;
        FieldChart chart(nullptr);
        chart.setAttribute(Qt::WA_DontShowOnScreen);
        chart.resize(kPanels[0]);
        chart.show();
        chart.showCoil(r.fieldCoil);
        for (const Language language : {Language::Chinese, Language::English}) {
            InstallTranslations(language);
            for (const QSize panel : kPanels) {
                chart.resize(panel);
                const std::string where = std::string(coil.name) + (language == Language::English ? ", English, " : ", ") +
                                          std::to_string(panel.width()) + " x " + std::to_string(panel.height());
                QTRY_VERIFY2_WITH_TIMEOUT(chart.isDrawn(), where.c_str(), 20000);
                const std::optional<Layout> l = chart.layout();
                ASSERT_TRUE(l) << where;
                ASSERT_TRUE(l->peak) << where;
                ExpectClear(chart, *l, where);
                ExpectLinesEndOnlyAtTheEdges(chart, *l, where);
                // Every label is drawn, the inset's in the language in use.
                const QStringList texts = chart.texts();
                EXPECT_EQ(texts.size(), 5) << where << ": " << texts.join(u'|').toStdString();
                EXPECT_TRUE(texts.contains(language == Language::English ? QStringLiteral("Winding voltage")
                                                                         : QStringLiteral("绕线电压")))
                    << where << ": " << texts.join(u'|').toStdString();
            }
        }
    }
}

// The scale bar in centimetres and metres, or in inches and feet: a round
// length (1, 2 or 5 times a power of ten) near a fifth of the width shown,
// drawn to the picture's scale, in the unit in use as the picture is drawn.
TEST_F(FieldChartTest, TheScaleBarIsARoundLengthInTheUnitInUse) {
    const std::map<QString, double> metres = {{QStringLiteral("cm"), 0.01}, {QStringLiteral("m"), 1.0},
                                              {QStringLiteral("in"), 0.0254}, {QStringLiteral("ft"), 0.3048}};
    const QRegularExpression bar(QStringLiteral("^([0-9.]+) (cm|m|in|ft)$"));
    for (const CoilCase& coil : Coils()) {
        const TuningResults r = CheckTuning(coil.inputs);
        FieldChart chart(nullptr);
        chart.setAttribute(Qt::WA_DontShowOnScreen);
        chart.resize(kPanels[0]);
        chart.show();
        chart.showCoil(r.fieldCoil);
        QTRY_VERIFY_WITH_TIMEOUT(chart.isDrawn(), 20000);
        for (const LengthUnit unit : {LengthUnit::Inch, LengthUnit::Centimetre}) {
            UseLengthUnit(unit);
            const std::optional<Layout> l = chart.layout();
            ASSERT_TRUE(l) << coil.name;
            const QRegularExpressionMatch match = bar.match(l->labels.scaleText);
            ASSERT_TRUE(match.hasMatch()) << coil.name << ": " << l->labels.scaleText.toStdString();
            const bool inches = match.captured(2) == QLatin1String("in") || match.captured(2) == QLatin1String("ft");
            EXPECT_EQ(inches, unit == LengthUnit::Inch) << coil.name << ": " << l->labels.scaleText.toStdString();
            const double number = match.captured(1).toDouble();
            const double leading = number / std::pow(10.0, std::floor(std::log10(number)));
            EXPECT_TRUE(leading == 1 || leading == 2 || leading == 5) << l->labels.scaleText.toStdString();
            // Inches stop short of a foot; from a foot up the bar is in feet.
            if (match.captured(2) == QLatin1String("in")) {
                EXPECT_LT(number, 12);
            }
            const double length = number * metres.at(match.captured(2));
            EXPECT_NEAR(l->labels.scaleBar.length(), length * l->drawing.frame.scale, 1e-6) << coil.name;
            const double across = l->drawing.shown.r;
            EXPECT_GT(length, across / 15) << coil.name << ": " << l->labels.scaleText.toStdString();
            EXPECT_LT(length, across / 2) << coil.name << ": " << l->labels.scaleText.toStdString();
            EXPECT_TRUE(chart.texts().contains(l->labels.scaleText));
        }
    }
}

// A coil whose parts leave no room in the section: the inset stands beside
// it, inside the panel, and the section narrows to leave it the room.
TEST_F(FieldChartTest, WithNoRoomInTheSectionTheInsetStandsBesideIt) {
    std::vector<field::Conductor> crowd;
    for (double r = 0.04; r < 0.62; r += 0.04) {
        for (double z = 0.04; z < 1.02; z += 0.04) {
            crowd.push_back({field::Role::Grounded,
                             field::Curve::Arc({r, z}, 0.03, -std::numbers::pi, std::numbers::pi), true,
                             field::Part::Other});
        }
    }
    field_picture::Bands bands;
    bands.bounds = QRectF(0, 0, 250, 420);
    bands.title = bands.caption = bands.line = 15;
    bands.insetCaption = QSizeF(60, 15);
    const field_picture::Drawing d = field_picture::PlaceDrawing(bands, crowd, {0.65, 1.05});
    EXPECT_TRUE(d.insetBeside);
    EXPECT_FALSE(d.inset().intersects(d.area));
    EXPECT_TRUE(bands.bounds.contains(d.inset()));
    EXPECT_GE(d.area.width(), 60.0);
    for (const field::Conductor& c : crowd) {
        EXPECT_FALSE(field_picture::ConductorShape(d.frame, c).intersects(d.inset()));
    }
    // With the coil alone the same inset finds its place in the section.
    const field_picture::Drawing roomy = field_picture::PlaceDrawing(bands, {crowd.front()}, {0.65, 1.05});
    EXPECT_FALSE(roomy.insetBeside);
    EXPECT_TRUE(roomy.area.contains(roomy.inset()));
}

class TuningColumnsTest : public testing::GuiTest {
protected:
    void TearDown() override {
        GuiTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
};

// The columns of the tuning window keep their widths whatever the advice's
// length: a long advice wraps in its column.
TEST_F(TuningColumnsTest, ALongAdviceWrapsInsteadOfWideningItsColumn) {
    for (const Language language : {Language::Chinese, Language::English}) {
        InstallTranslations(language);
        TuningWindow& tuning = Forms::get<TuningWindow>();
        tuning.show();
        auto& u = tuning.ui();
        tuning.window()->resize(1260, 740);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The advice scrolls in its frame when it is longer than the frame.
        const QWidget* scroll = tuning.window()->findChild<QWidget*>(QStringLiteral("AdviceScroll"));
        ASSERT_NE(scroll, nullptr);
        const auto widths = [&u, scroll] {
            return std::vector<int>{u.SecDiameter->parentWidget()->width(), u.ResLoaded->parentWidget()->width(),
                                    scroll->parentWidget()->width(),        u.Field->width(),
                                    u.Chart->width(),                       scroll->width()};
        };
        u.Advice->setText(QStringLiteral("短。"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const std::vector<int> shortAdvice = widths();
        QString advice;
        for (int i = 0; i < 6; ++i) {
            advice += QStringLiteral(
                "初级直径：初级碰到次级绕线。The primary rings 125.7 % high: move the tap out by about 6.9 turns, "
                "from turn 4 to turn 10.87, and mind the streamers that add about 3 pF while it runs.\n");
        }
        u.Advice->setText(advice);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(widths(), shortAdvice) << (language == Language::English ? "English" : "Chinese");
        // It wraps onto many lines, and shows them all.
        const int lines = u.Advice->heightForWidth(u.Advice->width()) / QFontMetrics(u.Advice->font()).lineSpacing();
        EXPECT_GE(lines, 6);
        EXPECT_GE(u.Advice->height(), u.Advice->heightForWidth(u.Advice->width()));
        Forms::reset();
    }
}

}  // namespace
}  // namespace vantrelo
