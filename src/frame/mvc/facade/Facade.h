#pragma once
// The registry of managers and the channel for named notices.
//
// Every manager is a component of the manager object, the scene object named
// "root" (looked up on first use and again whenever the one found before has
// been destroyed). AddManager adds a manager there and keeps it under its
// class name; GetManager fetches it. Notices go to the dispatcher
// (Controller). The registry and the cached object are used on the main
// thread only.

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "frame/mvc/SingleT.h"
#include "frame/mvc/notices/ICommand.h"
#include "framework/core/SingleT.h"

namespace DravikGame {

class AppFacade;
class IController;

class Facade : public SingleT<AppFacade> {
public:
    Facade();

    // The manager object "root", or null when the scene has none.
    static engine::GameObject* AppGameManager();

    virtual void InitFramework();
    virtual void RegisterCommand(const std::string& name, CommandType commandType);
    virtual void RemoveCommand(const std::string& name);
    virtual bool HasCommand(const std::string& name);
    void RegisterMultiCommand(const CommandType& commandType, const std::vector<std::string>& names);
    void RemoveMultiCommand(const std::vector<std::string>& names);

    // Creates a Message with that name and body and hands it to the dispatcher.
    void SendMessageCommand(const std::string& message, std::any body = {});

    // When the name is registered: the manager as T (a manager of another class
    // throws std::logic_error). Otherwise adds a new T to the manager object,
    // registers it under the name and returns null. Without a manager object it
    // throws std::logic_error.
    template <class T>
    T* AddManager(const std::string& typeName) {
        if (engine::Component* found = Registered(typeName)) {
            if (T* t = dynamic_cast<T*>(found)) return t;
            throw std::logic_error("the manager \"" + typeName + "\" is a " + found->TypeName() + ", not a " +
                                   engine::ShortTypeName<T>());
        }
        T* added = RequireManagerObject()->AddComponent<T>();
        AddManager(typeName, added);
        return nullptr;
    }
    // Registers the object under the name unless the name is taken.
    void AddManager(const std::string& typeName, engine::Component* obj);

    // The manager registered under the name as T; null when there is none or it
    // is not a T.
    template <class T>
    T* GetManager(const std::string& typeName) const {
        return dynamic_cast<T*>(Registered(typeName));
    }
    engine::Component* GetManager(const std::string& typeName) const { return Registered(typeName); }

    // Removes the name; a registered behaviour is destroyed.
    void RemoveManager(const std::string& typeName);

    // Adds the host configuration's first components (the head image) to the
    // manager object.
    void AddAndroidCallback();

protected:
    IController* m_controller = nullptr;

private:
    // The live object under the name, or null. A manager whose object was
    // destroyed counts as not registered.
    static engine::Component* Registered(const std::string& typeName);
    static engine::GameObject* RequireManagerObject();

    static inline engine::Ref<engine::GameObject> m_GameManager;
    static inline std::map<std::string, engine::Ref<engine::Component>> m_Managers;
};

}  // namespace DravikGame
