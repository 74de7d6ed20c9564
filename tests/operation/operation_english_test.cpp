// The operation window in English: notes, verdicts and their reasons follow
// the language, the figures do not.

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValueAxis>

#include "app/language.h"
#include "forms/gui_fixture.h"
#include "operation/operation_chart.h"
#include "operation/operation_window.h"

namespace vantrelo {
namespace {

bool HasChinese(const QString& text) {
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return chinese.match(text).hasMatch();
}

class OperationEnglishTest : public testing::GuiTest {
protected:
    void TearDown() override {
        GuiTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
    static OperationWindow& Operation() { return Forms::get<OperationWindow>(); }
    static OperationControls& O() { return Operation().ui(); }
    static void Retype(QLineEdit* box, const QString& text) {
        if (!box->text().isEmpty()) Erase(box);
        if (!text.isEmpty()) Type(box, text);
    }
    // A bank the supply cannot keep up with, its capacitors not adding up to
    // it, one past its peak-current rating, the primary 18 % below the
    // secondary: four notes, every verdict.
    static void TypeStrainedCoil() {
        Operation().show();
        const std::pair<TextBox*, const char*> boxes[] = {
            {O().SupplyVolts, "12000"}, {O().SupplyMilliamps, "30"}, {O().BankPf, "30000"},
            {O().SeriesCount, "3"},     {O().ParallelCount, "2"},    {O().UnitPf, "33000"},
            {O().UnitRating, "10000"},  {O().UnitPeakAmps, "50"},    {O().UnitDvDt, "5000"},
            {O().PrimaryUh, "20"},      {O().SecondaryUh, "20000"},  {O().SecondaryPf, "20"},
            {O().Coupling, "0.105"},    {O().BreakoutKV, "200"}};
        for (const auto& [box, text] : boxes) Retype(box, QString::fromUtf8(text));
    }
    static const QRegularExpression& Number() {
        static const QRegularExpression number(QStringLiteral("[-+]?[0-9]+(\\.[0-9]+)?"));
        return number;
    }
    // The numbers every figure shows, box by box.
    static std::vector<QString> Figures() {
        std::vector<QString> texts;
        for (QLineEdit* field : Operation().window()->findChildren<QLineEdit*>()) {
            if (!field->objectName().startsWith(QStringLiteral("Res"))) continue;
            // The numbers a figure shows, whatever words or marks go between them.
            QStringList numbers;
            for (const auto& match : Number().globalMatch(field->text())) numbers << match.captured();
            texts.push_back(numbers.join(u' '));
        }
        return texts;
    }
    static std::vector<QLabel*> Verdicts() {
        return {O().VerdictVolts, O().VerdictPeak, O().VerdictDvDt, O().VerdictBreakout};
    }
};

TEST_F(OperationEnglishTest, NotesAndVerdictsFollowTheLanguageAndTheFiguresStay) {
    TypeStrainedCoil();
    const OperationResults& r = Operation().results();
    std::vector<NoteKind> kinds;
    for (const Note& note : r.notes) kinds.push_back(note.kind);
    ASSERT_EQ(kinds, (std::vector<NoteKind>{NoteKind::SupplyShort, NoteKind::BankMismatch,
                                            NoteKind::CapacitorAtRisk, NoteKind::Detuned}));
    const QString chinese = O().Notes->text();
    EXPECT_EQ(chinese, QString::fromStdString(r.notes[0].text + '\n' + r.notes[1].text + '\n' + r.notes[2].text +
                                              '\n' + r.notes[3].text));
    const std::vector<QString> figures = Figures();
    std::vector<QString> words, reasons;
    for (QLabel* verdict : Verdicts()) {
        ASSERT_FALSE(verdict->text().isEmpty());
        words.push_back(verdict->text());
        reasons.push_back(verdict->toolTip());
    }

    InstallTranslations(Language::English);
    const QStringList lines = O().Notes->text().split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_FALSE(HasChinese(O().Notes->text())) << O().Notes->text().toStdString();
    for (std::size_t i = 0; i < r.notes.size(); ++i) {
        for (const std::string& figure : r.notes[i].sentence.args) {
            EXPECT_TRUE(lines[static_cast<int>(i)].contains(QString::fromStdString(figure)))
                << figure << " in " << lines[static_cast<int>(i)].toStdString();
        }
    }
    EXPECT_EQ(O().VerdictVolts->text(), "marginal");
    EXPECT_EQ(O().VerdictPeak->text(), "over rating");
    for (QLabel* verdict : Verdicts()) {
        EXPECT_FALSE(HasChinese(verdict->text() + verdict->toolTip())) << verdict->toolTip().toStdString();
    }
    EXPECT_TRUE(O().VerdictPeak->toolTip().contains(QString::fromStdString(r.unitPeakAmps->sentence.args.at(0))));
    EXPECT_EQ(Figures(), figures);
    EXPECT_EQ(O().Chart->timeAxis()->titleText(), "Time after firing (µs)");
    EXPECT_FALSE(HasChinese(O().ResIdeal->text())) << O().ResIdeal->text().toStdString();

    InstallTranslations(Language::Chinese);
    EXPECT_EQ(O().Notes->text(), chinese);
    EXPECT_EQ(Figures(), figures);
    for (std::size_t i = 0; i < Verdicts().size(); ++i) {
        EXPECT_EQ(Verdicts()[i]->text(), words[i]);
        EXPECT_EQ(Verdicts()[i]->toolTip(), reasons[i]);
    }
    EXPECT_TRUE(recorder.faults.empty());
}

// A reason the estimate gives for a box it cannot use is told again in the
// new language, with the box's name.
TEST_F(OperationEnglishTest, FaultReasonsFollowTheLanguage) {
    TypeStrainedCoil();
    Retype(O().Coupling, QStringLiteral("1.5"));
    ASSERT_TRUE(O().Coupling->fault().contains(QStringLiteral("必须不小于 0、小于 1。")));
    InstallTranslations(Language::English);
    EXPECT_EQ(O().Coupling->fault(), QStringLiteral("Coupling: Must be at least 0 and below 1."))
        << O().Coupling->fault().toStdString();
    EXPECT_FALSE(HasChinese(O().Coupling->fault())) << O().Coupling->fault().toStdString();
}

// Its designed size holds the window in English.
TEST_F(OperationEnglishTest, FitsItsDesignedSizeInEnglish) {
    InstallTranslations(Language::English);
    TypeStrainedCoil();
    Click(O().Gap.button(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize least = Operation().window()->minimumSizeHint();
    EXPECT_LE(least.width(), 1160);
    EXPECT_LE(least.height(), 720);
}

}  // namespace
}  // namespace vantrelo
