// Defaults of the sanitizer runtime, linked into every program of the
// checked build (VANTRELO_SANITIZE=ON) and nowhere else.

extern "C" {

// Leaks to ignore: caches that libraries keep until the process ends.
// Fontconfig's patterns are cached by Qt's font fallback and its config by
// the font database; D-Bus keeps its connection data. Their stacks stop in
// the library itself, built without frame pointers, so the suppression names
// the library.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

}  // extern "C"
