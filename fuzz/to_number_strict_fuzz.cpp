// ToNumberStrict on any bytes: it accepts exactly the texts that are one
// number between blanks (full-width digits and signs counting as ASCII),
// gives then the value ReadNumber and strtod give, and otherwise faults with a
// type mismatch; beyond the double range it is an overflow. It never returns
// infinity or not-a-number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "number_grammar.h"
#include "numeric/number_text.h"

namespace vantrelo::fuzz {
namespace {

void Check(std::string_view text) {
    const Outcome got = Run(ToNumberStrict, text);
    if (got.faulted && got.fault != FaultKind::TypeMismatch && got.fault != FaultKind::Overflow) {
        Fail("ToNumberStrict faults only with type mismatch or overflow", Quoted(text),
             "a value, type mismatch or overflow", got.ToString());
    }
    if (!got.faulted && !std::isfinite(got.value)) {
        Fail("ToNumberStrict gives a finite value", Quoted(text), "finite", got.ToString());
    }

    const std::size_t lead = LeadingBlanks(text);
    const std::string_view rest = text.substr(lead);
    const std::string_view middle = rest.substr(0, rest.size() - TrailingBlanks(rest));
    const bool is_number = !middle.empty() && NumericPrefix(middle) == middle.size();

    if (!is_number) {
        const Outcome mismatch = Outcome::Fault(FaultKind::TypeMismatch);
        if (!Same(got, mismatch)) {
            Fail("ToNumberStrict refuses a text that is not one number", Quoted(text),
                 mismatch.ToString(), got.ToString());
        }
        return;
    }
    const Outcome reference = ReferenceValue(middle);
    if (!Same(got, reference)) {
        Fail("ToNumberStrict reads the number as strtod does", Quoted(text),
             Quoted(middle) + " -> " + reference.ToString(), got.ToString());
    }
    const Outcome lenient = Run(ReadNumber, text);
    if (!Same(got, lenient)) {
        Fail("ToNumberStrict agrees with ReadNumber on a number", Quoted(text),
             "ReadNumber -> " + lenient.ToString(), got.ToString());
    }
}

}  // namespace
}  // namespace vantrelo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrelo::fuzz::Check(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
