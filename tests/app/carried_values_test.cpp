// Boxes that carry a number from another window: the operation window's Ls,
// Cs, k, breakout, Lp and bank from the tuning window, the tuning window's
// spark length from the operation window. Each follows its source live until
// the user types into it, says where its number comes from, and a design
// file keeps which boxes follow.

#include <QCoreApplication>
#include <QFile>
#include <QPalette>
#include <QTabWidget>

#include "app/design_fixture.h"
#include "app/design_windows.h"
#include "app/language.h"
#include "forms/carried_values.h"
#include "operation/operation_figures.h"
#include "operation/operation_window.h"
#include "tuning/tuning_window_sentence.h"

namespace vantrelo::testing {
namespace {

class CarriedValuesTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        SetDesignDialogs(&dialogs);
        DesignSession::instance().forget();
    }
    void TearDown() override {
        SetDesignDialogs(nullptr);
        DesignSession::instance().forget();
        GuiTest::TearDown();
    }

    static TuningWindow& Tuning() { return Forms::get<TuningWindow>(); }
    static OperationWindow& Operation() { return Forms::get<OperationWindow>(); }
    static TuningControls& T() { return Tuning().ui(); }
    static OperationControls& O() { return Operation().ui(); }

    // What the event loop does after each of the user's actions.
    static void Settle() { QCoreApplication::processEvents(); }

    static void Retype(QLineEdit* box, const QString& text) {
        Erase(box);
        if (!text.isEmpty()) QTest::keyClicks(box, text);
        box->clearFocus();
        Settle();
    }

    // The coil of the tuning window's example, both windows open.
    void OpenBothWithTheExample() {
        Tuning().open();
        Retype(T().SecDiameter, QStringLiteral("10"));
        Retype(T().SecHeight, QStringLiteral("36.2"));
        Retype(T().SecTurns, QStringLiteral("1000"));
        Retype(T().FloorHeight, QStringLiteral("30"));
        Click(T().TopKind.button(2));
        Retype(T().ToroidOuter, QStringLiteral("30"));
        Retype(T().ToroidTube, QStringLiteral("7.5"));
        Retype(T().SolDiameter, QStringLiteral("25"));
        Retype(T().SolTurns, QStringLiteral("12"));
        Retype(T().SolPitch, QStringLiteral("1"));
        Retype(T().BankPf, QStringLiteral("20000"));
        Operation().open();
        Retype(O().SupplyVolts, QStringLiteral("12000"));
        Retype(O().SupplyMilliamps, QStringLiteral("30"));
        Retype(O().SeriesCount, QStringLiteral("4"));
        Retype(O().ParallelCount, QStringLiteral("2"));
        Retype(O().UnitPf, QStringLiteral("40000"));
        Retype(O().UnitRating, QStringLiteral("4000"));
        O().InputTabs->setCurrentIndex(1);
        Retype(O().FiringVolts, QStringLiteral("10000"));
        O().InputTabs->setCurrentIndex(0);
        Settle();
    }

    // Every box of a window that follows a source holds what the source
    // reads now; the message names the first that does not.
    static std::string Disagreements(const QString& window) {
        std::string wrong;
        for (const CarriedLink& link : AllCarriedLinks()) {
            if (link.window != window) continue;
            Form& form = window == QLatin1String("TuningWindow") ? static_cast<Form&>(Tuning())
                                                                 : static_cast<Form&>(Operation());
            auto* box = form.window()->findChild<TextBox*>(link.box);
            if (!box) {
                wrong += link.box.toStdString() + " (no such box) ";
                continue;
            }
            const auto value = ResolveCarriedLink(link);
            const bool follows = window == QLatin1String("TuningWindow")
                                     ? Tuning().following().count(link.box) != 0
                                     : Operation().following().count(link.box) != 0;
            if (follows && box->text() != (value ? value->text : QString())) {
                wrong += link.box.toStdString() + "=" + box->text().toStdString() + " but its source reads " +
                         (value ? value->text.toStdString() : std::string("nothing")) + "; ";
            }
        }
        return wrong;
    }

