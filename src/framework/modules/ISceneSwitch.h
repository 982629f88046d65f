/*
 * An abstract contract with three overloads that request a scene switch, differing in the
 * callbacks they accept, and two further calls that take a scene name; the virtual destructor lets
 * an implementation be destroyed through this type.
 */
#pragma once
// Scene switching as a module may offer it.

#include <functional>
#include <string>

namespace Ostrel::Framework {

class ISceneSwitch {
public:
    virtual ~ISceneSwitch() = default;

    virtual void M_switchScene(const std::string& _sceneName) = 0;
    virtual void M_switchScene(const std::string& _sceneName, std::function<void()> _cmpFun) = 0;
    virtual void M_switchScene(const std::string& _sceneName, std::function<void()> preLoad,
                               std::function<void(float)> loading, std::function<void()> loadComplete) = 0;
    virtual void M_onSceneExit(const std::string& _sceneName) = 0;
    virtual void M_onSceneIn(const std::string& _sceneName) = 0;
};

}  // namespace Ostrel::Framework
