/*
 * Keeps one process-wide record behind State(): vertices gather in the open batch, and End moves
 * it to the finished list. The current colour carries over from batch to batch. The state has no
 * lock, so calls belong on one thread.
 */
#include "engine/graphics/GL.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Guard.h"

namespace engine {

namespace {
struct GLState {
    std::vector<GL::Batch> batches;
    std::optional<GL::Batch> open;
    engine::Color color = engine::Color::white();
    std::vector<std::pair<const void*, std::function<void()>>> hooks;
};
GLState& State() {
    static GLState state;
    return state;
}
}  // namespace

void GL::Begin(int mode) {
    GL::Batch b;
    b.mode = mode;
    b.material = Material::activePass();
    // A batch still open from an earlier Begin is replaced and does not reach the list.
    State().open = std::move(b);
}

void GL::Color(engine::Color c) {
    State().color = c;
}

void GL::Vertex3(float x, float y, float z) {
    auto& s = State();
    if (s.open) s.open->vertices.push_back({Vector3(x, y, z), s.color});
}

void GL::End() {
    auto& s = State();
    if (!s.open) return;
    s.batches.push_back(std::move(*s.open));
    s.open.reset();
}

const std::vector<GL::Batch>& GL::batches() {
    return State().batches;
}

void GL::ClearRecord() {
    auto& s = State();
    s.batches.clear();
    s.open.reset();
    s.color = engine::Color::white();
}

void GL::AddRenderHook(const void* owner, std::function<void()> hook) {
    // Adding again for the same owner replaces its hook and moves it to the end of the order.
    RemoveRenderHook(owner);
    State().hooks.emplace_back(owner, std::move(hook));
}

void GL::RemoveRenderHook(const void* owner) {
    auto& h = State().hooks;
    h.erase(std::remove_if(h.begin(), h.end(), [owner](const auto& e) { return e.first == owner; }), h.end());
}

void GL::RenderObjects() {
    // Working on a snapshot, a hook removed meanwhile still runs this time, and a new one waits
    // for the next call.
    const auto hooks = State().hooks;  // a hook may add or remove hooks
    for (const auto& [owner, hook] : hooks) {
        (void)owner;
        RunGuarded(hook, "OnRenderObject");
    }
}

}  // namespace engine
