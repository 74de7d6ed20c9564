// The tuning check's field step: the secondary as it stands over the floor,
// with its top load, the primary and a strike ring, solved for where it
// really rings. A shape that makes no coil is marked on the box that places
// it wrong.
#include <optional>
#include <variant>

#include "field/field_solve.h"
#include "tuning/tuning_check_steps.h"

namespace vantrelo::tuning {

namespace {

// The last coil solved on this thread and its result: a keystroke in a box
// the field does not read (the bank, the tap) solves nothing again.
FieldResult SolveRemembered(const CoilField& coil) {
    thread_local std::optional<std::pair<CoilField, FieldResult>> last;
    if (last && last->first == coil) return last->second;
    FieldResult result = SolveCoilField(coil);
    last.emplace(coil, result);
    return result;
}

// The strike ring: all three boxes or none.
std::optional<StrikeRing> CheckStrikeRing(Check& check, bool& incomplete) {
    const In boxes[] = {In::StrikeDiameter, In::StrikeTube, In::StrikeHeight};
    int given = 0;
    for (In box : boxes) given += check.inputs()[box].has_value();
    if (given == 0) return std::nullopt;
    if (given < 3) {
        for (In box : boxes) {
            if (!check.inputs()[box]) {
                check.fault(box, FaultKind::InvalidArgument, VANTRELO_TR("TuningCheck", "防击环的外径、管径和高度要一起填，或者都不填。"));
            }
        }
        incomplete = true;
        return std::nullopt;
    }
    const auto diameter = check.size(In::StrikeDiameter);
    auto tube = check.size(In::StrikeTube);
    const auto height = check.position(In::StrikeHeight);
    if (Known(diameter, tube) && !(*tube < *diameter / 2.0)) {
        check.fault(In::StrikeTube, FaultKind::InvalidArgument, VANTRELO_TR("TuningCheck", "管径必须小于外径的一半。"));
        tube.reset();
    }
    if (!Known(diameter, tube, height)) {
        incomplete = true;
        return std::nullopt;
    }
    return StrikeRing{*diameter, *tube, *height};
}

// The top load as the field takes it; none while its boxes are not known.
bool PlaceTopLoad(Check& check, CoilField& coil) {
    const TuningInputs& in = check.inputs();
    const TuningResults& r = check.results();
    if (in.topLoad == TopLoadShape::None || !r.topCapacitancePf) return false;
    coil.topLoad = in.topLoad;
    if (in.topLoad == TopLoadShape::Sphere) {
        coil.topOuterCm = *in[In::SphereDiameter];
    } else {
        coil.topOuterCm = *in[In::ToroidOuter];
        coil.topTubeCm = *in[In::ToroidTube];
    }
    // Resting on the winding: a sphere's centre one radius above its top, a
    // torus's centre plane one tube radius.
    const double resting = (in.topLoad == TopLoadShape::Sphere ? coil.topOuterCm : coil.topTubeCm) / 2.0;
    coil.topCentreAboveWindingCm = check.position(In::TopCentreAbove).value_or(resting);
    return true;
}

// Marks the box that puts one part where another, or the floor, already is.
void MarkClash(Check& check, const field::Clash& clash) {
    using field::Part;
    const auto involves = [&](Part part) { return clash.part == part || clash.other == part; };
    if (involves(Part::StrikeRing)) {
        check.fault(In::StrikeHeight, FaultKind::InvalidArgument,
                    clash.other == Part::Other ? VANTRELO_TR("TuningCheck", "防击环碰到了地面。") : VANTRELO_TR("TuningCheck", "防击环碰到了线圈：请改它的高度或大小。"));
    } else if (involves(Part::Primary)) {
        check.fault(In::WindingBase, FaultKind::InvalidArgument,
                    clash.other == Part::Other    ? VANTRELO_TR("TuningCheck", "这样初级就落到了地面以下：请改小这里，或加大离地高度。")
                    : involves(Part::TopLoad) ? VANTRELO_TR("TuningCheck", "初级碰到了顶端电极。")
                                              : VANTRELO_TR("TuningCheck", "初级碰到了次级绕线：请加大两者的间距。"));
    } else if (involves(Part::TopLoad)) {
        check.fault(In::TopCentreAbove, FaultKind::InvalidArgument,
                    clash.other == Part::Other ? VANTRELO_TR("TuningCheck", "顶端电极碰到了地面。") : VANTRELO_TR("TuningCheck", "顶端电极切进了次级绕线：请把它抬高。"));
    }
}

const std::vector<In> kPlaceBoxes = {
    In::SecondaryDiameter, In::WindingHeight, In::SecondaryTurns, In::FloorHeight, In::WindingBase,
    In::SphereDiameter,    In::ToroidOuter,   In::ToroidTube,     In::TopCentreAbove,
    In::StrikeDiameter,    In::StrikeTube,    In::StrikeHeight};

}  // namespace

void CheckField(Check& check, const PrimaryParts& primary) {
    TuningResults& r = check.results();
    const TuningInputs& in = check.inputs();
    const std::optional<double> floor =
        in[In::FloorHeight] ? check.size(In::FloorHeight) : std::optional<double>(kDefaultFloorHeightCm);
    const auto base = check.position(In::WindingBase);
    bool incomplete = false;
    const std::optional<StrikeRing> ring = CheckStrikeRing(check, incomplete);
    if (!r.lsCurrentSheetUh || !floor || incomplete || r.hasFault(In::WindingBase)) return;

    CoilField coil;
    coil.secondary = {*in[In::SecondaryDiameter], *in[In::WindingHeight], *in[In::SecondaryTurns], *floor};
    const bool loaded = PlaceTopLoad(check, coil);
    if (r.hasFault(In::TopCentreAbove)) return;
    if (primary.whole) {
        coil.primary = *primary.whole;
        std::visit([&](auto& shape) { shape.heightCm = *floor - base.value_or(0.0); }, *coil.primary);
    }
    coil.strikeRing = ring;

    std::vector<In> blame(kPlaceBoxes);
    blame.insert(blame.end(), primary.boxes.begin(), primary.boxes.end());
    std::erase_if(blame, [&](In box) {
        const bool topBox = box == In::SphereDiameter || box == In::ToroidOuter || box == In::ToroidTube ||
                            box == In::TopCentreAbove;
        return !UsesInput(in, box) || (topBox && !loaded);
    });
    const auto conductors = check.attempt(blame, [&] { return field::BuildConductors(coil); });
    if (!conductors) return;
    if (const auto clash = field::FindClash(*conductors)) {
        MarkClash(check, *clash);
        return;
    }
    r.field = check.attempt(blame, [&] { return SolveRemembered(coil); });
    if (!r.field) return;
    r.fieldCoil = coil;
    r.bareKHz = r.field->bareKHz;
    if (loaded || in.topLoad == TopLoadShape::None) r.loadedKHz = r.field->loadedKHz;
}

}  // namespace vantrelo::tuning
