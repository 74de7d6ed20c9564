/*
 * Runs the design file's life in the program: it tracks which file is open and whether it has
 * unsaved changes, answers the file menu's new, open, save and export actions, and keeps the
 * recent-file list and last folder in QSettings. Every box and file dialog goes through
 * CurrentDesignDialogs(), which is Qt's by default and can be replaced. Window edits reach
 * changed() through the listener the session registers when it is built. The applying_ flag is set
 * around ApplyDesign and ClearDesign so that edits coming from a file are not marked as unsaved.
 */
#include "app/design_session.h"
#include "forms/carried_values.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cerrno>

#include "app/design_file.h"
#include "app/design_report.h"
#include "app/design_windows.h"
#include "app/file_problem.h"
#include "app/main_window.h"
#include "forms/controls.h"

namespace vantrelo {

namespace {
// The texts of this file in the language in use.
struct Texts {
    // Gives the strings below tr() under the DesignSession context.
    Q_DECLARE_TR_FUNCTIONS(DesignSession)
};
}  // namespace
namespace {

// Settings key for the recent design files, newest first.
const QString kRecentKey = QStringLiteral("recentFiles");
// The entries a notice lists of each kind; the rest are counted.
constexpr int kNoticeEntries = 8;

// The filter shared by the open and save dialogs.
QString Filter() {
    return Texts::tr("Vantrelo 设计 (*.%1);;所有文件 (*)").arg(QLatin1String(kDesignSuffix));
}

// The settings of the program; tests run with Qt's test locations.
QSettings Settings() {
    // Each call builds a new QSettings object, so no settings object is kept between calls.
    return QSettings(QStringLiteral("Vantrelo"), QStringLiteral("Vantrelo"));
}

// Compares case-insensitively. With suffix "pdf", "r.PDF" is kept, "r" becomes "r.pdf" and "r.txt"
// becomes "r.txt.pdf".
QString WithSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0
               ? path
               : path + u'.' + suffix;
}

const QString kFolderKey = QStringLiteral("lastFolder");

// The folder the file dialogs start in: the one a design file was last
// opened from or saved to, while it is there, else the home folder. Never a
// folder that is missing, which the dialog would take for a file name.
QString StartFolder() {
    const QString last = Settings().value(kFolderKey).toString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

void RememberFolder(const QString& file) {
    // Stores the file's folder, not the file. absolutePath makes a relative path full.
    Settings().setValue(kFolderKey, QFileInfo(file).absolutePath());
}

// The dialogs from SetDesignDialogs; null means Qt's. Not owned.
DesignDialogs* installed = nullptr;

// One kind of leftover: a heading and the first few entries, the rest counted.
QString NoticeList(const QString& heading, const QStringList& entries) {
    // An empty kind adds nothing, not even its heading.
    if (entries.isEmpty()) return {};
    QString text = heading;
    // With 11 entries, eight are listed, then the count line shows 11, the full size rather than
    // the three left over.
    for (qsizetype i = 0; i < std::min<qsizetype>(entries.size(), kNoticeEntries); ++i) {
        text += QStringLiteral("\n  · ") + entries[i];
    }
    if (entries.size() > kNoticeEntries) {
        text += QStringLiteral("\n  ") + Texts::tr("……等 %1 项").arg(entries.size());
    }
    return text + u'\n';
}

// What opening a file left out, in one box.
QString LeftoversNotice(const QString& fileName, const DesignLeftovers& leftovers) {
    QString text =
        Texts::tr("“%1”已经打开，但它和本版本的程序不完全相符：\n\n").arg(fileName);
    text += NoticeList(Texts::tr("文件里有本版本不认识的内容（可能来自更新的版本），已忽略："),
                       leftovers.ignored);
    // A blank line between the two kinds only when both are present; trimmed() removes the last
    // newline.
    if (!leftovers.ignored.isEmpty() && !leftovers.defaulted.isEmpty()) text += u'\n';
    text += NoticeList(Texts::tr("文件里没有以下内容，保持默认："), leftovers.defaulted);
    return text.trimmed();
}

}  // namespace

DesignDialogs::Answer DesignDialogs::askToSave(QWidget* parent, const QString& fileName) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vantrelo"),
                    Texts::tr("保存对设计的修改吗？"), QMessageBox::NoButton, parent);
    box.setInformativeText(Texts::tr("“%1”有尚未保存的修改。").arg(fileName));
    QPushButton* save = box.addButton(Texts::tr("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Texts::tr("不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Texts::tr("取消"), QMessageBox::RejectRole);
    // Enter picks Save and Escape picks Cancel. Any other way out of the box also ends as Cancel
    // below.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return Answer::Save;
    if (box.clickedButton() == discard) return Answer::Discard;
    return Answer::Cancel;
}

