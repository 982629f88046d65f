#pragma once
// Helpers for a scroll view's value-changed listeners (the listener receives
// the normalised scroll position). Remove takes the id that Add returned.

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/ui/widgets/ScrollRect.h"

class UIScrollRectExtension {
public:
    using Listener = std::function<void(engine::Vector2)>;
    using ListenerId = engine::UIEventBase::ListenerId;

    static ListenerId AddScrollRectOnValueChange(engine::ScrollRect* scroll, Listener listener);
    static void RemoveScrollRectOnValueChange(engine::ScrollRect* scroll, ListenerId listener);
    static void RemoveAllListenersScrollRect(engine::ScrollRect* scroll);
};
