#include "ui/helpers/UIScrollRectExtension.h"

#include <stdexcept>

namespace {
engine::ScrollRect* Live(engine::ScrollRect* scroll, const char* helper) {
    if (scroll == nullptr)
        throw std::invalid_argument(std::string("UIScrollRectExtension.") + helper + ": no scroll view");
    return scroll;
}
}  // namespace

UIScrollRectExtension::ListenerId UIScrollRectExtension::AddScrollRectOnValueChange(
    engine::ScrollRect* scroll, Listener listener) {
    return Live(scroll, "AddScrollRectOnValueChange")->onValueChanged().AddListener(std::move(listener));
}

void UIScrollRectExtension::RemoveScrollRectOnValueChange(engine::ScrollRect* scroll, ListenerId listener) {
    Live(scroll, "RemoveScrollRectOnValueChange")->onValueChanged().RemoveListener(listener);
}

void UIScrollRectExtension::RemoveAllListenersScrollRect(engine::ScrollRect* scroll) {
    Live(scroll, "RemoveAllListenersScrollRect")->onValueChanged().RemoveAllListeners();
}
