#pragma once
// The notice dispatcher. A notice whose name has a command class goes to a
// fresh instance of that command; otherwise it goes to every view registered
// for the name, in the order the views were first registered. Views and
// commands are called after the lock is released, so a view may register
// views or send notices from its OnMessage.
//
// A view that is a scene object (a View component) is dropped from the
// dispatcher once its object has been destroyed, and is never called after
// that, also not by a notice already on its way. Other views must stay alive
// while registered.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "frame/mvc/notices/IController.h"

namespace DravikGame {

class Controller : public IController {
public:
    // The single dispatcher, created on first use.
    static IController& Instance();

    Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // A later registration of a name replaces the earlier one.
    void RegisterCommand(const std::string& name, CommandType commandType) override;
    // A known view gains each name it does not hold yet, in order; a new view
    // takes a copy of the names, duplicates included.
    void RegisterViewCommand(IView* view, const std::vector<std::string>& names) override;
    void ExecuteCommand(IMessage& message) override;
    void RemoveCommand(const std::string& name) override;
    // Removes the first occurrence of each name; the view stays registered.
    void RemoveViewCommand(IView* view, const std::vector<std::string>& names) override;
    bool HasCommand(const std::string& name) const override;

    // The names a view is registered for (empty when it is not registered).
    std::vector<std::string> ViewNames(const IView* view) const;
    bool HasView(const IView* view) const;

protected:
    virtual void InitializeController();

private:
    struct ViewEntry {
        IView* view = nullptr;
        engine::Ref<engine::Object> object;  // set when the view is a scene object
        std::vector<std::string> names;
        bool Alive() const { return !object.assigned() || object.Get() != nullptr; }
    };

    // Drops views whose objects are gone (lock held).
    void DropDestroyedViews();
    ViewEntry* FindView(const IView* view);
    const ViewEntry* FindView(const IView* view) const;

    std::map<std::string, CommandType> m_commandMap;
    std::vector<ViewEntry> m_viewCmdMap;  // in first-registration order
    mutable std::mutex m_syncRoot;

    static inline std::atomic<IController*> m_instance{nullptr};
    static inline std::mutex m_staticSyncRoot;
};

}  // namespace DravikGame
