#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "field/coil_field.h"
#include "numeric/calc_fault.h"
#include "primary/coil_shapes.h"
#include "tuning/sentence.h"

namespace vantrelo {

// The tuning check: does the loaded secondary ring where the primary does,
// and what should change if not. Every figure is worked out from the coil
// physics in the windows' units (cm, uH, pF, kHz):
//   Ls     Wheeler's formula in single precision, the way the secondary
//          window writes it (and so the text T1 gets), and beside it the
//          current-sheet (Nagaoka) value, which the frequencies and k use;
//   Cself  Medhurst; Ctop the isolated sphere or torus (on an open bench a
//          top load adds less than that in place, near the floor or a
//          strike ring it can add more); their sum gives the old estimate
//          1 / (2 pi sqrt(Ls (Cself + Ctop)));
//   fs     the field solve of the coil as it stands over the floor, with its
//          top load, primary and strike ring, bare and loaded;
//   Lp     Wheeler's formulas of the primary up to its tap (the last turn
//          unless a tap is given), a cone's rings; the leads from the bank
//          and the gap on their own (a straight wire each); fp with the bank
//          from the two together;
//   k      the ring model of the secondary and the primary up to its tap;
//   turns  the turns up to which the primary's inductance, with the leads',
//          rings with the bank at the loaded fs: where the tap belongs.
// A room around the coil goes into the field solve, which is worked out
// again on an open floor to say what the room does. A frequency measured on
// the coil outranks the model: the equivalent capacitance is scaled so that
// the model rings where the coil was measured, and the tap is put for that.

enum class PrimaryShape { Solenoid, FlatSpiral, Cone };

// What the secondary's frequency was measured on: the bare winding, or the
// winding under its top load.
enum class MeasuredWith { Bare, Loaded };

// Where the winding stands when nobody says: a typical bench, cm.
inline constexpr double kDefaultFloorHeightCm = 50.0;

// The boxes of the check, each a number in the units named.
enum class TuningInput {
    SecondaryDiameter,  // cm
    WindingHeight,      // cm
    SecondaryTurns,
    WindingBase,       // height of the winding's bottom above the primary, cm
    SphereDiameter,    // cm
    ToroidOuter,       // cm
    ToroidTube,        // cm
    SolenoidDiameter,  // cm
    SolenoidTurns,
    SolenoidPitch,  // wire plus gap, cm
    SpiralInner,    // inner diameter, cm
    SpiralTurns,
    SpiralWire,       // cm
    SpiralGap,        // cm
    PrimaryTap,       // the turn the tap is on, counted from the start; none for the last turn
    BankCapacitance,  // pF
    FloorHeight,      // the winding's base above the floor, cm; none for the typical bench
    TopCentreAbove,   // the top load's centre above the winding's top, cm; none for resting on it
    StrikeDiameter,   // a strike ring's outer diameter, cm; none of the three for no ring
    StrikeTube,       // cm
    StrikeHeight,     // its centre plane above the floor, cm
    SparkLength,      // the sparks expected while running, cm; none for no tap band
    ConeInner,        // a conical primary's first turn, the diameter of its centre line, cm
    ConeTurns,
    ConeWire,         // cm
    ConeGap,          // between turns along the slope, cm
    ConeAngle,        // the slope above the horizontal, degrees, 0 to 90
    LeadLength,       // the leads from the bank and the gap to the primary, all told, cm; none of the two for none
    LeadDiameter,     // their conductor, cm
    RoomWidth,        // a room around the coil, cm; none of the three for an open floor
    RoomLength,       // cm
    RoomHeight,       // its ceiling above the floor, cm
    MeasuredKHz,      // the secondary's frequency measured with a signal generator; none for none
    Count
};
inline constexpr std::size_t kTuningInputCount = static_cast<std::size_t>(TuningInput::Count);

// A box whose number the check cannot use: the fault and why, in plain
// words that say what the box needs.
struct InputFault {
    TuningInput input;
    FaultKind kind;
    Sentence reason;
};

struct TuningInputs {
    TopLoadShape topLoad = TopLoadShape::None;
    PrimaryShape primary = PrimaryShape::Solenoid;
    MeasuredWith measured = MeasuredWith::Bare;
    // Each box's number; none for a box left empty (an empty winding base
    // counts as 0).
    std::array<std::optional<double>, kTuningInputCount> values{};
    // When the user last changed each box: 0 for never, a later change a
    // larger number. A fault that two boxes make together goes on the one
    // changed last (see Culprit in tuning/refusal.h).
    std::array<unsigned, kTuningInputCount> changed{};
    // Boxes whose text is no number: the check takes them as refused, and
    // nothing that needs them is worked out.
    std::vector<InputFault> refused;

