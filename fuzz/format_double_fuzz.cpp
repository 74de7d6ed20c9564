// FormatDouble on every finite double (8 bytes of the input): the text keeps
// the text rules at 15 digits, ToNumberStrict and ReadNumber read it back as
// the value rounded to 15 significant digits (an overflow when that lies
// beyond the double range), and writing the value read back gives the same
// text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "format_rules.h"
#include "fuzz_check.h"
#include "numeric/number_text.h"

namespace vantrelo::fuzz {
namespace {

constexpr int kDigits = 15;

void Check(double value) {
    const std::string text = FormatDouble(value);
    const Outcome strict = CheckWrittenText("FormatDouble", value, text, kDigits);
    if (!strict.faulted) {
        const std::string again = FormatDouble(strict.value);
        if (again != text) {
            Fail("FormatDouble of the value read back gives the same text", Show(value),
                 Quoted(text), Quoted(again));
        }
    }
}

}  // namespace
}  // namespace vantrelo::fuzz

// The first 8 bytes (fewer are padded with zeros) are the double's bits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = vantrelo::fuzz::ValueFromBytes<double>(data, size);
    if (std::isfinite(value)) vantrelo::fuzz::Check(value);
    return 0;
}
