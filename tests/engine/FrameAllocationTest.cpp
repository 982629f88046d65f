// A steady frame allocates nothing per behaviour, routine or invoke: the
// frame loop's walks, the routine lists and the invoke pass reuse their
// storage. Counts the global allocations of whole frames.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/SteppedPlayer.h"

// The sanitizers bring their own allocator; the count is taken only without them.
#if defined(__SANITIZE_ADDRESS__)
#define DRAVIK_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVIK_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef DRAVIK_COUNT_ALLOCATIONS
#define DRAVIK_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

#if DRAVIK_COUNT_ALLOCATIONS
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

struct Busy : engine::Behaviour {
    int work = 0;
    Busy() {
        RegisterMethod("Tick", [this] { ++work; });
    }
    void FixedUpdate() override { ++work; }
    void Update() override { ++work; }
    void LateUpdate() override { ++work; }
    engine::Routine EveryWait() {
        for (;;) {
            co_yield nullptr;
            co_yield engine::WaitForSeconds(0.01f);
            co_yield engine::WaitForEndOfFrame();
            co_yield engine::WaitForFixedUpdate();
        }
    }
};

TEST(FrameAllocation, SteadyFramesAllocateNothing) {
    if (!DRAVIK_COUNT_ALLOCATIONS) GTEST_SKIP() << "not counted under the sanitizers";
    testsupport::SteppedPlayer player;
    for (int i = 0; i < 200; ++i) {
        auto* b = engine::GameObject::Create("busy")->AddComponent<Busy>();
        b->StartCoroutine(b->EveryWait());
        b->InvokeRepeating("Tick", 0.0f, 0.01f);
    }
    player.StepFrames(10, 0.01);  // lists reach their working size
    g_allocations = 0;
    g_counting = true;
    player.StepFrames(100, 0.01);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
