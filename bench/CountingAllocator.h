#pragma once
// Counts every heap allocation of the process, so a benchmark can tell how many
// a loop made. Include it in one source of a benchmark executable only: it
// replaces the global operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchsupport {
inline std::atomic<long long> gAllocations{0};
}  // namespace benchsupport

// The replacements pair malloc with free; the compiler cannot see that across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    benchsupport::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
