/*
 * Builds a units menu whose two checkable entries sit in one exclusive group, each calling
 * SwitchUnits with its own unit. The menu and its entries are found again by object name, so
 * UpdateUnitsMenu can set their texts and checks at any later time. SwitchUnits stores the choice
 * in settings before applying it. At start, StartLengthUnit takes a command-line unit first, then
 * the stored one.
 */
#include "app/units_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "forms/controls.h"

namespace vantrelo {
namespace {

// Exists only to give tr() the UnitsMenu context under which the menu texts are translated.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UnitsMenu)
};

const QString kUnitsKey = QStringLiteral("units");

// Each call opens the same organization and application store, so writes and later reads meet.
QSettings Settings() { return QSettings(QStringLiteral("Vantrelo"), QStringLiteral("Vantrelo")); }

// Returns null when no action has that object name, which UpdateUnitsMenu's checks rely on.
QAction* Entry(QMenuBar* bar, const char* name) {
    return bar->findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

void AddUnitsMenu(QMenuBar* bar) {
    // Left untitled; UpdateUnitsMenu at the end sets every text and check in one place.
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuUnits"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const struct {
        const char* name;
        LengthUnit unit;
    } entries[] = {{"mnuCentimetres", LengthUnit::Centimetre}, {"mnuInches", LengthUnit::Inch}};
    for (const auto& entry : entries) {
        // Copied so the lambda captures the unit by value rather than the loop entry.
        const LengthUnit unit = entry.unit;
        QAction* action = AddMenuAction(menu, QString(), QKeySequence(), [unit] { SwitchUnits(unit); });
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        action->setActionGroup(group);
    }
    UpdateUnitsMenu(bar);
}

void UpdateUnitsMenu(QMenuBar* bar) {
    const LengthUnit unit = CurrentLengthUnit();
    if (auto* menu = bar->findChild<QMenu*>(QStringLiteral("mnuUnits"))) menu->setTitle(Texts::tr("单位(&U)"));
    if (QAction* cm = Entry(bar, "mnuCentimetres")) {
        cm->setText(Texts::tr("厘米 (cm)"));
        cm->setChecked(unit == LengthUnit::Centimetre);
    }
    if (QAction* inch = Entry(bar, "mnuInches")) {
        inch->setText(Texts::tr("英寸 (in)"));
        inch->setChecked(unit == LengthUnit::Inch);
    }
}

void SwitchUnits(LengthUnit unit) {
    // The choice is stored before the windows are switched.
    RememberLengthUnit(unit);
    SwitchLengthUnit(unit);
}

void RememberLengthUnit(LengthUnit unit) { Settings().setValue(kUnitsKey, LengthUnitCode(unit)); }

std::optional<LengthUnit> RememberedLengthUnit() {
    LengthUnit unit = LengthUnit::Centimetre;
    // When the stored text is rejected, nullopt is returned and `unit` is never read.
    if (!LengthUnitFromCode(Settings().value(kUnitsKey).toString(), &unit)) return std::nullopt;
    return unit;
}

LengthUnit StartLengthUnit(std::optional<LengthUnit> commandLine) {
    if (commandLine) return *commandLine;
    // With no --units and nothing stored, this gives centimetres.
    return RememberedLengthUnit().value_or(LengthUnit::Centimetre);
}

}  // namespace vantrelo
