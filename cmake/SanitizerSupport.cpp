// Linked into the sanitizer builds only.

// The graphics driver keeps a few tables for the life of the process; once it
// has been unloaded nothing points at them, and they would be reported as leaks.
extern "C" int dlclose(void*) {
    return 0;
}

// The HTTP library is not instrumented, so the guards of its function-local tables are invisible, and comparing
// against such a table from a second thread would be reported as a race.
extern "C" const char* __tsan_default_options() {
    return "intercept_memcmp=0";
}
