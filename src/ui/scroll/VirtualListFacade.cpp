/*
 * Passes the integers below a static count to a static list as its data on Start, after installing
 * an empty selection callback; a missing list ends Start after the log line.
 */
#include "ui/scroll/VirtualListFacade.h"

#include <string>
#include <vector>

#include "frame/util/Util.h"
#include "ui/scroll/VirtualList.h"

void VirtualListFacade::Start() {
    Util::LogError(std::to_string(ListCout) + "     ListCout");
    VirtualList* list = uiList.Get();
    if (list == nullptr) return;
    list->onSelectedEvent = [](ListItem*) {};
    std::vector<brevin::Value> entries;
    // A negative count is reserved as 0, since its cast to size_t would be huge; the loop then
    // adds nothing.
    entries.reserve(static_cast<std::size_t>(std::max(ListCout, 0)));
    for (int i = 0; i < ListCout; ++i) entries.emplace_back(i);
    list->Data(std::move(entries));
}

void VirtualListFacade::OnDisable() {
    engine::Object::Destroy(this);
}
