// FormatSingle on every finite single (4 bytes of the input): the text keeps
// the text rules at 7 digits, ToNumberStrict and ReadNumber read it back as
// the value rounded to 7 significant digits, and writing that value, rounded
// to single, gives the same text (except just below a power of ten, where a
// single can hold fewer than seven digits).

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

constexpr int kDigits = 7;

// True when `text` is a power of ten ("1E+28", "0.001"): its digits are a
// single 1 and zeros.
bool IsPowerOfTen(const std::string& text) {
    std::string digits;
    for (char c : text.substr(0, text.find('E'))) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first != std::string::npos && digits[first] == '1' &&
           digits.find_first_not_of('0', first + 1) == std::string::npos;
}

// Near some powers of ten a single holds fewer than seven digits. 1E+28 is
// one: the single nearest to it, 9.9999994E+27, lies below the power, where
// the seventh digit is ten times finer, so it is written 9.999999E+27 and the
// text does not come back. That text is still right for the single read back,
// so it passes when `text` is a power of ten, `back` (the value read back,
// rounded to single) lies below it, and `again` is back's own 7-digit text.
bool WrittenBelowPowerOfTen(const std::string& text, double read, float back,
                            const std::string& again) {
    if (!IsPowerOfTen(text) || !(std::fabs(back) < std::fabs(read))) return false;
    if (!BrokenTextRule(again, kDigits).empty()) return false;
    return Same(Run(ToNumberStrict, again), RoundedValue(back, kDigits));
}

void Check(float value) {
    const std::string text = FormatSingle(value);
    const Outcome strict = CheckWrittenText("FormatSingle", value, text, kDigits);
    // Seven digits never reach beyond the single range (the largest single
    // is written 3.402823E+38), so the cast back to single is safe.
    if (!strict.faulted) {
        const float back = static_cast<float>(strict.value);
        const std::string again = FormatSingle(back);
        if (again != text && !WrittenBelowPowerOfTen(text, strict.value, back, again)) {
            Fail("FormatSingle of the value read back gives the same text", Show(value),
                 Quoted(text), Quoted(again));
        }
    }
}

}  // namespace
}  // namespace vantrelo::fuzz

// The first 4 bytes (fewer are padded with zeros) are the single's bits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = vantrelo::fuzz::ValueFromBytes<float>(data, size);
    if (std::isfinite(value)) vantrelo::fuzz::Check(value);
    return 0;
}
