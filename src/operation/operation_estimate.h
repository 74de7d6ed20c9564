#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numeric/calc_fault.h"
#include "operation/bang_quench.h"
#include "operation/charging_cycle.h"
#include "operation/conductor_losses.h"
#include "operation/one_bang.h"
#include "operation/spark_checks.h"
#include "tuning/sentence.h"

namespace vantrelo {

struct TuningResults;

// What the operation window works out from its boxes: how the supply charges
// the bank and when the gap fires, what each bang asks of the bank and of
// each capacitor, what the bang does in the two loops and where the gap
// quenches, what the conductors lose, and the sparks, the stress along the
// winding and the clearances. Every figure is an estimate; each one is
// missing (none) while a box it needs is empty or faulty.

// The gap: a static gap fires when the bank reaches its breakdown voltage,
// an asynchronous rotary at its own rate, a synchronous rotary at a fixed
// phase of the mains.
enum class GapKind { Static, AsynchronousRotary, SynchronousRotary };
// The primary's conductor: a copper tube (outer diameter and wall) or a
// round wire.
enum class PrimaryConductor { Tube, Wire };

// The boxes, each a number in the units named.
enum class OperationInput {
    SupplyVolts,      // V rms
    SupplyMilliamps,  // mA rms
    SupplyQ,          // the supply's X / R, default 10
    BankPf,           // the whole bank, pF
    SeriesCount,      // capacitors in series in a string
    ParallelCount,    // strings in parallel
    UnitPf,           // one capacitor, pF
    UnitRatingVolts,  // its DC rating, V
    UnitPeakAmps,     // its peak-current rating, A (optional)
    UnitVoltsPerUs,   // its dv/dt rating, V/us (optional)
    GapCount,         // gaps in series, default 1: the static gap's breakdown, every gap's arc
    GapSpacingCm,     // static gap: each gap's spacing, cm
    FiringVolts,      // static gap: its firing voltage typed over the spacing, V
    BreaksPerSecond,  // asynchronous rotary: its rate
    FiringPhaseDeg,   // synchronous rotary: the source's phase at each firing, 0-180
    PrimaryUh,        // the primary up to its tap, without the leads
    LeadLengthCm,     // the leads from the bank and the gap to the primary (optional)
    LeadDiameterCm,
    SecondaryUh,
    SecondaryPf,  // the secondary's equivalent capacitance in place
    Coupling,
    PrimaryOhms,        // typed over what the conductor and the arc give; empty: worked out
    SecondaryQ,         // default 100
    BreakoutKV,         // the top load's breakout voltage (optional)
    ConductorOuterCm,   // the primary's tube or wire (optional)
    ConductorWallCm,    // a tube's wall
    ConductorLengthCm,  // up to the tap
    SecondaryWireCm,    // the secondary's wire (optional)
    SecondaryTurns,
    SecondaryDiameterCm,
    Count
};
inline constexpr std::size_t kOperationInputCount = static_cast<std::size_t>(OperationInput::Count);

// The defaults the window starts its boxes with, and the resistance the
// bang takes while neither a resistance nor the conductor is given.
inline constexpr double kDefaultPrimaryOhms = 1.0;
inline constexpr double kDefaultSecondaryQ = 100.0;
inline constexpr double kDefaultSupplyQ = 10.0;
inline constexpr int kDefaultGapCount = 1;
// The bank is too near resonance within this fraction of it.
inline constexpr double kResonantRiseBand = 0.15;
// A capacitor's DC rating should be this many times its share of the
// bank's voltage: the bank rings back to nearly -Vf.
inline constexpr double kSafeRatingRatio = 2.0;
// Far above the breakout voltage streamers come from everywhere.
inline constexpr double kFarAboveBreakout = 1.5;
// The span of mains the charging is run over from switch-on; its figures
// are those of the second half.
inline constexpr double kChargingSeconds = 2.0;
// A charging run of more steps than this is refused: a bank thousands of
// times smaller than resonant, or a supply with next to no Q, would keep
// the window busy for seconds on every keystroke.
inline constexpr double kMostChargingSteps = 2e5;
// The bangs get "less than they want" below this share of it.
inline constexpr double kSupplyShortShare = 0.9;

// The context of the estimate's texts for translation.
inline constexpr const char* kOperationContext = "OperationEstimate";

// What the tuning window's field solve and geometry tell the estimate;
// each part empty while the tuning window has not worked it out.
struct OperationContext {
    std::vector<double> voltageProfile;  // along the winding, 0 at the base to 1 at the top
    double windingHeightCm = 0;
    double windingTurns = 0;
    // Surface distances from the top load to a grounded part, cm.
    std::optional<double> strikeRingCm;
    std::optional<double> primaryCm;  // to the nearest turn of the primary
    bool operator==(const OperationContext&) const = default;
};
// The one step from the tuning window's results to the estimate's
// context: the window reads the tuning window's results, the report those
// it works out again from the design.
OperationContext OperationContextFrom(const TuningResults& results);

// The surface distances from the top load to the strike ring and to the
// nearest primary turn of a coil as the field solve takes it (none without
// a top load, without the part, or where they touch), cm. Each body is a
// solid of revolution about the same axis, so the distance is that between
// their sections in one half-plane.
struct TopLoadClearances {
    std::optional<double> strikeRingCm;
    std::optional<double> primaryCm;
};
struct CoilField;
TopLoadClearances TopLoadClearancesOf(const CoilField& coil);

// A box whose number cannot be used, and why, in plain words that say what
// the box needs.
struct OperationFault {
    OperationInput input;
    FaultKind kind;
    Sentence reason;
};

// The option groups' choices.
struct OperationChoices {
    double mainsHz = 50.0;
    GapKind gap = GapKind::Static;
    QuenchAt quench = QuenchAt::FirstNotch;
    PrimaryConductor conductor = PrimaryConductor::Tube;
};
// The choices from the option groups' buttons as the window and design
// files number them (-1, none chosen, for the first): mains 0 50 Hz, 1 60
// Hz; gap 0 static, 1 asynchronous rotary, 2 synchronous rotary; quench 0-2
// the first to the third notch, 3 no quench; conductor 0 tube, 1 wire.
OperationChoices OperationChoicesOf(int mains, int gap, int quench, int conductor);
inline constexpr int kGapChoices = 3, kQuenchChoices = 4, kConductorChoices = 2;

// The unit the notes give a length in (every figure is worked out in
// centimetres): its symbol and its size in centimetres.
struct NoteLengthUnit {
    std::string symbol = "cm";
    double cm = 1.0;
    bool operator==(const NoteLengthUnit&) const = default;
};

struct OperationInputs : OperationChoices {
    OperationContext context;
    NoteLengthUnit noteUnit;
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
    std::optional<double>
        ratio;  // the rating over the stress for volts, the stress over the rating else
    Verdict verdict = Verdict::NoRating;
    std::string word;   // the verdict in a word or two, Chinese, UTF-8, marked in kOperationContext
    Sentence sentence;  // the verdict in a sentence
    std::string text;   // that sentence in Chinese
};

enum class NoteKind {
    ResonantRise,     // the bank within +-15 % of resonance
    SupplyShort,      // the supply gives the bangs less than they want
    NeverFires,       // the gap never fires in steady running
    PastSupplyPeak,   // the bank charges past the supply's peak
    BankMismatch,     // one capacitor x p / s is not the bank
    CapacitorAtRisk,  // a stress past a rating
    NoNotch,          // the primary's energy never comes back
    NotchPastChart,   // the notch lies beyond the chart
    NoUsefulNotch,    // at the chosen notch less than half the energy is in the secondary
    NotchNeverComes,  // the chosen notch never comes: the gap rings down
    QAboveBound,      // the secondary's Q used is above what its wire allows
    NoBreakout,       // the top stays below its breakout voltage, yet a spark length is given
    Detuned,          // fp and fs more than 5 % apart: the bang is that of a detuned coil
    RacingSparks,     // the field along the winding past kRacingKVPerCm
    StrikesRing,      // the peak would strike the strike ring
    StrikesPrimary,   // the peak would strike the primary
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

// Where the static gap's firing voltage comes from.
enum class GapSetting { Typed, Spacing, SupplyPeak };
// Where the primary's resistance in the bang comes from.
enum class ResistanceSource { Typed, Conductor, Default };

struct OperationResults {
    std::vector<OperationFault> faults;

