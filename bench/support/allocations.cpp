/*
 * Replaces global operator new and delete so that each call to operator new adds one to an atomic
 * counter, which allocationCount reads.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/support/bench_support.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

long benchsupport::allocationCount() { return allocations.load(); }
