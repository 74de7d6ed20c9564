#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numeric/calc_fault.h"
#include "operation/one_bang.h"
#include "tuning/sentence.h"

namespace vantrelo {

// What the operation window works out from its boxes: the supply and the
// bank, what each bang asks of them and of each capacitor, what the bang
// does in the two loops, and the sparks it makes. Every figure is an
// estimate; each one is missing (none) while a box it needs is empty or
// faulty.

enum class GapKind { Static, Rotary };

// The boxes, each a number in the units named.
enum class OperationInput {
    SupplyVolts,      // V rms
    SupplyMilliamps,  // mA rms
    BankPf,           // the whole bank, pF
    SeriesCount,      // capacitors in series in a string
    ParallelCount,    // strings in parallel
    UnitPf,           // one capacitor, pF
    UnitRatingVolts,  // its DC rating, V
    UnitPeakAmps,     // its peak-current rating, A (optional)
    UnitVoltsPerUs,   // its dv/dt rating, V/us (optional)
    BreaksPerSecond,  // rotary gap
    FiringVolts,      // rotary gap, V
    PrimaryOhms,      // the gap's and the leads' resistance
    SecondaryQ,
    PrimaryUh,
    SecondaryUh,
    SecondaryPf,  // the secondary's equivalent capacitance in place
    Coupling,
    BreakoutKV,  // the top load's breakout voltage (optional)
    Count
};
inline constexpr std::size_t kOperationInputCount =
    static_cast<std::size_t>(OperationInput::Count);

// The defaults the window starts its boxes with.
inline constexpr double kDefaultPrimaryOhms = 1.0;
inline constexpr double kDefaultSecondaryQ = 100.0;
// The bank is too near resonance within this fraction of it.
inline constexpr double kResonantRiseBand = 0.15;
// A capacitor's DC rating should be this many times its share of the
// firing voltage: the bank rings back to nearly -Vf.
inline constexpr double kSafeRatingRatio = 2.0;
// Far above the breakout voltage streamers come from everywhere.
inline constexpr double kFarAboveBreakout = 1.5;

// The context of the estimate's texts for translation.
inline constexpr const char* kOperationContext = "OperationEstimate";

// A box whose number cannot be used, and why, in plain words that say what
// the box needs.
struct OperationFault {
    OperationInput input;
    FaultKind kind;
    Sentence reason;
};

struct OperationInputs {
    double mainsHz = 50.0;
    GapKind gap = GapKind::Static;
    std::array<std::optional<double>, kOperationInputCount> values{};
    // When the user last changed each box: 0 for never, a later change a
    // larger number. A fault that boxes make together (a figure out of
    // range) goes on the one to blame (Culprit in tuning/refusal.h).
    std::array<unsigned, kOperationInputCount> changed{};
    // Boxes whose text is no number: refused, and nothing that needs them is
    // worked out.
    std::vector<OperationFault> refused;

    std::optional<double>& operator[](OperationInput input) {
        return values[static_cast<std::size_t>(input)];
    }
    const std::optional<double>& operator[](OperationInput input) const {
        return values[static_cast<std::size_t>(input)];
    }
};

// A stress against a rating, in plain words.
enum class Verdict { NoRating, Fine, Marginal, Fails };
struct Checked {
    double value = 0;
    std::optional<double> ratio;  // the rating over the stress for volts, the stress over the rating else
    Verdict verdict = Verdict::NoRating;
    std::string word;   // the verdict in a word or two, Chinese, UTF-8, marked in kOperationContext
    Sentence sentence;  // the verdict in a sentence
    std::string text;   // that sentence in Chinese
};

enum class NoteKind {
    ResonantRise,      // the bank within +-15 % of resonance
    SupplyShort,       // the bangs ask more than the supply gives
    BankMismatch,      // one capacitor x p / s is not the bank
    CapacitorAtRisk,   // a stress past a rating
    NoNotch,           // the primary's energy never comes back
    NotchPastChart,    // the notch lies beyond the chart
    NoBreakout,        // the top stays below its breakout voltage, yet a spark length is given
    Detuned,           // fp and fs more than 5 % apart: the bang is that of a detuned coil
};
// fp and fs further apart than this fraction of fs make a detuned coil.
inline constexpr double kDetunedFraction = 0.05;
struct Note {
    NoteKind kind;
    Sentence sentence;  // one line
    std::string text;   // the sentence in Chinese, UTF-8

    Note(NoteKind kind_, Sentence sentence_)
        : kind(kind_), sentence(std::move(sentence_)), text(sentence.chinese()) {}
};

struct OperationResults {
    std::vector<OperationFault> faults;

    // Supply and bank.
    std::optional<double> resonantPf;
    std::optional<double> bankRatio;            // Cp / C_res
    std::optional<double> largerThanResonantPf;  // 1.6 C_res
    // The bangs.
    std::optional<double> firingVolts;
    std::optional<double> breaksPerSecond;
    std::optional<double> bangJoules;
    std::optional<double> bangWatts;
    std::optional<double> supplyVA;
    // The tank.
    std::optional<double> surgeOhms;
    std::optional<double> primaryKHz;
    std::optional<double> secondaryKHz;
    // One bang, simulated.
    std::optional<BangResult> bang;
    std::optional<IdealCouplingsNear> idealCouplings;
    // Per capacitor.
    std::optional<Checked> unitVolts, unitPeakAmps, unitVoltsPerUs;
    std::optional<double> unitRmsAmps;
    // Sparks.
    std::optional<double> sparkCm;  // Freau, from the power the supply can carry
    std::optional<double> streamerPf;
    std::optional<double> runningKHz;
    std::optional<Checked> breakout;  // the secondary peak against the breakout voltage

    std::vector<Note> notes;

    bool hasFault(OperationInput input) const;
};

OperationResults EstimateOperation(const OperationInputs& inputs);

// The inputs of the estimate from the boxes as a window or a design holds
// them, `text` giving each input's text (the boxes the gap chosen does not
// use are not read): a box that holds no number is refused for it.
OperationInputs ReadOperationInputs(double mainsHz, GapKind gap,
                                    const std::function<std::string(OperationInput)>& text);

// The control that holds an input, in the window and in design files ("SupplyVolts").
const char* OperationInputControl(OperationInput input);

// Whether the estimate reads the box with the gap chosen.
bool UsesInput(const OperationInputs& inputs, OperationInput input);

// The boxes the bang still waits for: those the simulation needs that are
// empty and not refused.
std::vector<OperationInput> MissingForBang(const OperationInputs& inputs);

}  // namespace vantrelo
