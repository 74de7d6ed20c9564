// The operation estimate's inputs as the window and design files hold them:
// the choices, the boxes by name, which boxes each choice reads, and what
// the bang still waits for.
#include <algorithm>

#include "operation/operation_estimate.h"
#include "tuning/refusal.h"
#include "tuning/tuning_check.h"

namespace vantrelo {

namespace {

using In = OperationInput;

}  // namespace

// Maps the window's choice indices onto choices, and any index not named below falls to a default.
// Mains index 1 gives 60 Hz and any other gives 50. Gap index 1 is asynchronous rotary, 2 is
// synchronous rotary, and anything else is static. Conductor index 1 is wire, and anything else is
// tube.
OperationChoices OperationChoicesOf(int mains, int gap, int quench, int conductor) {
    OperationChoices c;
    c.mainsHz = mains == 1 ? 60.0 : 50.0;
    c.gap = gap == 1   ? GapKind::AsynchronousRotary
            : gap == 2 ? GapKind::SynchronousRotary
                       : GapKind::Static;
    // A quench index of 0, 1 or 2 becomes the QuenchAt whose underlying value is one higher, so
    // this depends on the order of QuenchAt's enumerators. Index 3 is Never, and anything else,
    // such as -1 or 4, is FirstNotch.
    c.quench = quench >= 0 && quench <= 2 ? static_cast<QuenchAt>(quench + 1)
               : quench == 3              ? QuenchAt::Never
                                          : QuenchAt::FirstNotch;
    c.conductor = conductor == 1 ? PrimaryConductor::Wire : PrimaryConductor::Tube;
    return c;
}

// The gap spacing and firing voltage are used only with a static gap. Breaks per second are used
// only with an asynchronous rotary gap, and the firing phase only with a synchronous one. The
// conductor's wall is used only for a tube. Every other box is used whatever the choices.
bool UsesInput(const OperationChoices& choices, OperationInput input) {
    switch (input) {
        case In::GapSpacingCm:
        case In::FiringVolts:
            return choices.gap == GapKind::Static;
        case In::BreaksPerSecond:
            return choices.gap == GapKind::AsynchronousRotary;
        case In::FiringPhaseDeg:
            return choices.gap == GapKind::SynchronousRotary;
        case In::ConductorWallCm:
            return choices.conductor == PrimaryConductor::Tube;
        default:
            return true;
    }
}

// Walks eleven fixed boxes in order and keeps each one that the current choices use, that has no
// value and that no fault already names. With a static gap, for example, BreaksPerSecond and
// FiringPhaseDeg are never listed. The result keeps the list's order.
std::vector<OperationInput> MissingForBang(const OperationInputs& inputs) {
    std::vector<In> missing;
    for (In box : {In::SupplyVolts, In::SupplyMilliamps, In::SupplyQ, In::BankPf,
                   In::BreaksPerSecond, In::FiringPhaseDeg, In::PrimaryUh, In::SecondaryUh,
                   In::SecondaryPf, In::Coupling, In::SecondaryQ}) {
        // A box already refused is reported through its fault, so it is not listed as missing as
        // well.
        const bool refused =
            std::any_of(inputs.refused.begin(), inputs.refused.end(),
                        [box](const OperationFault& fault) { return fault.input == box; });
        if (UsesInput(inputs, box) && !inputs[box] && !refused) missing.push_back(box);
    }
    return missing;
}

// Builds fresh inputs holding the choices, then hands them to ReadInputBoxes with the box count,
// `text` to fetch each box's text, and ReadTuningBox.
OperationInputs ReadOperationInputs(const OperationChoices& choices,
                                    const std::function<std::string(OperationInput)>& text) {
    OperationInputs in;
    // Assigning through the OperationChoices base sets only the choice fields, so the boxes start
    // unread and UsesInput can see the choices.
    static_cast<OperationChoices&>(in) = choices;
    return ReadInputBoxes<OperationInputs, OperationInput>(in, kOperationInputCount, text, ReadTuningBox);
}

// Gives the control name for each box. Several names differ from their enumerators, such as
// UnitRatingVolts giving "UnitRating" and ConductorOuterCm giving "ConductorDiameter", so they
// cannot be derived from the enum.
const char* OperationInputControl(OperationInput input) {
    switch (input) {
        case In::SupplyVolts:
            return "SupplyVolts";
        case In::SupplyMilliamps:
            return "SupplyMilliamps";
        case In::SupplyQ:
            return "SupplyQ";
        case In::BankPf:
            return "BankPf";
        case In::SeriesCount:
            return "SeriesCount";
        case In::ParallelCount:
            return "ParallelCount";
        case In::UnitPf:
            return "UnitPf";
        case In::UnitRatingVolts:
            return "UnitRating";
        case In::UnitPeakAmps:
            return "UnitPeakAmps";
        case In::UnitVoltsPerUs:
            return "UnitDvDt";
        case In::GapCount:
            return "GapCount";
        case In::GapSpacingCm:
            return "GapSpacing";
        case In::FiringVolts:
            return "FiringVolts";
        case In::BreaksPerSecond:
            return "BreaksPerSecond";
        case In::FiringPhaseDeg:
            return "FiringPhase";
        case In::PrimaryUh:
            return "PrimaryUh";
        case In::LeadLengthCm:
            return "LeadLength";
        case In::LeadDiameterCm:
            return "LeadDiameter";
        case In::SecondaryUh:
            return "SecondaryUh";
        case In::SecondaryPf:
            return "SecondaryPf";
        case In::Coupling:
            return "Coupling";
        case In::PrimaryOhms:
            return "PrimaryOhms";
        case In::SecondaryQ:
            return "SecondaryQ";
        case In::BreakoutKV:
            return "BreakoutKV";
        case In::ConductorOuterCm:
            return "ConductorDiameter";
        case In::ConductorWallCm:
            return "ConductorWall";
        case In::ConductorLengthCm:
            return "ConductorLength";
        case In::SecondaryWireCm:
            return "SecondaryWire";
        case In::SecondaryTurns:
            return "SecondaryTurns";
        case In::SecondaryDiameterCm:
            return "SecondaryDiameter";
        // Count is not a box, so it falls through to the empty string, as does any value outside
        // the enum.
        case In::Count:
            break;
    }
    return "";
}

}  // namespace vantrelo
