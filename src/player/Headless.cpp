/*
 * Turns script calls into pointer events and 2D contacts on objects found by path. Pointer calls
 * go through Send and act at once, while contacts are handed to the physics. Bad paths, phases or
 * missing colliders throw std::invalid_argument before anything is sent.
 */
#include "player/Headless.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "brevin/core/binder/Class.h"
#include "engine/math/Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace {

// Looks the object up again on each call, so no pointer outlives a change of scene. The caller's
// name in `what` goes into the error text.
engine::GameObject* Object(std::string_view path, const char* what) {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (go == nullptr)
        throw std::invalid_argument(std::string("Headless.") + what + ": no active object at \"" +
                                    std::string(path) + "\"");
    return go;
}

// Builds a fresh event for each call; nothing carries over from a Press to a later Release.
void Send(std::string_view path, const char* what, engine::ExecuteEvents::Kind kind) {
    engine::GameObject* go = Object(path, what);
    engine::PointerEventData data(engine::EventSystem::current());
    const engine::Vector3 at = go->transform()->position();
    data.position = {at.x, at.y};
    // Press and current position are equal, so a handler that measures drag distance sees zero.
    data.pressPosition = data.position;
    data.set_pointerPress(go);
    engine::ExecuteEvents::Execute(go, data, kind);
}

// The match is exact and case-sensitive: "Enter" throws.
engine::ContactPhase Phase(std::string_view phase) {
    if (phase == "enter") return engine::ContactPhase::Enter;
    if (phase == "stay") return engine::ContactPhase::Stay;
    if (phase == "exit") return engine::ContactPhase::Exit;
    throw std::invalid_argument("Headless: the contact phase is \"enter\", \"stay\" or \"exit\", not \"" +
                                std::string(phase) + "\"");
}

// Reports a missing object and a missing collider with different messages, the first one coming
// from Object.
engine::Collider2D* Collider(std::string_view path, const char* what) {
    auto* c = Object(path, what)->GetComponent<engine::Collider2D>();
    if (c == nullptr)
        throw std::invalid_argument(std::string("Headless.") + what + ": \"" + std::string(path) +
                                    "\" has no 2D collider");
    return c;
}

}  // namespace

void Headless::Press(std::string_view path) {
    Send(path, "Press", engine::ExecuteEvents::Kind::PointerDown);
}
void Headless::Release(std::string_view path) {
    Send(path, "Release", engine::ExecuteEvents::Kind::PointerUp);
}
// Sends the click event alone. A handler that waits for pointer down or up needs Press and Release
// as well.
void Headless::Click(std::string_view path) {
    Send(path, "Click", engine::ExecuteEvents::Kind::PointerClick);
}
void Headless::Trigger(std::string_view a, std::string_view b, std::string_view phase) {
    // The phase and both colliders are resolved as arguments, so a bad one throws before the
    // contact is injected.
    engine::Physics2D::InjectTrigger(Phase(phase), Collider(a, "Trigger"), Collider(b, "Trigger"));
}
void Headless::Collision(std::string_view a, std::string_view b, std::string_view phase) {
    engine::Physics2D::InjectCollision(Phase(phase), Collider(a, "Collision"), Collider(b, "Collision"));
}

void Headless::Seed(double seed) {
    // Converting a large double straight to an integer would be undefined, so it is first clamped
    // to the signed 64-bit range. A negative seed then wraps: -1 becomes 18446744073709551615.
    engine::Random::InitState(static_cast<std::uint64_t>(engine::convert::Saturate<std::int64_t>(seed)));
}

// Scripts can call just the methods listed here; a new one on Headless needs its own line.
void RegisterHeadlessLua(brevin::State& s) {
    brevin::Class<Headless>(s, "", "Headless")
        .StaticMethod("Press", &Headless::Press)
        .StaticMethod("Release", &Headless::Release)
        .StaticMethod("Click", &Headless::Click)
        .StaticMethod("Trigger", &Headless::Trigger)
        .StaticMethod("Collision", &Headless::Collision)
        .StaticMethod("Seed", &Headless::Seed);
}
