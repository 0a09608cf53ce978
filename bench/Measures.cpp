#include "Measures.h"

#include <malloc.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string>

namespace {

constexpr double Megabyte = 1024 * 1024;

/// Of this thread, so that pictures drawn on other threads neither count nor fight over it.
thread_local size_t allocations = 0;

double StatusInMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / Megabyte;
}

} // namespace

// Every form of new and delete but the aligned ones is replaced, so that each memory is freed by the allocator that
// gave it, also where a sanitizer replaces the forms that are left.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](size_t size) {
    return operator new(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}

void* operator new[](size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace bench {

size_t AllocationCount() {
    return allocations;
}

namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

double ProcessorSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double WallSeconds() {
    return Seconds(CLOCK_MONOTONIC);
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

double ResidentMegabytes() {
    return StatusInMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusInMegabytes("VmHWM:");
}

void ForgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

} // namespace bench
