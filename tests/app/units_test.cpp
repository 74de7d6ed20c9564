// Inches as a user meets them: a coil typed in inches gives every window the
// figures of the same coil typed in centimetres; a switch of unit converts
// what the windows hold and names the new unit, and back again leaves every
// window as it was; a design saved in inches opens in inches, and its report
// says so; the menu remembers the choice and --units picks one for a run.

#include <QCoreApplication>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <functional>

#include "app/command_line.h"
#include "app/design_report.h"
#include "app/design_windows.h"
#include "app/units_menu.h"
#include "design_fixture.h"
#include "forms/carried_values.h"
#include "forms/length_units.h"
#include "numeric/number_text.h"
#include "primary/primary_choice_window.h"
#include "tuning/field_chart.h"
#include "tuning/tuning_window_sentence.h"

namespace vantrelo::testing {
namespace {

// One length as typed in either unit: the same length.
struct Length {
    const char* cm;
    const char* inches;
};

// A coil through every window that takes a length. A custom wire is typed in
// millimetres or inches; an area in cm² or in².
struct UnitsCoil {
    const char* name;
    int wire;  // Form1's option; 7 a custom wire
    Length customWire;
    Length diameter;
    const char* turns;  // the turns or the height
    Length height;
    int shape;  // Form2's option: 0 a sphere's diameter, 1 a surface area
    Length top;
    Length solDiameter;
    const char* solTurns;
    Length solPitch;
    const char* spiTurns;
    Length spiGap, spiWire, spiInner;
    // The tuning window's boxes by name, and its choices.
    std::vector<std::pair<const char*, Length>> tuning;
    int topKind, primaryKind;
};

const Length kNone{"", ""};

std::vector<UnitsCoil> Coils() {
    return {
        {"a standard wire, the turns given, a toroid over a solenoid primary",
         4, kNone, {"10.16", "4"}, "1000", kNone,
         0, {"30.48", "12"},
         {"25.4", "10"}, "12", {"0.9525", "0.375"},
         "10", {"0.635", "0.25"}, {"0.635", "0.25"}, {"15.24", "6"},
         {{"SecDiameter", {"10.16", "4"}}, {"SecHeight", {"35.56", "14"}}, {"SecTurns", {"1000", "1000"}},
          {"FloorHeight", {"30.48", "12"}}, {"ToroidOuter", {"30.48", "12"}}, {"ToroidTube", {"7.62", "3"}},
          {"TopCentre", {"5.08", "2"}}, {"SolDiameter", {"25.4", "10"}}, {"SolTurns", {"12", "12"}},
          {"SolPitch", {"0.9525", "0.375"}}, {"PrimaryTap", {"6", "6"}}, {"BankPf", {"20000", "20000"}},
          {"SparkLength", {"76.2", "30"}}},
         2, 0},
        {"a custom wire, the height given, a surface area, a sphere and a strike ring over a flat spiral",
         7, {"0.508", "0.02"}, {"15.24", "6"}, "", {"50.8", "20"},
         1, {"645.16", "100"},
         {"20.32", "8"}, "8", {"1.27", "0.5"},
         "12", {"0.508", "0.2"}, {"0.635", "0.25"}, {"12.7", "5"},
         // The floor height stays as the window starts: 50 cm, in inches what they come to.
         {{"SecDiameter", {"15.24", "6"}}, {"SecHeight", {"50.8", "20"}}, {"SecTurns", {"900", "900"}},
          {"SecBase", {"2.54", "1"}}, {"SphereDiameter", {"20.32", "8"}},
          {"StrikeDiameter", {"60.96", "24"}}, {"StrikeTube", {"2.54", "1"}}, {"StrikeHeight", {"121.92", "48"}},
          {"SpiInner", {"20.32", "8"}}, {"SpiTurns", {"12", "12"}}, {"SpiWire", {"0.635", "0.25"}},
          {"SpiGap", {"0.508", "0.2"}}, {"BankPf", {"15000", "15000"}}},
         1, 1},
    };
}

class UnitsTest : public DesignTest {
protected:
    static void Settle() { QCoreApplication::processEvents(); }

    // A box emptied and typed anew, and left, as a user corrects it.
    static void Retype(QLineEdit* box, const QString& text) {
        Erase(box);
        if (!text.isEmpty()) QTest::keyClicks(box, text);
        box->clearFocus();
        Settle();
    }

