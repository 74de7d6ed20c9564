#pragma once

// What the parts of the report share while they are made: reading the
// design's windows and turning their boxes into rows. The report's own
// texts are translated as it is made, so that it comes out in the language
// in use when it is exported; the design's texts stay as they are.

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/design_report.h"
#include "app/design_windows.h"

namespace vantrelo::report {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), text.size());
}

// The report's own texts, in the context "Report" of its catalogue
// (translations/vantrelo_report_en.ts); the report's other files declare
// the same context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

// Shown for a value that is worked out and has not been.
inline QString NotWorkedOut() {
    return Texts::tr("（未算出）");
}

// One value of a window: its control, what it is, its unit, the text the
// box holds while it has no value (its prompt or placeholder, as the design
// keeps it), and how the value is found.
struct Value {
    const char* control;
    QString label;
    QString unit;
    QString placeholder = {};
    QString method = {};
};

class Builder {
public:
    explicit Builder(const Design& design) : design_(design) {}

    // Whether the design's lengths are in inches.
    bool inches() const { return design_.units == DesignUnits::Inch; }
    // The unit of a length (power 1) or an area (power 2) as the design
    // has them.
    QString length(int power = 1) const {
        QString unit = inches() ? QStringLiteral("in") : QStringLiteral("cm");
        if (power == 2) unit += QChar(0x00B2);
        return unit;
    }

    // The window as the design holds it, or nullptr when it holds no
    // controls of it.
    const WindowDesign* window(const char* name) const {
        const auto it = design_.windows.find(QString::fromLatin1(name));
        return it != design_.windows.end() && it->second.loaded ? &it->second : nullptr;
    }

    // The text of a box, or nothing when it is empty or holds its placeholder.
    static std::optional<QString> Filled(const WindowDesign& w, const char* control,
                                         const QString& placeholder = {}) {
        const auto it = w.texts.find(QString::fromLatin1(control));
        if (it == w.texts.end() || it->second.isEmpty()) return std::nullopt;
        if (!placeholder.isEmpty() && it->second == placeholder) return std::nullopt;
        return it->second;
    }

    static ReportRow Row(const WindowDesign& w, const Value& v) {
        const auto it = w.texts.find(QString::fromLatin1(v.control));
        const QString text = it == w.texts.end() ? QString() : it->second;
        QString shown = text;
        if (text.isEmpty()) {
            shown = Texts::tr("（空）");
        } else if (!v.placeholder.isEmpty() && text == v.placeholder) {
            shown = Texts::tr("（未填写）");
        }
        return {v.label, shown, v.unit, v.method.isEmpty() ? CarriedFrom(w, v.control) : v.method};
    }

    // Where a box's number came from, when another window gave it.
    static QString CarriedFrom(const WindowDesign& w, const char* control) {
        if (!w.following) return {};
        const auto it = w.following->find(QString::fromLatin1(control));
        if (it == w.following->end() || it->second.isEmpty()) return {};
        return Texts::tr("来自“%1”").arg(DesignWindowTitle(it->second));
    }

    // A value the window works out: empty or its placeholder, it has not been.
    static ReportRow Result(const WindowDesign& w, const Value& v) {
        ReportRow row = Row(w, v);
        if (!Filled(w, v.control, v.placeholder)) row.value = NotWorkedOut();
        return row;
    }

    static ReportRow Choice(const WindowDesign& w, const char* group, const QString& label,
                            std::initializer_list<std::pair<int, QString>> captions) {
        const auto it = w.choices.find(QString::fromLatin1(group));
        QString shown = Texts::tr("（未选择）");
        if (it != w.choices.end()) {
            for (const auto& [index, caption] : captions) {
                if (index == it->second) shown = caption;
            }
        }
        return {label, shown, QString()};
    }

    static int Chosen(const WindowDesign& w, const char* group) {
        const auto it = w.choices.find(QString::fromLatin1(group));
        return it == w.choices.end() ? -1 : it->second;
    }

    void group(const QString& heading, std::vector<ReportRow> rows) {
        report.groups.push_back({heading, std::move(rows)});
    }
    void picture(const char* resource, const QString& caption) {
        ReportPicture p;
        p.resource = QString::fromLatin1(resource);
        p.caption = caption;
        report.pictures.push_back(std::move(p));
    }

    Report report;

private:
    const Design& design_;
};

// A line of text across a group's table.
inline ReportRow TextLine(const QString& text) {
    return {text, QString(), QString()};
}

// The bank groups and their pictures; the resonance group.
void CapacitorBankGroups(Builder& b);
void ResonanceGroup(Builder& b);

}  // namespace vantrelo::report