    // The operation window's figures as a fresh estimate from its boxes gives them.
    static void ExpectFreshFigures() {
        OperationInputs in = ReadOperationInputs(Operation().choices(),
                                                 [](OperationInput input) { return Operation().box(input)->textUtf8(); });
        in.context = OperationContextFrom(Tuning().results());
        const OperationResults fresh = EstimateOperation(in);
        for (const OperationFigure figure : kOperationFigures) {
            EXPECT_EQ(Operation().figure(figure)->text(), SentenceText(OperationFigureText(fresh, figure)))
                << static_cast<int>(figure);
        }
    }

    ScriptedDialogs dialogs;
};

TEST_F(CarriedValuesTest, EveryLinkNamesABoxOfItsWindowAndAWindowTheUserKnows) {
    Tuning().open();
    Operation().open();
    ASSERT_FALSE(AllCarriedLinks().empty());
    for (const CarriedLink& link : AllCarriedLinks()) {
        Form& form = link.window == QLatin1String("TuningWindow") ? static_cast<Form&>(Tuning())
                                                                  : static_cast<Form&>(Operation());
        EXPECT_TRUE(form.window()->findChild<TextBox*>(link.box)) << link.box.toStdString();
        EXPECT_FALSE(link.sources.empty());
        for (const CarriedSource& source : link.sources) {
            EXPECT_NE(DesignWindowTitle(source.window), source.window) << source.window.toStdString();
        }
    }
}

// After each edit in the tuning window every carried box of the operation
// window holds the tuning window's figure as shown, the figures from them
// are those of a fresh estimate, and the boxes the user typed stay.
TEST_F(CarriedValuesTest, TheOperationWindowFollowsEveryEditOfTheTuningWindow) {
    OpenBothWithTheExample();
    Retype(O().PrimaryOhms, QStringLiteral("2"));
    Retype(O().SecondaryQ, QStringLiteral("150"));
    Operation().hide();  // following goes on while it is hidden
    struct Edit {
        TextBox* TuningControls::*box;
        const char* text;
    };
    const Edit edits[] = {
        {&TuningControls::SecTurns, "800"},     {&TuningControls::SecDiameter, "12"},
        {&TuningControls::ToroidOuter, "45"},   {&TuningControls::FloorHeight, "80"},
        {&TuningControls::SolTurns, "9"},       {&TuningControls::PrimaryTap, "6.5"},
        {&TuningControls::BankPf, "15000"},     {&TuningControls::SecTurns, "1000"},
        {&TuningControls::SecDiameter, "10"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.text);
        Retype(T().*edit.box, QString::fromLatin1(edit.text));
        EXPECT_EQ(Disagreements(QStringLiteral("OperationWindow")), "");
        const TuningResults& t = Tuning().results();
        EXPECT_EQ(O().SecondaryUh->text(), SentenceText(TuningFigureText(t, TuningFigure::LsSheet)));
        EXPECT_EQ(O().SecondaryPf->text(), T().ResEquivalent->text());
        EXPECT_EQ(O().Coupling->text(), T().ResCoupling->text());
        EXPECT_EQ(O().PrimaryUh->text(), T().ResLp->text());
        EXPECT_EQ(O().BankPf->text(), T().BankPf->text());
        // One secondary, one frequency, in both windows.
        EXPECT_EQ(Operation().figure(OperationFigure::SecondaryKHz)->text(), T().ResLoaded->text());
        EXPECT_EQ(O().ConductorLength->text(), QString::fromStdString(FormatFigure(*ConductorLength(t), 4)));
        EXPECT_EQ(O().SecondaryTurns->text(), T().SecTurns->text());
        EXPECT_EQ(O().SecondaryDiameter->text(), T().SecDiameter->text());
        EXPECT_EQ(O().PrimaryOhms->text(), "2");
        EXPECT_EQ(O().SecondaryQ->text(), "150");
        ExpectFreshFigures();
    }
    EXPECT_EQ(O().SecondaryUh->text(), QStringLiteral("24325.27"));
    EXPECT_TRUE(recorder.faults.empty());
}