    // Every window of the coil filled in the unit, as a user types it, and
    // each calculation run (Form1's twice: a custom wire settles on the second).
    static void Fill(const UnitsCoil& c, bool inches) {
        const auto in = [inches](const Length& l) { return QString::fromUtf8(inches ? l.inches : l.cm); };
        auto& coil = Forms::get<Form1>();
        coil.show();
        Click(coil.ui().Option1.button(c.wire));
        if (c.wire == 7) {
            Click(coil.ui().WW);
            Type(coil.ui().WW, in(c.customWire));
        }
        Type(coil.ui().DD, in(c.diameter));
        if (*c.turns) Type(coil.ui().NN, QString::fromUtf8(c.turns));
        if (*c.height.cm) Type(coil.ui().HH, in(c.height));
        Click(coil.ui().Command1);
        Click(coil.ui().Command1);

        auto& top = Forms::get<Form2>();
        top.show();
        Click(top.ui().Option1.button(c.shape));
        TextBox* size = c.shape == 0 ? top.ui().Text1 : top.ui().Text2;
        Click(size);
        Type(size, in(c.top));
        Click(top.ui().Command2);

        auto& solenoid = Forms::get<Form8>();
        solenoid.show();
        Type(solenoid.ui().DD, in(c.solDiameter));
        Type(solenoid.ui().NN, QString::fromUtf8(c.solTurns));
        Type(solenoid.ui().WW, in(c.solPitch));
        Click(solenoid.ui().Command1);

        auto& spiral = Forms::get<Form9>();
        spiral.show();
        Type(spiral.ui().Text1, QString::fromUtf8(c.spiTurns));
        Type(spiral.ui().Text2, in(c.spiGap));
        Type(spiral.ui().Text3, in(c.spiWire));
        Type(spiral.ui().Text4, in(c.spiInner));
        Click(spiral.ui().Command2);

        auto& tuning = Forms::get<TuningWindow>();
        tuning.open();
        Click(tuning.ui().TopKind.button(c.topKind));
        Click(tuning.ui().PrimaryKind.button(c.primaryKind));
        for (const auto& [name, length] : c.tuning) {
            auto* box = tuning.window()->findChild<TextBox*>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << name;
            Retype(box, in(length));
        }
        Settle();
    }

    // What the windows worked out, by name.
    static std::map<std::string, QString> Figures() {
        std::map<std::string, QString> figures = {
            {"Form1 Ls", Forms::get<Form1>().ui().Text1->text()},
            {"Form2 Cs", Forms::get<Form2>().ui().Text3->text()},
            {"Form8 Lp", Forms::get<Form8>().ui().Text1->text()},
            {"Form9 Lp", Forms::get<Form9>().ui().Text5->text()},
        };
        auto& tuning = Forms::get<TuningWindow>();
        for (std::size_t i = 0; i < kTuningFigureCount; ++i) {
            const auto which = static_cast<TuningFigure>(i);
            // A figure the window says in words has no box of its own.
            QLineEdit* figure = tuning.figure(which);
            const std::string name = figure ? figure->objectName().toStdString() : "figure " + std::to_string(i);
            figures["tuning " + name] = figure ? figure->text() : SentenceText(TuningFigureText(tuning.results(), which));
        }
        return figures;
    }

    // A fresh program in the unit.
    void Restart(LengthUnit unit) {
        Forms::reset();
        UseLengthUnit(unit);
        main().show();
    }

    // The length a box of the tuning window shows once `act` has run, with
    // the first coil typed in either unit, in centimetres.
    std::map<LengthUnit, double> LengthInCm(const std::function<QLineEdit*(TuningWindow&)>& act) {
        std::map<LengthUnit, double> cm;
        for (const LengthUnit unit : {LengthUnit::Centimetre, LengthUnit::Inch}) {
            Restart(unit);
            Fill(Coils().front(), unit == LengthUnit::Inch);
            QLineEdit* box = act(Forms::get<TuningWindow>());
            Settle();
            EXPECT_FALSE(box->text().isEmpty());
            cm[unit] = ReadNumber(box->text().toStdString()) * (unit == LengthUnit::Inch ? 2.54 : 1.0);
        }
        return cm;
    }

