// The tuning window's refusals as a user meets them: a box typed, or two in
// an order, the box framed, what the advice, the field picture and the
// box's tooltip say in both languages, and no figure left from the refused
// box or out of range.
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

#include "forms/refusal_table.h"
#include "tuning/field_chart.h"
#include "tuning/tuning_window.h"
#include "tuning/tuning_window_sentence.h"

namespace vantrelo {
namespace {

using Box = TextBox* TuningControls::*;
using testing::Retype;

// Several tests here switch the interface to English, and the expected texts in later tests are
// Chinese, so each test must start in Chinese.
class TuningRefusalTest : public testing::GuiTest {
protected:
    void TearDown() override {
        GuiTest::TearDown();
        // Runs after the base teardown so that a test which failed while in English still hands
        // Chinese to the next test.
        InstallTranslations(Language::Chinese);
    }
    static TuningWindow& Tuning() { return Forms::get<TuningWindow>(); }
    static TuningControls& T() { return Tuning().ui(); }
    // The coil, typed: 10 cm x 36.2 cm, 1000 turns, a 30 x 7.5 cm
    // toroid, a 20 cm solenoid of 10 turns at 1 cm, a 28571 pF bank.
    static void TypeCoil() {
        // Boxes on a page that is not shown are not read, so button 2 is clicked before the toroid
        // boxes are typed into.
        Tuning().show();
        Click(T().TopKind.button(2));
        // The list holds member pointers, not widgets, and each is applied to T() as it is typed
        // into, so the controls are taken from the window as it is now.
        const std::pair<Box, const char*> boxes[] = {
            {&TuningControls::SecDiameter, "10"}, {&TuningControls::SecHeight, "36.2"},
            {&TuningControls::SecTurns, "1000"},  {&TuningControls::ToroidOuter, "30"},
            {&TuningControls::ToroidTube, "7.5"}, {&TuningControls::SolDiameter, "20"},
            {&TuningControls::SolTurns, "10"},    {&TuningControls::SolPitch, "1"},
            {&TuningControls::BankPf, "28571"}};
        // Each Retype recomputes the window, so the boxes are typed in this order and the bank
        // comes last.
        for (const auto& [box, text] : boxes) Retype(T().*box, text);
    }
    // The advice gives each refused box its own line, then one line that asks for the boxes still
    // empty.
    static QStringList AdviceLines() { return T().Advice->text().split(u'\n'); }
};

TEST_F(TuningRefusalTest, ARefusedBoxIsFramedAndNamedWithWhy) {
    using U = TuningControls;
    // Each case has a name, the boxes typed in order, the box expected to carry the fault, the
    // Chinese and English fault texts, and the figures that must then be empty. The order decides
    // where the fault lands. The two strike-ring cases type the same three values, yet the fault
    // goes on whichever box was typed last. A lead length given alone is refused on the empty
    // diameter box.
    const testing::RefusalCase<TuningControls> cases[] = {
        {"primary diameter on the secondary's", {{&U::SolDiameter, "10"}}, &U::SolDiameter,
         "初级直径：初级碰到次级绕线。", "Primary diameter: The primary touches the secondary winding.",
         {&U::ResLp, &U::ResPrimary, &U::ResCoupling, &U::ResDetuning, &U::ResTurns}},
        {"then the base", {{&U::SolDiameter, "10"}, {&U::SecBase, "0"}}, &U::SecBase,
         "底端高出初级：初级碰到次级绕线。", "Base above primary: The primary touches the secondary winding.",
         {&U::ResCoupling, &U::ResLoaded, &U::ResDetuning}},
        {"strike ring 10 cm wide, typed last",
         {{&U::StrikeTube, "2"}, {&U::StrikeHeight, "80"}, {&U::StrikeDiameter, "10"}}, &U::StrikeDiameter,
         "防击环外径：防击环碰到次级绕线。",
         "Strike ring outer diameter: The strike ring touches the secondary winding.",
         {&U::ResLoaded, &U::ResBare, &U::ResTopAdds, &U::ResTurns}},
        {"strike ring height typed last",
         {{&U::StrikeDiameter, "10"}, {&U::StrikeTube, "2"}, {&U::StrikeHeight, "80"}}, &U::StrikeHeight,
         "防击环离地高度：防击环碰到次级绕线。", "Strike ring height: The strike ring touches the secondary winding.",
         {&U::ResLoaded}},
        {"turns 0", {{&U::SecTurns, "0"}}, &U::SecTurns, "次级匝数：匝数必须大于 0。",
         "Secondary turns: The turns must be above 0.", {&U::ResLsWheeler, &U::ResLsSheet, &U::ResLoaded}},
        {"no number", {{&U::SecDiameter, "abc"}}, &U::SecDiameter, "次级直径：请输入数字。",
         "Secondary diameter: Please enter a number.", {&U::ResLsWheeler, &U::ResCself, &U::ResCoupling}},
        {"a number beyond a double", {{&U::SecBase, "1e999"}}, &U::SecBase, "底端高出初级：数太大了，超出了能计算的范围。",
         "Base above primary: Too large a number to work with.", {&U::ResCoupling, &U::ResLoaded}},
        {"bank 1e300", {{&U::BankPf, "1e300"}}, &U::BankPf, "电容组：数太大了：由它算出的结果超出了能显示的范围。",
         "Bank: Too large: the figures worked out from it are beyond what can be shown.",
         {&U::ResPrimary, &U::ResDetuning, &U::ResTurns}},
        {"bank 1e-300", {{&U::BankPf, "1e-300"}}, &U::BankPf, "电容组：数太小了：由它算出的结果超出了能显示的范围。",
         "Bank: Too small: the figures worked out from it are beyond what can be shown.", {&U::ResPrimary}},
        {"turns 1e300, the bank retyped after", {{&U::SecTurns, "1e300"}, {&U::BankPf, "28571"}}, &U::SecTurns,
         "次级匝数：数太大了：由它算出的结果超出了能显示的范围。",
         "Secondary turns: Too large: the figures worked out from it are beyond what can be shown.",
         {&U::ResLsWheeler, &U::ResLsSheet, &U::ResLoaded, &U::ResCoupling}},
        {"toroid tube too thick", {{&U::ToroidTube, "16"}}, &U::ToroidTube, "环管径：管径必须小于外径的一半。",
         "Toroid tube diameter: The tube must be less than half the outer diameter.", {&U::ResCtop, &U::ResLoaded}},
        {"toroid outer too small", {{&U::ToroidOuter, "14"}}, &U::ToroidOuter, "环外径：管径必须小于外径的一半。",
         "Outer diameter: The tube must be less than half the outer diameter.", {&U::ResCtop, &U::ResLoaded}},
        {"turns cut below the tap", {{&U::PrimaryTap, "6"}, {&U::SolTurns, "5"}}, &U::SolTurns,
         "初级匝数：抽头不能超出初级的最后一匝。", "Primary turns: The tap cannot lie past the primary's last turn.",
         {&U::ResLp, &U::ResPrimary, &U::ResCoupling}},
        {"leads shorter than ten diameters", {{&U::LeadLength, "5"}, {&U::LeadDiameter, "0.6"}}, &U::LeadDiameter,
         "引线导线直径：引线至少要有导线直径的 10 倍长，才能按直导线算它的电感。",
         "Lead conductor diameter: A lead must be at least ten times as long as its conductor is thick to be "
         "worked out as a straight wire.",
         {&U::ResLead, &U::ResPrimary, &U::ResDetuning, &U::ResTurns}},
        {"a lead length alone", {{&U::LeadLength, "76.2"}}, &U::LeadDiameter,
         "引线导线直径：引线的长度和导线直径要一起填，或者都不填。",
         "Lead conductor diameter: Give the leads' length and conductor diameter together, or neither.",
         {&U::ResLead, &U::ResPrimary, &U::ResTurns}},
        {"a ceiling through the top load", {{&U::RoomWidth, "300"}, {&U::RoomLength, "300"}, {&U::RoomHeight, "90"}},
         &U::RoomHeight, "天花板高：天花板碰到顶端电极。", "Ceiling height: The ceiling touches the top load.",
         {&U::ResLoaded, &U::ResBare, &U::ResTurns}},
        {"the floor raised into the ceiling",
         {{&U::RoomWidth, "300"}, {&U::RoomLength, "300"}, {&U::RoomHeight, "120"}, {&U::FloorHeight, "80"}},
         &U::FloorHeight, "离地高度：天花板碰到顶端电极。", "Height above floor: The ceiling touches the top load.",
         {&U::ResLoaded, &U::ResTurns}},
        {"a room narrower than the toroid", {{&U::RoomLength, "300"}, {&U::RoomHeight, "250"}, {&U::RoomWidth, "2"}},
         &U::RoomWidth, "房间宽：房间的墙碰到顶端电极。", "Room width: The room's wall touches the top load.",
         {&U::ResLoaded, &U::ResTurns}},
        {"the winding on the floor, the primary with it", {{&U::FloorHeight, "0"}}, &U::FloorHeight,
         "离地高度：初级碰到地面，或落到了地面以下。",
         "Height above floor: The primary touches the floor or lies below it.", {&U::ResLoaded, &U::ResTurns}},
        {"measured 0 kHz", {{&U::MeasuredKHz, "0"}}, &U::MeasuredKHz, "实测频率：必须大于 0。",
         "Measured fs: Must be above 0.", {&U::ResModelError, &U::ResDetuning, &U::ResTurns}},
    };
    for (const auto& c : cases) {
        // The window is reset and the coil typed afresh for every case, so no fault or figure from
        // the previous case carries over.
        Forms::reset();
        TypeCoil();
        // The template arguments are the window's input enum and its count, and the Advice label
        // is the text the refusal is checked against.
        testing::CheckRefusal<TuningInput, kTuningInputCount>(Tuning(), c, &TuningControls::Advice);
    }
    // Every refusal stays in place on its box: across all the cases no fault is recorded.
    EXPECT_TRUE(recorder.faults.empty());
}

// k and "coupling too tight" from a primary close under the winding go when
// that primary is refused; the coil without it is still worked out.
TEST_F(TuningRefusalTest, ARefusedPrimaryTakesItsCouplingWithIt) {
    TypeCoil();
    auto& u = T();
    // The winding's base 10 cm below the primary brings k above 0.2. The two ASSERTs make that
    // precondition hold before the primary is refused.
    Retype(u.SecBase, "-10");
    ASSERT_GT(Tuning().results().coupling.value_or(0.0), 0.2);
    ASSERT_TRUE(u.Advice->text().contains(QStringLiteral("耦合过紧")));
    // A 10 cm primary on the 10 cm winding touches it. The fault goes on this box, the one typed
    // last, and not on SecBase.
    Retype(u.SolDiameter, "10");
    EXPECT_EQ(u.SolDiameter->fault(), QStringLiteral("初级直径：初级碰到次级绕线。"));
    EXPECT_TRUE(u.SecBase->fault().isEmpty());
    // Only what needs the primary goes. The coupling figure and the "coupling too tight" advice
    // are dropped, while the loaded secondary is still worked out.
    EXPECT_EQ(u.ResCoupling->text(), "");
    EXPECT_FALSE(u.Advice->text().contains(QStringLiteral("耦合过紧")));
    EXPECT_FALSE(u.ResLoaded->text().isEmpty());
}

// The advice names the refused boxes and asks only for the empty ones; the
// field picture says which refused box keeps it from drawing.
TEST_F(TuningRefusalTest, TheAdviceAndTheFieldTellRefusedFromEmpty) {
    // Nothing has been typed yet, so the advice is a single line that asks for every empty box.
    Tuning().show();
    auto& u = T();
    EXPECT_EQ(AdviceLines(), QStringList{QStringLiteral(
        "还要填：次级直径、绕线高度、次级匝数、初级直径、初级匝数、初级匝间距+线径、电容组。填好了这里就给出调谐建议。")});
    // QList::value gives an empty string when there is no second text, so a missing line fails the
    // comparison instead of crashing.
    EXPECT_EQ(u.Field->texts().value(1), QStringLiteral("填好次级，\n这里画出线圈的电场"));
    Retype(u.SecDiameter, "10");
    // With the diameter filled and the height refused, the advice grows to two lines. The refusal
    // comes first, and the height drops out of the list still to fill.
    Retype(u.SecHeight, "abc");
    EXPECT_EQ(AdviceLines(), (QStringList{QStringLiteral("绕线高度：请输入数字。"),
                                          QStringLiteral("还要填：次级匝数、初级直径、初级匝数、初级匝间距+线径、电容组。"
                                                         "填好了这里就给出调谐建议。")}));
    EXPECT_EQ(u.Field->texts().value(1), QStringLiteral("绕线高度：请输入数字。\n改好了这里就画出线圈的电场。"));
    // The advice and the field text already shown are retranslated without any box being retyped.
    InstallTranslations(Language::English);
    EXPECT_EQ(AdviceLines().front(), QStringLiteral("Winding height: Please enter a number."));
    EXPECT_EQ(u.Field->texts().value(1),
              QStringLiteral("Winding height: Please enter a number.\nOnce that is mended, the coil's field is drawn here."));
    InstallTranslations(Language::Chinese);
    // A strike ring that touches the winding keeps the field from drawing too.
    Retype(u.SecHeight, "36.2");
    Retype(u.SecTurns, "1000");
    Retype(u.StrikeTube, "2");
    Retype(u.StrikeHeight, "80");
    Retype(u.StrikeDiameter, "10");
    EXPECT_EQ(u.Field->texts().value(1), QStringLiteral("防击环外径：防击环碰到次级绕线。\n改好了这里就画出线圈的电场。"));
}

// "求外径" for a capacitance no outer diameter gives with the tube: said
// plainly, with the least the tube gives, in a tooltip of readable width.
TEST_F(TuningRefusalTest, AnImpossibleOuterDiameterIsSaidPlainlyInAReadableTooltip) {
    TypeCoil();
    auto& u = T();
    // 0.001 pF lies below what the 7.5 cm tube gives even with the hole closed. FindOuter refuses
    // it and leaves the outer diameter at 30.
    Retype(u.ToroidWanted, "0.001");
    Click(u.FindOuter);
    EXPECT_EQ(u.ToroidOuter->text(), "30");
    // The fault is wrapped into lines for the tooltip, so the line breaks are removed before the
    // opening words are compared.
    const QString chinese = QString(u.ToroidWanted->fault()).remove(u'\n');
    EXPECT_TRUE(chinese.startsWith(QStringLiteral("想要的电容：这个管径下，没有哪个外径能得到这么小的电容：环的中孔合拢时也有 ")))
        << chinese.toStdString();
    for (Language language : {Language::Chinese, Language::English}) {
        InstallTranslations(language);
        const QFontMetricsF metrics(QToolTip::font());
        // The width limit is 31 advances of one wide character in the tooltip font. Every wrapped
        // line must fit within it in both languages, and the text must wrap into more than one
        // line.
        const qreal widest = 31 * metrics.horizontalAdvance(QChar(0x4E2D));
        const QStringList lines = u.ToroidWanted->toolTip().split(u'\n');
        EXPECT_GT(lines.size(), 1);
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), widest) << line.toStdString();
    }
    // The loop ends in English, so this checks that the fault on the box was retranslated too.
    EXPECT_TRUE(u.ToroidWanted->fault().startsWith(QStringLiteral("Wanted C: No outer diameter gives")));
    InstallTranslations(Language::Chinese);
    Retype(u.ToroidWanted, "abc");
    // Text that is not a number in the wanted capacitance box gets the plain number fault when
    // FindOuter is clicked.
    Click(u.FindOuter);
    EXPECT_EQ(u.ToroidWanted->fault(), QStringLiteral("想要的电容：请输入数字。"));
    EXPECT_TRUE(recorder.faults.empty());
}

