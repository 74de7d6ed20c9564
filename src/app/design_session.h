#pragma once

// The design file the program works on: the "文件" menu's actions, the main
// window's title, the unsaved-changes question and the recent files.

#include <QString>
#include <QStringList>
#include <optional>

#include "app/design_file.h"

class QMenu;
class QWidget;

namespace vantrelo {

// The boxes and file dialogs of the design files. The program shows Qt's;
// tests install their own, so that no test waits on a modal dialog.
class DesignDialogs {
public:
    enum class Answer { Save, Discard, Cancel };
    virtual ~DesignDialogs() = default;
    // "保存对设计的修改吗？" with 保存 / 不保存 / 取消.
    virtual Answer askToSave(QWidget* parent, const QString& fileName);
    // The design file to open, or empty when the user cancels.
    virtual QString fileToOpen(QWidget* parent, const QString& folder);
    // Where to save the design, or empty when the user cancels.
    virtual QString fileToSave(QWidget* parent, const QString& suggestion);
    // Where to write the report, or empty when the user cancels.
    virtual QString reportFile(QWidget* parent, const QString& suggestion);
    // A box that says what went wrong.
    virtual void showProblem(QWidget* parent, const QString& title, const QString& text);
    // A box that tells something the user should know; nothing went wrong.
    virtual void showNotice(QWidget* parent, const QString& title, const QString& text);
};

DesignDialogs& CurrentDesignDialogs();
// Installs dialogs (nullptr restores Qt's). Not owned.
void SetDesignDialogs(DesignDialogs* dialogs);

// Reads a design file and checks that it fits the windows; none, with the
// reason in `refusal` (as the user reads it), when it cannot be opened.
std::optional<Design> ReadDesignFile(const QString& path, QString* refusal);

class DesignSession {
public:
    static DesignSession& instance();

    // The menu's actions. New, Open and the recent files first ask about
    // unsaved changes (see mayDiscard).
    void newDesign();
    void open();
    void openRecent(const QString& path);
    // Saves into the open file; without one, asks where (as saveAs).
    bool save();
    bool saveAs();
    // Writes the printable report of the design as it stands; changes nothing.
    void exportReport();

    // Opens a file without asking about the design on screen (at start-up).
    // False, after a box that says why, when the file cannot be read or is no
    // design; then no window has changed.
    bool openFile(const QString& path);

    // Before the design on screen is given up: while a design file is open
    // and has unsaved changes, asks whether to save them. False when the user
    // cancels or the save fails; with no file open, always true.
    bool mayDiscard();

    // The open design file, empty when there is none.
    QString filePath() const { return path_; }
    bool isModified() const { return modified_; }
    // The main window's title: " 主界面", or " 主界面 — NAME" with " *"
    // after it while there are unsaved changes.
    QString title() const;

    // The last files opened or saved, newest first, at most eight.
    QStringList recentFiles() const;
    static constexpr int kRecentLimit = 8;
    // Puts the recent files into a menu, one entry each.
    void fillRecentMenu(QMenu* menu);

    // Some text or choice in a window changed.
    void changed();
    // Forgets the open file and the unsaved mark (tests start afresh).
    void forget();

private:
    DesignSession();
    bool writeTo(const QString& path);
    void setFile(const QString& path);
    void remember(const QString& path);
    void forgetRecent(const QString& path);
    void updateTitle();
    QWidget* parentWindow() const;

    QString path_;
    bool modified_ = false;
    // While a design goes into the windows, their changes are the file's.
    bool applying_ = false;
    bool titleQueued_ = false;
};

}  // namespace vantrelo
