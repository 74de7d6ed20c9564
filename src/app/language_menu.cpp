/*
 * Builds the language menu and keeps its check marks in step with CurrentLanguage. Choosing an
 * entry calls SwitchLanguage, which remembers the choice and installs translators only when the
 * language differs. UpdateLanguageMenu finds the entries by object name, so it works on any bar
 * that AddLanguageMenu filled.
 */
#include "app/language_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/language.h"
#include "forms/controls.h"

namespace vantrelo {

void AddLanguageMenu(QMenuBar* bar) {
    // Not translated: each entry names its language in that language.
    QMenu* menu = bar->addMenu(QStringLiteral("语言 / &Language"));
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(menu);
    // The exclusive group unchecks the other entry when one is clicked.
    group->setExclusive(true);
    const struct {
        const char* name;
        QString text;
        Language language;
    } entries[] = {{"mnuChinese", QStringLiteral("中文"), Language::Chinese},
                   {"mnuEnglish", QStringLiteral("English"), Language::English}};
    for (const auto& entry : entries) {
        const Language language = entry.language;
        QAction* action = AddMenuAction(menu, entry.text, QKeySequence(),
                                        [language] { SwitchLanguage(language); });
        // These are the names UpdateLanguageMenu looks up.
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        action->setActionGroup(group);
    }
    UpdateLanguageMenu(bar);
}

void UpdateLanguageMenu(QMenuBar* bar) {
    const Language language = CurrentLanguage();
    if (auto* chinese = bar->findChild<QAction*>(QStringLiteral("mnuChinese"))) {
        chinese->setChecked(language == Language::Chinese);
    }
    if (auto* english = bar->findChild<QAction*>(QStringLiteral("mnuEnglish"))) {
        english->setChecked(language == Language::English);
    }
}

void SwitchLanguage(Language language) {
    // Remembered even when it is already in use, so picking the current language still fixes the
    // next start.
    RememberLanguage(language);
    if (language != CurrentLanguage()) InstallTranslations(language);
}

}  // namespace vantrelo
