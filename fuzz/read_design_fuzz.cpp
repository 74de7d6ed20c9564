// ReadDesign on any bytes: never a crash, and every input is either a design
// or a refusal with its reason. A design read back from its own file is the
// same design, and writing it again gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/design_file.h"
#include "fuzz_check.h"

namespace vantrelo::fuzz {
namespace {

std::string Printable(const QByteArray& bytes) {
    return Quoted(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void Check(const QByteArray& input) {
    const DesignReading reading = ReadDesign(input);
    if (reading.design.has_value() == !reading.refusal.isEmpty()) {
        Fail("ReadDesign gives a design or a refusal, never both or neither", Printable(input),
             "a design with no reason, or a reason", reading.refusal.toStdString());
    }
    if (!reading.design) return;

    const QByteArray written = WriteDesign(*reading.design);
    const DesignReading again = ReadDesign(written);
    if (!again.design) {
        Fail("a design's own file is read", Printable(input), "a design",
             "refused: " + again.refusal.toStdString());
    }
    if (!(*again.design == *reading.design)) {
        Fail("a design read back from its file is the same design", Printable(input),
             Printable(written), Printable(WriteDesign(*again.design)));
    }
    const QByteArray rewritten = WriteDesign(*again.design);
    if (rewritten != written) {
        Fail("a design read back and written again gives the same bytes", Printable(input),
             Printable(written), Printable(rewritten));
    }
}

}  // namespace
}  // namespace vantrelo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrelo::fuzz::Check(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
