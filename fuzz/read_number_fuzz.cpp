// ReadNumber on any bytes: a finite value or an overflow, never anything else;
// the value is that of the longest number after the leading blanks (full-width
// digits and signs read as ASCII), as strtod reads it; whatever follows that
// number does not change it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "number_grammar.h"
#include "numeric/number_text.h"

namespace vantrelo::fuzz {
namespace {

Outcome Read(std::string_view text) {
    return Run(ReadNumber, text);
}

void Check(std::string_view text) {
    const Outcome got = Read(text);
    if (got.faulted && got.fault != FaultKind::Overflow) {
        Fail("ReadNumber faults only on overflow", Quoted(text), "a value or overflow",
             got.ToString());
    }
    if (!got.faulted && !std::isfinite(got.value)) {
        Fail("ReadNumber gives a finite value", Quoted(text), "finite", got.ToString());
    }

    const std::string_view number = LeadingNumber(text);
    const Outcome reference = ReferenceValue(number);
    if (!Same(got, reference)) {
        Fail("ReadNumber reads the leading number as strtod does", Quoted(text),
             Quoted(number) + " -> " + reference.ToString(), got.ToString());
    }
    const Outcome of_number = Read(number);
    if (!Same(got, of_number)) {
        Fail("ReadNumber of a text equals ReadNumber of its leading number", Quoted(text),
             Quoted(number) + " -> " + of_number.ToString(), got.ToString());
    }

    // The number of the first half followed by the bytes of the second half:
    // unless those bytes lengthen the number, the value stays.
    const std::string_view head = text.substr(0, text.size() / 2);
    const std::string_view head_number = LeadingNumber(head);
    const std::size_t head_end =
        static_cast<std::size_t>(head_number.data() - head.data()) + head_number.size();
    const std::string joined =
        std::string(head.substr(0, head_end)) + std::string(text.substr(text.size() / 2));
    if (LeadingBlanks(joined) == head_end - head_number.size() &&
        LeadingNumber(joined).size() == head_number.size()) {
        const Outcome appended = Read(joined);
        const Outcome alone = Read(head_number);
        if (!Same(appended, alone)) {
            Fail("bytes after the number do not change ReadNumber", Quoted(joined),
                 Quoted(head_number) + " -> " + alone.ToString(), appended.ToString());
        }
    }
}

}  // namespace
}  // namespace vantrelo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrelo::fuzz::Check(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
