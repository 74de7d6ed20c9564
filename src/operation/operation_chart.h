#pragma once

#include <QChartView>
#include <QCoreApplication>
#include <optional>

#include "operation/one_bang.h"

class QChart;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace vantrelo {

// One bang drawn: the bank's voltage (left scale) and the top's voltage
// (right scale), in kV, against the time from the firing in us, with the
// first notch marked by an upright line.
class BangChart : public QChartView {
    Q_DECLARE_TR_FUNCTIONS(BangChart)

public:
    explicit BangChart(QWidget* parent);

    // Draws the bang; without one the plot is empty and says what it waits for.
    void showBang(const std::optional<BangResult>& bang);

    // What is drawn, for the tests.
    const QLineSeries* bankSeries() const { return bank_; }
    const QLineSeries* topSeries() const { return top_; }
    const QLineSeries* notchSeries() const { return notch_; }
    const QValueAxis* timeAxis() const { return timeAxis_; }
    const QValueAxis* topAxis() const { return topAxis_; }
    QString notchLabel() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeTexts();
    // The axis titles, the legend's names and the notes in the language in use.
    void translateTexts();

    QChart* chart_;
    QLineSeries* bank_;
    QLineSeries* top_;
    QLineSeries* notch_;
    QValueAxis* timeAxis_;
    QValueAxis* bankAxis_;
    QValueAxis* topAxis_;
    QGraphicsSimpleTextItem* notchText_;
    QGraphicsSimpleTextItem* placeholder_;
    std::optional<double> notchUs_;
};

}  // namespace vantrelo
