// The operation window in English: notes, verdicts and their reasons follow
// the language, the figures do not.

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QValueAxis>
#include <functional>

#include "app/language.h"
#include "operation/operation_chart.h"
#include "operation_window_fixture.h"

namespace vantrelo::testing {
namespace {

bool HasChinese(const QString& text) {
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return chinese.match(text).hasMatch();
}

class OperationEnglishTest : public OperationWindowTest {
protected:
    void TearDown() override {
        OperationWindowTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
    // A rotary the supply cannot keep up with, capacitors not adding up to
    // the bank, one past its peak-current rating, the primary 18 % below
    // the secondary and no useful notch: five notes, every verdict.
    static void TypeStrainedCoil() {
        Operation().show();
        Choose(O().Gap, 1);
        const std::pair<TextBox*, const char*> boxes[] = {
            {O().SupplyVolts, "12000"}, {O().SupplyMilliamps, "30"}, {O().BankPf, "30000"},
            {O().SeriesCount, "3"},     {O().ParallelCount, "2"},    {O().UnitPf, "33000"},
            {O().UnitRating, "1500"},   {O().UnitPeakAmps, "5"},    {O().UnitDvDt, "5000"},
            {O().BreaksPerSecond, "300"}, {O().PrimaryUh, "20"},     {O().SecondaryUh, "20000"},
            {O().SecondaryPf, "20"},    {O().Coupling, "0.105"},     {O().BreakoutKV, "20"}};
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
        std::vector<QLabel*> verdicts;
        for (OperationFigure figure : {OperationFigure::UnitVolts, OperationFigure::UnitPeak, OperationFigure::UnitDvDt,
                                       OperationFigure::Breakout}) {
            verdicts.push_back(O().Verdicts.at(figure));
        }
        return verdicts;
    }
};

TEST_F(OperationEnglishTest, NotesAndVerdictsFollowTheLanguageAndTheFiguresStay) {
    TypeStrainedCoil();
    const OperationResults& r = Operation().results();
    std::vector<NoteKind> kinds;
    for (const Note& note : r.notes) kinds.push_back(note.kind);
    ASSERT_EQ(kinds, (std::vector<NoteKind>{NoteKind::SupplyShort, NoteKind::BankMismatch, NoteKind::CapacitorAtRisk,
                                            NoteKind::Detuned, NoteKind::NoUsefulNotch}));
    const QString chinese = O().Notes->text();
    QStringList texts;
    for (const Note& note : r.notes) texts << QString::fromStdString(note.text);
    EXPECT_EQ(chinese, texts.join(u'\n'));
    const std::vector<QString> figures = Figures();
    std::vector<QString> words, reasons;
    for (QLabel* verdict : Verdicts()) {
        ASSERT_FALSE(verdict->text().isEmpty());
        words.push_back(verdict->text());
        reasons.push_back(verdict->toolTip());
    }

    InstallTranslations(Language::English);
    const QStringList lines = O().Notes->text().split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_FALSE(HasChinese(O().Notes->text())) << O().Notes->text().toStdString();
    for (std::size_t i = 0; i < r.notes.size(); ++i) {
        for (const std::string& figure : r.notes[i].sentence.args) {
            EXPECT_TRUE(lines[static_cast<int>(i)].contains(QString::fromStdString(figure)))
                << figure << " in " << lines[static_cast<int>(i)].toStdString();
        }
    }
    EXPECT_EQ(Verdicts()[0]->text(), "marginal");
    EXPECT_EQ(Verdicts()[1]->text(), "over rating");
    for (QLabel* verdict : Verdicts()) {
        EXPECT_FALSE(HasChinese(verdict->text() + verdict->toolTip())) << verdict->toolTip().toStdString();
    }
    EXPECT_TRUE(Verdicts()[1]->toolTip().contains(QString::fromStdString(r.unitPeakAmps->sentence.args.at(0))));
    EXPECT_EQ(Figures(), figures);
    EXPECT_EQ(O().Chart->timeAxis()->titleText(), "Time after firing (µs)");
    const QLineEdit* ideal = Operation().figure(OperationFigure::Ideal);
    EXPECT_FALSE(HasChinese(ideal->text())) << ideal->text().toStdString();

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

// The window shrinks to fit a 1024 x 768 screen, less its frame and title
// bar, in Chinese and in English, whichever gap is chosen.
TEST_F(OperationEnglishTest, FitsASmallScreenInBothLanguages) {
    TypeStrainedCoil();
    for (Language language : {Language::Chinese, Language::English}) {
        InstallTranslations(language);
        for (int gap : {0, 2}) Choose(O().Gap, gap);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QSize least = Operation().window()->minimumSizeHint();
        EXPECT_LE(least.width(), 1024 - 8) << static_cast<int>(language);
        EXPECT_LE(least.height(), 768 - 32) << static_cast<int>(language);
    }
}

// Whether a line edit shows `text` whole.
bool ShowsWhole(const QLineEdit* box, const QString& text) {
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins m = box->textMargins();
    // QLineEdit keeps two pixels free at either side of the text.
    return box->fontMetrics().horizontalAdvance(text) <= box->width() - 2 * frame - m.left() - m.right() - 4;
}

// Each tab of `tabs` laid out on screen in turn, in each language.
void OnEveryTab(QTabWidget* tabs, const std::function<void(Language)>& look) {
    for (Language language : {Language::Chinese, Language::English}) {
        InstallTranslations(language);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            look(language);
        }
    }
}

// Every figure shows its whole text in its box, in either language, on the
// coil with every note and verdict and on a static gap left to fire at the
// supply's peak (the figure that says so in words); and every empty box its
// whole grey prompt.
TEST_F(OperationEnglishTest, EveryFigureShowsWholeInBothLanguages) {
    OpenFromMenu();
    TypeStrainedCoil();
    for (int gap : {1, 0}) {
        Choose(O().Gap, gap);
        OnEveryTab(O().FigureTabs, [](Language language) {
            for (const auto& [figure, box] : O().Figures) {
                if (!box->isVisible() || box->text().isEmpty()) continue;
                EXPECT_TRUE(ShowsWhole(box, box->text()))
                    << box->objectName().toStdString() << " \"" << box->text().toStdString() << "\" in "
                    << static_cast<int>(language);
            }
        });
    }
    EXPECT_TRUE(Operation().figure(OperationFigure::GapVolts)->text().contains(QStringLiteral("(supply peak)")));

    OnEveryTab(O().InputTabs, [](Language language) {
        for (QLineEdit* box : O().InputTabs->currentWidget()->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || box->placeholderText().isEmpty()) continue;
            EXPECT_TRUE(ShowsWhole(box, box->placeholderText()))
                << box->objectName().toStdString() << " \"" << box->placeholderText().toStdString() << "\" in "
                << static_cast<int>(language);
        }
    });
}

// The gap's count and the rows of its kind read as one table: their boxes
// start and end in one column, in either language, whichever kind is shown.
TEST_F(OperationEnglishTest, TheGapsRowsKeepOneColumnInBothLanguages) {
    OpenFromMenu();
    auto& u = O();
    u.InputTabs->setCurrentIndex(1);
    const auto left = [](const QWidget* box) { return box->mapTo(box->window(), QPoint()).x(); };
    for (Language language : {Language::Chinese, Language::English}) {
        InstallTranslations(language);
        for (auto [gap, box] : {std::pair<int, QWidget*>{0, u.GapSpacing}, {0, u.FiringVolts},
                                {1, u.BreaksPerSecond}, {2, u.FiringPhase}}) {
            Choose(u.Gap, gap);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            EXPECT_EQ(left(box), left(u.GapCount))
                << box->objectName().toStdString() << " in " << static_cast<int>(language);
            EXPECT_EQ(left(box) + box->width(), left(u.GapCount) + u.GapCount->width())
                << box->objectName().toStdString() << " in " << static_cast<int>(language);
        }
    }
}

}  // namespace
}  // namespace vantrelo::testing