    // Supply and bank.
    std::optional<double> resonantPf;
    std::optional<double> bankRatio;             // Cp / C_res
    std::optional<double> largerThanResonantPf;  // 1.6 C_res
    std::optional<double> supplyVA;
    // The static gap: its firing voltage, where it comes from, and the
    // spacing of each gap that gives it.
    std::optional<double> gapVolts;
    GapSetting gapSetting = GapSetting::SupplyPeak;
    std::optional<double> gapSpacingCm;
    // The charging over kChargingSeconds, with the bank left as the quench
    // leaves it; for a synchronous rotary the best phase; the safety gap.
    std::optional<ChargingDetail> charging;
    double bankLeft = 0;  // the leftAfterBang it was run with
    std::optional<BestPhase> bestPhase;
    std::optional<SafetyGap> safetyGap;
    std::optional<Checked> safetyCheck;    // its setting against the bank's highest in running
    std::optional<double> bangsWantWatts;  // at the gap's own rate and voltage
    // The bangs, from the charging (none while the gap never fires).
    std::optional<double> firingVolts;  // the mean firing voltage
    std::optional<double> breaksPerSecond;
    std::optional<double> bangJoules;
    std::optional<double> bangWatts;
    std::optional<double> supplyWatts;
    // The tank: the leads, fp with them.
    std::optional<double> leadUh;
    std::optional<double> surgeOhms;
    std::optional<double> primaryKHz;
    std::optional<double> secondaryKHz;
    // The conductors.
    std::optional<ConductorResistance> conductor;  // the primary's, up to the tap at fp
    std::optional<double>
        arcOhms;  // the arc at the peak current of a lossless bang at a clean quench's firing
    std::optional<double> primaryOhms;  // what the bang takes
    ResistanceSource primaryOhmsSource = ResistanceSource::Default;
    std::optional<SecondaryLoss> secondaryLoss;
    std::optional<Checked> qCheck;  // the Q the bang takes against the wire's bound
    // One bang, simulated at the mean firing voltage; the quench chosen.
    std::optional<BangResult> bang;
    std::optional<QuenchResult> quench;
    std::optional<IdealCouplingsNear> idealCouplings;
    // Per capacitor, up to the quench.
    std::optional<Checked> unitVolts, unitPeakAmps, unitVoltsPerUs;
    std::optional<double> unitRmsAmps;
    // Sparks.
    std::optional<SparkLengths> sparks;  // Freau on the bangs' power and on the supply's VA
    std::optional<double> sparkCm;       // the bangs'
    std::optional<double> streamerPf;
    std::optional<double> runningKHz;
    std::optional<Checked> breakout;  // the secondary peak against the breakout voltage
    std::optional<WindingStress> winding;
    std::optional<Clearance> strikeRing, primaryClearance;
    std::optional<Checked> strikeCheck, primaryCheck;  // the peak against each one's breakdown

