// Qt's own texts in Chinese, as Qt's translation words them (撤消, 文件名称):
// the file dialogs, the text boxes' context menu, the standard buttons and
// --help.
#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "app/application.h"
#include "app/command_line.h"
#include "app/design_session.h"
#include "app/language.h"
#include "forms/gui_fixture.h"

namespace vantrelo {
namespace {

// Every visible text of a widget's labels, buttons and menus, one string.
QString TextsOf(const QWidget* widget) {
    QStringList texts;
    // Each label and button found among the widget's children adds its text, searched recursively
    // by findChildren.
    for (const QLabel* label : widget->findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : widget->findChildren<QAbstractButton*>())
        texts << button->text();
    // Only actions attached to the widget itself are read, not the actions of its child widgets or
    // menus.
    for (const QAction* action : widget->actions()) texts << action->text();
    // The '|' separator keeps two neighbouring texts from running together, so a sought text
    // without '|' matches only within one text.
    return texts.join(u'|');
}

class QtTextsTest : public testing::GuiTest {};

TEST_F(QtTextsTest, QtsOwnChineseIsInstalled) {
    // On failure the message shows the folder and file name where Qt's Chinese translation was
    // looked for.
    EXPECT_TRUE(InstallTranslations(Language::Chinese))
        << (QtTranslationFolder() + u'/' + QtTranslationName(Language::Chinese)).toStdString();
}

TEST_F(QtTextsTest, FileDialogsAreInChinese) {
    const struct {
        QFileDialog::AcceptMode mode;
        const char* accept;
    } dialogs[] = {{QFileDialog::AcceptOpen, "打开"}, {QFileDialog::AcceptSave, "保存"}};
    for (const auto& d : dialogs) {
        QFileDialog dialog(nullptr, QStringLiteral("打开设计"), QDir::homePath(),
                           QStringLiteral("Vantrelo 设计 (*.vantrelo)"));
        // Qt's own widget dialog is used because its labels and buttons are child widgets that
        // TextsOf can read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(d.mode);
        const QString texts = TextsOf(&dialog);
        // The accept button's text depends on the mode: "打开" when opening and "保存" when saving, as
        // listed in the table above.
        for (const char* part : {"查找范围", "文件名称", "文件类型", "取消", d.accept}) {
            EXPECT_TRUE(texts.contains(QString::fromUtf8(part))) << part << ": " << texts.toStdString();
        }
        // These checks make sure the English texts were replaced, not shown alongside the Chinese
        // ones.
        for (const char* english : {"File name", "Files of type", "Cancel", "Look in"}) {
            EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
        }
    }
}

// Qt's translation lacks the file dialog's names of folders and files; the
// program has its own.
TEST_F(QtTextsTest, TheFileDialogsTypeColumnIsInChinese) {
    const QAbstractFileIconProvider icons;
    EXPECT_EQ(icons.type(QFileInfo(QDir::homePath())), QStringLiteral("文件夹"));
}

TEST_F(QtTextsTest, TextBoxContextMenuIsInChinese) {
    QLineEdit box(QStringLiteral("10"));
    // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // Separators are skipped because they carry no text.
        if (!action->isSeparator()) entries << action->text();
    }
    const QString all = entries.join(u'|');
    for (const char* part : {"撤消", "重做", "剪切", "复制", "粘贴", "删除", "全选"}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(part))) << part << ": " << all.toStdString();
    }
}

TEST_F(QtTextsTest, StandardButtonsAreInChinese) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vantrelo"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // Both buttons exist because Ok and Cancel were both requested in the constructor.
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
}

TEST_F(QtTextsTest, HelpIsInChinese) {
    const QString help = HelpText();
    for (const char* part : {"用法：", "选项：", "参数：", "显示版本", "要打开的设计文件"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(part))) << part << ":\n" << help.toStdString();
    }
    // Checking for "Usage" catches a header left in English even when the Chinese parts are also
    // present.
    EXPECT_FALSE(help.contains(QStringLiteral("Usage"))) << help.toStdString();
}

// The program's own open dialog, as the user gets it: in the folder given,
// with no file name filled in.
TEST_F(QtTextsTest, TheOpenDialogShowsTheFolderWithNoFileName) {
    QString shownFolder, shownName, texts;
    // A zero-delay timer runs once fileToOpen's modal dialog is executing its event loop, so the
    // lambda finds that dialog as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        shownFolder = dialog->directory().absolutePath();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            shownName = name->text();
        texts = TextsOf(dialog);
        // Rejecting the dialog ends its event loop, so fileToOpen returns, with the empty result
        // checked below.
        dialog->reject();
    });
    const QString chosen = CurrentDesignDialogs().fileToOpen(nullptr, QDir::homePath());
    EXPECT_TRUE(chosen.isEmpty());
    // Both sides go through absolutePath, so a difference in path form cannot fail the comparison.
    EXPECT_EQ(shownFolder, QDir(QDir::homePath()).absolutePath());
    EXPECT_EQ(shownName, QString());
    // Either the program's title or a file-name label will do, and "文件名" is also found inside Qt's
    // label "文件名称".
    EXPECT_TRUE(texts.contains(QStringLiteral("打开设计")) || texts.contains(QStringLiteral("文件名")))
        << texts.toStdString();
}

}  // namespace
}  // namespace vantrelo
