// The tuning window in English: the advice, the faults and the field picture
// follow the language, the figures do not.

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTabWidget>
#include <QValueAxis>
#include <string>

#include "app/language.h"
#include "forms/range_note.h"
#include "forms/gui_fixture.h"
#include "tuning/field_chart.h"
#include "tuning/tuning_chart.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

bool HasChinese(const QString& text) {
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return chinese.match(text).hasMatch();
}

class TuningEnglishTest : public testing::GuiTest {
protected:
    void TearDown() override {
        GuiTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
    static TuningWindow& Tuning() { return Forms::get<TuningWindow>(); }
    static TuningControls& T() { return Tuning().ui(); }
    static void Retype(QLineEdit* box, const QString& text) {
        if (!box->text().isEmpty()) Erase(box);
        if (!text.isEmpty()) Type(box, text);
    }
    // The worked coil on a solenoid primary tapped short of its tuning
    // point, with sparks expected: advice to move the tap, and a tap band.
    static void TypeCoilWithSparks() {
        Tuning().show();
        auto& u = T();
        Retype(u.SecDiameter, QStringLiteral("10"));
        Retype(u.SecHeight, QStringLiteral("36.2"));
        Retype(u.SecTurns, QStringLiteral("1000"));
        Click(u.TopKind.button(2));
        Retype(u.ToroidOuter, QStringLiteral("30"));
        Retype(u.ToroidTube, QStringLiteral("7.5"));
        Retype(u.SolDiameter, QStringLiteral("30"));
        Retype(u.SolTurns, QStringLiteral("14"));
        Retype(u.SolPitch, QStringLiteral("1.2"));
        Retype(u.PrimaryTap, QStringLiteral("4"));
        Retype(u.BankPf, QStringLiteral("10000"));
        Retype(u.SparkLength, QStringLiteral("90"));
    }
    static const QRegularExpression& Number() {
        static const QRegularExpression number(QStringLiteral("[-+]?[0-9]+(\\.[0-9]+)?"));
        return number;
    }
    // The numbers every figure shows, box by box.
    static std::vector<QString> Figures() {
        std::vector<QString> texts;
        for (QLineEdit* field : Tuning().window()->findChildren<QLineEdit*>()) {
            if (!field->objectName().startsWith(QStringLiteral("Res"))) continue;
            // The numbers a figure shows, whatever words or marks go between them.
            QStringList numbers;
            for (const auto& match : Number().globalMatch(field->text())) numbers << match.captured();
            texts.push_back(numbers.join(u' '));
        }
        return texts;
    }
};

TEST_F(TuningEnglishTest, AdviceFollowsTheLanguageAndTheFiguresStay) {
    TypeCoilWithSparks();
    const TuningResults& r = Tuning().results();
    ASSERT_EQ(r.advice.size(), 2u);
    ASSERT_EQ(r.advice[0].kind, AdviceKind::MoveTapOut);
    ASSERT_EQ(r.advice[1].kind, AdviceKind::TapBand);
    const QString chinese = T().Advice->text();
    EXPECT_EQ(chinese, QString::fromStdString(r.advice[0].text + '\n' + r.advice[1].text));
    const std::vector<QString> figures = Figures();

    InstallTranslations(Language::English);
    const QString english = T().Advice->text();
    EXPECT_FALSE(HasChinese(english)) << english.toStdString();
    const QStringList lines = english.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("move the tap out"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("tap band"))) << lines[1].toStdString();
    // Every figure of a sentence is in its English, as it was worked out.
    for (std::size_t i = 0; i < r.advice.size(); ++i) {
        for (const std::string& figure : r.advice[i].sentence.args) {
            EXPECT_TRUE(lines[static_cast<int>(i)].contains(QString::fromStdString(figure)))
                << figure << " in " << lines[static_cast<int>(i)].toStdString();
        }
    }
    EXPECT_EQ(Figures(), figures);
    EXPECT_EQ(T().Chart->turnsAxis()->titleText(), "Primary turns");

    InstallTranslations(Language::Chinese);
    EXPECT_EQ(T().Advice->text(), chinese);
    EXPECT_EQ(Figures(), figures);
    EXPECT_TRUE(recorder.faults.empty());
}

