#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>
#include <memory>

namespace vantrelo {
namespace {

Language current = Language::Chinese;

std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's texts that its Chinese translation lacks: the file dialog's "Type"
// column names folders and files with these.
class ChineseQtGaps final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*,
                      int) const override {
        if (std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
        static const std::pair<const char*, const char*> texts[] = {
            {"Folder", "文件夹"}, {"File", "文件"}, {"Drive", "驱动器"}, {"%1 File", "%1 文件"}};
        for (const auto& [english, chinese] : texts) {
            if (std::strcmp(source, english) == 0) return QString::fromUtf8(chinese);
        }
        return {};
    }
};

std::unique_ptr<QTranslator>& GapTranslator() {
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
    for (std::unique_ptr<QTranslator>* installed : {&QtTranslator(), &GapTranslator()}) {
        if (*installed) QCoreApplication::removeTranslator(installed->get());
        installed->reset();
    }
    current = language;
    if (language == Language::Chinese) {
        GapTranslator() = std::make_unique<ChineseQtGaps>();
        QCoreApplication::installTranslator(GapTranslator().get());
    }
    std::unique_ptr<QTranslator>& installed = QtTranslator();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QtTranslationName(language), QtTranslationFolder())) return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

Language CurrentLanguage() { return current; }

}  // namespace vantrelo
