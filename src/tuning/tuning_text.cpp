// Which boxes the tuning check reads, and the texts of its numbers.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "numeric/number_text.h"
#include "tuning/sentence.h"
#include "tuning/refusal.h"
#include "tuning/tuning_check.h"

namespace vantrelo {

// Top-load and primary boxes count only for the shape that is chosen, and TopCentreAbove counts
// for any top load. Count never counts, and every other box always does.
bool UsesInput(const TuningInputs& inputs, TuningInput input) {
    using In = TuningInput;
    switch (input) {
        case In::SphereDiameter:
            return inputs.topLoad == TopLoadShape::Sphere;
        case In::ToroidOuter:
        case In::ToroidTube:
            return inputs.topLoad == TopLoadShape::Toroid;
        case In::TopCentreAbove:
            return inputs.topLoad != TopLoadShape::None;
        case In::SolenoidDiameter:
        case In::SolenoidTurns:
        case In::SolenoidPitch:
            return inputs.primary == PrimaryShape::Solenoid;
        case In::SpiralInner:
        case In::SpiralTurns:
        case In::SpiralWire:
        case In::SpiralGap:
            return inputs.primary == PrimaryShape::FlatSpiral;
        case In::ConeInner:
        case In::ConeTurns:
        case In::ConeWire:
        case In::ConeGap:
        case In::ConeAngle:
            return inputs.primary == PrimaryShape::Cone;
        case In::Count:
            return false;
        default:
            return true;
    }
}

TuningInputs ReadTuningInputs(TopLoadShape topLoad, PrimaryShape primary,
                              const std::function<std::string(TuningInput)>& text) {
    TuningInputs in;
    in.topLoad = topLoad;
    in.primary = primary;
    // The two shapes are set on the inputs before the boxes are read, each box's text going
    // through ReadTuningBox.
    return ReadInputBoxes<TuningInputs, TuningInput>(in, kTuningInputCount, text, ReadTuningBox);
}

const char* TuningInputControl(TuningInput input) {
    using In = TuningInput;
    switch (input) {
        case In::SecondaryDiameter: return "SecDiameter";
        case In::WindingHeight: return "SecHeight";
        case In::SecondaryTurns: return "SecTurns";
        case In::WindingBase: return "SecBase";
        case In::SphereDiameter: return "SphereDiameter";
        case In::ToroidOuter: return "ToroidOuter";
        case In::ToroidTube: return "ToroidTube";
        case In::SolenoidDiameter: return "SolDiameter";
        case In::SolenoidTurns: return "SolTurns";
        case In::SolenoidPitch: return "SolPitch";
        case In::SpiralInner: return "SpiInner";
        case In::SpiralTurns: return "SpiTurns";
        case In::SpiralWire: return "SpiWire";
        case In::SpiralGap: return "SpiGap";
        case In::PrimaryTap: return "PrimaryTap";
        case In::BankCapacitance: return "BankPf";
        case In::FloorHeight: return "FloorHeight";
        case In::TopCentreAbove: return "TopCentre";
        case In::StrikeDiameter: return "StrikeDiameter";
        case In::StrikeTube: return "StrikeTube";
        case In::StrikeHeight: return "StrikeHeight";
        case In::SparkLength: return "SparkLength";
        case In::ConeInner: return "ConInner";
        case In::ConeTurns: return "ConTurns";
        case In::ConeWire: return "ConWire";
        case In::ConeGap: return "ConGap";
        case In::ConeAngle: return "ConAngle";
        case In::LeadLength: return "LeadLength";
        case In::LeadDiameter: return "LeadDiameter";
        case In::RoomWidth: return "RoomWidth";
        case In::RoomLength: return "RoomLength";
        case In::RoomHeight: return "RoomHeight";
        case In::MeasuredKHz: return "MeasuredKHz";
        case In::Count: break;
    }
    // Count, and any value outside the cases, gets an empty name.
    return "";
}

// Boxes with a rank of 0 are left out. The rest are sorted by rank, ties falling to the lower box
// index, and their names are joined by single spaces; for example, FloorHeight at 1 and SecTurns
// at 2 give "FloorHeight SecTurns".
std::string ChangeOrderText(const std::array<unsigned, kTuningInputCount>& changed) {
    std::vector<std::pair<unsigned, std::size_t>> ranked;
    for (std::size_t i = 0; i < kTuningInputCount; ++i) {
        if (changed[i] > 0) ranked.emplace_back(changed[i], i);
    }
    std::sort(ranked.begin(), ranked.end());
    std::string order;
    for (const auto& [rank, input] : ranked) {
        if (!order.empty()) order += ' ';
        order += TuningInputControl(static_cast<TuningInput>(input));
    }
    return order;
}

// This is the reverse of ChangeOrderText: names are ranked 1, 2, … in the order they appear, an
// unknown name takes no rank, and a name that comes again keeps its later rank.
std::array<unsigned, kTuningInputCount> ChangeRanks(std::string_view order) {
    std::array<unsigned, kTuningInputCount> ranks{};
    unsigned rank = 0;
    while (!order.empty()) {
        // With no space left, find gives npos, and min clamps that to the size, so the last name
        // is taken whole.
        const std::size_t end = std::min(order.find(' '), order.size());
        const std::string_view name = order.substr(0, end);
        // The end + 1 also drops the space; min keeps the cut within the text for the last name.
        order.remove_prefix(std::min(end + 1, order.size()));
        for (std::size_t i = 0; i < kTuningInputCount; ++i) {
            // An empty token, left by two spaces in a row, matches no box.
            if (!name.empty() && name == TuningInputControl(static_cast<TuningInput>(i))) ranks[i] = ++rank;
        }
    }
    return ranks;
}

namespace {

// The boxes among `boxes` that are empty and were not refused for their text.
std::vector<TuningInput> Missing(const TuningInputs& in, std::initializer_list<TuningInput> boxes) {
    std::vector<TuningInput> missing;
    for (TuningInput box : boxes) {
        const bool refused = std::any_of(in.refused.begin(), in.refused.end(),
                                         [box](const InputFault& fault) { return fault.input == box; });
        // A box is missing only if the chosen shapes use it, it holds no value, and no refusal
        // names it, so a box whose text was refused is not also called missing.
        if (UsesInput(in, box) && !in[box] && !refused) missing.push_back(box);
    }
    return missing;
}

}  // namespace

std::vector<TuningInput> MissingForAdvice(const TuningInputs& in) {
    using In = TuningInput;
    // The secondary's size, the sizes of every top-load and primary shape, and the bank; UsesInput
    // then drops the boxes of the shapes not chosen.
    return Missing(in, {In::SecondaryDiameter, In::WindingHeight, In::SecondaryTurns, In::SphereDiameter,
                        In::ToroidOuter, In::ToroidTube, In::SolenoidDiameter, In::SolenoidTurns,
                        In::SolenoidPitch, In::SpiralInner, In::SpiralTurns, In::SpiralWire, In::SpiralGap,
                        In::ConeInner, In::ConeTurns, In::ConeWire, In::ConeGap, In::ConeAngle,
                        In::BankCapacitance});
}

std::optional<double> ReadTuningBox(std::string_view text) {
    // Text that is empty, or made only of spaces, tabs and the listed blank bytes, reads as no
    // value rather than as a refused number.
    if (text.find_first_not_of(" \t\xE3\x80\x80") == std::string_view::npos) return std::nullopt;
    return ToNumberStrict(text);
}

std::string FormatFixed(double value, int decimals) {
    // Fixed output of a double can run past 300 integer digits, hence the large buffer.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A negative value that rounds to all zeros loses its minus: -0.001 at two decimals gives
    // "0.00".
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string FormatFigure(double value, int significant) {
    // log10 is not defined for zero or for non-finite values, so those read "0".
    if (value == 0.0 || !std::isfinite(value)) return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    // For 130.876 at 5 significant digits the magnitude is 2, giving 2 decimals and "130.88".
    // Large values get no decimals but keep every whole digit, so 1234567 at 5 gives "1234567".
    const int decimals = std::max(0, significant - 1 - magnitude);
    std::string text = FormatFixed(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string SingleText(float value) {
    char buffer[64];
    // With no format given, to_chars writes the shortest text that reads back as the same float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FillPattern(const char* pattern, const std::vector<std::string>& args) {
    std::string out;
    for (const char* c = pattern; *c; ++c) {
        // Only %1 to %9 are placeholders; c[1] is read only after a '%', so the terminator is
        // never passed.
        const bool placeholder = c[0] == '%' && c[1] >= '1' && c[1] <= '9';
        const auto index = placeholder ? static_cast<std::size_t>(c[1] - '1') : args.size();
        // A placeholder past the last argument is copied as written. For "%1 kHz" with {"130.88"}
        // the output is "130.88 kHz", and "%10" gives the first argument followed by a '0'.
        if (index < args.size()) {
            out += args[index];
            // This skips the placeholder's digit.
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

std::string Sentence::chinese() const { return FillPattern(pattern, args); }

}  // namespace vantrelo
