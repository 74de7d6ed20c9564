#pragma once

// A table of calls that must each raise an invalid-argument fault.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "numeric/calc_fault.h"

namespace vantrelo::testing {

using NamedCall = std::pair<std::string, std::function<void()>>;

inline void ExpectInvalidArgument(const std::vector<NamedCall>& calls) {
    for (const auto& [name, call] : calls) {
        try {
            call();
            ADD_FAILURE() << name << ": no fault";
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::InvalidArgument) << name;
        }
    }
}

}  // namespace vantrelo::testing