QString DesignDialogs::fileToOpen(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, Texts::tr("打开设计"), folder, Filter());
}

QString DesignDialogs::fileToSave(QWidget* parent, const QString& suggestion) {
    return QFileDialog::getSaveFileName(parent, Texts::tr("保存设计"), suggestion, Filter());
}

QString DesignDialogs::reportFile(QWidget* parent, const QString& suggestion) {
    return QFileDialog::getSaveFileName(parent, Texts::tr("导出报告"), suggestion,
                                        Texts::tr("PDF 文件 (*.pdf)"));
}

void DesignDialogs::showProblem(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // Relabels OK with the program's own translated text.
    box.button(QMessageBox::Ok)->setText(Texts::tr("确定"));
    box.exec();
}

void DesignDialogs::showNotice(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(Texts::tr("确定"));
    box.exec();
}

DesignDialogs& CurrentDesignDialogs() {
    static DesignDialogs qt;
    // The default object is built on the first call and is used only while nothing is installed.
    return installed ? *installed : qt;
}

void SetDesignDialogs(DesignDialogs* dialogs) {
    installed = dialogs;
}

DesignSession& DesignSession::instance() {
    // A function-local static: one session, built on the first call.
    static DesignSession session;
    return session;
}

DesignSession::DesignSession() {
    // Routes every window edit to changed(). Capturing this is fine because the session lives
    // until the program ends.
    SetChangeListener([this] { changed(); });
}

QWidget* DesignSession::parentWindow() const {
    // Prefers the active window so boxes open over what the user is using; otherwise the main
    // window, which get may load.
    QWidget* active = QApplication::activeWindow();
    return active ? active : Forms::get<Form4>().window();
}

QString DesignSession::title() const {
    const QString main = Form4::tr(" 主界面");
    // With no file open the title has no name and no star, because changed() never marks without a
    // file.
    if (path_.isEmpty()) return main;
    return main + QStringLiteral(" — ") + QFileInfo(path_).fileName() +
           (modified_ ? QStringLiteral(" *") : QString());
}

void DesignSession::updateTitle() {
    // The main window is loaded from the splash's hand-over to the end; the
    // title never loads it.
    if (!Forms::exists<Form4>()) return;
    // loadedWindow is used instead of window() so the title never loads the form. The comparison
    // skips setting an unchanged title.
    QWidget* main = Forms::get<Form4>().loadedWindow();
    if (main && main->windowTitle() != title()) main->setWindowTitle(title());
}

void DesignSession::changed() {
    // Edits made while a design is applied come from the file. With no file open nothing is
    // marked, so mayDiscard stays true.
    if (applying_ || path_.isEmpty()) return;
    modified_ = true;
    updateTitle();
    // An event whose fault is undone puts the main window's title back with
    // its texts; the title follows the mark again once the event is over.
    if (!titleQueued_) {
        // The flag allows only one queued update, however many edits happen in one event.
        titleQueued_ = true;
        QTimer::singleShot(0, qApp, [this] {
            titleQueued_ = false;
            updateTitle();
        });
    }
}

void DesignSession::forget() {
    path_.clear();
    modified_ = false;
}

void DesignSession::setFile(const QString& path) {
    path_ = path;
    modified_ = false;
    updateTitle();
}

