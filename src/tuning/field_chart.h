#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "field/coil_field.h"
#include "field/field_geometry.h"
#include "tuning/field_chart_layout.h"

class QPainter;

namespace vantrelo {

namespace field {
struct SolvedField;
}

// The coil as the field solve sees it, to scale: the half cross-section
// from the axis out, with the floor, the winding, the top load, the primary
// and a strike ring, the equipotentials at every tenth of the top voltage,
// the voltage along the winding in an inset where no part of the coil is,
// and the point of the highest surface field. The field is sampled over the
// whole section drawn, off the interface thread; a picture asked for while
// an older one is still being worked out replaces it, and a panel of another
// shape (resized, or its texts in another language) has the field sampled
// again.
class FieldChart : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(FieldChart)

public:
    explicit FieldChart(QWidget* parent);
    ~FieldChart() override;

    // The coil to draw; none draws a note of what the picture waits for.
    void showCoil(const std::optional<CoilField>& coil);
    // That note: what keeps the coil from being drawn (a refused box); empty
    // for the prompt to fill in the secondary.
    void setNote(const QString& note);

    // The picture of the coil last asked for has arrived, sampled for the
    // panel as it is now (for the tests and the report).
    bool isDrawn() const;
    // Line pieces of the equipotentials drawn, for the tests.
    std::size_t equipotentialPieces() const;

    struct Picture;
    // The picture of a coil drawn at once on this thread, for the report.
    static QImage Render(const CoilField& coil, QSize size, qreal pixelRatio);
    // What is drawn now; none before the first picture arrives.
    const Picture* picture() const { return picture_.get(); }
    // The texts the picture shows now, in the order drawn: its title, the
    // note or the labels of the drawing, and the scale bar.
    QStringList texts() const;
    // Where everything stands now, for the tests; none before the first
    // picture arrives.
    std::optional<field_picture::Layout> layout() const;
    QSize sizeHint() const override { return {250, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Works the picture out off the interface thread for the panel as it is
    // now, from the field already solved where given.
    void start(std::shared_ptr<const field::SolvedField> solved);
    // Samples the field again when the panel no longer has the shape the
    // picture was laid out for.
    void followPanel();
    field_picture::Bands bands() const;
    void accept(int generation, std::shared_ptr<const Picture> picture);
    // Draws the picture, or the note while there is none; the texts drawn
    // go to `texts` where given.
    static void Paint(QPainter& painter, const QRect& bounds, const Picture* picture, const QString& note,
                      QStringList* texts = nullptr);
    QString note() const;

    std::shared_ptr<std::atomic<int>> generation_;
    std::optional<CoilField> coil_;
    QString waiting_;
    std::shared_ptr<const Picture> picture_;
    int pictureGeneration_ = -1;
};

// What the picture shows, worked out off the interface thread.
struct FieldChart::Picture {
    std::vector<field::Conductor> conductors;
    std::vector<double> profile;  // node voltages, base to top
    std::optional<field::Point> peak;
    field::Point extent;                  // metres: what the section must show at least
    field_picture::Bands bands;           // the panel it was laid out for
    field_picture::Drawing drawing;       // the field is sampled over all the section shows
    std::vector<std::vector<std::pair<field::Point, field::Point>>> equipotentials;  // 10 % to 90 %
    std::shared_ptr<const field::SolvedField> solved;  // for sampling again on another panel
    bool failed = false;
};

}  // namespace vantrelo
