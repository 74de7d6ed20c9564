/*
 * Shared GUI test support for design files. ScriptedDialogs answers each of the session's dialogs
 * from fields the test sets and records every question, problem and notice. Account and Everything
 * record what each created window shows in one flat string map, keyed by window name, the child's
 * position and a property (for example "Form1.3.text"). Differences turns two such maps into a
 * readable list of changes. DesignTest installs the scripted dialogs and clears the session and
 * saved settings before each test, removes the dialogs again before the GUI teardown, and offers
 * helpers for files in a temporary folder, menu entries, save-as and filling in every calculator.
 */
#pragma once

// What the design-file tests share: dialogs that answer from a script, a
// temporary folder, every window filled in the way a user fills it, and an
// account of everything the windows show, taken control by control without
// the program's own table of names.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "app/design_session.h"
#include "app/main_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "capbank/bank_summary_window.h"
#include "forms/gui_fixture.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_solenoid_window.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo::testing {

// Every method returns what the public fields hold when it is called, so a test sets openPath,
// savePath, reportPath or answer before the action that asks.
class ScriptedDialogs : public DesignDialogs {
public:
    // The file name of each save question is recorded, so a test can check whether it was asked
    // and about which design.
    Answer askToSave(QWidget*, const QString& fileName) override {
        asked.push_back(fileName);
        return answer;
    }
    QString fileToOpen(QWidget*, const QString&) override { return openPath; }
    QString fileToSave(QWidget*, const QString&) override { return savePath; }
    QString reportFile(QWidget*, const QString&) override { return reportPath; }
    // Title and text are joined by a newline, so a test can match a problem by the start of its
    // title.
    void showProblem(QWidget*, const QString& title, const QString& text) override {
        problems.push_back(title + u'\n' + text);
    }
    void showNotice(QWidget*, const QString& title, const QString& text) override {
        notices.push_back(title + u'\n' + text);
    }

    // Cancel unless a test sets another answer.
    Answer answer = Answer::Cancel;
    // Each path is handed back unchanged by its dialog, and is empty until a test sets it.
    QString openPath, savePath, reportPath;
    std::vector<QString> asked;
    std::vector<QString> problems;
    std::vector<QString> notices;
};

// Everything a window shows, by the controls' places among its children:
// texts, captions, choices, enabled and hidden flags, and its width.
using WindowState = std::map<std::string, std::string>;

// A window that was never created is skipped, so taking an account never creates one and never
// changes what it records.
template <class F>
void Account(WindowState& state, const char* name) {
    if (!Forms::exists<F>()) return;
    Form& form = Forms::get<F>();
    const std::string window = name;
    // loaded and carried values are recorded even when the window has no loaded widget, so a
    // closed window's carried state still counts.
    state[window + ".loaded"] = form.isLoaded() ? "yes" : "no";
    for (const auto& [key, value] : form.carriedValues()) {
        state[window + ".carried." + key.toStdString()] = value.toStdString();
    }
    QWidget* w = form.loadedWindow();
    if (!w) return;
    state[window + ".width"] = std::to_string(form.widthTwips());
    // Children are keyed by their place in findChildren order, not by object name, so two accounts
    // are comparable only when the window's layout is the same.
    int i = 0;
    for (QWidget* child : w->findChildren<QWidget*>()) {
        const std::string at = window + "." + std::to_string(i++) + ".";
        std::string text;
        if (auto* box = qobject_cast<QLineEdit*>(child)) text = box->text().toStdString();
        // Only buttons get a checked key; every child gets text, enabled and hidden keys, and text
        // stays empty for kinds not listed here.
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            text = button->text().toStdString();
            state[at + "checked"] = button->isChecked() ? "yes" : "no";
        }
        if (auto* label = qobject_cast<QLabel*>(child)) text = label->text().toStdString();
        if (auto* frame = qobject_cast<QGroupBox*>(child)) text = frame->title().toStdString();
        state[at + "text"] = text;
        state[at + "enabled"] = child->isEnabled() ? "yes" : "no";
        state[at + "hidden"] = child->isHidden() ? "yes" : "no";
    }
}

// Every window shares one map, and keys sort by their window-name prefix, so the call order does
// not change the result.
inline WindowState Everything() {
    WindowState state;
    Account<Form4>(state, "Form4");
    Account<Form1>(state, "Form1");
    Account<Form2>(state, "Form2");
    Account<Form8>(state, "Form8");
    Account<Form9>(state, "Form9");
    Account<Form3>(state, "Form3");
    Account<Form6>(state, "Form6");
    Account<Form11>(state, "Form11");
    Account<TuningWindow>(state, "TuningWindow");
    return state;
}

// The differences between two accounts, one line each.
inline std::string Differences(const WindowState& a, const WindowState& b) {
    std::string out;
    for (const auto& [key, value] : a) {
        const auto it = b.find(key);
        if (it == b.end()) {
            out += key + ": \"" + value + "\" then missing\n";
        } else if (it->second != value) {
            out += key + ": \"" + value + "\" then \"" + it->second + "\"\n";
        }
    }
    for (const auto& [key, value] : b) {
        if (!a.count(key)) out += key + ": missing then \"" + value + "\"\n";
    }
    return out;
}

