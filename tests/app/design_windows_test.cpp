// Design files and the windows: saving captures every window, opening puts
// every text, choice and state back as it stood, and a file that is no
// design changes nothing.

#include "app/design_windows.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedWidget>
#include <QTabWidget>

#include "app/application.h"
#include "app/design_file.h"
#include "app/splash_window.h"
#include "design_fixture.h"
#include "primary/primary_choice_window.h"
#include "operation/operation_figures.h"
#include "operation/operation_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

using testing::Differences;
using testing::Everything;

class DesignWindowsTest : public testing::DesignTest {};

TEST_F(DesignWindowsTest, FullDesignComesBackAsItWasSaved) {
    FillEveryWindow();
    const testing::WindowState saved = Everything();
    // The fill reached every window and left its marks.
    ASSERT_EQ(Forms::get<Form3>().widthTwips(), 10111);
    ASSERT_FALSE(Forms::get<Form3>().ui().Text1->isEnabled());
    ASSERT_FALSE(Forms::get<Form6>().ui().Text1->text().isEmpty());
    ASSERT_NE(Forms::get<Form3>().standardRating, 0.0f);
    const float wire = Forms::get<Form1>().coil().wireDia();

    ASSERT_TRUE(saveAs(QStringLiteral("coil.vantrelo")));
    Click(main().ui().Command7);  // 清空所有: the file keeps what was saved
    dialogs.answer = testing::ScriptedDialogs::Answer::Discard;
    session().newDesign();
    EXPECT_FALSE(Forms::exists<Form1>());
    EXPECT_FALSE(Forms::exists<Form3>());
    EXPECT_TRUE(main().ui().Text1->text().isEmpty());

    dialogs.openPath = path(QStringLiteral("coil.vantrelo"));
    session().open();
    EXPECT_TRUE(dialogs.problems.empty());
    EXPECT_TRUE(dialogs.notices.empty());  // the file holds all and only what the windows have
    EXPECT_EQ(Differences(saved, Everything()), "");
    EXPECT_EQ(Forms::get<Form1>().coil().wireDia(), wire);
    // Windows that were not loaded come back loaded but hidden.
    EXPECT_FALSE(Forms::get<Form1>().isVisible());
    EXPECT_FALSE(Forms::get<Form11>().isVisible());
    EXPECT_EQ(title(), " 主界面 — coil.vantrelo");
}

TEST_F(DesignWindowsTest, WindowsOnScreenKeepTheirPlaceAndTakeTheFile) {
    auto& coil = Forms::get<Form1>();
    coil.show();
    Type(coil.ui().DD, QStringLiteral("10"));
    ASSERT_TRUE(saveAs(QStringLiteral("a.vantrelo")));
    Type(coil.ui().DD, QStringLiteral("5"));
    Type(main().ui().T3, QStringLiteral("7"));
    dialogs.answer = testing::ScriptedDialogs::Answer::Discard;
    dialogs.openPath = path(QStringLiteral("a.vantrelo"));
    session().open();
    // The window is made again from its designed state, and shown again.
    auto& again = Forms::get<Form1>();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.ui().DD->text(), "10");
    EXPECT_EQ(main().ui().T3->text(), "");
}

