#pragma once
// A handle that runs its action once when disposed: the first Dispose runs it,
// later ones (through any copy of the handle) do nothing. Dropping the handle
// does not dispose it. An empty handle (default-made) does nothing.

#include <functional>
#include <memory>

namespace engine {

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> action);

    void Dispose();
    // True once disposed (an empty handle: always).
    bool disposed() const;

private:
    struct State {
        std::function<void()> action;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
