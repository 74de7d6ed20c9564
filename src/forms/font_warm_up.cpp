#include "forms/font_warm_up.h"

#ifdef VANTRELO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vantrelo {

#ifdef VANTRELO_HAVE_FONTCONFIG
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
#else
// Without fontconfig (Windows) Qt asks the system for its fonts once the
// application object exists: there is nothing to read ahead.
FontWarmUp::FontWarmUp() = default;
#endif

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace vantrelo