    std::optional<double>& operator[](TuningInput input) {
        return values[static_cast<std::size_t>(input)];
    }
    const std::optional<double>& operator[](TuningInput input) const {
        return values[static_cast<std::size_t>(input)];
    }
};

// The context of the check's texts for translation.
inline constexpr const char* kTuningCheckContext = "TuningCheck";

enum class AdviceKind {
    InTune,            // within +-3 %
    MoveTapOut,        // the primary rings high: more turns in use
    MoveTapIn,         // the primary rings low: fewer turns in use
    BeyondLastTurn,    // the tuning point lies past the primary's last turn
    CouplingTooTight,  // k above 0.2
    TapBand,           // where the tap goes while sparks grow
    Measured,          // the tap is put for the coil as measured
    MeasuredFarOff,    // the measurement and the model differ by more than kFarOffPercent
};

struct Advice {
    AdviceKind kind;
    Sentence sentence;  // one line
    std::string text;   // the sentence in Chinese, UTF-8

    Advice(AdviceKind kind_, Sentence sentence_)
        : kind(kind_), sentence(std::move(sentence_)), text(sentence.chinese()) {}
};

// The primary's frequency at a number of turns, for the chart.
struct CurvePoint {
    double turns;
    double frequencyKHz;
};

struct TuningResults {
    std::vector<InputFault> faults;

    std::optional<double> lsWheelerUh;
    std::string lsWheelerText;  // as the secondary window writes it into T1
    std::optional<double> lsCurrentSheetUh;
    std::optional<double> selfCapacitancePf;
    std::optional<double> topCapacitancePf;  // isolated; 0 without a top load
    std::optional<double> sumBareKHz;        // Ls with Cself alone
    std::optional<double> sumLoadedKHz;      // Ls with Cself + Ctop: the isolated values added
    // The field solve of the coil as it stands; bare alone while the top load
    // is not known.
    std::optional<FieldResult> field;
    std::optional<CoilField> fieldCoil;  // the coil the field was solved for
    std::optional<double> bareKHz;    // from the field
    std::optional<double> loadedKHz;  // from the field, with the top load
    // The same coil on an open floor, while a room stands round it, and
    // what the room does to the loaded fs: (in the room - open) / open x 100.
    std::optional<double> openFloorKHz;
    std::optional<double> roomPercent;
    // A frequency measured on the coil: the model's error against it,
    // (model - measured) / measured x 100 for the bare or the loaded coil as
    // measured, and the loaded coil scaled to it: its equivalent capacitance
    // in place and its frequency.
    std::optional<double> modelErrorPercent;
    std::optional<double> measuredEquivalentPf;
    std::optional<double> measuredLoadedKHz;
    // The loaded secondary's frequency the tap is put for: the measured
    // coil's where a measurement is given, else the field's.
    std::optional<double> tuningKHz;
    std::optional<double> lpUh;  // the coil up to the tap, without the leads
    std::string lpText;          // as the primary's own window writes it into T3
    std::optional<double> leadUh;  // the leads; none without them
    std::optional<double> primaryKHz;  // the coil up to the tap and the leads with the bank
    std::optional<double> detuningPercent;  // (fp - fs) / fs x 100
    std::optional<double> coupling;
    std::optional<double> tuningTurns;
    // The primary does not reach the loaded fs even at kMostPrimaryTurns.
    bool tuningOutOfReach = false;
    // The leads alone have as much inductance as the bank wants at the
    // loaded fs, or more: no turns of the primary tune it.
    bool leadsBeyondTuning = false;
    std::optional<double> primaryTurns;  // the turns the primary has, to its last
    std::optional<double> tapTurns;      // the turns in use, up to the tap

