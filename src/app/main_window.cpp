/*
 * Builds the main window: four buttons that open the calculators, the fields T1 to T4 of the
 * equation Lp × Cp = Ls × Cs, the frequency box Text1, and the buttons that compute, clear and
 * quit, under a File, Tools, language, units and Help menu bar. Controls and menu entries are
 * created without text; translateControls and translateMenus fill the texts in afterwards, and
 * translateMenus finds each menu entry again by its object name. Each edit of T1 to T4 runs
 * onFieldChange, which sets whether "计算" is enabled. onCommand5Click solves the one empty field
 * and recomputes the frequency from T3 and T4. MainWindowHandOff lets the calculators read and
 * write the four fields by looking up this window on every call.
 */
#include "app/main_window.h"

#include <QMenuBar>

#include "app/about_window.h"
#include "app/design_session.h"
#include "app/help_window.h"
#include "app/language_menu.h"
#include "app/main_window_tips.h"
#include "app/units_menu.h"
#include "capbank/bank_choice_window.h"
#include "forms/geometry.h"
#include "forms/translated.h"
#include "operation/operation_window.h"
#include "primary/primary_choice_window.h"
#include "resonance/resonance.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {

// This caption is replaced in translateControls by the design session's title.
Form4::Form4() : FormOf(QStringLiteral(" 主界面"), FrameStyle::FixedTool, QSize(6585, 5655)) {}

void Form4::buildControls(Form4Controls& ui, QWidget* w) {
    // Empty texts here are filled in by translateControls, so only fixed symbols and units are set
    // in this function.
    ui.Command1 = new CommandButton(w, TwipRect(240, 240, 3015, 1215), QString());
    ui.Command3 = new CommandButton(w, TwipRect(3360, 240, 3015, 1215), QString());
    ui.Command2 = new CommandButton(w, TwipRect(240, 1560, 3015, 1215), QString());
    ui.Command4 = new CommandButton(w, TwipRect(3360, 1560, 3015, 1215), QString());
    ui.Label8 = MakeLabel(w, TwipRect(840, 3000, 5055, 495), QString());
    ui.T4 = new TextBox(w, TwipRect(360, 3720, 1095, 270));
    ui.Label6 = MakeLabel(w, TwipRect(1560, 3840, 375, 375), QStringLiteral("×"));
    ui.Label6->setFont(NamedFont(QStringLiteral("宋体"), 18));
    ui.T3 = new TextBox(w, TwipRect(2040, 3720, 1095, 270));
    ui.Label4 = MakeLabel(w, TwipRect(3240, 3840, 255, 375), QStringLiteral("="));
    ui.Label4->setFont(NamedFont(QStringLiteral("黑体"), 18));
    ui.T2 = new TextBox(w, TwipRect(3600, 3720, 1095, 270));
    ui.Label3 = MakeLabel(w, TwipRect(4800, 3840, 375, 375), QStringLiteral("×"));
    ui.Label3->setFont(NamedFont(QStringLiteral("黑体"), 18));
    ui.T1 = new TextBox(w, TwipRect(5280, 3720, 1095, 270));
    ui.Label7 = MakeLabel(w, TwipRect(360, 4080, 975, 375), QString());
    ui.Label5 = MakeLabel(w, TwipRect(2040, 4080, 1215, 375), QString());
    ui.Label2 = MakeLabel(w, TwipRect(3600, 4080, 1215, 375), QString());
    ui.Label1 = MakeLabel(w, TwipRect(5280, 4080, 1095, 375), QString());
    ui.Line1 = new Line(w, 0, 4560, 6600, 4560);
    ui.Label9 = MakeLabel(w, TwipRect(1560, 4680, 975, 255), QString());
    ui.Label9->setFont(NamedFont(QStringLiteral("宋体"), 12));
    ui.Text1 = new TextBox(w, TwipRect(2640, 4680, 1695, 375));
    ui.Label10 = MakeLabel(w, TwipRect(4440, 4680, 1095, 375), QStringLiteral("kHz"));
    ui.Label10->setFont(NamedFont(QStringLiteral("宋体"), 12));
    ui.Command5 = new CommandButton(w, TwipRect(240, 5160, 1935, 375), QString());
    // "计算" turns into "计算..." once it has run with all four fields full.
    SetSourceText(ui.Command5, VANTRELO_TR_TEXT("Form4", "计算"));
    // Stays disabled until onFieldChange sees at least three of the four fields filled.
    ui.Command5->setEnabled(false);
    ui.Command7 = new CommandButton(w, TwipRect(2280, 5160, 1935, 375), QString());
    ui.Command6 = new CommandButton(w, TwipRect(4320, 5160, 1935, 375), QString());

    // T1 sits rightmost on screen (x 5280) and T4 leftmost (x 360), so tabbing through T1 to T4
    // moves from right to left.
    SetTabOrder({ui.Command1, ui.Command2, ui.Command3, ui.Command4, ui.T1, ui.T2, ui.T3, ui.T4,
                 ui.Command5, ui.Command6, ui.Command7, ui.Text1});

    ui.Command1->onClick([this] { onCommand1Click(); });
    ui.Command2->onClick([this] { onCommand2Click(); });
    ui.Command3->onClick([this] { onCommand3Click(); });
    ui.Command4->onClick([this] { onCommand4Click(); });
    ui.Command5->onClick([this] { onCommand5Click(); });
    ui.Command6->onClick([this] { onCommand6Click(); });
    ui.Command7->onClick([this] { onCommand7Click(); });
    // Only the four equation fields drive the enable rule; Text1 is output only.
    for (TextBox* field : {ui.T1, ui.T2, ui.T3, ui.T4}) field->onChange([this] { onFieldChange(); });
}