TEST_F(DesignWindowsTest, OpeningRunsNoHandlerAndKeepsResultsAsWritten) {
    // Turns and height exclude each other in the window's handlers; the
    // designer's results do not match its counts; "计算" follows its rule.
    Write(path(QStringLiteral("odd.vantrelo")), R"({
        "format": "vantrelo-design", "version": 1,
        "windows": {
            "Form1": {"loaded": true, "texts": {"NN": "1000", "HH": "5", "Text1": "123"},
                      "choices": {"Option1": 2}, "enabled": {}, "shown": {}, "carried": {}},
            "Form11": {"loaded": true, "texts": {"Text1": "1000", "Text2": "100", "Text3": "2",
                       "Text4": "3", "Text5": "999"}, "choices": {}, "enabled": {},
                       "shown": {}, "carried": {}},
            "Form4": {"loaded": true, "texts": {"T1": "1", "T2": "2", "T3": "3", "T4": ""},
                      "choices": {}, "enabled": {"Command5": false}, "shown": {},
                      "carried": {}}
        }})");
    ASSERT_TRUE(session().openFile(path(QStringLiteral("odd.vantrelo"))));
    auto& coil = Forms::get<Form1>().ui();
    EXPECT_EQ(coil.NN->text(), "1000");
    EXPECT_EQ(coil.HH->text(), "5");
    EXPECT_EQ(coil.Text1->text(), "123");
    EXPECT_TRUE(coil.Option1.button(2)->isChecked());
    // A choice put back is no click: the wire carried stays as it was.
    EXPECT_EQ(Forms::get<Form1>().coil().wireDia(), 0.0f);
    EXPECT_EQ(Forms::get<Form11>().ui().Text5->text(), "999");
    EXPECT_TRUE(main().ui().Command5->isEnabled());  // three fields hold text
    EXPECT_FALSE(session().isModified());
}

TEST_F(DesignWindowsTest, CalculateFollowsItsRuleAfterOpening) {
    struct Case {
        const char* fields;  // T1..T4, "-" for empty
        bool savedEnabled;
        bool enabled;
    };
    const Case cases[] = {
        {"1 2 - -", true, true},  // two fields: the rule leaves it as it was
        {"1 2 - -", false, false},
        {"- - - -", true, false},  // all empty: disabled
        {"1 2 3 -", false, true},  // three: enabled
    };
    for (const Case& c : cases) {
        Design design;
        WindowDesign& w = design.windows[QStringLiteral("Form4")];
        const QStringList fields = QString::fromLatin1(c.fields).split(u' ');
        for (int i = 0; i < 4; ++i) {
            w.texts[QStringLiteral("T%1").arg(i + 1)] = fields[i] == "-" ? QString() : fields[i];
        }
        w.enabled[QStringLiteral("Command5")] = c.savedEnabled;
        Write(path(QStringLiteral("rule.vantrelo")), WriteDesign(design));
        ASSERT_TRUE(session().openFile(path(QStringLiteral("rule.vantrelo"))));
        EXPECT_EQ(main().ui().Command5->isEnabled(), c.enabled)
            << c.fields << " " << c.savedEnabled;
    }
}

// The tuning window's inputs come back as the user's own: opening the window
// afterwards fills none of them in from the other windows, and its figures
// are those of the inputs.
TEST_F(DesignWindowsTest, TuningInputsComeBackAsTheUsersOwn) {
    FillEveryWindow();
    auto& t = Forms::get<TuningWindow>().ui();
    Erase(t.SecDiameter);
    Type(t.SecDiameter, QStringLiteral("12"));  // over the secondary's 10
    const QString loaded = t.ResLoaded->text();
    const QString advice = t.Advice->text();
    ASSERT_TRUE(saveAs(QStringLiteral("tuned.vantrelo")));
    dialogs.answer = testing::ScriptedDialogs::Answer::Discard;
    session().newDesign();
    ASSERT_TRUE(session().openFile(path(QStringLiteral("tuned.vantrelo"))));
    auto& tuning = Forms::get<TuningWindow>();
    EXPECT_FALSE(tuning.isVisible());
    EXPECT_EQ(tuning.ui().ResLoaded->text(), loaded);
    EXPECT_EQ(tuning.ui().Advice->text(), advice);
    EXPECT_TRUE(tuning.ui().TopKind.button(2)->isChecked());
    tuning.open();  // Ctrl+T
    EXPECT_EQ(tuning.ui().SecDiameter->text(), "12");
    EXPECT_EQ(tuning.ui().ToroidOuter->text(), "40");
}

