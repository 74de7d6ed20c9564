#pragma once

// What every window test shares: a fresh set of windows for each test, a
// recorder in place of the error box, and an end of the program that is
// counted instead of performed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <ostream>
#include <vector>

#include "forms/fault_guard.h"
#include "forms/forms.h"
#include "forms/length_units.h"

// Shows QString values as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vantrelo::testing {

class FaultRecorder : public FaultReporter {
public:
    void report(const CalcFault& fault) override { faults.push_back(fault.kind()); }
    std::vector<FaultKind> faults;
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Forms::reset();
        // Every test starts in centimetres, whatever the one before chose.
        UseLengthUnit(LengthUnit::Centimetre);
        SetFaultReporter(&recorder);
        Forms::setEndAction([this] { ++ends; });
    }
    void TearDown() override {
        Forms::reset();
        UseLengthUnit(LengthUnit::Centimetre);
        SetFaultReporter(nullptr);
        Forms::setEndAction({});
    }

public:
    // A real mouse click on a button or a text box.
    static void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    // Typed text, key by key, at the end of the box's text.
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, text);
    }
    // Select-all and delete, as a user empties a box.
    static void Erase(QLineEdit* box) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }

protected:
    FaultRecorder recorder;
    int ends = 0;
};

}  // namespace vantrelo::testing
