/*
 * Fills a combo box with a heading row, then each gauge system's name followed by its sizes, each
 * size row holding its diameter in cm as item data. Choosing a row writes that diameter, in the
 * unit in use and cut to four significant digits, into the paired text box as if typed, then shows
 * the heading again. A language change refills the list and restores the chosen row.
 */
#include "forms/gauge_list.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStandardItemModel>
#include <cmath>

#include "forms/controls.h"
#include "forms/fault_guard.h"
#include "forms/length_units.h"
#include "numeric/number_text.h"
#include "numeric/wire_gauge.h"

namespace vantrelo {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("GaugeList", text);
}

// Four significant digits, no trailing zeros: a gauge's diameter is known
// no better.
QString FourDigits(double value) {
    QString text = QString::number(value, 'g', 4);
    // For very small or large values 'g' gives exponent form, so a fixed six-decimal text is used
    // instead: 1.234e-05 becomes 0.000012.
    if (text.contains(u'e')) text = QString::number(value, 'f', 6);
    return text;
}

}  // namespace

QString DiameterText(double diameterCm) {
    return FourDigits(CmInUnit(diameterCm));
}

GaugeList::GaugeList(QWidget* parent, TextBox* box, bool tubes) : QComboBox(parent), box_(box), tubes_(tubes) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setMaxVisibleItems(24);
    fill();
    // Chosen by the mouse or the keyboard: the box gets the size.
    connect(this, &QComboBox::activated, this, [this](int index) { RunGuarded([this, index] { choose(index); }); });
}

void GaugeList::fill() {
    clear();
    addItem(Tr(QT_TRANSLATE_NOOP("GaugeList", "线规…")));
    struct Group {
        const char* name;
        WireGaugeSystem system;
    };
    const Group groups[] = {{QT_TRANSLATE_NOOP("GaugeList", "AWG（美国线规）"), WireGaugeSystem::Awg},
                            {QT_TRANSLATE_NOOP("GaugeList", "SWG（英国线规）"), WireGaugeSystem::Swg},
                            {QT_TRANSLATE_NOOP("GaugeList", "公制线径"), WireGaugeSystem::MetricWire},
                            {QT_TRANSLATE_NOOP("GaugeList", "铜管外径"), WireGaugeSystem::CopperTube}};
    // When the model is not a QStandardItemModel, the group names stay selectable rows.
    auto* items = qobject_cast<QStandardItemModel*>(model());
    for (const Group& group : groups) {
        // Tube sizes are listed only when the constructor's tubes flag is set.
        if (group.system == WireGaugeSystem::CopperTube && !tubes_) continue;
        addItem(Tr(group.name));
        // A group's name is a heading, not a size.
        if (items) items->item(count() - 1)->setEnabled(false);
        for (const WireSize& size : WireSizes(group.system)) {
            addItem(QStringLiteral("  ") + QString::fromStdString(size.label), size.diameterCm);
        }
    }
    setCurrentIndex(0);
}

void GaugeList::choose(int index) {
    const QVariant diameter = itemData(index);
    // The heading and the group names carry no data, so choosing them only resets the list and
    // leaves the box as it was.
    setCurrentIndex(0);
    if (!diameter.isValid()) return;
    box_->enterAsTyped(DiameterText(diameter.toDouble()));
}

void GaugeList::retranslate() {
    const int kept = currentIndex();
    fill();
    // fill() resets the list to row 0; the rows are rebuilt in the same order, so the old index
    // still points at the same size.
    setCurrentIndex(kept);
}

void GaugeList::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace vantrelo
