// Linked into every program of a sanitized build, so that it behaves the same however it is started.

/// GCC 12's sanitizer can misjudge where a plug-in's thread-local storage lies, and its leak check then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Qt 6.4 never frees the FFmpeg reader that it makes for a clip in memory.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libavutil.so\n";
}
