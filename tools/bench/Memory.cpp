#include <cstdlib>
#include <fstream>
#include <new>

#include "tools/bench/Measures.h"

namespace {
thread_local uint64_t g_allocations = 0;
}

void* operator new(size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace bench {

uint64_t allocationCount() {
    return g_allocations;
}

double memoryMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

}  // namespace bench
