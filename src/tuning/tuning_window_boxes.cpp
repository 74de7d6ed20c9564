// Which control of the tuning window holds each input of the check and
// each figure: the names design files, the carried links and the report
// know them by.
#include <QLineEdit>

#include "tuning/tuning_window.h"

namespace vantrelo {

// Maps each input of the check to the TextBox that holds it. recompute, showResults, attachCarried
// and carriedFrom pass every index below kTuningInputCount through here. showResults and recompute
// then use the box without a null test, so each new TuningInput needs its own case below. The
// names design files and carried links use come from these controls' object names, so the pairing
// here decides which saved text lands in which input.
TextBox* TuningWindow::box(TuningInput input) {
    auto& u = ui();
    switch (input) {
        case TuningInput::SecondaryDiameter:
            return u.SecDiameter;
        case TuningInput::WindingHeight:
            return u.SecHeight;
        case TuningInput::SecondaryTurns:
            return u.SecTurns;
        case TuningInput::WindingBase:
            return u.SecBase;
        case TuningInput::SphereDiameter:
            return u.SphereDiameter;
        case TuningInput::ToroidOuter:
            return u.ToroidOuter;
        case TuningInput::ToroidTube:
            return u.ToroidTube;
        case TuningInput::SolenoidDiameter:
            return u.SolDiameter;
        case TuningInput::SolenoidTurns:
            return u.SolTurns;
        case TuningInput::SolenoidPitch:
            return u.SolPitch;
        case TuningInput::SpiralInner:
            return u.SpiInner;
        case TuningInput::SpiralTurns:
            return u.SpiTurns;
        case TuningInput::SpiralWire:
            return u.SpiWire;
        case TuningInput::SpiralGap:
            return u.SpiGap;
        case TuningInput::PrimaryTap:
            return u.PrimaryTap;
        case TuningInput::BankCapacitance:
            return u.BankPf;
        case TuningInput::FloorHeight:
            return u.FloorHeight;
        case TuningInput::TopCentreAbove:
            return u.TopCentre;
        case TuningInput::StrikeDiameter:
            return u.StrikeDiameter;
        case TuningInput::StrikeTube:
            return u.StrikeTube;
        case TuningInput::StrikeHeight:
            return u.StrikeHeight;
        case TuningInput::SparkLength:
            return u.SparkLength;
        case TuningInput::ConeInner:
            return u.ConInner;
        case TuningInput::ConeTurns:
            return u.ConTurns;
        case TuningInput::ConeWire:
            return u.ConWire;
        case TuningInput::ConeGap:
            return u.ConGap;
        case TuningInput::ConeAngle:
            return u.ConAngle;
        case TuningInput::LeadLength:
            return u.LeadLength;
        case TuningInput::LeadDiameter:
            return u.LeadDiameter;
        case TuningInput::RoomWidth:
            return u.RoomWidth;
        case TuningInput::RoomLength:
            return u.RoomLength;
        case TuningInput::RoomHeight:
            return u.RoomHeight;
        case TuningInput::MeasuredKHz:
            return u.MeasuredKHz;
        // Count only marks the end of the enum and has no control. Listing it keeps the switch
        // covering every enumerator, so a new input without a case is the one left out.
        case TuningInput::Count:
            break;
    }
    // Reached only for Count or for a value outside the enum. Callers that loop below
    // kTuningInputCount never pass either.
    return nullptr;
}

// Maps each figure to its read-only field. showResults loops over every index below
// kTuningFigureCount and skips any figure that returns nullptr here. A figure can therefore be
// worked out by the check yet have no field in this window.
QLineEdit* TuningWindow::figure(TuningFigure figure) {
    auto& u = ui();
    using F = TuningFigure;
    switch (figure) {
        case F::LsWheeler: return u.ResLsWheeler;
        case F::LsSheet: return u.ResLsSheet;
        case F::SelfPf: return u.ResCself;
        case F::TopPf: return u.ResCtop;
        case F::TopAddsPf: return u.ResTopAdds;
        case F::EquivalentPf: return u.ResEquivalent;
        case F::BareKHz: return u.ResBare;
        case F::LoadedKHz: return u.ResLoaded;
        case F::SumKHz: return u.ResSum;
        case F::BreakoutKV: return u.ResBreakout;
        case F::LpUh: return u.ResLp;
        case F::PrimaryKHz: return u.ResPrimary;
        case F::Detuning: return u.ResDetuning;
        case F::Coupling: return u.ResCoupling;
        case F::TuningTurns: return u.ResTurns;
        case F::LeadUh: return u.ResLead;
        case F::ModelError: return u.ResModelError;
        case F::MeasuredLoadedKHz: return u.ResMeasuredLoaded;
        case F::ConductorCm: return nullptr;  // shown where its loss is: the operation window
        // OpenFloorKHz has no field of its own and falls through to the same nullptr as
        // RoomEffect.
        case F::OpenFloorKHz:
        case F::RoomEffect: return nullptr;  // in words, beside the room's boxes
        // Count ends the figure loop in showResults and is never shown. It is listed so that a
        // figure added without a case stands out.
        case F::Count: break;
    }
    return nullptr;
}

}  // namespace vantrelo
