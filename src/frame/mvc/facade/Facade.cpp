/*
 * Looks managers up in a static map and forwards commands and notices to the Controller. The map
 * and the cached manager object are shared by every Facade, and both hold Refs, so a destroyed
 * target reads as null and can be found or registered anew. The constructor sets m_controller,
 * which the command methods use without a check.
 */
#include "frame/mvc/facade/Facade.h"

#include "engine/scene/Behaviour.h"
#include "frame/mvc/notices/Controller.h"
#include "frame/mvc/notices/Message.h"
#include "frame/startup/HostConfig.h"

namespace DravikGame {

Facade::Facade() {
    // A virtual call in a constructor stays in this class: Facade::InitFramework runs here, and
    // AppFacade's override only on a later call.
    InitFramework();
}

engine::GameObject* Facade::AppGameManager() {
    engine::GameObject* go = m_GameManager.Get();
    if (go == nullptr) {
        go = engine::GameObject::Find("root");
        m_GameManager = go;
    }
    return go;
}

engine::GameObject* Facade::RequireManagerObject() {
    engine::GameObject* go = AppGameManager();
    if (go == nullptr) throw std::logic_error("the manager object \"root\" does not exist");
    return go;
}

void Facade::InitFramework() {
    if (m_controller == nullptr) m_controller = &Controller::Instance();
}

void Facade::RegisterCommand(const std::string& name, CommandType commandType) {
    m_controller->RegisterCommand(name, std::move(commandType));
}

void Facade::RemoveCommand(const std::string& name) {
    m_controller->RemoveCommand(name);
}

bool Facade::HasCommand(const std::string& name) {
    return m_controller->HasCommand(name);
}

void Facade::RegisterMultiCommand(const CommandType& commandType, const std::vector<std::string>& names) {
    for (const auto& name : names) RegisterCommand(name, commandType);
}

void Facade::RemoveMultiCommand(const std::vector<std::string>& names) {
    for (const auto& name : names) RemoveCommand(name);
}

void Facade::SendMessageCommand(const std::string& message, std::any body) {
    Message notice(message, std::move(body));
    m_controller->ExecuteCommand(notice);
}

engine::Component* Facade::Registered(const std::string& typeName) {
    auto it = m_Managers.find(typeName);
    return it != m_Managers.end() ? it->second.Get() : nullptr;
}

void Facade::AddManager(const std::string& typeName, engine::Component* obj) {
    // A live manager keeps its name; an entry whose component was destroyed reads as null here and
    // is overwritten.
    if (Registered(typeName) != nullptr) return;
    m_Managers[typeName] = obj;
}

void Facade::RemoveManager(const std::string& typeName) {
    auto it = m_Managers.find(typeName);
    if (it == m_Managers.end()) return;
    // A component that is no Behaviour is only unregistered; one already destroyed gives null and
    // just loses its entry.
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(it->second.Get()))
        engine::Object::Destroy(behaviour);
    m_Managers.erase(it);
}

void Facade::AddAndroidCallback() {
    const auto add = HostConfig::Current().androidCallback;
    engine::GameObject* managers = RequireManagerObject();
    if (add) add(*managers);
}

}  // namespace DravikGame