    static QAction* UnitEntry(const char* name) {
        return main().window()->findChild<QAction*>(QString::fromLatin1(name));
    }
};

TEST_F(UnitsTest, ACoilTypedInInchesGivesEveryWindowTheFiguresOfTheSameCoilInCentimetres) {
    for (const UnitsCoil& coil : Coils()) {
        Restart(LengthUnit::Centimetre);
        Fill(coil, false);
        const auto metric = Figures();
        Restart(LengthUnit::Inch);
        Fill(coil, true);
        const auto inches = Figures();
        for (const auto& [name, figure] : metric) {
            EXPECT_EQ(inches.at(name), figure) << coil.name << ": " << name;
        }
        for (const char* worked : {"Form1 Ls", "Form2 Cs", "Form8 Lp", "Form9 Lp", "tuning ResLoaded", "tuning ResTurns",
                                   "tuning ResCoupling"}) {
            EXPECT_FALSE(metric.at(worked).isEmpty()) << coil.name << ": " << worked;
        }
        EXPECT_TRUE(recorder.faults.empty()) << coil.name;
    }
}

TEST_F(UnitsTest, ASwitchConvertsEveryWindowAndNamesTheUnitAndBackLeavesAllAsItWas) {
    FillEveryWindow();
    Settle();
    // Every calculation run once more, so that each shows its settled result.
    Click(Forms::get<Form1>().ui().Command1);
    Click(Forms::get<Form2>().ui().Command2);
    Click(Forms::get<Form8>().ui().Command1);
    Click(Forms::get<Form9>().ui().Command2);
    Settle();
    const WindowState before = Everything();
    const auto figures = Figures();

    UnitEntry("mnuInches")->trigger();
    Settle();
    EXPECT_EQ(CurrentLengthUnit(), LengthUnit::Inch);
    EXPECT_TRUE(UnitEntry("mnuInches")->isChecked());
    EXPECT_FALSE(UnitEntry("mnuCentimetres")->isChecked());
    auto& f1 = Forms::get<Form1>().ui();
    auto& f2 = Forms::get<Form2>().ui();
    auto& f8 = Forms::get<Form8>().ui();
    auto& f9 = Forms::get<Form9>().ui();
    auto& t = Forms::get<TuningWindow>().ui();
    // The lengths in inches, the rest as it was.
    EXPECT_EQ(f1.DD->text(), "3.93700787402");
    EXPECT_EQ(f1.NN->text(), "1000");
    EXPECT_EQ(f1.WW->text(), "0.01377952755906");
    EXPECT_EQ(f2.Text2->text(), "48.6700973402");  // 314 cm² in square inches
    EXPECT_EQ(f8.DD->text(), "7.87401574803");
    EXPECT_EQ(t.SolPitch->text(), "0.47244094488");
    EXPECT_EQ(t.SecDiameter->text(), f1.DD->text());  // following Form1 still
    // Every caption that names the unit names inches.
    EXPECT_EQ(f1.Label1->text(), "(D)次级直径(in)");
    EXPECT_EQ(f1.Label3->text(), "(H)绕的高度(in)");
    EXPECT_EQ(f1.Option1.button(7)->text(), "自定义(单位in)");
    EXPECT_EQ(f1.Option1.button(4)->text(), "标称0.31mm");  // a wire's name
    EXPECT_EQ(f2.Text1->text(), "输入直径(in)");
    EXPECT_EQ(f8.Label5->text(), "英寸");
    EXPECT_EQ(f8.Label6->text(), "英寸");
    EXPECT_EQ(f9.Label2->text(), "匝间距（英寸）");
    EXPECT_EQ(f9.Label4->text(), "内经（英寸）");
    EXPECT_TRUE(f8.Text1->toolTip().contains("英寸输入")) << f8.Text1->toolTip().toStdString();
    int inchLabels = 0;
    for (QLabel* label : Forms::get<TuningWindow>().window()->findChildren<QLabel*>()) {
        EXPECT_NE(label->text(), "cm");
        if (label->text() == "in") ++inchLabels;
    }
    EXPECT_GE(inchLabels, 17);
    QTRY_VERIFY_WITH_TIMEOUT(t.Field->isDrawn(), 20000);
    EXPECT_TRUE(t.Field->texts().filter(QRegularExpression(QStringLiteral("^[0-9.]+ (in|ft)$"))).size() == 1)
        << t.Field->texts().join(u'|').toStdString();

    // The same coil: the figures as shown, and worked out again.
    EXPECT_EQ(Figures(), figures);
    Click(f1.Command1);
    Click(f2.Command2);
    Click(f8.Command1);
    Click(f9.Command2);
    Retype(t.SecTurns, t.SecTurns->text());
    EXPECT_EQ(Figures(), figures);

    // Back in centimetres every window is as it was, to the last digit.
    UnitEntry("mnuCentimetres")->trigger();
    Settle();
    EXPECT_EQ(Differences(before, Everything()), "");
    EXPECT_EQ(RememberedLengthUnit(), LengthUnit::Centimetre);
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(UnitsTest, ASwitchIsAChangeOfTheOpenDesign) {
    ASSERT_TRUE(saveAs(QStringLiteral("coil.vantrelo")));
    EXPECT_FALSE(session().isModified());
    UnitEntry("mnuInches")->trigger();
    EXPECT_TRUE(session().isModified());
    EXPECT_EQ(RememberedLengthUnit(), LengthUnit::Inch);
}

TEST_F(UnitsTest, ADesignSavedInInchesOpensInInchesWithTheSameFigures) {
    const std::vector<UnitsCoil> coils = Coils();
    const UnitsCoil& coil = coils.front();
    Restart(LengthUnit::Inch);
    Fill(coil, true);
    const auto figures = Figures();
    ASSERT_TRUE(saveAs(QStringLiteral("inches.vantrelo")));
    const QByteArray bytes = Read(path(QStringLiteral("inches.vantrelo")));
    EXPECT_TRUE(bytes.contains("\"units\": \"inch\"")) << bytes.left(200).toStdString();
    EXPECT_TRUE(bytes.contains("\"DD\": \"4\""));

    // Opened by a program in centimetres, fresh.
    Restart(LengthUnit::Centimetre);
    ASSERT_TRUE(session().openFile(path(QStringLiteral("inches.vantrelo"))));
    EXPECT_EQ(CurrentLengthUnit(), LengthUnit::Inch);
    EXPECT_TRUE(UnitEntry("mnuInches")->isChecked());
    EXPECT_EQ(Forms::get<Form1>().ui().DD->text(), "4");
    EXPECT_EQ(Forms::get<Form1>().ui().Label1->text(), "(D)次级直径(in)");
    EXPECT_EQ(Figures(), figures);
    Click(Forms::get<Form1>().ui().Command1);
    Click(Forms::get<Form8>().ui().Command1);
    EXPECT_EQ(Figures(), figures);
    // Opening a file changes no one's choice for the next start.
    EXPECT_EQ(RememberedLengthUnit(), std::nullopt);

    // A file older than the choice is in centimetres, whatever is in use.
    QByteArray old = bytes;
    old.replace("    \"units\": \"inch\",\n", "");
    ASSERT_FALSE(old.contains("units"));
    Write(path(QStringLiteral("old.vantrelo")), old);
    ASSERT_TRUE(session().openFile(path(QStringLiteral("old.vantrelo"))));
    EXPECT_EQ(CurrentLengthUnit(), LengthUnit::Centimetre);
    EXPECT_EQ(Forms::get<Form1>().ui().DD->text(), "4");  // 4 cm now
    EXPECT_EQ(Forms::get<Form1>().ui().Label1->text(), "(D)次级直径(cm)");
}

TEST_F(UnitsTest, TheReportOfADesignInInchesSaysSoAndWorksTheSameFiguresOut) {
    const std::vector<UnitsCoil> coils = Coils();
    const UnitsCoil& coil = coils.back();
    Restart(LengthUnit::Inch);
    Fill(coil, true);
    const Report report = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    EXPECT_EQ(report.lengthUnits, "长度单位：英寸 (in)");
    std::map<QString, ReportRow> rows;
    const ReportGroup* results = nullptr;
    for (const ReportGroup& group : report.groups) {
        for (const ReportRow& row : group.rows) rows[group.heading + u'/' + row.label] = row;
        if (group.heading == QStringLiteral("调谐检查：结果")) results = &group;
    }
    const auto expect = [&rows](const char* key, const char* value, const char* unit) {
        const auto it = rows.find(QString::fromUtf8(key));
        ASSERT_NE(it, rows.end()) << key;
        EXPECT_EQ(it->second.value, QString::fromUtf8(value)) << key;
        EXPECT_EQ(it->second.unit, QString::fromUtf8(unit)) << key;
    };
    expect("次级线圈/次级直径 D", "6", "in");
    expect("次级线圈/绕的高度 H", "20", "in");
    expect("次级线圈/自定义漆包线外径", "0.02", "in");
    expect("顶端电极/表面积", "100", "in²");
    expect("初级线圈（螺线管式）/匝间距 + 线径 (W+S)", "0.5", "in");
    expect("初级线圈（蚊香式）/内径", "5", "in");
    expect("调谐检查：输入/球直径", "8", "in");
    expect("调谐检查：输入/离地高度", "19.68503937008", "in");
    // The tuning figures worked out again from the inches, as the window has them.
    ASSERT_NE(results, nullptr);
    QStringList printed;
    for (const ReportRow& row : results->rows) printed << row.value;
    for (const auto& [name, figure] : Figures()) {
        // Figures with a box of their own; the others the window says in words.
        if (name.rfind("tuning ", 0) == 0 && name.rfind("tuning figure ", 0) != 0 && !figure.isEmpty()) {
            EXPECT_TRUE(printed.contains(figure)) << name << " " << figure.toStdString();
        }
    }
    // And in centimetres the head says centimetres.
    Restart(LengthUnit::Centimetre);
    EXPECT_EQ(MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1)).lengthUnits,
              "长度单位：厘米 (cm)");
}

// The program's own --report of a design in inches, run in centimetres: the
// file's unit wins, and the figures are those the windows showed.
TEST_F(UnitsTest, TheProgramsReportOfADesignInInchesWorksInItsUnit) {
    const std::vector<UnitsCoil> coils = Coils();
    Restart(LengthUnit::Inch);
    Fill(coils.front(), true);
    RefreshCarriedValues();
    const QString design = path(QStringLiteral("inches.vantrelo"));
    Write(design, WriteDesign(CaptureDesign()));
    const QString pdf = path(QStringLiteral("inches.pdf"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    env.insert(QStringLiteral("HOME"), folder.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VANTRELO_PROGRAM),
                  {QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("--units"), QStringLiteral("cm"),
                   QStringLiteral("--report"), pdf, design});
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("长度单位：英寸 (in)"))) << text.toStdString();
    auto& t = Forms::get<TuningWindow>().ui();
    for (QLineEdit* figure : {t.ResLsSheet, t.ResLoaded, t.ResCoupling, t.ResTurns}) {
        ASSERT_FALSE(figure->text().isEmpty()) << figure->objectName().toStdString();
        EXPECT_TRUE(text.contains(figure->text())) << figure->objectName().toStdString() << " "
                                                    << figure->text().toStdString();
    }
}