bool DesignSession::mayDiscard() {
    if (path_.isEmpty() || !modified_) return true;
    // path_ is set here, so Save writes straight to it without a dialog. A failed save returns
    // false and the design on screen is kept.
    switch (CurrentDesignDialogs().askToSave(parentWindow(), QFileInfo(path_).fileName())) {
        case DesignDialogs::Answer::Save:
            return save();
        case DesignDialogs::Answer::Discard:
            return true;
        case DesignDialogs::Answer::Cancel:
            return false;
    }
    // Reached only by a value outside the three answers.
    return false;
}

void DesignSession::newDesign() {
    if (!mayDiscard()) return;
    // Guards the clearing edits so they do not set modified_ on the file being left.
    applying_ = true;
    ClearDesign();
    applying_ = false;
    path_.clear();
    modified_ = false;
    updateTitle();
}

void DesignSession::open() {
    if (!mayDiscard()) return;
    const QString path = CurrentDesignDialogs().fileToOpen(parentWindow(), StartFolder());
    // An empty path means the dialog was cancelled, and then nothing changes.
    if (!path.isEmpty()) openFile(path);
}

void DesignSession::openRecent(const QString& path) {
    if (!mayDiscard()) return;
    // The entry is dropped only when opening failed and the file is gone; a file that exists but
    // cannot be read stays listed.
    if (!openFile(path) && !QFileInfo::exists(path)) forgetRecent(path);
}

