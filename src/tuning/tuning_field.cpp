// The tuning check's field step: the secondary as it stands over the floor,
// with its top load, the primary, a strike ring and the room, solved for where it
// really rings. A shape that makes no coil is marked on the box, of those
// that place the parts that meet, that the user changed last.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "field/field_solve.h"
#include "tuning/tuning_check_steps.h"

namespace vantrelo::tuning {

namespace {

// The last coil solved on this thread and its result, and the last coil
// solved on an open floor beside its room: a keystroke in a box the field
// does not read (the bank, the tap) solves nothing again, nor does one in a
// room's box the coil on the open floor.
using Solved = std::optional<std::pair<CoilField, FieldResult>>;

Solved& Last(bool openFloor) {
    thread_local Solved last;
    thread_local Solved open;
    return openFloor ? open : last;
}

std::optional<FieldResult> Find(const CoilField& coil, bool openFloor) {
    const Solved& solved = Last(openFloor);
    if (solved && solved->first == coil) return solved->second;
    return std::nullopt;
}

FieldResult SolveRemembered(const CoilField& coil) {
    if (auto result = Find(coil, false)) return *result;
    FieldResult result = SolveCoilField(coil);
    Last(false).emplace(coil, result);
    return result;
}

// The coil in its room and on the open floor; both at once where neither is
// remembered, which costs little more than one.
FieldResult SolveInRoomRemembered(const CoilField& coil, FieldResult& open) {
    CoilField openCoil = coil;
    openCoil.room.reset();
    if (const auto floor = Find(openCoil, true)) {
        open = *floor;
        return SolveRemembered(coil);
    }
    const InRoomAndOpen both = SolveInRoomAndOnOpenFloor(coil);
    Last(true).emplace(openCoil, both.open);
    Last(false).emplace(coil, both.room);
    open = both.open;
    return both.room;
}

// The strike ring: all three boxes or none.
std::optional<StrikeRing> CheckStrikeRing(Check& check, bool& incomplete) {
    const std::vector<In> boxes = {In::StrikeDiameter, In::StrikeTube, In::StrikeHeight};
    if (!CheckTogetherOrNone(check, boxes,
                             VANTRELO_TR("TuningCheck", "防击环的外径、管径和高度要一起填，或者都不填。"))) {
        return std::nullopt;
    }
    const auto diameter = check.size(In::StrikeDiameter);
    const auto tube = check.size(In::StrikeTube);
    const auto height = check.position(In::StrikeHeight);
    if (Known(diameter, tube) && !(*tube < *diameter / 2.0)) {
        check.blame({In::StrikeTube, In::StrikeDiameter}, FaultKind::InvalidArgument, kTubeTooThick);
    }
    if (!Known(diameter, tube, height) || check.results().hasFault(In::StrikeTube) ||
        check.results().hasFault(In::StrikeDiameter)) {
        incomplete = true;
        return std::nullopt;
    }
    return StrikeRing{*diameter, *tube, *height};
}

// The room: all three boxes or none; the field takes the round room of the
// same floor area.
std::optional<Room> CheckRoom(Check& check, bool& incomplete) {
    if (!CheckTogetherOrNone(check, kRoomBoxes,
                             VANTRELO_TR("TuningCheck", "房间的宽、长和天花板高度要一起填，或者都不填。"))) {
        return std::nullopt;
    }
    const auto width = check.size(In::RoomWidth);
    const auto length = check.size(In::RoomLength);
    const auto height = check.size(In::RoomHeight);
    std::optional<Room> room;
    if (Known(width, length, height)) {
        room = check.attempt(kRoomBoxes, [&] { return RoomFromFloor(*width, *length, *height); });
    }
    if (!room) incomplete = true;
    return room;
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

// The boxes that size or place a part of the coil, the likeliest to move
// first; the floor (Part::Other) is placed by the winding's height above it.
std::vector<In> PartBoxes(const TuningInputs& in, field::Part part) {
    using field::Part;
    switch (part) {
        case Part::Winding:
            return {In::SecondaryDiameter, In::WindingHeight};
        case Part::TopLoad:
            if (in.topLoad == TopLoadShape::Sphere) return {In::TopCentreAbove, In::SphereDiameter};
            return {In::TopCentreAbove, In::ToroidOuter, In::ToroidTube};
        case Part::Primary: {
            std::vector<In> boxes = {In::WindingBase};
            const std::vector<In> own = PrimaryBoxes(in.primary);
            boxes.insert(boxes.end(), own.begin(), own.end());
            return boxes;
        }
        case Part::StrikeRing:
            return {In::StrikeHeight, In::StrikeDiameter, In::StrikeTube};
        case Part::Other:
            return {In::FloorHeight};
        case Part::Room:
            return kRoomBoxes;
    }
    return {};
}

// The part a clash is said of first: the strike ring, then the primary,
// then the top load; the floor and the room last.
int Rank(field::Part part) {
    using field::Part;
    switch (part) {
        case Part::StrikeRing: return 0;
        case Part::Primary: return 1;
        case Part::TopLoad: return 2;
        case Part::Winding: return 3;
        case Part::Other: return 4;
        case Part::Room: return 5;
    }
    return 5;
}

const char* ClashReason(field::Part part, field::Part other) {
    using field::Part;
    switch (part) {
        case Part::StrikeRing:
            return other == Part::Other     ? VANTRELO_TR("TuningCheck", "防击环碰到地面。")
                   : other == Part::TopLoad ? VANTRELO_TR("TuningCheck", "防击环碰到顶端电极。")
                   : other == Part::Primary ? VANTRELO_TR("TuningCheck", "防击环碰到初级。")
                                            : VANTRELO_TR("TuningCheck", "防击环碰到次级绕线。");
        case Part::Primary:
            return other == Part::Other     ? VANTRELO_TR("TuningCheck", "初级碰到地面，或落到了地面以下。")
                   : other == Part::TopLoad ? VANTRELO_TR("TuningCheck", "初级碰到顶端电极。")
                                            : VANTRELO_TR("TuningCheck", "初级碰到次级绕线。");
        default:
            return other == Part::Other ? VANTRELO_TR("TuningCheck", "顶端电极碰到地面。")
                                        : VANTRELO_TR("TuningCheck", "顶端电极切进次级绕线。");
    }
}

// A part the room's wall or ceiling cuts, or leaves outside.
const char* RoomClashReason(field::Part part, bool ceiling) {
    using field::Part;
    switch (part) {
        case Part::StrikeRing:
            return ceiling ? VANTRELO_TR("TuningCheck", "天花板碰到防击环。")
                           : VANTRELO_TR("TuningCheck", "房间的墙碰到防击环。");
        case Part::Primary:
            return ceiling ? VANTRELO_TR("TuningCheck", "天花板碰到初级。")
                           : VANTRELO_TR("TuningCheck", "房间的墙碰到初级。");
        case Part::TopLoad:
            return ceiling ? VANTRELO_TR("TuningCheck", "天花板碰到顶端电极。")
                           : VANTRELO_TR("TuningCheck", "房间的墙碰到顶端电极。");
        default:
            return ceiling ? VANTRELO_TR("TuningCheck", "天花板碰到次级绕线。")
                           : VANTRELO_TR("TuningCheck", "房间的墙碰到次级绕线。");
    }
}

// Marks the box that puts a part against the room's ceiling (or through
// it), or its wall: of the room's boxes that place the one and the boxes
// that size and raise the part, the one the user changed last.
void MarkRoomClash(Check& check, field::Part part, bool ceiling) {
    using field::Part;
    std::vector<In> boxes = ceiling ? std::vector<In>{In::RoomHeight} : std::vector<In>{In::RoomWidth, In::RoomLength};
    const std::vector<In> own = PartBoxes(check.inputs(), part);
    boxes.insert(boxes.end(), own.begin(), own.end());
    if (ceiling) {
        if (part == Part::TopLoad) boxes.push_back(In::WindingHeight);
        if (part != Part::StrikeRing) boxes.push_back(In::FloorHeight);
    }
    check.blame(boxes, FaultKind::InvalidArgument, RoomClashReason(part, ceiling));
}

// Marks the box that puts one part where another, or the floor, already is:
// of the boxes that size and place the two, the one the user changed last.
// The winding is met from the side, so only its diameter counts; the floor's
// height moves the coil against the floor and the strike ring, which stands
// on it;
// the winding's height parts the top load from the floor, the primary and
// the ring.
void MarkClash(Check& check, field::Clash clash) {
    using field::Part;
    if (Rank(clash.other) < Rank(clash.part)) std::swap(clash.part, clash.other);
    if (clash.other == Part::Room) {
        MarkRoomClash(check, clash.part, clash.ceiling);
        return;
    }
    const TuningInputs& in = check.inputs();
    std::vector<In> boxes = PartBoxes(in, clash.part);
    const std::vector<In> others = clash.other == Part::Winding ? std::vector<In>{In::SecondaryDiameter}
                                   : clash.part == Part::StrikeRing && clash.other == Part::Other
                                       ? std::vector<In>{}  // both stand on the floor
                                       : PartBoxes(in, clash.other);
    boxes.insert(boxes.end(), others.begin(), others.end());
    if (clash.part == Part::StrikeRing && clash.other != Part::Other) boxes.push_back(In::FloorHeight);
    if (clash.other == Part::TopLoad || (clash.part == Part::TopLoad && clash.other == Part::Other)) {
        boxes.push_back(In::WindingHeight);
    }
    check.blame(boxes, FaultKind::InvalidArgument, ClashReason(clash.part, clash.other));
}

const std::vector<In> kPlaceBoxes = {
    In::SecondaryDiameter, In::WindingHeight, In::SecondaryTurns, In::FloorHeight, In::WindingBase,
    In::SphereDiameter,    In::ToroidOuter,   In::ToroidTube,     In::TopCentreAbove,
    In::StrikeDiameter,    In::StrikeTube,    In::StrikeHeight};

// The field of the coil as it stands, and in a room the open floor's too,
// whose figures must be shown as well.
FieldResult SolveField(const CoilField& coil, std::optional<FieldResult>& open) {
    FieldResult result;
    if (coil.room) {
        open.emplace();
        result = SolveInRoomRemembered(coil, *open);
    } else {
        result = SolveRemembered(coil);
    }
    for (const FieldResult* each : {&result, open ? &*open : nullptr}) {
        if (!each) continue;
        for (double figure : {each->loadedKHz, each->bareKHz, each->equivalentPf, each->topAddsPf, each->breakoutKV}) {
            if (!Showable(figure)) throw CalcFault(FaultKind::Overflow);
        }
    }
    return result;
}

// What the room does: against the same coil on an open floor.
void CompareOpenFloor(Check& check, const std::optional<FieldResult>& open) {
    TuningResults& r = check.results();
    if (!open || !r.loadedKHz) return;
    r.openFloorKHz = open->loadedKHz;
    r.roomPercent = check.attempt(
        kRoomBoxes, [&] { return (*r.loadedKHz - *r.openFloorKHz) / *r.openFloorKHz * 100.0; });
}

}  // namespace

void CheckField(Check& check, const PrimaryParts& primary) {
    TuningResults& r = check.results();
    const TuningInputs& in = check.inputs();
    // An empty floor height is the typical bench; a refused one is none; 0
    // stands the winding on the floor.
    std::optional<double> floor = check.size(In::FloorHeight, true);
    if (!in[In::FloorHeight] && !r.hasFault(In::FloorHeight)) floor = kDefaultFloorHeightCm;
    const auto base = check.position(In::WindingBase);
    bool incomplete = false;
    const std::optional<StrikeRing> ring = CheckStrikeRing(check, incomplete);
    const std::optional<Room> room = CheckRoom(check, incomplete);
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
    coil.room = room;

    std::vector<In> blame(kPlaceBoxes);
    blame.insert(blame.end(), primary.boxes.begin(), primary.boxes.end());
    if (room) blame.insert(blame.end(), kRoomBoxes.begin(), kRoomBoxes.end());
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
    std::optional<FieldResult> open;
    r.field = check.attempt(blame, [&] { return SolveField(coil, open); });
    if (!r.field) return;
    r.fieldCoil = coil;
    r.bareKHz = r.field->bareKHz;
    if (loaded || in.topLoad == TopLoadShape::None) r.loadedKHz = r.field->loadedKHz;
    CompareOpenFloor(check, open);
}

}  // namespace vantrelo::tuning