// A fault the check explains, and the one "求外径" marks, are told again in
// the new language.
TEST_F(TuningEnglishTest, FaultsAreToldAgainInTheNewLanguage) {
    TypeCoilWithSparks();
    auto& u = T();
    Retype(u.StrikeDiameter, QStringLiteral("60"));
    Retype(u.ToroidWanted, QStringLiteral("1"));
    Click(u.FindOuter);
    ASSERT_TRUE(u.StrikeTube->fault().contains(QStringLiteral("防击环的外径、管径和高度要一起填")));
    ASSERT_TRUE(QString(u.ToroidWanted->fault()).remove(u'\n').contains(QStringLiteral("没有哪个外径能得到这么小的电容")));

    InstallTranslations(Language::English);
    EXPECT_TRUE(u.StrikeTube->fault().contains(QStringLiteral("Give the strike ring's outer diameter")))
        << u.StrikeTube->fault().toStdString();
    EXPECT_TRUE(u.ToroidWanted->fault().startsWith(QStringLiteral("Wanted C: No outer diameter gives")))
        << u.ToroidWanted->fault().toStdString();
    for (TextBox* box : {u.StrikeTube, u.StrikeHeight, u.ToroidWanted}) {
        EXPECT_FALSE(HasChinese(box->fault())) << box->fault().toStdString();
    }
    EXPECT_TRUE(u.Advice->text().startsWith(QStringLiteral("Strike ring tube diameter: Give the strike ring's")))
        << u.Advice->text().toStdString();

    // Mending the wanted capacitance takes its mark away in any language.
    Retype(u.ToroidWanted, QStringLiteral("20"));
    EXPECT_TRUE(u.ToroidWanted->fault().isEmpty());
    InstallTranslations(Language::Chinese);
    EXPECT_TRUE(u.ToroidWanted->fault().isEmpty());
    EXPECT_TRUE(u.StrikeTube->fault().contains(QStringLiteral("防击环的外径、管径和高度要一起填")));
}

// A squat winding leaves Medhurst's range: the note beside Cself follows
// the language with its ratio, and comes back the same in Chinese.
TEST_F(TuningEnglishTest, RangeNotesFollowTheLanguage) {
    TypeCoilWithSparks();
    auto& u = T();
    Retype(u.TopCentre, QStringLiteral("30"));  // clear of the primary over a short winding
    Retype(u.SecHeight, QStringLiteral("5"));
    const QString chinese = RangeNoteShown(u.ResCself);
    ASSERT_TRUE(chinese.contains(QStringLiteral("0.5"))) << chinese.toStdString();
    ASSERT_TRUE(HasChinese(chinese));

    InstallTranslations(Language::English);
    const QString english = RangeNoteShown(u.ResCself);
    EXPECT_TRUE(english.contains(QStringLiteral("0.5"))) << english.toStdString();
    EXPECT_FALSE(english.isEmpty() || HasChinese(english)) << english.toStdString();
    EXPECT_FALSE(HasChinese(u.ResCself->toolTip())) << u.ResCself->toolTip().toStdString();

    InstallTranslations(Language::Chinese);
    EXPECT_EQ(RangeNoteShown(u.ResCself), chinese);
}

TEST_F(TuningEnglishTest, FieldPictureLabelsFollowTheLanguage) {
    TypeCoilWithSparks();
    QTRY_VERIFY_WITH_TIMEOUT(T().Field->isDrawn(), 10000);
    const QStringList chinese = T().Field->texts();
    ASSERT_TRUE(chinese.contains(QStringLiteral("最强场强"))) << chinese.join(u'|').toStdString();

    InstallTranslations(Language::English);
    const QStringList english = T().Field->texts();
    EXPECT_EQ(english.size(), chinese.size());
    EXPECT_TRUE(english.contains(QStringLiteral("Peak field"))) << english.join(u'|').toStdString();
    EXPECT_FALSE(HasChinese(english.join(u'|'))) << english.join(u'|').toStdString();
    EXPECT_FALSE(HasChinese(T().Field->toolTip()));
    // The scale bar reads the same in both.
    const QStringList scale = chinese.filter(QRegularExpression(QStringLiteral("^[0-9.]+ c?m$")));
    ASSERT_EQ(scale.size(), 1) << chinese.join(u'|').toStdString();
    EXPECT_TRUE(english.contains(scale.front()));
}

// The window shrinks to fit a 1024 x 768 screen, less the frame and the
// title bar it leaves room for when it shrinks to fit, in English as in
// Chinese: every primary's page shown, every tab of what a coil may have
// or not opened, with something in each.
TEST_F(TuningEnglishTest, FitsASmallScreenInEnglish) {
    TypeCoilWithSparks();
    auto& u = T();
    Retype(u.LeadLength, QStringLiteral("76.2"));
    Retype(u.LeadDiameter, QStringLiteral("0.508"));
    Retype(u.RoomWidth, QStringLiteral("300"));
    Retype(u.RoomLength, QStringLiteral("300"));
    Retype(u.RoomHeight, QStringLiteral("250"));
    Retype(u.MeasuredKHz, QStringLiteral("300"));
    ASSERT_FALSE(u.RoomEffect->text().isEmpty());
    for (Language language : {Language::Chinese, Language::English}) {
        InstallTranslations(language);
        for (int primary = 0; primary < 3; ++primary) {
            Click(u.PrimaryKind.button(primary));
            for (int tab = 0; tab < u.Extras->count(); ++tab) {
                u.Extras->setCurrentIndex(tab);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                const QSize needed = Tuning().window()->minimumSizeHint();
                const auto where = [&] {
                    return (language == Language::English ? "English, " : "Chinese, ") + std::to_string(primary) +
                           ", tab " + std::to_string(tab);
                };
                EXPECT_LE(needed.width(), 1024 - 8) << where();
                EXPECT_LE(needed.height(), 768 - 32) << where();
            }
        }
    }
    InstallTranslations(Language::Chinese);
}

}  // namespace
}  // namespace vantrelo
