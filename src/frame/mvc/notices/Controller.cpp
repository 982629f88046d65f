/*
 * Keeps two tables, commands by name and views in registration order, and routes each notice
 * through them in ExecuteCommand. The registration and query methods take m_syncRoot, while the
 * private helpers expect it to be held already, since one thread must not lock a std::mutex twice.
 * Delivery works on copies made under the lock, so receivers run unlocked and may call back into
 * the dispatcher.
 */
#include "frame/mvc/notices/Controller.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Guard.h"
#include "frame/mvc/notices/IMessage.h"
#include "frame/mvc/notices/IView.h"

namespace DravikGame {

IController& Controller::Instance() {
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees a finished Controller. The second load, under the lock, stops two first callers from
    // creating two.
    IController* instance = m_instance.load(std::memory_order_acquire);
    if (instance == nullptr) {
        std::lock_guard<std::mutex> lock(m_staticSyncRoot);
        instance = m_instance.load(std::memory_order_relaxed);
        if (instance == nullptr) {
            instance = new Controller();  // lives for the whole run
            m_instance.store(instance, std::memory_order_release);
        }
    }
    return *instance;
}

Controller::Controller() {
    InitializeController();
}

void Controller::InitializeController() {
    m_commandMap.clear();
    m_viewCmdMap.clear();
}

void Controller::RegisterCommand(const std::string& name, CommandType commandType) {
    std::lock_guard<std::mutex> lock(m_syncRoot);
    m_commandMap[name] = std::move(commandType);
}

bool Controller::HasCommand(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_syncRoot);
    return m_commandMap.count(name) != 0;
}

void Controller::RemoveCommand(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_syncRoot);
    m_commandMap.erase(name);
}

void Controller::DropDestroyedViews() {
    m_viewCmdMap.erase(std::remove_if(m_viewCmdMap.begin(), m_viewCmdMap.end(),
                                      [](const ViewEntry& e) { return !e.Alive(); }),
                       m_viewCmdMap.end());
}

Controller::ViewEntry* Controller::FindView(const IView* view) {
    // An entry whose object is gone does not match, because a new view may have been allocated at
    // the old address. The const queries depend on this, as they drop nothing first.
    for (auto& e : m_viewCmdMap)
        if (e.view == view && e.Alive()) return &e;
    return nullptr;
}

const Controller::ViewEntry* Controller::FindView(const IView* view) const {
    for (const auto& e : m_viewCmdMap)
        if (e.view == view && e.Alive()) return &e;
    return nullptr;
}

void Controller::RegisterViewCommand(IView* view, const std::vector<std::string>& names) {
    if (view == nullptr) return;
    std::lock_guard<std::mutex> lock(m_syncRoot);
    DropDestroyedViews();
    if (ViewEntry* entry = FindView(view)) {
        // Names {a, b} joined by {b, c} become {a, b, c}; the view keeps its place in the delivery
        // order.
        for (const auto& name : names)
            if (std::find(entry->names.begin(), entry->names.end(), name) == entry->names.end())
                entry->names.push_back(name);
        return;
    }
    ViewEntry entry;
    entry.view = view;
    entry.object = dynamic_cast<engine::Object*>(view);
    entry.names = names;
    m_viewCmdMap.push_back(std::move(entry));
}

void Controller::RemoveViewCommand(IView* view, const std::vector<std::string>& names) {
    std::lock_guard<std::mutex> lock(m_syncRoot);
    DropDestroyedViews();
    ViewEntry* entry = FindView(view);
    if (entry == nullptr) return;
    // A name held twice loses one copy per mention: removing {a} from {a, a} leaves {a}, so its
    // notices still arrive.
    for (const auto& name : names) {
        auto it = std::find(entry->names.begin(), entry->names.end(), name);
        if (it != entry->names.end()) entry->names.erase(it);
    }
}

std::vector<std::string> Controller::ViewNames(const IView* view) const {
    std::lock_guard<std::mutex> lock(m_syncRoot);
    const ViewEntry* entry = FindView(view);
    return entry != nullptr ? entry->names : std::vector<std::string>{};
}

bool Controller::HasView(const IView* view) const {
    std::lock_guard<std::mutex> lock(m_syncRoot);
    return FindView(view) != nullptr;
}

void Controller::ExecuteCommand(IMessage& message) {
    CommandType command;
    // This list is fixed before delivery: a view registered meanwhile misses this notice, and one
    // taken out by RemoveViewCommand meanwhile still gets it. Only destruction is checked again.
    std::vector<std::pair<IView*, engine::Ref<engine::Object>>> views;
    {
        std::lock_guard<std::mutex> lock(m_syncRoot);
        auto it = m_commandMap.find(message.Name());
        if (it != m_commandMap.end()) {
            // A command takes the name for itself: views registered for it get nothing while the
            // command stays registered.
            command = it->second;
        } else {
            DropDestroyedViews();
            for (const auto& e : m_viewCmdMap)
                if (std::find(e.names.begin(), e.names.end(), message.Name()) != e.names.end())
                    views.emplace_back(e.view, e.object);
        }
    }
    // One failing receiver ends only its own handling: the sender and the
    // other views go on.
    if (command) {
        engine::RunGuarded(
            [&] {
                std::unique_ptr<ICommand> instance = command();
                if (instance) instance->Execute(message);
            },
            [&] { return "The command of the notice " + message.Name(); });
        return;
    }
    for (const auto& [view, object] : views) {
        // An earlier view may have destroyed this one during this notice.
        if (object.assigned() && object.Get() == nullptr) continue;
        engine::RunGuarded([&] { view->OnMessage(message); },
                           [&] { return "The view of the notice " + message.Name(); });
    }
}

}  // namespace DravikGame
