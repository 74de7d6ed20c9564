#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace vantrelo {
namespace {

Language current = Language::Chinese;

std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

QString QtTranslationName(Language language) {
    switch (language) {
    case Language::Chinese: return QStringLiteral("qtbase_zh_CN");
    }
    return {};
}

QString QtTranslationFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallTranslations(Language language) {
    std::unique_ptr<QTranslator>& installed = QtTranslator();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    current = language;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QtTranslationName(language), QtTranslationFolder())) return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

Language CurrentLanguage() { return current; }

}  // namespace vantrelo