    // The tap band: with sparks of the length expected, their streamers add
    // capacitance to the top and the secondary rings lower; the tap moves
    // out from the bench's tuning turns to the running ones.
    std::optional<double> streamerPf;
    std::optional<double> runningKHz;
    std::optional<double> runningTurns;

    std::vector<Advice> advice;
    // fp against the turns from near 0 to the primary's last turn, or on to
    // the tuning point when that lies beyond; empty when fp is not known.
    std::vector<CurvePoint> curve;
    // The primary, the bank and the leads the curve is drawn for.
    std::optional<PrimaryCoil> primaryCoil;
    std::optional<double> bankPf;
    double curveLeadUh = 0.0;

    bool hasFault(TuningInput input) const;
};

// The boxes the advice still waits for: those it needs (the secondary, the
// top load chosen, the primary chosen and the bank) that are empty and not
// refused.
std::vector<TuningInput> MissingForAdvice(const TuningInputs& inputs);

// Limits of the advice.
inline constexpr double kInTunePercent = 3.0;
inline constexpr double kTightestCoupling = 0.2;
inline constexpr double kFarOffPercent = 15.0;
inline constexpr int kCurvePoints = 161;

TuningResults CheckTuning(const TuningInputs& inputs);

// The inputs of the check from the boxes as a window or a design holds
// them, `text` giving each input's text (the boxes the shapes chosen do not
// use are not read): a box that holds no number is refused for it.
TuningInputs ReadTuningInputs(TopLoadShape topLoad, PrimaryShape primary,
                              const std::function<std::string(TuningInput)>& text);

// The control that holds an input, in the window and in design files ("SecDiameter").
const char* TuningInputControl(TuningInput input);

// The order the user last changed the boxes in (TuningInputs::changed) as
// a design keeps it: control names, the earliest first, a space between
// ("SecTurns StrikeHeight"); and back, the ranks 1, 2, ... in that order,
// 0 for a box not named (an unknown name is passed over).
std::string ChangeOrderText(const std::array<unsigned, kTuningInputCount>& changed);
std::array<unsigned, kTuningInputCount> ChangeRanks(std::string_view order);

// The primary's resonant frequency in kHz with the bank when it is tapped at
// the given turns (the inductance of its first `turns` turns as
// PrimaryInductance takes it: Wheeler's, or a cone's rings), the leads'
// inductance in series.
double PrimaryFrequencyAt(const PrimaryCoil& primary, double turns, double bankPf, double leadUh = 0.0);

// Whether the check reads the input with the shapes chosen (a sphere's
// diameter only for a sphere, and so on).
bool UsesInput(const TuningInputs& inputs, TuningInput input);

// A box's text as the check reads it: blanks alone are no number (none);
// anything else must be a number as a whole (CalcFault type mismatch, or
// overflow beyond the double range).
std::optional<double> ReadTuningBox(std::string_view text);

// A figure as the tuning window shows it: `significant` digits, plain
// decimal notation, no trailing zeros after the point ("186.52", "0.0123").
std::string FormatFigure(double value, int significant);
// A figure with a fixed number of decimals ("12.34"); never "-0.0".
std::string FormatFixed(double value, int decimals);
// A number as a box gets it when it is filled in for the user: the shortest
// text that reads back as the same single-precision value ("1047.2441").
std::string SingleText(float value);

}  // namespace vantrelo
