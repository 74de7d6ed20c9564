// Every English catalogue is whole: each text translated, none left
// unfinished or empty, no Chinese in a translation, and the placeholders,
// menu mnemonics and line breaks of each source kept.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <set>
#include <vector>

namespace {

// One message of a catalogue; its context is whichever name element was read last before it, so
// every message inside a context element takes that context's name.
struct Message {
    QString context, source, translation;
    bool unfinished = false;
};

// Each message start element appends an entry, and the source and translation elements that follow
// fill the last entry appended. This relies on every source and translation coming after a message
// element. A file that cannot be opened fails the test and gives an empty list.
std::vector<Message> Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        // Only start elements matter; readElementText reads an element through its end tag, so its
        // text is never seen as a further element.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Any non-empty type attribute counts as unfinished, not just one value. A translation
            // with no type attribute, or an empty one, counts as finished.
            messages.back().unfinished = xml.attributes().value(QLatin1String("type")) != QString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// A multiset, so order may change but counts must match: "%1 of %1, %2" gives {%1, %1, %2}. Only
// one digit is read, so "%10" counts as "%1".
std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    std::multiset<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
}

// A single '&' marks a menu mnemonic; "&&" is a plain ampersand.
int Mnemonics(QString text) { return static_cast<int>(text.remove(QStringLiteral("&&")).count(u'&')); }

// Every English catalogue in the folder given at build time, by full path; a folder with none
// gives an empty list and the test below passes vacuously.
QStringList Catalogues() {
    const QDir folder(QStringLiteral(VANTRELO_TRANSLATIONS_DIR));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("vantrelo_*_en.ts")}, QDir::Files)) {
        files << folder.filePath(name);
    }
    return files;
}

TEST(Catalogues, ThereIsOneForTheShell) {
    EXPECT_TRUE(Catalogues().contains(QStringLiteral(VANTRELO_TRANSLATIONS_DIR "/vantrelo_shell_en.ts")));
}

TEST(Catalogues, TranslateEveryTextWhole) {
    // Radicals through unified ideographs, compatibility ideographs, and full-width forms.
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{FF00}-\\x{FFEF}]"));
    for (const QString& path : Catalogues()) {
        for (const Message& m : Read(path)) {
            const std::string where = QStringLiteral("%1: %2 \"%3\"")
                                          .arg(QDir(path).dirName(), m.context, m.source)
                                          .toStdString();
            SCOPED_TRACE(where);
            EXPECT_FALSE(m.unfinished);
            EXPECT_FALSE(m.translation.trimmed().isEmpty());
            // A translation may quote the language menu's own name.
            QString english = m.translation;
            // The menu's bilingual name is taken out first, so quoting it is not counted as
            // untranslated text.
            english.remove(QStringLiteral("语言 / Language"));
            EXPECT_FALSE(chinese.match(english).hasMatch()) << m.translation.toStdString();
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source));
            EXPECT_EQ(Mnemonics(m.translation), Mnemonics(m.source));
            // Line breaks must match in count, so a wrapped source wraps the same number of times
            // in English.
            EXPECT_EQ(m.translation.count(u'\n'), m.source.count(u'\n'));
        }
    }
}

}  // namespace