void Form4::buildMenuBar(QMenuBar* bar) {
    QMenu* file = bar->addMenu(QString());
    file->setObjectName(QStringLiteral("mnuFile"));
    DesignSession& design = DesignSession::instance();
    // Each action is created without text and tagged with an object name that translateMenus uses
    // to find it, so a name changed here must also change there.
    const auto entry = [](QMenu* menu, const char* name, const QKeySequence& keys, Handler run) {
        AddMenuAction(menu, QString(), keys, std::move(run))->setObjectName(QString::fromLatin1(name));
    };
    entry(file, "mnuNew", QKeySequence(Qt::CTRL | Qt::Key_N), [&design] { design.newDesign(); });
    entry(file, "mnuOpen", QKeySequence(Qt::CTRL | Qt::Key_O), [&design] { design.open(); });
    entry(file, "mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S), [&design] { design.save(); });
    entry(file, "mnuSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
          [&design] { design.saveAs(); });
    QMenu* recent = file->addMenu(QString());
    recent->setObjectName(QStringLiteral("mnuRecent"));
    // The submenu is refilled from the session each time it is about to open, so nothing else has
    // to keep it current.
    QObject::connect(recent, &QMenu::aboutToShow, recent,
                     [&design, recent] { design.fillRecentMenu(recent); });
    file->addSeparator();
    entry(file, "mnuReport", QKeySequence(Qt::CTRL | Qt::Key_E), [&design] { design.exportReport(); });
    file->addSeparator();
    // Quitting from the menu takes the same path as the 退出 button, so the session is asked about
    // discarding first.
    entry(file, "mnuQuit", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { onCommand6Click(); });

    QMenu* tools = bar->addMenu(QString());
    tools->setObjectName(QStringLiteral("mnuTools"));
    entry(tools, "mnuTuning", QKeySequence(Qt::CTRL | Qt::Key_T),
          [] { Forms::get<TuningWindow>().open(); });
    entry(tools, "mnuOperation", QKeySequence(Qt::CTRL | Qt::Key_R),
          [] { Forms::get<OperationWindow>().open(); });
    // These two work from every window of the program.
    for (QAction* action : tools->actions()) action->setShortcutContext(Qt::ApplicationShortcut);
    AddLanguageMenu(bar);
    AddUnitsMenu(bar);
    QMenu* help = bar->addMenu(QString());
    help->setObjectName(QStringLiteral("mnuHelpMenu"));
    entry(help, "mnuHelp", QKeySequence(Qt::Key_F1), [] { Forms::get<HelpWindow>().show(); });
    entry(help, "mnuAbout", QKeySequence(), [] { Forms::get<AboutWindow>().show(); });
    // Kept so translateMenus can set the titles later; as a QPointer it becomes null if the bar is
    // destroyed, and translateMenus then returns early.
    menuBar_ = bar;
}

void Form4::translateControls(Form4Controls& ui) {
    setCaption(DesignSession::instance().title());
    ui.Command1->setText(tr("次级线圈电感计算"));
    ui.Command3->setText(tr("对地等效电容计算"));
    ui.Command2->setText(tr("电容组计算"));
    ui.Command4->setText(tr("初级线圈电感计算"));
    ui.Label8->setText(tr("（必须为阿拉伯数字，否则将出错，如果已经填入4个框中的3个数值，便可点击计算）"));
    ui.Label7->setText(tr("初级电容(pf)"));
    ui.Label5->setText(tr("初级线圈电感(uH)"));
    ui.Label2->setText(tr("次级顶端电容(pf)"));
    ui.Label1->setText(tr("次级电感 (uH)"));
    ui.Label9->setText(tr("谐振频率"));
    ui.Command7->setText(tr("清空所有"));
    ui.Command6->setText(tr("退出"));
    // Sets the explanations of T1 to T4 and Text1 in the current language.
    SetFigureTips(ui);
    // Does nothing until buildMenuBar has stored the bar.
    translateMenus();
}

void Form4::translateMenus() {
    if (!menuBar_) return;
    const auto set = [this](const char* name, const QString& text) {
        // A name is looked up first as a submenu (setTitle) and then as an action (setText); a
        // name that matches neither is skipped without notice.
        if (auto* menu = menuBar_->findChild<QMenu*>(QString::fromLatin1(name))) {
            menu->setTitle(text);
        } else if (auto* action = menuBar_->findChild<QAction*>(QString::fromLatin1(name))) {
            action->setText(text);
        }
    };
    set("mnuFile", tr("文件(&F)"));
    set("mnuNew", tr("新建(&N)"));
    set("mnuOpen", tr("打开…(&O)"));
    set("mnuSave", tr("保存(&S)"));
    set("mnuSaveAs", tr("另存为…(&A)"));
    set("mnuRecent", tr("最近打开(&R)"));
    set("mnuReport", tr("导出报告…(&E)"));
    set("mnuQuit", tr("退出(&X)"));
    set("mnuTools", tr("工具(&T)"));
    set("mnuTuning", tr("调谐检查…(&T)"));
    set("mnuOperation", tr("运行估算…(&R)"));
    set("mnuHelpMenu", tr("帮助(&H)"));
    set("mnuHelp", tr("使用说明(&H)"));
    set("mnuAbout", tr("关于 Vantrelo(&A)"));
    UpdateLanguageMenu(menuBar_);
    UpdateUnitsMenu(menuBar_);
}

// With unsaved changes in an open design file, the user is asked first.
bool Form4::mayClose() { return DesignSession::instance().mayDiscard(); }

// Does not ask about unsaved changes itself; that question is in mayClose.
void Form4::closeByTitleBar() { Forms::end(); }

// The buttons do not map in number order: Command1 opens Form1, Command2 Form10, Command3 Form2
// and Command4 Form7.
void Form4::onCommand1Click() { Forms::get<Form1>().show(); }
void Form4::onCommand2Click() { Forms::get<Form10>().show(); }
void Form4::onCommand3Click() { Forms::get<Form2>().show(); }
void Form4::onCommand4Click() { Forms::get<Form7>().show(); }

void Form4::onCommand5Click() {
    auto& f = ui();
    if (!f.T1->text().isEmpty() && !f.T2->text().isEmpty() && !f.T3->text().isEmpty() &&
        !f.T4->text().isEmpty()) {
        // The caption changes only when all four fields are full at the time of the click, and
        // nothing here sets it back.
        SetSourceText(f.Command5, VANTRELO_TR_TEXT("Form4", "计算..."));
    }
    // Example from the field tips: with T1 empty, T2 20, T3 50 and T4 10000, Ls = T3 × T4 ÷ T2 =
    // 50 × 10000 ÷ 20 = 25000 is written into T1.
    if (const auto solved = SolveResonance(f.T1->textUtf8(), f.T2->textUtf8(), f.T3->textUtf8(),
                                           f.T4->textUtf8())) {
        TextBox* fields[] = {f.T1, f.T2, f.T3, f.T4};
        // solved->field counts from 1, so field 1 is written to T1 and field 4 to T4.
        fields[solved->field - 1]->setText(solved->text);
    }
    // Runs whether or not anything was solved, and uses only the primary pair. For T3 = 50 and T4
    // = 10000: √500000 ≈ 707.1, and 1 ÷ (6.28 × 707.1) × 1000000 ≈ 225.2 kHz.
    f.Text1->setText(PrimaryFrequency(f.T3->textUtf8(), f.T4->textUtf8()));
}

TextBox* Form4::field(MainField name) {
    auto& f = ui();
    switch (name) {
        case MainField::T1: return f.T1;
        case MainField::T2: return f.T2;
        case MainField::T3: return f.T3;
        case MainField::T4: return f.T4;
    }
    // Reached only by a value outside the four enumerators.
    return f.T1;
}

void Form4::onCommand6Click() {
    // The program ends only when the session agrees to discard.
    if (DesignSession::instance().mayDiscard()) Forms::end();
}

void Form4::onCommand7Click() {
    auto& f = ui();
    // Text1, the frequency, is left as it is.
    f.T4->setText(QString());
    f.T3->setText(QString());
    f.T2->setText(QString());
    f.T1->setText(QString());
}

void Form4::onFieldChange() {
    auto& f = ui();
    const bool t1 = !f.T1->text().isEmpty(), t2 = !f.T2->text().isEmpty(),
               t3 = !f.T3->text().isEmpty(), t4 = !f.T4->text().isEmpty();
    // Any three filled fields enable the button, but it is disabled only when all four are empty.
    // With one or two fields filled, the button keeps its previous state: filling three fields and
    // then clearing one leaves it enabled.
    if ((t1 && t2 && t3) || (t1 && t2 && t4) || (t1 && t3 && t4) || (t2 && t3 && t4)) {
        f.Command5->setEnabled(true);
    }
    if (!t1 && !t2 && !t3 && !t4) f.Command5->setEnabled(false);
}

namespace {

// The main window as the receiver of hand-offs; it is reached on each call,
// so a window created again after Forms::reset() is the one written.
class MainWindowHandOff final : public HandOffReceiver {
public:
    // The window is fetched on each call rather than held, so a window created again is the one
    // that is read or written.
    QString read(MainField name) override { return Forms::get<Form4>().field(name)->text(); }
    void write(MainField name, const QString& text) override {
        Forms::get<Form4>().field(name)->setText(text);
    }
    void showMain() override { Forms::get<Form4>().show(); }
};

}  // namespace

void InstallMainWindowHandOff() {
    // As a function-local static, the receiver outlives every Form4, and repeated calls register
    // the same object.
    static MainWindowHandOff receiver;
    SetHandOffReceiver(&receiver);
}

}  // namespace vantrelo
