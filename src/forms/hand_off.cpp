/*
 * Holds one global, unowned receiver pointer; HandOff dereferences it and throws std::logic_error
 * while none is installed.
 */
#include "forms/hand_off.h"

#include <stdexcept>

namespace vantrelo {
namespace {
HandOffReceiver* installed = nullptr;
}  // namespace

void SetHandOffReceiver(HandOffReceiver* receiver) { installed = receiver; }

HandOffReceiver& HandOff() {
    if (!installed) throw std::logic_error("no receiver of hand-offs is installed");
    return *installed;
}

}  // namespace vantrelo
