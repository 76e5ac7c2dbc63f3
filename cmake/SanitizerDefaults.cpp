// Linked into every program of a sanitizer build, so that only our own faults are reported.

#define EXPORTED extern "C" __attribute__((visibility("default")))

// The sanitizers' runtime looks for these reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)

/// The font libraries keep their caches behind offsets and tagged pointers, which the leak check cannot follow.
EXPORTED const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libX11\nleak:libdbus\n";
}

EXPORTED const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The leak check misreads this C library's thread-local blocks now and then, and crashes on them.
EXPORTED const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Pango looks fonts up on threads of its own, under GLib's locks, which the race check cannot see.
EXPORTED const char* __tsan_default_suppressions() {
    return "race:libglib-2.0\nrace:libgobject-2.0\nrace:libpango\nrace:libfontconfig\n";
}

EXPORTED const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)

/// The graphics driver stays loaded, or all that its globals point to would count as leaked.
EXPORTED int dlclose(void*) {
    return 0;
}
