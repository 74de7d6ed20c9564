#pragma once

#include <string>
#include <vector>

namespace vantrelo {

// A sentence the user reads with figures in it (advice, a note, a verdict):
// one pattern, marked with VANTRELO_TR in its context, with %1, %2… where
// the figures go, and the figures as the window shows them. The window puts
// it together in the language in use; chinese() puts it together in the
// source language, here where no Qt is.
struct Sentence {
    const char* context = "";
    const char* pattern = "";
    std::vector<std::string> args;

    std::string chinese() const;
};

// The pattern with %1… replaced by the figures: %1 to %9, a lone % stays.
std::string FillPattern(const char* pattern, const std::vector<std::string>& args);

}  // namespace vantrelo
