#pragma once

// The language of the texts the user reads. The program's own texts are
// written in Chinese, the source language, and translated into English by
// the catalogues in translations/ (compiled into the program under
// ":/i18n/"). Qt's own texts (its file dialogs, the text boxes' context
// menu, the standard buttons, --help) are English already, and come in
// Chinese from Qt's translation. One place for every translator.
//
// The language at start: `vantrelo --lang zh|en` for that run (a language
// given so is not remembered), else the one chosen last in the "语言 /
// Language" menu (kept in Vantrelo.conf), else English where the system's
// locale is English and Chinese everywhere else, the C locale included.

#include <QString>
#include <QStringList>
#include <optional>

namespace vantrelo {

enum class Language { Chinese, English };

// Installs the translators of `language`, replacing those of another, sets
// the faces of that language (forms/geometry.h) on every window, and has
// every loaded window show its texts in it before returning. Says whether
// every translation was found (the program's catalogues, and for Chinese
// Qt's own). Needs the application object.
bool InstallTranslations(Language language = Language::Chinese);

// The language whose translators are installed.
Language CurrentLanguage();

// "zh" and "en", and back; nothing for another text.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

// The language to start in: `commandLine` when given, else the one
// remembered, else the system's (English for an English locale, else Chinese).
Language StartLanguage(std::optional<Language> commandLine);
// The language chosen in the menu, kept for the next start.
void RememberLanguage(Language language);
std::optional<Language> RememberedLanguage();

// The value of --lang among the program's arguments (as "--lang en" or
// "--lang=en"), read before the command line is parsed, since --help is
// printed in the language it gives; empty when there is none.
QString LanguageArgument(const QStringList& arguments);

// The file of Qt's own translation into `language` ("qtbase_zh_CN"; empty
// for English, Qt's own language), and the folder it is looked for in.
QString QtTranslationName(Language language);
QString QtTranslationFolder();
// The program's catalogues of a language, as resource paths.
QStringList CatalogueFiles(Language language);

}  // namespace vantrelo
