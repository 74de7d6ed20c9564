#pragma once

class QMenuBar;

namespace vantrelo {

enum class Language;

// "语言 / Language" in the main window's menu bar: 中文 and English, one of
// them checked. It reads the same in both languages, so that it can be
// found in either. Choosing a language switches every window at once and
// is remembered for the next start.
void AddLanguageMenu(QMenuBar* bar);
// Checks the entry of the language in use.
void UpdateLanguageMenu(QMenuBar* bar);
// What choosing a language in the menu does.
void SwitchLanguage(Language language);

}  // namespace vantrelo