    std::vector<Note> notes;

    bool hasFault(OperationInput input) const;
};

// The charging runs of recent estimates, kept by a window: a change that
// leaves the charging's circuit as it was does not run it again. Each run
// is an exact function of its circuit.
class ChargingRuns {
public:
    ChargingDetail detail(const ChargingCircuit& circuit, double seconds);
    BestPhase bestPhase(const ChargingCircuit& circuit, double seconds);
    // The mean firing voltage over the steady half alone (0 where the gap
    // never fires then), without the figures beside it.
    double meanFiringVolts(const ChargingCircuit& circuit, double seconds);

private:
    enum class Kind { Detail, BestPhase, MeanFiring };
    struct Run {
        ChargingCircuit circuit;
        double seconds;
        Kind kind;
        ChargingDetail detail;
        BestPhase phase;
    };
    const Run* find(const ChargingCircuit& circuit, double seconds, Kind kind) const;
    void keep(Run run);
    std::vector<Run> runs_;
};

// The mean firing voltage over the steady half of a run of `seconds` (0
// where the gap never fires then): the charging's firing pass alone.
double MeanFiringVolts(const ChargingCircuit& circuit, double seconds);

// The estimate; `runs`, where given, keeps the charging runs between calls.
OperationResults EstimateOperation(const OperationInputs& inputs, ChargingRuns* runs = nullptr);

// The inputs of the estimate from the boxes as a window or a design holds
// them, `text` giving each input's text (the boxes the choices do not use
// are not read): a box that holds no number is refused for it.
OperationInputs ReadOperationInputs(const OperationChoices& choices,
                                    const std::function<std::string(OperationInput)>& text);

// The control that holds an input, in the window and in design files ("SupplyVolts").
const char* OperationInputControl(OperationInput input);

// Whether the estimate reads the box with the choices made.
bool UsesInput(const OperationChoices& choices, OperationInput input);

// The boxes the bang still waits for: those the charging and the simulation
// need that are empty and not refused.
std::vector<OperationInput> MissingForBang(const OperationInputs& inputs);

}  // namespace vantrelo
