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

// The leak checker guesses the extent of a loaded library's thread-local block from its address, and now and then
// guesses wrong and crashes at the exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
