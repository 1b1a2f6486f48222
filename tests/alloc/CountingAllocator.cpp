/*
 * Replaces the global operator new and delete with versions over malloc and free that tally
 * allocations on a thread whose counting flag is on. The new operators go through Allocate or
 * AllocateAligned, which call Count before taking memory. Count raises the shared total and saves
 * the first allocation's stack as bare addresses. FirstAllocationStack turns those into text later
 * and allocates as it does so, so it belongs after StopCounting.
 */
#include "CountingAllocator.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace {
constexpr int STACK_DEPTH = 24;
std::atomic<std::size_t> g_count{0};
// Per thread, so a thread that never called StartCounting adds nothing to the total.
thread_local bool t_counting = false;
void* g_first[STACK_DEPTH];
int g_firstDepth = 0;

// The first counted allocation keeps its call stack for the test's message; RUNNER_ALLOC_TRACE=1
// prints every one's (addr2line or gdb turn the addresses into lines). Neither allocates.
void Count() {
    const std::size_t before = g_count.fetch_add(1, std::memory_order_relaxed);
    static const bool trace = std::getenv("RUNNER_ALLOC_TRACE") != nullptr;
    if (before != 0 && !trace) return;
    // Off while the stack is taken, so an operator new reached from here would not enter Count
    // again.
    t_counting = false;
    void* frames[STACK_DEPTH];
    const int depth = backtrace(frames, STACK_DEPTH);
    if (before == 0) {
        std::copy(frames, frames + depth, g_first);
        g_firstDepth = depth;
    }
    if (trace) {
        backtrace_symbols_fd(frames, depth, STDERR_FILENO);
        (void)!write(STDERR_FILENO, "--\n", 3);
    }
    t_counting = true;
}

void* Allocate(std::size_t size) {
    if (t_counting) Count();
    // malloc(0) may return null, which would pass for a failure here, so an empty request takes
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (t_counting) Count();
    const std::size_t a = static_cast<std::size_t>(align);
    // Rounded up to a multiple of the alignment for aligned_alloc: 20 bytes at 16 give 35 / 16 *
    // 16 = 32. Size 0 rounds to 0 and takes one whole alignment instead.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
} // namespace

namespace alloc_test {
void StartCounting() {
    g_count = 0;
    t_counting = true;
}
std::size_t StopCounting() {
    t_counting = false;
    return g_count.load();
}

std::string FirstAllocationStack() {
    // StartCounting zeroes the count but leaves the old stack in place; checking the count keeps a
    // stale one from being reported.
    if (g_count.load() == 0 || g_firstDepth == 0) return {};
    // The first frames are this allocator's own, up to the operator new that was called.
    int own = 0;
    // The last match wins. _Znw and _Zna start the mangled names of operator new and new[]; if
    // neither is found, own stays 0 and no frame is dropped.
    for (int i = 0; i < g_firstDepth; ++i) {
        Dl_info info{};
        if (dladdr(g_first[i], &info) && info.dli_sname &&
            (std::string_view(info.dli_sname).starts_with("_Znw") || std::string_view(info.dli_sname).starts_with("_Zna")))
            own = i + 1;
    }
    // Where addr2line is at hand, the stack gets file and line (inlined calls included).
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&FirstAllocationStack), &self);
    // The pid is spelled out because /proc/self would mean the addr2line process itself.
    std::string command = "addr2line -C -f -i -p -e /proc/" + std::to_string(::getpid()) + "/exe";
    for (int i = own; i < g_firstDepth; ++i) {
        Dl_info info{};
        // addr2line is given one binary, so frames from other loaded modules are left out.
        if (!dladdr(g_first[i], &info) || info.dli_fbase != self.dli_fbase) continue;
        // Return addresses point after the call; one byte back is inside it.
        const auto offset = reinterpret_cast<std::uintptr_t>(g_first[i]) - reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
        char hex[24];
        std::snprintf(hex, sizeof hex, " 0x%zx", static_cast<std::size_t>(offset));
        command += hex;
    }
    std::string out;
    if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        std::vector<std::string> lines;
        char line[1024];
        while (std::fgets(line, sizeof line, pipe)) lines.emplace_back(line);
        // A missing addr2line makes the shell exit non-zero, which leads to the symbol listing
        // further down.
        const bool ok = ::pclose(pipe) == 0;
        // From the library call that allocated (a vector growing, a string made) down to the test.
        std::size_t first = 0;
        while (first < lines.size() && (lines[first].find("CountingAllocator") != std::string::npos || lines[first].find("/usr/include/") != std::string::npos))
            ++first;
        // Steps back to the last library line skipped, so the report opens with the call that
        // allocated, unless that line is the allocator's own.
        if (first > 0 && lines[first - 1].find("CountingAllocator") == std::string::npos) --first;
        for (std::size_t i = first; i < lines.size(); ++i) {
            if (lines[i].find("testing::") != std::string::npos || lines[i].find(" at ??:") != std::string::npos) continue;
            out += "  " + lines[i];
        }
        if (ok && !out.empty()) return out;
    }
    out.clear();
    // The pointer array and its strings are one malloc block, so a single free releases both.
    std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(g_first, g_firstDepth), &std::free);
    if (!lines) return {};
    for (int i = own; i < g_firstDepth; ++i) {
        std::string line = lines.get()[i];
        // "binary(_ZN...+0x1f) [0x...]": the mangled name between '(' and '+' reads better demangled.
        const std::size_t open = line.find('('), plus = line.find('+', open);
        // An empty name, as in "binary(+0x1f)", has nothing to demangle and stays as it is.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            const std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
            if (status == 0 && name) line = line.substr(0, open + 1) + name.get() + line.substr(plus);
        }
        out += "  " + line + "\n";
    }
    return out;
}
} // namespace alloc_test

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
// free takes blocks from both malloc and aligned_alloc, so every form of delete can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
