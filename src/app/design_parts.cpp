/*
 * Compares a saved window design with the parts a loaded window declares, listing what the file
 * holds that the window lacks and what the window has that the file leaves as it starts.
 */
#include "app/design_parts.h"

#include <algorithm>

namespace vantrelo {
namespace {

// Quotes each saved name that matches no part's name, searching the parts linearly for each one;
// the map gives the names in sorted order.
template <class T, class Part>
void Unknown(const std::map<QString, T>& saved, const std::vector<Part>& parts,
             QStringList& ignored) {
    for (const auto& [name, value] : saved) {
        const bool known = std::any_of(parts.begin(), parts.end(),
                                       [&](const Part& part) { return part.name == name; });
        if (!known) ignored << QStringLiteral("“%1”").arg(name);
    }
}

}  // namespace

void DesignParts::compare(const WindowDesign& window,
                          const std::function<QString(const QString&)>& choiceLabel,
                          QStringList& ignored, QStringList& defaulted) const {
    Unknown(window.texts, texts, ignored);
    Unknown(window.choices, choices, ignored);
    Unknown(window.enabled, enabled, ignored);
    Unknown(window.shown, shown, ignored);
    for (const Text& t : texts) {
        // Only texts and option groups count as defaulted, and parts listed by newerParts never
        // do. Missing parts are reported by the user's label, while unknown ones keep the file's
        // control name.
        if (!window.texts.count(t.name) && !newer_.contains(t.name)) {
            defaulted << QStringLiteral("“%1”").arg(t.label);
        }
    }
    for (const Choice& c : choices) {
        if (!window.choices.count(c.name) && !newer_.contains(c.name)) {
            defaulted << QStringLiteral("“%1”").arg(choiceLabel(c.name));
        }
    }
}

}  // namespace vantrelo
