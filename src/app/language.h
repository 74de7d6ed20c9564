#pragma once

// The language of the texts the user reads. The program's own texts are
// written in Chinese; Qt's own (its file dialogs, the text boxes' context
// menu, the standard buttons, --help) come from Qt's translations, installed
// here for the language in use. One place for every translator, so that a
// second language plugs in here.

#include <QString>

namespace vantrelo {

enum class Language { Chinese };

// Installs the translators of `language`, replacing those of another, and
// says whether Qt's own translation was found (the program's texts read the
// same either way). Needs the application object; call it before the first
// window and before the command line is read.
bool InstallTranslations(Language language = Language::Chinese);

// The language whose translators are installed.
Language CurrentLanguage();

// The file of Qt's own translation into `language` ("qtbase_zh_CN"), and the
// folder it is looked for in.
QString QtTranslationName(Language language);
QString QtTranslationFolder();

}  // namespace vantrelo
