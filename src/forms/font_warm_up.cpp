#include "forms/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace vantrelo {
namespace {

void LoadFontConfiguration() {
    if (!FcInit()) return;
    // The families the splash window's text is drawn with (see NamedFont).
    for (const char* family : {"WenQuanYi Micro Hei", "AR PL UMing CN"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
        if (!pattern) continue;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
}

}  // namespace

FontWarmUp::FontWarmUp() : thread_(LoadFontConfiguration) {}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace vantrelo