// The leads follow the tuning window's boxes of the same names: while that
// window has none, nothing comes and nothing breaks; once it has them, they
// follow as every other carried box does.
TEST_F(CarriedValuesTest, TheLeadsFollowTheTuningWindowsBoxesOnceItHasThem) {
    OpenBothWithTheExample();
    const CarriedLink* link = FindCarriedLink(QStringLiteral("OperationWindow"), QStringLiteral("LeadLength"));
    ASSERT_NE(link, nullptr);
    const bool tuningHasLeads = Tuning().window()->findChild<TextBox*>(QStringLiteral("LeadLength")) != nullptr;
    if (!tuningHasLeads) {
        EXPECT_FALSE(ResolveCarriedLink(*link));
        EXPECT_EQ(O().LeadLength->text(), QString());
        // The tuning window's boxes as another engineer adds them.
        for (const char* name : {"LeadLength", "LeadDiameter"}) {
            auto* box = new TextBox(T().SecDiameter->parentWidget(), QRect());
            box->setObjectName(QString::fromLatin1(name));
        }
    }
    auto* length = Tuning().window()->findChild<TextBox*>(QStringLiteral("LeadLength"));
    auto* diameter = Tuning().window()->findChild<TextBox*>(QStringLiteral("LeadDiameter"));
    length->setText(QStringLiteral("76.2"));
    diameter->setText(QStringLiteral("0.508"));
    Settle();
    EXPECT_EQ(O().LeadLength->text(), "76.2");
    EXPECT_EQ(O().LeadDiameter->text(), "0.508");
    EXPECT_EQ(Operation().figure(OperationFigure::LeadUh)->text(), "0.8225");
    EXPECT_EQ(Disagreements(QStringLiteral("OperationWindow")), "");
    ExpectFreshFigures();
}

TEST_F(CarriedValuesTest, TypingMakesABoxTheUsersAndEmptyingItFollowsAgain) {
    OpenBothWithTheExample();
    Retype(O().Coupling, QStringLiteral("0.15"));
    Retype(T().SecTurns, QStringLiteral("800"));
    EXPECT_EQ(O().Coupling->text(), "0.15");
    EXPECT_FALSE(O().Coupling->isCarried());
    EXPECT_EQ(Operation().carriedFrom(OperationInput::Coupling), QString());
    // Emptied, it waits for the keyboard to leave, then follows again.
    Erase(O().Coupling);
    Settle();
    EXPECT_EQ(O().Coupling->text(), QString());
    O().Coupling->clearFocus();
    Settle();
    EXPECT_EQ(O().Coupling->text(), T().ResCoupling->text());
    EXPECT_EQ(Operation().carriedFrom(OperationInput::Coupling), QStringLiteral("TuningWindow"));
}

TEST_F(CarriedValuesTest, ACarriedBoxIsTintedAndSaysWhereItsNumberComesFrom) {
    OpenBothWithTheExample();
    TextBox* carried = O().SecondaryUh;
    TextBox* typed = O().SupplyVolts;
    ASSERT_TRUE(carried->isCarried());
    EXPECT_NE(carried->palette().color(QPalette::Base), typed->palette().color(QPalette::Base));
    EXPECT_TRUE(carried->toolTip().startsWith(QStringLiteral("来自“调谐检查”窗口"))) << carried->toolTip().toStdString();
    InstallTranslations(Language::English);
    Settle();
    EXPECT_TRUE(carried->toolTip().contains(QStringLiteral("Tuning check"))) << carried->toolTip().toStdString();
    InstallTranslations(Language::Chinese);
    Settle();
    // Typed over, the mark goes.
    Retype(carried, QStringLiteral("20000"));
    EXPECT_FALSE(carried->isCarried());
    EXPECT_EQ(carried->palette().color(QPalette::Base), typed->palette().color(QPalette::Base));
}

