// A design file does not depend on the language: the tuning and operation
// windows saved in English open in Chinese as they were, and the other way.

#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <algorithm>

#include "app/design_fixture.h"
#include "app/language.h"
#include "operation/operation_figures.h"
#include "operation/operation_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

class DesignLanguageTest : public testing::DesignTest {
protected:
    void TearDown() override {
        testing::DesignTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
    // The boxes and the words of both windows.
    struct Shown {
        std::vector<QString> boxes;
        QString advice, notes;
        bool operator==(const Shown&) const = default;
    };
    static Shown Look() {
        Shown seen;
        TuningWindow& tuning = Forms::get<TuningWindow>();
        OperationWindow& operation = Forms::get<OperationWindow>();
        for (QWidget* window : {tuning.window(), operation.window()}) {
            for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
                // An input as typed; a figure by its numbers, the words and
                // marks between them being the language's.
                QString shown = box->text();
                if (const auto* textBox = dynamic_cast<TextBox*>(box)) {
                    shown = textBox->sourceText();
                } else {
                    static const QRegularExpression words(QStringLiteral("[^-+0-9.:]+"));
                    shown = shown.split(words, Qt::SkipEmptyParts).join(u' ');
                }
                seen.boxes.push_back(box->objectName() + u'=' + shown);
            }
        }
        // By name: a tab brought to the front raises its page among its siblings.
        std::sort(seen.boxes.begin(), seen.boxes.end());
        seen.advice = tuning.ui().Advice->text();
        seen.notes = operation.ui().Notes->text();
        return seen;
    }
    bool reopen(const QString& name) {
        dialogs.answer = testing::ScriptedDialogs::Answer::Discard;
        session().newDesign();
        return session().openFile(path(name));
    }
};

TEST_F(DesignLanguageTest, ADesignSavedInEnglishOpensInChineseAndBack) {
    FillEveryWindow();
    TuningWindow& tuning = Forms::get<TuningWindow>();
    tuning.open();
    Type(tuning.ui().SparkLength, QStringLiteral("90"));
    OperationWindow& operation = Forms::get<OperationWindow>();
    operation.open();
    Type(operation.ui().SupplyVolts, QStringLiteral("12000"));
    Type(operation.ui().SupplyMilliamps, QStringLiteral("30"));
    // An asynchronous rotary fires whatever the bank.
    operation.ui().InputTabs->setCurrentIndex(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Click(operation.ui().Gap.button(1));
    Type(operation.ui().BreaksPerSecond, QStringLiteral("200"));
    ASSERT_FALSE(tuning.ui().ResLoaded->text().isEmpty());
    ASSERT_FALSE(operation.figure(OperationFigure::PeakKV)->text().isEmpty()) << operation.ui().Notes->text().toStdString();
    ASSERT_TRUE(saveAs(QStringLiteral("chinese.vantrelo")));
    const Shown chinese = Look();

    InstallTranslations(Language::English);
    const Shown english = Look();
    EXPECT_EQ(english.boxes, chinese.boxes);
    EXPECT_TRUE(english.advice.contains(QStringLiteral("tap band"))) << english.advice.toStdString();
    EXPECT_NE(english.advice, chinese.advice);
    ASSERT_TRUE(saveAs(QStringLiteral("english.vantrelo")));
    EXPECT_EQ(Read(path(QStringLiteral("english.vantrelo"))), Read(path(QStringLiteral("chinese.vantrelo"))));
    ASSERT_TRUE(reopen(QStringLiteral("chinese.vantrelo")));
    EXPECT_TRUE(Look() == english);

    InstallTranslations(Language::Chinese);
    ASSERT_TRUE(reopen(QStringLiteral("english.vantrelo")));
    EXPECT_TRUE(Look() == chinese);
    EXPECT_TRUE(dialogs.problems.empty());
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_TRUE(recorder.faults.empty());
}

}  // namespace
}  // namespace vantrelo