// The new boxes of the tuning window and the operation window's inputs and
// choices come back, and what is worked out from them with them; a file
// whose operation window chooses a button it does not have is refused, and
// a file of before its quench and conductor opens with them as they start.
TEST_F(DesignWindowsTest, TheFieldBoxesAndTheOperationWindowComeBack) {
    FillEveryWindow();
    auto& t = Forms::get<TuningWindow>().ui();
    Type(t.TopCentre, QStringLiteral("6"));
    Type(t.StrikeDiameter, QStringLiteral("80"));
    Type(t.StrikeTube, QStringLiteral("3"));
    Type(t.StrikeHeight, QStringLiteral("120"));
    Erase(t.FloorHeight);
    Type(t.FloorHeight, QStringLiteral("75"));
    OperationWindow& operation = Forms::get<OperationWindow>();
    operation.open();
    auto& o = operation.ui();
    const auto front = [&o](int tab) {
        o.InputTabs->setCurrentIndex(tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    Click(o.Mains.button(1));  // 60 Hz
    front(1);
    Click(o.Gap.button(2));  // a synchronous rotary
    Type(o.FiringPhase, QStringLiteral("75"));
    Erase(o.GapCount);
    Type(o.GapCount, QStringLiteral("2"));
    Click(o.Quench.button(3));  // no quench
    front(3);
    Click(o.Conductor.button(1));  // a wire
    Type(o.ConductorDiameter, QStringLiteral("0.4"));
    Type(o.SecondaryWire, QStringLiteral("0.05"));
    const QString loaded = t.ResLoaded->text();
    const QString peak = operation.figure(OperationFigure::PeakKV)->text();
    const QString firing = operation.figure(OperationFigure::Firing)->text();
    const QString strike = operation.figure(OperationFigure::StrikeGap)->text();
    ASSERT_FALSE(peak.isEmpty() || firing.isEmpty() || strike.isEmpty());
    operation.window()->close();  // kept with the design
    ASSERT_TRUE(saveAs(QStringLiteral("field.vantrelo")));
    dialogs.answer = testing::ScriptedDialogs::Answer::Discard;
    session().newDesign();
    EXPECT_FALSE(Forms::exists<OperationWindow>() && Forms::get<OperationWindow>().isLoaded());
    ASSERT_TRUE(session().openFile(path(QStringLiteral("field.vantrelo"))));
    auto& back = Forms::get<TuningWindow>().ui();
    EXPECT_EQ(back.FloorHeight->text(), "75");
    EXPECT_EQ(back.StrikeHeight->text(), "120");
    EXPECT_EQ(back.ResLoaded->text(), loaded);
    OperationWindow& reopened = Forms::get<OperationWindow>();
    auto& again = reopened.ui();
    EXPECT_EQ(again.Gap.selected(), 2);
    EXPECT_EQ(again.GapPages->currentIndex(), 2);
    EXPECT_EQ(again.Quench.selected(), 3);
    EXPECT_EQ(again.Conductor.selected(), 1);
    EXPECT_EQ(again.Mains.selected(), 1);
    EXPECT_EQ(again.FiringPhase->text(), "75");
    EXPECT_EQ(again.GapCount->text(), "2");
    EXPECT_EQ(again.ConductorDiameter->text(), "0.4");
    EXPECT_EQ(reopened.figure(OperationFigure::PeakKV)->text(), peak);
    EXPECT_EQ(reopened.figure(OperationFigure::Firing)->text(), firing);
    EXPECT_EQ(reopened.figure(OperationFigure::StrikeGap)->text(), strike);

    // A quench the window does not have.
    const QByteArray saved = Read(path(QStringLiteral("field.vantrelo")));
    QByteArray fifth = saved;
    ASSERT_TRUE(fifth.contains("\"Quench\": 3"));
    fifth.replace("\"Quench\": 3", "\"Quench\": 4");
    Write(path(QStringLiteral("bad.vantrelo")), fifth);
    dialogs.problems.clear();
    EXPECT_FALSE(session().openFile(path(QStringLiteral("bad.vantrelo"))));
    ASSERT_EQ(dialogs.problems.size(), 1u);
    EXPECT_TRUE(dialogs.problems[0].contains(
        QStringLiteral("“运行估算”窗口的“在哪里熄灭”只有 4 个选项（编号 0 到 3），文件里选的却是 4。")))
        << dialogs.problems[0].toStdString();
    // A file of before: its rotary (button 1) an asynchronous one, the quench
    // at the first notch and the conductor a tube.
    QJsonObject file = QJsonDocument::fromJson(saved).object();
    QJsonObject windows = file[QStringLiteral("windows")].toObject();
    QJsonObject window = windows[QStringLiteral("OperationWindow")].toObject();
    QJsonObject choices = window[QStringLiteral("choices")].toObject();
    choices[QStringLiteral("Gap")] = 1;
    choices.remove(QStringLiteral("Quench"));
    choices.remove(QStringLiteral("Conductor"));
    window[QStringLiteral("choices")] = choices;
    windows[QStringLiteral("OperationWindow")] = window;
    file[QStringLiteral("windows")] = windows;
    Write(path(QStringLiteral("before.vantrelo")), QJsonDocument(file).toJson());
    ASSERT_TRUE(session().openFile(path(QStringLiteral("before.vantrelo"))));
    auto& old = Forms::get<OperationWindow>().ui();
    EXPECT_EQ(old.Gap.selected(), 1);
    EXPECT_EQ(old.GapPages->currentIndex(), 1);
    EXPECT_EQ(old.Quench.selected(), 0);
    EXPECT_EQ(old.Conductor.selected(), 0);
    EXPECT_TRUE(old.ConductorWall->isEnabled());
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(DesignWindowsTest, AWindowClosedByItsTitleBarComesBackClosedWithItsVariables) {
    auto& coil = Forms::get<Form1>();
    coil.show();
    Click(coil.ui().Option1.button(4));
    Type(coil.ui().DD, QStringLiteral("10"));
    Type(coil.ui().NN, QStringLiteral("1000"));
    Click(coil.ui().Command1);
    coil.window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto carried = coil.carriedValues();
    ASSERT_NE(carried.at(QStringLiteral("indRaw")), "0");
    ASSERT_TRUE(saveAs(QStringLiteral("closed.vantrelo")));

    session().newDesign();
    ASSERT_FALSE(Forms::exists<Form1>());
    ASSERT_TRUE(session().openFile(path(QStringLiteral("closed.vantrelo"))));
    EXPECT_TRUE(Forms::exists<Form1>());
    EXPECT_FALSE(Forms::get<Form1>().isLoaded());
    EXPECT_EQ(Forms::get<Form1>().carriedValues(), carried);
}

// The primary kind chosen last tells the tuning window which primary to
// take; it comes back with the design, and New forgets it.
TEST_F(DesignWindowsTest, ThePrimaryKindChosenLastComesBack) {
    Click(main().ui().Command4);
    Click(Forms::get<Form7>().ui().Command1);  // 蚊香式
    ASSERT_EQ(Forms::get<Form7>().lastChoice(), Form7::Choice::FlatSpiral);
    ASSERT_TRUE(saveAs(QStringLiteral("spiral.vantrelo")));
    session().newDesign();
    EXPECT_EQ(Forms::get<Form7>().lastChoice(), Form7::Choice::None);
    ASSERT_TRUE(session().openFile(path(QStringLiteral("spiral.vantrelo"))));
    EXPECT_EQ(Forms::get<Form7>().lastChoice(), Form7::Choice::FlatSpiral);
}

TEST_F(DesignWindowsTest, NewEmptiesEveryWindowAndResetsTheVariables) {
    FillEveryWindow();
    session().newDesign();
    for (QLineEdit* box :
         {main().ui().T1, main().ui().T2, main().ui().T3, main().ui().T4, main().ui().Text1}) {
        EXPECT_EQ(box->text(), "");
    }
    EXPECT_EQ(main().ui().Command5->text(), "计算");
    EXPECT_FALSE(main().ui().Command5->isEnabled());
    EXPECT_EQ(title(), " 主界面");
    // The next reference makes each window afresh, as at start.
    EXPECT_EQ(Forms::get<Form1>().coil().wireDia(), 0.0f);
    EXPECT_EQ(Forms::get<Form3>().standardRating, 0.0f);
    EXPECT_EQ(Forms::get<Form11>().ui().Text3->text(), "1");
}

// A refused file: a box that says why, and nothing changed anywhere.
TEST_F(DesignWindowsTest, EveryKindOfBadFileIsRefusedAndChangesNothing) {
    FillEveryWindow();
    ASSERT_TRUE(saveAs(QStringLiteral("good.vantrelo")));
    Type(main().ui().T2, QStringLiteral("9"));
    const testing::WindowState before = Everything();
    const QString titleBefore = title();
    QByteArray good = Read(path(QStringLiteral("good.vantrelo")));
    struct Bad {
        const char* what;
        QByteArray bytes;
        const char* saying;
    };
    QByteArray newer = good;
    newer.replace("\"version\": 2", "\"version\": 7");
    QByteArray otherFormat = good;
    otherFormat.replace("vantrelo-design", "vantrelo-layout");
    QByteArray missing = good;
    missing.replace("\"texts\"", "\"textz\"");
    QByteArray wrongType = good;
    wrongType.replace("\"loaded\": true", "\"loaded\": \"yes\"");
    QByteArray tooLong = good;
    tooLong.replace("\"T2\": \"", "\"T2\": \"" + QByteArray(32768, '1'));
    QByteArray noSuchChoice = good;
    noSuchChoice.replace("\"Option2\": 4", "\"Option2\": 6");
    QByteArray noSuchTop = good;
    noSuchTop.replace("\"TopKind\": 2", "\"TopKind\": 7");
    QByteArray huge = good;
    huge.append(QByteArray(kDesignFileLimit, ' '));
    const Bad bad[] = {
        {"not JSON", "%PDF-1.4\n", "不是有效的 JSON"},
        {"a newer version", newer, "更新版本"},
        {"another format", otherFormat, "不是 Vantrelo 的设计文件"},
        {"a missing field", missing, "缺少字段"},
        {"a field of the wrong type", wrongType, "类型不对"},
        {"a text too long", tooLong, "超过了"},
        {"a choice the window does not have", noSuchChoice,
         "“电容组（普通）”窗口的“电容类型”只有 5 个选项（编号 1 到 5），文件里选的却是 6。"},
        {"a choice of the tuning window", noSuchTop,
         "“调谐检查”窗口的“顶端电极”只有 3 个选项（编号 0 到 2），文件里选的却是 7。"},
        {"more than 1 MiB", huge, "太大了"},
    };
    for (const Bad& b : bad) {
        dialogs.problems.clear();
        Write(path(QStringLiteral("bad.vantrelo")), b.bytes);
        EXPECT_FALSE(session().openFile(path(QStringLiteral("bad.vantrelo")))) << b.what;
        ASSERT_EQ(dialogs.problems.size(), 1u) << b.what;
        EXPECT_TRUE(dialogs.problems[0].contains(QString::fromUtf8(b.saying)))
            << b.what << ": " << dialogs.problems[0].toStdString();
        EXPECT_EQ(Differences(before, Everything()), "") << b.what;
        EXPECT_EQ(title(), titleBefore) << b.what;
        EXPECT_EQ(session().filePath(),
                  QFileInfo(path(QStringLiteral("good.vantrelo"))).absoluteFilePath());
    }
    dialogs.problems.clear();
    EXPECT_FALSE(session().openFile(path(QStringLiteral("no such file.vantrelo"))));
    EXPECT_EQ(dialogs.problems.size(), 1u);
    EXPECT_EQ(Differences(before, Everything()), "");
}

// A newer version's file: what this program does not know is ignored, what
// the file does not name keeps its default, and one box says both, by the
// names the user knows where the program has them.
TEST_F(DesignWindowsTest, WhatAFileLeavesOutIsNamedInOneNotice) {
    Write(path(QStringLiteral("newer.vantrelo")), R"({
        "format": "vantrelo-design", "version": 1,
        "windows": {
            "Form1": {"loaded": true,
                      "texts": {"NN": "1000", "HH": "5", "WW": "x", "Text1": "", "Colour": "红"},
                      "choices": {"Option1": 2}, "enabled": {"Lamp": true}, "shown": {},
                      "carried": {"spin": "1"}},
            "Form12": {"loaded": true, "texts": {}, "choices": {}, "enabled": {}, "shown": {},
                       "carried": {}},
            "TuningWindow": {"loaded": false, "texts": {}, "choices": {}, "enabled": {},
                             "shown": {}, "carried": {}}
        }})");
    ASSERT_TRUE(session().openFile(path(QStringLiteral("newer.vantrelo"))));
    EXPECT_TRUE(dialogs.problems.empty());
    ASSERT_EQ(dialogs.notices.size(), 1u);
    const QString notice = dialogs.notices[0];
    for (const char* named : {"窗口“Form12”", "次级计算：“Colour”", "次级计算：“Lamp”",
                              "次级计算：“spin”", "次级计算：“次级直径”", "保持默认"}) {
        EXPECT_TRUE(notice.contains(QString::fromUtf8(named))) << named << "\n"
                                                               << notice.toStdString();
    }
    // A window the file holds closed has no boxes to miss; a box the file has
    // is not named.
    EXPECT_FALSE(notice.contains(QStringLiteral("调谐检查"))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("绕的匝数"))) << notice.toStdString();
    // The box the file does not name is as the window starts; the others
    // hold the file's texts.
    auto& coil = Forms::get<Form1>().ui();
    EXPECT_EQ(coil.DD->text(), "");
    EXPECT_EQ(coil.NN->text(), "1000");
    EXPECT_EQ(title(), " 主界面 — newer.vantrelo");
}

TEST_F(DesignWindowsTest, ALongListInTheNoticeIsCut) {
    Design design;
    WindowDesign& coil = design.windows[QStringLiteral("Form1")];
    for (int i = 0; i < 30; ++i) coil.texts[QStringLiteral("New%1").arg(i, 2, 10, QChar(u'0'))];
    coil.texts[QStringLiteral("DD")] = QStringLiteral("10");
    Write(path(QStringLiteral("many.vantrelo")), WriteDesign(design));
    ASSERT_TRUE(session().openFile(path(QStringLiteral("many.vantrelo"))));
    ASSERT_EQ(dialogs.notices.size(), 1u);
    const QString notice = dialogs.notices[0];
    // 30 unknown boxes; NN, HH, WW, Text1 and the wire choice missing.
    EXPECT_TRUE(notice.contains(QStringLiteral("“New07”")));
    EXPECT_FALSE(notice.contains(QStringLiteral("“New08”")));
    EXPECT_TRUE(notice.contains(QStringLiteral("……等 30 项"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("次级计算：“漆包线规格”"))) << notice.toStdString();
    EXPECT_LE(notice.count(u'\n'), 20) << notice.toStdString();
    EXPECT_EQ(Forms::get<Form1>().ui().DD->text(), "10");
}

TEST_F(DesignWindowsTest, TheCommandLineFileOpensOnceTheSplashHandsOver) {
    Design design;
    design.windows[QStringLiteral("Form4")].texts[QStringLiteral("T1")] =
        QStringLiteral("24183.09");
    Write(path(QStringLiteral("start.vantrelo")), WriteDesign(design));
    Forms::reset();
    StartProgram(path(QStringLiteral("start.vantrelo")));
    EXPECT_TRUE(session().filePath().isEmpty());  // not while the splash shows
    Forms::get<Form5>().onTimer1();
    QCoreApplication::processEvents();
    EXPECT_EQ(Forms::get<Form4>().ui().T1->text(), "24183.09");
    EXPECT_EQ(title(), " 主界面 — start.vantrelo");
    EXPECT_TRUE(dialogs.problems.empty());
}

TEST_F(DesignWindowsTest, ABadCommandLineFileIsSaidAndTheProgramGoesOn) {
    Write(path(QStringLiteral("start.vantrelo")), "not a design");
    Forms::reset();
    StartProgram(path(QStringLiteral("start.vantrelo")));
    Forms::get<Form5>().onTimer1();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.problems.size(), 1u);
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(title(), " 主界面");
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace vantrelo