// A wide toroid near the floor adds more in place than its isolated value,
// and the window's sentence about Ctop says it can.
TEST_F(TuningRefusalTest, TheCtopSentenceSaysWhatTheFiguresShow) {
    TypeCoil();
    auto& u = T();
    // A floor only 30 cm below the winding's base under a 120 cm toroid puts a wide top load close
    // to ground.
    Retype(u.FloorHeight, "30");
    Retype(u.ToroidOuter, "120");
    // 41.21 is the isolated Ctop of a 120 cm by 7.5 cm toroid, shown to four figures.
    EXPECT_EQ(u.ResCtop->text(), "41.21");
    // In this case the capacitance the top adds in place is larger than its isolated value. With
    // the sample coil in the other test it is smaller.
    EXPECT_GT(u.ResTopAdds->text().toDouble(), u.ResCtop->text().toDouble());
    QLabel* note = nullptr;
    // The loop keeps the last label whose text mentions Ctop, so with several such labels the last
    // one found is the one checked.
    for (QLabel* label : Tuning().window()->findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("Ctop"))) note = label;
    }
    ASSERT_TRUE(note);
    // The note must not call Ctop an upper bound ("上限"), since these figures exceed it.
    EXPECT_FALSE(note->text().contains(QStringLiteral("上限")));
    EXPECT_TRUE(note->text().contains(QStringLiteral("离地面或防击环很近时可能比它多"))) << note->text().toStdString();
    EXPECT_TRUE(u.ResCtop->toolTip().contains(QStringLiteral("离地面或防击环很近时可能更多")));
    // The same label object is checked again after retranslation, so its English text must follow
    // the language switch.
    InstallTranslations(Language::English);
    EXPECT_TRUE(note->text().contains(QStringLiteral("maybe more near the floor or a strike ring"))) << note->text().toStdString();
    EXPECT_FALSE(note->text().contains(QStringLiteral("upper bound")));
}

}  // namespace
}  // namespace vantrelo
