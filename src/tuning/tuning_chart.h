#pragma once

#include <QChartView>
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

#include "tuning/tuning_check.h"

class QChart;
class QGraphicsEllipseItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

namespace vantrelo {

// The tuning chart: the primary's resonant frequency against its turns, the
// loaded secondary's frequency as a level line, the tuning point where they
// meet and the tap where the primary rings now. Moving the mouse over the plot reads
// off the primary's frequency at the turns under it.
class TuningChart : public QChartView {
    Q_DECLARE_TR_FUNCTIONS(TuningChart)

public:
    explicit TuningChart(QWidget* parent);

    // Draws the check's figures; without a primary frequency the plot is
    // empty and says what it waits for.
    void showResults(const TuningResults& results);

    // The read-out for a number of turns (as the mouse shows it), empty
    // where the curve does not reach.
    QString readOutAt(double turns) const;
    QString readOut() const;

    // What is drawn, for the tests.
    const QLineSeries* primarySeries() const { return primary_; }
    const QLineSeries* beyondSeries() const { return beyond_; }
    const QLineSeries* secondarySeries() const { return secondary_; }
    const QScatterSeries* tuningSeries() const { return tuning_; }
    const QScatterSeries* tapSeries() const { return tap_; }
    const QScatterSeries* runningSeries() const { return running_; }
    const QValueAxis* turnsAxis() const { return turnsAxis_; }
    const QValueAxis* frequencyAxis() const { return frequencyAxis_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::optional<double> primaryAt(double turns) const;
    std::vector<QXYSeries*> allSeries() const;
    void placeReadOut();
    // The axis titles, the legend's names and the note in the language in use.
    void translateTexts();

    QChart* chart_;
    QLineSeries* primary_;
    QLineSeries* beyond_;  // past the last turn, on to the tuning point
    QLineSeries* secondary_;
    QScatterSeries* tuning_;
    QScatterSeries* tap_;         // the tap, where the primary rings now
    QScatterSeries* running_;     // the tuning point while sparks grow
    unsigned namedInLegend_ = 0;  // which of the series above the legend names, a bit each
    QValueAxis* turnsAxis_;
    QValueAxis* frequencyAxis_;
    QGraphicsSimpleTextItem* readOut_;
    QGraphicsSimpleTextItem* placeholder_;
    QGraphicsEllipseItem* cursor_;

    TuningResults results_;
    std::optional<double> readOutTurns_;  // where the read-out stands, while it shows
};

}  // namespace vantrelo
