#include "forms/length_units.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "forms/carried_values.h"
#include "forms/controls.h"
#include "forms/forms.h"
#include "numeric/calc_fault.h"
#include "numeric/number_text.h"

namespace vantrelo {
namespace {

LengthUnit current = LengthUnit::Centimetre;

// The significant digits a length typed in inches keeps in the box's metric
// unit: enough for any length a coil has, few enough that a number the
// program converted from that unit reads back as the very number it was.
constexpr int kMetricDigits = 12;

// The box's metric units an inch: 2.54 cm or 25.4 mm, squared for an area.
double InchFactor(const LengthKind& kind) {
    const double inch = kind.base == LengthBase::Millimetre ? 25.4 : 2.54;
    return kind.power == 2 ? inch * inch : inch;
}

// The number the box's reading finds in the text, or none where there is
// nothing to convert: no number, a refused text, 0, a number beyond range.
std::optional<double> NumberToConvert(const QString& text, const LengthKind& kind) {
    if (kind.power == 0 || text.isEmpty()) return std::nullopt;
    const std::string utf8 = text.toStdString();
    try {
        const double value =
            kind.reading == LengthReading::Whole ? ToNumberStrict(utf8) : ReadNumber(utf8);
        if (value == 0.0) return std::nullopt;
        return value;
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

// The value to `digits` significant digits, read back as a double.
double Rounded(double value, int digits) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The metric number a number of inches gives, as its text; beyond the
// double range a text that is read as beyond it.
QString MetricText(double inches, const LengthKind& kind) {
    const double metric = inches * InchFactor(kind);
    if (!std::isfinite(metric)) return metric < 0 ? QStringLiteral("-1E+999") : QStringLiteral("1E+999");
    return Text(FormatDouble(Rounded(metric, kMetricDigits)));
}

// Tells every loaded window, and every widget in it, that the texts which
// name a unit are to be set again: the path a change of language takes.
void RetranslateWindows() {
    for (Form* form : Forms::all()) {
        if (QWidget* window = form->loadedWindow()) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(window, &change);
        }
    }
}

}  // namespace

LengthUnit CurrentLengthUnit() {
    return current;
}

QString LengthUnitSymbol(int power) {
    const bool inch = CurrentLengthUnit() == LengthUnit::Inch;
    QString symbol = inch ? QStringLiteral("in") : QStringLiteral("cm");
    if (power == 2) symbol += QChar(0x00B2);
    return symbol;
}

QString InchesToMetricText(const QString& text, const LengthKind& kind) {
    const std::optional<double> inches = NumberToConvert(text, kind);
    return inches ? MetricText(*inches, kind) : text;
}

QString MetricToInchesText(const QString& text, const LengthKind& kind) {
    const std::optional<double> metric = NumberToConvert(text, kind);
    if (!metric) return text;
    const double inches = *metric / InchFactor(kind);
    if (!std::isfinite(inches) || inches == 0.0) return text;
    for (int digits = 1; digits <= 15; ++digits) {
        const QString candidate = Text(FormatDouble(Rounded(inches, digits)));
        const QString back = MetricText(ReadNumber(candidate.toStdString()), kind);
        if (ReadNumber(back.toStdString()) == *metric) return candidate;
    }
    // A metric number of more digits than an inch number comes back to.
    return Text(FormatDouble(inches));
}

double CmPerLengthUnit() {
    return current == LengthUnit::Inch ? 2.54 : 1.0;
}

double CmInUnit(double cm, int power) {
    const double unit = CmPerLengthUnit();
    return power == 2 ? cm / (unit * unit) : cm / unit;
}

void UseLengthUnit(LengthUnit unit) {
    if (unit == current) return;
    current = unit;
    RetranslateWindows();
    ScheduleCarriedRefresh();
}

void SwitchLengthUnit(LengthUnit unit) {
    if (unit == current) return;
    const bool toInches = unit == LengthUnit::Inch;
    for (Form* form : Forms::all()) {
        QWidget* window = form->loadedWindow();
        if (!window) continue;
        // TextBox has no meta-object of its own: findChildren<TextBox*> would
        // find every line edit.
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (auto* box = dynamic_cast<TextBox*>(edit)) box->convertLength(toInches);
        }
    }
    current = unit;
    RetranslateWindows();
    TellTextsChanged();
}

QString InchConversionNote() {
    if (current != LengthUnit::Inch) return {};
    return QCoreApplication::translate(
        "LengthUnits", "长度现在以英寸输入：程序先把它换算成厘米（1 in = 2.54 cm = 25.4 mm），再按上面说的计算。");
}

QString WithInchNote(const QString& tip) {
    const QString note = InchConversionNote();
    return note.isEmpty() ? tip : tip + u'\n' + note;
}

// The length boxes and labels of the forms layer (forms/controls.h).

void TextBox::setLengthPower(int power, LengthReading reading, LengthBase base) {
    length_ = {power, reading, base};
    if (CurrentLengthUnit() == LengthUnit::Inch) convertLength(true);
}

QString TextBox::calcText() const {
    if (length_.power == 0 || CurrentLengthUnit() == LengthUnit::Centimetre || showsPrompt()) {
        return sourceText();
    }
    return InchesToMetricText(text(), length_);
}

void TextBox::convertLength(bool toInches) {
    if (length_.power == 0 || showsPrompt()) return;
    const QString now = text();
    const QString converted = toInches ? MetricToInchesText(now, length_) : InchesToMetricText(now, length_);
    if (converted != now) restoreText(converted);
}

namespace {

// The unit's symbol, set again whenever the unit (or the language) changes.
class LengthUnitLabel final : public QLabel {
public:
    LengthUnitLabel(QWidget* parent, int power) : QLabel(LengthUnitSymbol(power), parent), power_(power) {}

protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::LanguageChange) setText(LengthUnitSymbol(power_));
    }

private:
    int power_;
};

}  // namespace

QLabel* MakeLengthUnitLabel(QWidget* parent, int power) {
    return new LengthUnitLabel(parent, power);
}

QString LengthUnitCode(LengthUnit unit) {
    return unit == LengthUnit::Inch ? QStringLiteral("inch") : QStringLiteral("cm");
}

bool LengthUnitFromCode(const QString& code, LengthUnit* unit) {
    if (code == QLatin1String("cm")) {
        *unit = LengthUnit::Centimetre;
    } else if (code == QLatin1String("inch")) {
        *unit = LengthUnit::Inch;
    } else {
        return false;
    }
    return true;
}

}  // namespace vantrelo