class DesignTest : public GuiTest {
protected:
    // The session and stored QSettings are cleared so that no design or remembered setting from an
    // earlier test carries over.
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        SetDesignDialogs(&dialogs);
        session().forget();
        QSettings(QStringLiteral("Vantrelo"), QStringLiteral("Vantrelo")).clear();
        main().show();
    }
    // The dialogs are removed before GuiTest tears down, because dialogs is a member and goes away
    // with the fixture.
    void TearDown() override {
        SetDesignDialogs(nullptr);
        session().forget();
        GuiTest::TearDown();
    }

    static DesignSession& session() { return DesignSession::instance(); }
    static Form4& main() { return Forms::get<Form4>(); }
    static QString title() { return main().window()->windowTitle(); }
    QString path(const QString& name) const { return folder.filePath(name); }

    // The main window's "文件" menu entry with this text.
    static QAction* MenuEntry(const QString& text) {
        for (QMenuBar* bar : main().window()->findChildren<QMenuBar*>()) {
            for (QAction* menu : bar->actions()) {
                if (!menu->menu()) continue;
                for (QAction* entry : menu->menu()->actions()) {
                    if (entry->text() == text) return entry;
                }
            }
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }

    // The save dialog will answer with this file in the temporary folder; the session's own result
    // is returned.
    bool saveAs(const QString& name) {
        dialogs.savePath = path(name);
        return session().saveAs();
    }

    // A file that cannot be opened reads as empty, the same as an empty file.
    static QByteArray Read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // ASSERT_TRUE inside this void helper ends only the helper, not the test that called it.
    static void Write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Every calculator filled in as a user does it, results worked out and
    // handed on; the bank sizing window widened with a type chosen.
    static void FillEveryWindow() {
        auto& coil = Forms::get<Form1>();
        coil.show();
        Click(coil.ui().Option1.button(7));
        Click(coil.ui().WW);
        Type(coil.ui().WW, QStringLiteral("0.35"));
        Type(coil.ui().DD, QStringLiteral("10"));
        Type(coil.ui().NN, QStringLiteral("1000"));
        Click(coil.ui().Command1);
        Click(coil.ui().Command2);

        auto& top = Forms::get<Form2>();
        top.show();
        Click(top.ui().Option1.button(1));
        Click(top.ui().Text2);
        Type(top.ui().Text2, QStringLiteral("314"));
        Click(top.ui().Command2);
        Click(top.ui().Command1);

        auto& solenoid = Forms::get<Form8>();
        solenoid.show();
        Type(solenoid.ui().DD, QStringLiteral("20"));
        Type(solenoid.ui().NN, QStringLiteral("10"));
        Type(solenoid.ui().WW, QStringLiteral("1"));
        Click(solenoid.ui().Command1);
        Click(solenoid.ui().Command2);

        auto& spiral = Forms::get<Form9>();
        spiral.show();
        Type(spiral.ui().Text1, QStringLiteral("12"));
        Type(spiral.ui().Text2, QStringLiteral("0.5"));
        Type(spiral.ui().Text3, QStringLiteral("0.6"));
        Type(spiral.ui().Text4, QStringLiteral("8"));
        Click(spiral.ui().Command2);

        Click(main().ui().Command5);

        auto& sizing = Forms::get<Form3>();
        sizing.show();
        Type(sizing.ui().Text4, QStringLiteral("10000"));
        Type(sizing.ui().Text3, QStringLiteral("30"));
        Type(sizing.ui().Text1, QStringLiteral("2000"));
        Type(sizing.ui().Text2, QStringLiteral("10000"));
        Click(sizing.ui().Command1);
        while (sizing.ui().Timer1->isEnabled()) sizing.onTimer1();
        Click(sizing.ui().Option2.button(4));
        Click(sizing.ui().Command2);

        auto& designer = Forms::get<Form11>();
        designer.show();
        Type(designer.ui().Text1, QStringLiteral("10000"));
        Type(designer.ui().Text2, QStringLiteral("2000"));
        Click(designer.ui().Command1);
        Click(designer.ui().Command3);

        // The tuning window fills itself from the others; the primary and a
        // toroid are typed in.
        auto& tuning = Forms::get<TuningWindow>();
        tuning.open();
        auto& t = tuning.ui();
        Click(t.TopKind.button(2));
        Type(t.ToroidOuter, QStringLiteral("40"));
        Type(t.ToroidTube, QStringLiteral("10"));
        Type(t.SolDiameter, QStringLiteral("30"));
        Type(t.SolTurns, QStringLiteral("12"));
        Type(t.SolPitch, QStringLiteral("1.2"));
        Type(t.PrimaryTap, QStringLiteral("6"));
    }

    ScriptedDialogs dialogs;
    QTemporaryDir folder;
};

}  // namespace vantrelo::testing
