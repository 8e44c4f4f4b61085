// Linked into the sanitizer builds only. The graphics driver keeps a few tables for the life of the process; once it
// has been unloaded nothing points at them, and they would be reported as leaks.
extern "C" int dlclose(void*) {
    return 0;
}