// The secondary's height, worked out in Form1 from the turns, reaches the
// tuning window in the unit in use.
TEST_F(UnitsTest, TheHeightFormOneWorksOutIsCarriedInTheUnitInUse) {
    const auto heightsCm = LengthInCm([](TuningWindow& tuning) {
        Retype(tuning.ui().SecHeight, QString());  // follows Form1 again
        EXPECT_EQ(tuning.carriedFrom(TuningInput::WindingHeight), "Form1");
        return tuning.ui().SecHeight;
    });
    // 1000 turns of 0.362 mm wire: 36.2 cm, 14.25 in.
    EXPECT_NEAR(heightsCm.at(LengthUnit::Centimetre), 36.2, 1e-4);
    EXPECT_NEAR(heightsCm.at(LengthUnit::Inch), heightsCm.at(LengthUnit::Centimetre), 1e-4);
}

TEST_F(UnitsTest, FindingTheToroidsOuterDiameterGivesItInTheUnitInUse) {
    const auto outersCm = LengthInCm([](TuningWindow& tuning) {
        Retype(tuning.ui().ToroidWanted, QStringLiteral("15"));
        Click(tuning.ui().FindOuter);
        return tuning.ui().ToroidOuter;
    });
    const double cm = outersCm.at(LengthUnit::Centimetre);
    EXPECT_GT(cm, 7.62);
    EXPECT_NEAR(outersCm.at(LengthUnit::Inch), cm, cm * 1e-5);
}

