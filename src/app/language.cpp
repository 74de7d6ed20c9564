/*
 * Keeps the language in use and its translators. InstallTranslations removes every translator it
 * installed before, records the language and switches the faces. It then installs the gap filler
 * and Qt's Chinese translation, or the program's English catalogues, and delivers the posted
 * language-change events. StartLanguage picks the start language from the command line, then the
 * QSettings entry under kLanguageKey, then the system locale. Each read or write of the setting
 * opens a fresh QSettings.
 */
#include "app/language.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <cstring>
#include <memory>
#include <vector>

#include "forms/forms.h"
#include "forms/geometry.h"

namespace vantrelo {
namespace {

// InstallTranslations sets this before any translator is installed, so windows handling the
// language change already read the new value.
Language current = Language::Chinese;

const QString kLanguageKey = QStringLiteral("language");

// Qt's texts that its Chinese translation lacks: the file dialog's "Type"
// column names folders and files with these.
class ChineseQtGaps final : public QTranslator {
public:
    // Loads no file, so it reports itself as holding texts rather than as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*,
                      int) const override {
        // An empty result lets the other installed translators answer, so every other context is
        // left to them.
        if (std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
        static const std::pair<const char*, const char*> texts[] = {
            {"Folder", "文件夹"}, {"File", "文件"}, {"Drive", "驱动器"}, {"%1 File", "%1 文件"}};
        for (const auto& [english, chinese] : texts) {
            if (std::strcmp(source, english) == 0) return QString::fromUtf8(chinese);
        }
        return {};
    }
};

// Every translator installed, removed together when the language changes.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// The vector owns the translator while Qt holds only its raw pointer, until InstallTranslations
// removes and destroys it; always returns true.
bool Install(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
    return true;
}

// A translator whose file does not load is destroyed here and never installed; that false is what
// InstallTranslations counts as a missing translation.
bool Load(const QString& name, const QString& folder = QString()) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return false;
    return Install(std::move(translator));
}

// The windows' fonts in the faces of the language.
void UseFacesOf(Language language) {
    // Returning early when the set already matches spares refacing every loaded window.
    const Faces faces = language == Language::English ? Faces::English : Faces::Chinese;
    if (faces == CurrentFaceSet()) return;
    UseFaces(faces);
    QApplication::setFont(InCurrentFaces(QApplication::font()));
    for (Form* form : Forms::all()) {
        if (QWidget* window = form->loadedWindow()) RefaceWidgets(window);
    }
}

QSettings Settings() { return QSettings(QStringLiteral("Vantrelo"), QStringLiteral("Vantrelo")); }

}  // namespace

// The last return covers a value outside the enum.
QString QtTranslationName(Language language) {
    switch (language) {
    case Language::Chinese: return QStringLiteral("qtbase_zh_CN");
    case Language::English: return {};
    }
    return {};
}

QString QtTranslationFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList CatalogueFiles(Language language) {
    // Chinese is the source language and has no catalogues.
    if (language != Language::English) return {};
    QStringList files;
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString& name : folder.entryList({QStringLiteral("vantrelo_*_en.qm")}, QDir::Files)) {
        files << folder.filePath(name);
    }
    return files;
}

bool InstallTranslations(Language language) {
    // Removed from Qt before clear() destroys them, so Qt never keeps a pointer to a deleted
    // translator.
    for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    current = language;
    UseFacesOf(language);
    // For Chinese this becomes the result of loading Qt's translation. An English switch with no
    // catalogues makes it false.
    bool found = true;
    if (language == Language::Chinese) {
        Install(std::make_unique<ChineseQtGaps>());
        found = Load(QtTranslationName(language), QtTranslationFolder());
    }
    const QStringList catalogues = CatalogueFiles(language);
    if (language == Language::English && catalogues.isEmpty()) found = false;
    // Load comes first in the && so every catalogue is tried even after one has failed.
    for (const QString& file : catalogues) found = Load(file) && found;
    // Installing a translator posts a change of language to every window;
    // they all show the new texts before the switch returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return found;
}

Language CurrentLanguage() { return current; }

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

// Exact, case-sensitive match: "EN" or "zh_CN" gives nothing.
std::optional<Language> LanguageFromCode(const QString& code) {
    if (code == QLatin1String("en")) return Language::English;
    if (code == QLatin1String("zh")) return Language::Chinese;
    return std::nullopt;
}

std::optional<Language> RememberedLanguage() {
    return LanguageFromCode(Settings().value(kLanguageKey).toString());
}

void RememberLanguage(Language language) { Settings().setValue(kLanguageKey, LanguageCode(language)); }

Language StartLanguage(std::optional<Language> commandLine) {
    if (commandLine) return *commandLine;
    // A stored value that is no known code, such as "fr", falls through to the locale.
    if (const auto remembered = RememberedLanguage()) return *remembered;
    return QLocale::system().language() == QLocale::English ? Language::English : Language::Chinese;
}

QString LanguageArgument(const QStringList& arguments) {
    // Starts at 1 to skip the program name; "--" ends the options.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        if (argument == QLatin1String("--lang") || argument == QLatin1String("-lang")) {
            // "--lang" as the last argument gives an empty text, as does "--lang=".
            return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        }
        for (const QLatin1String prefix : {QLatin1String("--lang="), QLatin1String("-lang=")}) {
            if (argument.startsWith(prefix)) return argument.mid(prefix.size());
        }
    }
    return {};
}

}  // namespace vantrelo
