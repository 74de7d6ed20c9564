#include "app/carried_links.h"

#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/design_windows.h"
#include "app/main_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "forms/carried_values.h"
#include "forms/length_units.h"
#include "numeric/number_text.h"
#include "operation/operation_figures.h"
#include "operation/operation_window.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"
#include "secondary/secondary_coil.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load.h"
#include "secondary/top_load_window.h"
#include "tuning/tuning_figures.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

using Text = std::optional<QString>;

// A window while it is loaded; reading a source never loads one.
template <class F>
F* Loaded() {
    if (!Forms::exists<F>()) return nullptr;
    F& form = Forms::get<F>();
    return form.isLoaded() ? &form : nullptr;
}

// The number in a box of one of the first windows, read as those windows
// read it (the leading number), written as a box here gets it; nothing for
// an empty box or one that holds its prompt.
Text NumberOf(const QString& text, std::string_view prompt = {}) {
    if (text.isEmpty() || text.toStdString() == prompt) return std::nullopt;
    try {
        return QString::fromStdString(FormatDouble(ReadNumber(text.toStdString())));
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

// The number in a box of our own windows, which read a box as a whole.
Text WholeNumberOf(const QString& text) {
    try {
        const std::optional<double> value = ReadTuningBox(text.toStdString());
        if (!value) return std::nullopt;
        return QString::fromStdString(FormatDouble(*value));
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

Text FromSentence(const Sentence& sentence) {
    const std::string text = sentence.chinese();
    return text.empty() ? Text() : QString::fromStdString(text);
}

// A source that reads one window's box, while that window is loaded.
template <class F, class Read>
CarriedSource From(const char* window, Read read) {
    return {QString::fromLatin1(window), [read]() -> Text {
                F* form = Loaded<F>();
                return form ? read(*form) : Text();
            }};
}

CarriedSource MainField(TextBox* Form4Controls::*field) {
    return From<Form4>("Form4", [field](Form4& f) { return NumberOf((f.ui().*field)->text()); });
}

CarriedSource TuningFigureSource(TuningFigure figure) {
    return From<TuningWindow>("TuningWindow", [figure](TuningWindow& w) {
        return FromSentence(TuningFigureText(w.results(), figure));
    });
}

// The secondary window's turns and winding height: the one it was not given
// follows from the other and the wire, as that window works it out.
Text SecondaryFigure(Form1& form, bool turns) {
    const auto& f = form.ui();
    Text given = NumberOf(turns ? f.NN->text() : f.HH->text());
    if (given) return given;
    if (!NumberOf(turns ? f.HH->text() : f.NN->text())) return std::nullopt;
    SecondaryCoil coil = form.coil();
    try {
        coil.EstimateInductance(f.DD->calcUtf8(), f.NN->textUtf8(), f.HH->calcUtf8(), f.WW->calcUtf8());
    } catch (const CalcFault&) {
        return std::nullopt;  // no wire chosen yet, or the like
    }
    if (turns) {
        if (coil.turns() <= 0) return std::nullopt;
        return QString::fromStdString(SingleText(coil.turns()));
    }
    if (coil.windLen() <= 0) return std::nullopt;
    // The window's unit of length is ten inches: 25.4 cm.
    return QString::fromStdString(
        SingleText(static_cast<float>(CmInUnit(static_cast<double>(coil.windLen()) * 25.4))));
}

// The primary window the tuning window follows: the kind chosen last in the
// coil-kind choice, else the one primary window that is loaded.
Form7::Choice ChosenPrimary() {
    Form7::Choice choice = Forms::exists<Form7>() ? Forms::get<Form7>().lastChoice() : Form7::Choice::None;
    if (choice != Form7::Choice::None) return choice;
    const bool solenoid = Loaded<Form8>() != nullptr;
    const bool spiral = Loaded<Form9>() != nullptr;
    if (solenoid && !spiral) return Form7::Choice::Solenoid;
    if (spiral && !solenoid) return Form7::Choice::FlatSpiral;
    return Form7::Choice::None;
}

CarriedSource Solenoid(TextBox* Form8Controls::*field) {
    return From<Form8>("Form8", [field](Form8& f) {
        return ChosenPrimary() == Form7::Choice::Solenoid ? NumberOf((f.ui().*field)->text()) : Text();
    });
}

CarriedSource Spiral(TextBox* Form9Controls::*field) {
    return From<Form9>("Form9", [field](Form9& f) {
        return ChosenPrimary() == Form7::Choice::FlatSpiral ? NumberOf((f.ui().*field)->text()) : Text();
    });
}

template <class F, class Controls>
CarriedSource Box(const char* window, TextBox* Controls::*field) {
    return From<F>(window, [field](F& f) { return NumberOf((f.ui().*field)->text()); });
}

// A box of the tuning window, its number as the tuning window reads it.
CarriedSource TuningBox(TuningInput input) {
    return From<TuningWindow>("TuningWindow",
                              [input](TuningWindow& t) { return WholeNumberOf(t.box(input)->text()); });
}

CarriedLink Into(const char* window, const char* box, std::vector<CarriedSource> sources) {
    return {QString::fromLatin1(window), QString::fromLatin1(box), std::move(sources)};
}

std::vector<CarriedLink> TuningLinks() {
    const char* w = "TuningWindow";
    return {
        Into(w, "SecDiameter", {Box<Form1, Form1Controls>("Form1", &Form1Controls::DD)}),
        Into(w, "SecHeight", {From<Form1>("Form1", [](Form1& f) { return SecondaryFigure(f, false); })}),
        Into(w, "SecTurns", {From<Form1>("Form1", [](Form1& f) { return SecondaryFigure(f, true); })}),
        Into(w, "SphereDiameter", {From<Form2>("Form2", [](Form2& f) {
                 return NumberOf(f.ui().Text1->sourceText(), kDiameterPrompt);
             })}),
        Into(w, "SolDiameter", {Solenoid(&Form8Controls::DD)}),
        Into(w, "SolTurns", {Solenoid(&Form8Controls::NN)}),
        Into(w, "SolPitch", {Solenoid(&Form8Controls::WW)}),
        Into(w, "SpiTurns", {Spiral(&Form9Controls::Text1)}),
        Into(w, "SpiGap", {Spiral(&Form9Controls::Text2)}),
        Into(w, "SpiWire", {Spiral(&Form9Controls::Text3)}),
        Into(w, "SpiInner", {Spiral(&Form9Controls::Text4)}),
        Into(w, "BankPf", {MainField(&Form4Controls::T4)}),
        Into(w, "SparkLength", {From<OperationWindow>("OperationWindow", [](OperationWindow& o) {
                 return FromSentence(OperationFigureText(o.results(), OperationFigure::Spark, CmPerLengthUnit()));
             })}),
    };
}

std::vector<CarriedLink> OperationLinks() {
    const char* w = "OperationWindow";
    const auto designer = [](TextBox* Form11Controls::*field) { return Box<Form11, Form11Controls>("Form11", field); };
    const auto sizing = [](TextBox* Form3Controls::*field) { return Box<Form3, Form3Controls>("Form3", field); };
    return {
        Into(w, "SecondaryUh", {TuningFigureSource(TuningFigure::LsSheet), MainField(&Form4Controls::T1)}),
        Into(w, "SecondaryPf", {TuningFigureSource(TuningFigure::EquivalentPf), MainField(&Form4Controls::T2)}),
        Into(w, "Coupling", {TuningFigureSource(TuningFigure::Coupling)}),
        Into(w, "BreakoutKV", {TuningFigureSource(TuningFigure::BreakoutKV)}),
        Into(w, "PrimaryUh", {TuningFigureSource(TuningFigure::LpUh), MainField(&Form4Controls::T3)}),
        Into(w, "BankPf", {From<TuningWindow>("TuningWindow", [](TuningWindow& t) {
                               return WholeNumberOf(t.ui().BankPf->text());
                           }),
                           MainField(&Form4Controls::T4), designer(&Form11Controls::Text5),
                           sizing(&Form3Controls::drzrl)}),
        Into(w, "UnitPf", {designer(&Form11Controls::Text1), sizing(&Form3Controls::Text2)}),
        Into(w, "UnitRating", {designer(&Form11Controls::Text2), sizing(&Form3Controls::Text1)}),
        Into(w, "SeriesCount", {designer(&Form11Controls::Text3), sizing(&Form3Controls::drzcgs)}),
        Into(w, "ParallelCount", {designer(&Form11Controls::Text4), sizing(&Form3Controls::drzbgs)}),
        Into(w, "SupplyVolts", {sizing(&Form3Controls::Text4)}),
        Into(w, "SupplyMilliamps", {sizing(&Form3Controls::Text3)}),
        Into(w, "LeadLength", {TuningBox(TuningInput::LeadLength)}),
        Into(w, "LeadDiameter", {TuningBox(TuningInput::LeadDiameter)}),
        // A length: in the unit in use, as the box beside it takes it.
        Into(w, "ConductorLength", {From<TuningWindow>("TuningWindow", [](TuningWindow& t) -> Text {
                 const std::optional<double> cm = ConductorLength(t.results());
                 if (!cm) return std::nullopt;
                 return QString::fromStdString(FormatFigure(CmInUnit(*cm), 4));
             })}),
        Into(w, "SecondaryTurns", {TuningBox(TuningInput::SecondaryTurns),
                                   From<Form1>("Form1", [](Form1& f) { return SecondaryFigure(f, true); })}),
        Into(w, "SecondaryDiameter", {TuningBox(TuningInput::SecondaryDiameter), Box<Form1, Form1Controls>("Form1", &Form1Controls::DD)}),
    };
}

}  // namespace

void InstallCarriedLinks() {
    std::vector<CarriedLink> links = TuningLinks();
    for (CarriedLink& link : OperationLinks()) links.push_back(std::move(link));
    SetCarriedLinks(std::move(links));
    SetWindowTitles(DesignWindowTitle);
}

}  // namespace vantrelo