TEST_F(UnitsTest, TheMenuRemembersTheChoiceAndTheCommandLinePicksOneForARun) {
    EXPECT_EQ(StartLengthUnit(std::nullopt), LengthUnit::Centimetre);  // first start
    EXPECT_TRUE(UnitEntry("mnuCentimetres")->isChecked());
    EXPECT_EQ(UnitEntry("mnuInches")->text(), "英寸 (in)");
    UnitEntry("mnuInches")->trigger();
    EXPECT_EQ(StartLengthUnit(std::nullopt), LengthUnit::Inch);
    EXPECT_EQ(StartLengthUnit(LengthUnit::Centimetre), LengthUnit::Centimetre);

    const auto parse = [](QStringList arguments) {
        arguments.prepend(QStringLiteral("vantrelo"));
        return ParseCommandLine(arguments);
    };
    EXPECT_EQ(parse({"--units", "inch"}).units, LengthUnit::Inch);
    EXPECT_EQ(parse({"--units=cm", "coil.vantrelo"}).units, LengthUnit::Centimetre);
    EXPECT_EQ(parse({"coil.vantrelo"}).units, std::nullopt);
    const CommandLine feet = parse({"--units", "ft"});
    EXPECT_EQ(feet.mode, CommandLine::Mode::Refused);
    EXPECT_TRUE(feet.message.contains("cm 和 inch")) << feet.message.toStdString();
    EXPECT_EQ(parse({"--units"}).mode, CommandLine::Mode::Refused);
    EXPECT_TRUE(HelpText().contains("--units")) << HelpText().toStdString();
}

}  // namespace
}  // namespace vantrelo::testing
