#pragma once
// Base of everything the scene owns (game objects and components). Each object
// has a process-unique instance id and a handle slot; `Ref<T>` (Ref.h) holds the
// slot and its generation, so it sees when the object has gone.

#include <cstdint>
#include <string>

namespace engine {

class Scene;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const = 0;
    virtual void set_name(std::string name) = 0;
    // The class name without namespaces, for messages.
    std::string TypeName() const;

    // Destroys the object at the end of the current frame (or once `delay`
    // seconds of game time have passed). A game object takes its children and
    // components with it. Null is ignored.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys it now: OnDisable and OnDestroy run before this returns.
    static void DestroyImmediate(Object* obj);
    // Keeps a root game object (or the root object of a component) when a
    // scene is replaced.
    static void DontDestroyOnLoad(Object* obj);

    // Handle slot and generation (what Ref<T> keeps).
    std::uint32_t handleSlot() const { return slot_; }
    std::uint32_t handleGeneration() const { return generation_; }
    // The live object of a slot and generation, or null.
    static Object* FromHandle(std::uint32_t slot, std::uint32_t generation);

protected:
    Object();
    virtual Scene* OwnerScene() const = 0;

private:
    int instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace engine