std::optional<Design> ReadDesignFile(const QString& path, QString* refusal) {
    // refusal must not be null. The lambda returns nullopt, which converts to the empty optional.
    const auto refuse = [refusal](const QString& why) {
        *refusal = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(WhyNotRead(path));
    // Checks the reported size before reading anything: a file larger than kDesignFileLimit is
    // refused unread.
    if (file.size() > kDesignFileLimit) return refuse(DesignFileTooLarge(file.size()));
    // Never more than one byte past the limit, whatever the size said.
    const QByteArray bytes = file.read(kDesignFileLimit + 1);
    // Catches a read that failed partway even after open succeeded.
    if (file.error() != QFileDevice::NoError) return refuse(WhyNotRead(path));
    DesignReading reading = ReadDesign(bytes);
    if (!reading.design) return refuse(reading.refusal);
    // Checks option numbers against each window's range before ApplyDesign runs, so a refused file
    // leaves every window as it was.
    if (const QString misfit = CheckDesignFits(*reading.design); !misfit.isEmpty()) return refuse(misfit);
    return std::move(reading.design);
}

bool DesignSession::openFile(const QString& path) {
    QString refusal;
    const std::optional<Design> design = ReadDesignFile(path, &refusal);
    if (!design) {
        CurrentDesignDialogs().showProblem(
            parentWindow(), Texts::tr("无法打开设计"),
            Texts::tr("无法打开“%1”：\n%2").arg(QDir::toNativeSeparators(path), refusal));
        return false;
    }
    applying_ = true;
    // applying_ keeps the edits ApplyDesign makes from marking the design as modified.
    const DesignLeftovers leftovers = ApplyDesign(*design);
    applying_ = false;
    // The absolute path is stored, so the title and the recent list name the file in one form
    // whatever the caller passed.
    setFile(QFileInfo(path).absoluteFilePath());
    remember(path_);
    if (!leftovers.empty()) {
        CurrentDesignDialogs().showNotice(parentWindow(), Texts::tr("设计已打开"),
                                          LeftoversNotice(QFileInfo(path).fileName(), leftovers));
    }
    return true;
}

bool DesignSession::save() {
    if (path_.isEmpty()) return saveAs();
    return writeTo(path_);
}

bool DesignSession::saveAs() {
    const QString untitled = Texts::tr("线圈设计") + u'.' + QLatin1String(kDesignSuffix);
    // With a file open, its own path is suggested; otherwise the translated untitled name in the
    // start folder.
    const QString suggestion = path_.isEmpty() ? QDir(StartFolder()).filePath(untitled) : path_;
    const QString chosen = CurrentDesignDialogs().fileToSave(parentWindow(), suggestion);
    if (chosen.isEmpty()) return false;
    return writeTo(WithSuffix(chosen, QLatin1String(kDesignSuffix)));
}

bool DesignSession::writeTo(const QString& path) {
    const QByteArray bytes = WriteDesign(CaptureDesign());
    QSaveFile file(path);
    // QSaveFile writes aside and replaces the target only on commit. The && stops at the first
    // failure: open, full write, then commit.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    // errno is read at once, before the dialog code can change it, and passed to WhyNotSaved.
    const int error = errno;
    if (!written) {
        CurrentDesignDialogs().showProblem(
            parentWindow(), Texts::tr("无法保存设计"),
            Texts::tr(
                "设计没有保存到“%1”：\n%2\n\n原来的文件（如果有）没有改动，窗口里的内容都还在。")
                .arg(QDir::toNativeSeparators(path), WhyNotSaved(path, bytes.size(), error)));
        return false;
    }
    // Only after a successful write do the file path, the title and the unsaved mark change.
    setFile(QFileInfo(path).absoluteFilePath());
    remember(path_);
    return true;
}

void DesignSession::exportReport() {
    const QString name =
        path_.isEmpty() ? Texts::tr("未命名设计") : QFileInfo(path_).completeBaseName();
    // The report is suggested next to the open design file, or in the start folder when there is
    // none.
    const QString folder = path_.isEmpty() ? StartFolder() : QFileInfo(path_).absolutePath();
    const QString chosen = CurrentDesignDialogs().reportFile(
        parentWindow(), QDir(folder).filePath(name + QStringLiteral(".pdf")));
    if (chosen.isEmpty()) return;
    const QString path = WithSuffix(chosen, QStringLiteral("pdf"));
    // Every carried number as its source has it now.
    RefreshCarriedValues();
    // The report carries today's date.
    const Report report = MakeReport(CaptureDesign(), name, QDate::currentDate());
    QString problem;
    if (!WriteReportPdf(report, path, &problem)) {
        // The file system's reason in the program's words, else the writer's.
        if (const QString why = SaveProblem(path, 0); !why.isEmpty()) problem = why;
        CurrentDesignDialogs().showProblem(
            parentWindow(), Texts::tr("无法导出报告"),
            Texts::tr("报告没有写到“%1”：\n%2").arg(QDir::toNativeSeparators(path), problem));
    }
}

QStringList DesignSession::recentFiles() const {
    // A longer stored list is cut to kRecentLimit when read.
    QStringList files = Settings().value(kRecentKey).toStringList();
    if (files.size() > kRecentLimit) files.erase(files.begin() + kRecentLimit, files.end());
    return files;
}

void DesignSession::remember(const QString& path) {
    RememberFolder(path);
    QStringList files = recentFiles();
    // removeAll then prepend moves a repeated path to the front: remembering b in [a,b,c] gives
    // [b,a,c].
    files.removeAll(path);
    files.prepend(path);
    // With the list full, the oldest entry drops off.
    if (files.size() > kRecentLimit) files.erase(files.begin() + kRecentLimit, files.end());
    Settings().setValue(kRecentKey, files);
}

void DesignSession::forgetRecent(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    // Removing only shortens the list, so no cap is needed.
    Settings().setValue(kRecentKey, files);
}

void DesignSession::fillRecentMenu(QMenu* menu) {
    // The menu is rebuilt from settings each time it is filled.
    menu->clear();
    const QStringList files = recentFiles();
    if (files.isEmpty()) {
        // A disabled placeholder so an empty menu still shows something.
        menu->addAction(Texts::tr("（无）"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString shown = QDir::toNativeSeparators(path);
        // A literal & is doubled so Qt shows it instead of reading it as a mnemonic; "&%1" makes
        // the entry's number its shortcut, 1 to 8.
        shown.replace(u'&', QStringLiteral("&&"));
        AddMenuAction(menu, QStringLiteral("&%1 %2").arg(i + 1).arg(shown), QKeySequence(),
                      [this, path] { openRecent(path); });
    }
}

}  // namespace vantrelo
