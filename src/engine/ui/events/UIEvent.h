#pragma once
// The listener list of a UI control: click (no arguments), bool, float, text and
// 2D-vector changes. Listeners run in the order added; one added or removed
// while the event runs takes effect from the next Invoke. Each listener runs
// inside the engine's guard: one that throws is logged as "UI event listener:
// <what>" and the others still run.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/math/Vector2.h"

namespace engine {

// What every listener list offers without knowing its argument types:
// reflection-style wiring adds a listener that ignores the arguments.
class UIEventBase {
public:
    using ListenerId = std::uint64_t;
    virtual ~UIEventBase() = default;
    virtual ListenerId AddVoidListener(std::function<void()> listener) = 0;
    virtual void RemoveListener(ListenerId id) = 0;
    virtual void RemoveAllListeners() = 0;
    virtual std::size_t listenerCount() const = 0;
};

template <class... A>
class UIEvent final : public UIEventBase {
public:
    using Listener = std::function<void(A...)>;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        Detach();
        listeners_->push_back({id, std::move(listener)});
        return id;
    }
    ListenerId AddVoidListener(std::function<void()> listener) override {
        return AddListener([l = std::move(listener)](A...) { l(); });
    }
    void RemoveListener(ListenerId id) override {
        auto& v = *listeners_;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i].first == id) {
                Detach();
                listeners_->erase(listeners_->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void RemoveAllListeners() override {
        Detach();
        listeners_->clear();
    }
    std::size_t listenerCount() const override { return listeners_->size(); }

    void Invoke(A... args) {
        // The list as it stands: changes made by a listener apply next time.
        const std::shared_ptr<const List> current = listeners_;
        for (auto& entry : *current) RunGuarded([&] { entry.second(args...); }, "UI event listener");
    }

private:
    using List = std::vector<std::pair<ListenerId, Listener>>;
    // While an Invoke walks the list, a change goes to a copy so the walk stays valid.
    void Detach() {
        if (listeners_.use_count() > 1) listeners_ = std::make_shared<List>(*listeners_);
    }
    std::shared_ptr<List> listeners_ = std::make_shared<List>();
    ListenerId nextId_ = 1;
};

using ClickEvent = UIEvent<>;
using BoolEvent = UIEvent<bool>;
using FloatEvent = UIEvent<float>;
using TextEvent = UIEvent<std::string>;
using Vector2Event = UIEvent<Vector2>;

}  // namespace engine