// The spark length the operation window offers follows it, and goes with it.
TEST_F(CarriedValuesTest, TheSparkLengthFollowsTheOperationWindowAndGoesWithIt) {
    OpenBothWithTheExample();
    const QLineEdit* sparkFigure = Operation().figure(OperationFigure::Spark);
    const QString spark = sparkFigure->text();
    ASSERT_FALSE(spark.isEmpty());
    EXPECT_EQ(T().SparkLength->text(), spark);
    EXPECT_EQ(Tuning().carriedFrom(TuningInput::SparkLength), QStringLiteral("OperationWindow"));
    Retype(O().SupplyVolts, QString());
    EXPECT_EQ(sparkFigure->text(), QString());
    EXPECT_EQ(T().SparkLength->text(), QString());
    EXPECT_FALSE(Tuning().results().runningTurns);
    EXPECT_EQ(Disagreements(QStringLiteral("TuningWindow")), "");
}

TEST_F(CarriedValuesTest, ANewDesignKeepsNoCarriedValueOfTheOneBefore) {
    OpenBothWithTheExample();
    ASSERT_FALSE(T().SparkLength->text().isEmpty());
    dialogs.answer = DesignDialogs::Answer::Discard;
    DesignSession::instance().newDesign();
    Settle();
    Tuning().open();
    Operation().open();
    Settle();
    EXPECT_EQ(T().SparkLength->text(), QString());
    for (const OperationInput input : {OperationInput::SecondaryUh, OperationInput::Coupling,
                                       OperationInput::PrimaryUh, OperationInput::BankPf}) {
        EXPECT_EQ(Operation().box(input)->text(), QString());
    }
}

// A design keeps which boxes follow: opened again, they follow again and the
// user's stay the user's. A file from before carried boxes opens with every
// box that holds a text as the user's.
TEST_F(CarriedValuesTest, DesignFilesKeepWhichBoxesFollow) {
    QTemporaryDir folder;
    OpenBothWithTheExample();
    Retype(O().Coupling, QStringLiteral("0.15"));
    dialogs.savePath = folder.filePath(QStringLiteral("coil.vantrelo"));
    ASSERT_TRUE(DesignSession::instance().saveAs());
    const QString uh = O().SecondaryUh->text();

    dialogs.answer = DesignDialogs::Answer::Discard;
    DesignSession::instance().newDesign();
    ASSERT_TRUE(DesignSession::instance().openFile(dialogs.savePath));
    Settle();
    EXPECT_EQ(O().SecondaryUh->text(), uh);
    EXPECT_EQ(Operation().carriedFrom(OperationInput::SecondaryUh), QStringLiteral("TuningWindow"));
    Retype(T().SecTurns, QStringLiteral("800"));
    EXPECT_EQ(O().SecondaryUh->text(), T().ResLsSheet->text());
    EXPECT_EQ(O().Coupling->text(), "0.15");
    EXPECT_TRUE(dialogs.problems.empty());

    // The same file as a program before carried boxes wrote it.
    QFile file(dialogs.savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::optional<Design> design = ReadDesign(file.readAll()).design;
    ASSERT_TRUE(design);
    for (auto& [name, window] : design->windows) window.following.reset();
    QFile old(folder.filePath(QStringLiteral("old.vantrelo")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(WriteDesign(*design).replace("\"version\": 2", "\"version\": 1"));
    old.close();
    ASSERT_TRUE(DesignSession::instance().openFile(old.fileName()));
    Settle();
    EXPECT_EQ(O().SecondaryUh->text(), uh);
    Retype(T().SecTurns, QStringLiteral("800"));
    EXPECT_EQ(O().SecondaryUh->text(), uh);  // the user's now
    for (const auto& [name, source] : Operation().following()) {
        EXPECT_TRUE(Operation().window()->findChild<TextBox*>(name)->text().isEmpty()) << name.toStdString();
    }
}

}  // namespace
}  // namespace vantrelo::testing
