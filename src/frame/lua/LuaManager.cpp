#include "frame/lua/LuaManager.h"

#include <stdexcept>
#include <utility>

#include "brevin/core/state/LuaBeat.h"
#include "brevin/core/state/State.h"
#include "engine/app/Application.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "frame/lua/LuaConst.h"
#include "frame/startup/HostConfig.h"
#include "frame/util/Util.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/bundles/scripts/LuaLoader.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"

namespace {
const std::string& ScriptFolder() {
    return DravikGame::HostConfig::Current().scriptFolder;
}
[[noreturn]] void ThrowClosed() {
    throw std::logic_error("LuaManager: the Lua state is closed");
}

// Whether a script of the state is running (a call into Lua is on its stack).
bool Running(const brevin::State& state) {
    lua_Debug ar;
    return lua_getstack(state.L(), 0, &ar) != 0;
}

// A state whose manager goes away while one of its scripts runs cannot be
// disposed under the script: it is released at the end of the frame.
void ReleaseAtFrameEnd(std::unique_ptr<brevin::State> state, std::shared_ptr<DravikGame::LuaLoader> loader) {
    engine::PlayerLoop* loop = engine::PlayerLoop::Current();
    if (loop == nullptr) {
        // No frame to wait for: keep it for the rest of the process rather
        // than pull it from under the running script.
        (void)state.release();
        return;
    }
    struct Held {
        std::unique_ptr<brevin::State> state;
        std::shared_ptr<DravikGame::LuaLoader> loader;
    };
    auto held = std::make_shared<Held>(Held{std::move(state), std::move(loader)});
    auto id = std::make_shared<engine::FrameHookId>(0);
    *id = loop->AddFrameHook(engine::FramePhase::FrameEnd, [held, id, loop] {
        held->state.reset();
        held->loader.reset();
        loop->RemoveFrameHook(*id);
    });
}
}  // namespace

LuaManager::LuaManager() = default;

LuaManager::~LuaManager() {
    // The beat may outlive the manager for the rest of a teardown.
    if (auto* b = beat()) b->SetState(nullptr);
    if (lua && Running(*lua)) ReleaseAtFrameEnd(std::move(lua), std::move(loader));
}

void LuaManager::Awake() {
    loader = std::make_shared<DravikGame::LuaLoader>();
    if (!ScriptFolder().empty()) loader->set_beZip(false);
    // The state opens its libraries and native modules, registers cjson in
    // the loaded table, clears its stack and loads the base library (events,
    // beat hooks, routines) as it is made.
    lua = std::make_unique<brevin::State>();
    lua->SetFileUtils(loader);
    if (const auto& bind = DravikGame::HostConfig::Current().bindings) bind(*lua);
    Util::SetLuaStateResolver([self = engine::Ref<LuaManager>(this)]() -> brevin::State* {
        LuaManager* manager = self.Get();
        return manager != nullptr ? manager->getLuaState() : nullptr;
    });
}

brevin::LuaBeat* LuaManager::beat() const {
    return dynamic_cast<brevin::LuaBeat*>(loop.Get());
}

void LuaManager::InitStart() {
    if (!lua) ThrowClosed();
    if (!ScriptFolder().empty()) loader->AddSearchPath(ScriptFolder());
    loader->AddSearchPath(engine::Application::streamingAssetsPath() + "/" +
                          Ostrel::AssetCheck::AssetCheck_Config::LUA_PATH);
    loader->AddSearchPath(Util::DataPath() + "lua/");

    const bool bundles = loader->beZip();
    Util::Log(std::string("InitLuaBundle will ") + (bundles ? "load" : "not load") + " lua bundles");
    if (bundles)
        for (const auto& path : Ostrel::Game::ResAssetPathHelper::Instance().GetLuaPathList())
            loader->AddBundle(path);

    lua->Start();

    // A second start keeps the one beat, so the events fire once per frame.
    if (beat() == nullptr) {
        auto* added = gameObject()->AddComponent<brevin::LuaBeat>();
        added->SetState(lua.get());
        loop = added;
    }
}

void LuaManager::DoFile(std::string_view filename) {
    if (!lua) ThrowClosed();
    lua->DoFile(filename);
}

std::vector<brevin::Value> LuaManager::CallFunction(std::string_view funcName,
                                                    const std::vector<brevin::Value>& args) {
    if (!lua) ThrowClosed();
    auto results = lua->CallFunction(funcName, args);
    return results ? std::move(*results) : std::vector<brevin::Value>{};
}

void LuaManager::LuaGC() {
    if (lua) lua->LuaGC();
}

void LuaManager::Close() {
    if (lua && Running(*lua)) {
        // Asked for by a script (or by native code it called): the state
        // closes at the manager's next frame step, once the script is done.
        closeRequested_ = true;
        return;
    }
    closeRequested_ = false;
    if (auto* b = beat()) {
        b->SetState(nullptr);
        engine::Object::Destroy(b);
    }
    loop = nullptr;
    if (lua) {
        lua.reset();
        loader.reset();
    }
}

void LuaManager::OpenLuaSocket() {
    LuaConst::openLuaSocket = true;
    if (lua) lua->OpenLuaSocket();
}

void LuaManager::Update() {
    if (closeRequested_) Close();
}

void LuaManager::OnDestroy() {
    Close();
}
