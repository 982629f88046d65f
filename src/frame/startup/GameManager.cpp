#include "frame/startup/GameManager.h"

#include <stdexcept>
#include <utility>

#include "brevin/core/LuaError.h"
#include "brevin/core/State.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/settings/AppConst.h"
#include "frame/lua/LuaManager.h"
#include "frame/net/NetworkManager.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"

namespace DravikGame {

const LuaEntry& GameManager::Entry() {
    return HostConfig::Current().entry;
}

void GameManager::Start() {
    AppConst::EquipmentCode = Util::GetEquipmentCode();
    initialize = false;
    const std::string& module = Entry().module;
    names_ = {module + ".Start",        module + ".Update",      module + ".Pause(true)",
              module + ".Pause(false)", module + ".Focus(true)", module + ".Focus(false)"};
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    StartLua();
}

void GameManager::StartLua() {
    engine::Debug::Log("开始加载 lua文件");
    Ostrel::Framework::CoroutineUtil::M_startCoroutine(LuaStart(this), 0);
}

engine::Routine GameManager::LuaStart(engine::Ref<GameManager> self) {
    const LuaEntry& entry = Entry();
    try {
        co_yield nullptr;
        if (!self) co_return;
        self->RequireLua().InitStart();

        co_yield nullptr;
        if (!self) co_return;
        engine::Debug::Log("加载 lua文件结束");
        self->RequireLua().DoFile(entry.module);

        co_yield nullptr;
        if (!self) co_return;
        if (NetworkManager* net = self->NetManager()) net->OnInit();

        co_yield nullptr;
        if (!self) co_return;
        // The call may take the manager with it (a script that destroys "root").
        const std::string start = self->names_.start;
        if (!self->CallEntry(start) || !self) co_return;
        self->initialize = true;
    } catch (const brevin::LuaError& e) {
        if (!entry.onError) throw;
        entry.onError(e);
    }
}

::LuaManager& GameManager::RequireLua() {
    ::LuaManager* lua = LuaManager();
    if (lua == nullptr) throw std::logic_error("GameManager: there is no Lua manager");
    return *lua;
}

bool GameManager::CallEntry(const std::string& name) {
    const LuaEntry& entry = Entry();
    ::LuaManager* lua = LuaManager();
    if (lua == nullptr || lua->getLuaState() == nullptr) return false;
    try {
        if (entry.onlyPresent && !lua->getLuaState()->GetFunction(name).IsValid()) return true;
        lua->CallFunction(name);
    } catch (const brevin::LuaError& e) {
        if (!entry.onError) throw;
        entry.onError(e);
        return false;
    }
    return true;
}

void GameManager::Update() {
    if (initialize) CallEntry(names_.update);
}

void GameManager::OnApplicationPause(bool paused) {
    if (initialize) CallEntry(paused ? names_.pauseTrue : names_.pauseFalse);
    try {
        Util::CallMethod("GlobalListener", "OnApplicationPauseManager", {paused});
    } catch (const brevin::LuaError& e) {
        if (!Entry().onError) throw;
        Entry().onError(e);
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    if (initialize) CallEntry(focused ? names_.focusTrue : names_.focusFalse);
}

void GameManager::OnDestroy() {
    if (NetworkManager* net = NetManager()) net->Unload();
    if (::LuaManager* lua = LuaManager()) lua->Close();
    Util::Log("~GameManager was destroyed");
}

}  // namespace DravikGame
