/*
 * Spells each registry key once, so that lookups and registrations can agree on it. The facade
 * compares keys as exact text, so one changed letter makes GetManager return null; the value
 * counts, not the constant's name. A constant here does not mean that its manager has been
 * registered.
 */
#pragma once
// Names of the managers and helper components on the manager object. The
// facade's registry uses the class names; these are the constants scripts and
// native code share.

namespace DravikGame {

struct ManagerName {
    static constexpr const char* Lua = "LuaManager";
    static constexpr const char* Game = "GameManager";
    static constexpr const char* Timer = "TimeManager";
    static constexpr const char* Sound = "SoundManager";
    static constexpr const char* Panel = "PanelManager";
    static constexpr const char* Scene = "SceneLoadManager";
    static constexpr const char* Network = "NetworkManager";
    static constexpr const char* Thread = "ThreadManager";
    static constexpr const char* ObjectPool = "ObjectPoolManager";
    static constexpr const char* Fps = "Fps";
    static constexpr const char* DownProject = "DownProject";
    static constexpr const char* NotificationMessage = "NotificationMessageScripts";
    static constexpr const char* Voice = "Voice";
    static constexpr const char* IAP = "IAPManager";
    static constexpr const char* Ad = "AdManager";
    // Separate from FaceBook below: this key is "MyFB" and that one "FacebookManager", so they
    // name two different registry entries.
    static constexpr const char* FB = "MyFB";
    static constexpr const char* Login = "GameLoginManager";
    static constexpr const char* AFEvent = "AFEventManager";
    static constexpr const char* Firebase = "FireBaseManager";
    // The spelling "Manger" is part of the key: StartUp registers the manager under exactly this
    // text.
    static constexpr const char* GooglePlay = "GooglePlayManger";
    static constexpr const char* FaceBook = "FacebookManager";
    static constexpr const char* GameCenter = "GameCenterManager";
    static constexpr const char* Dict = "DictionaryManager";
    static constexpr const char* SpriteManager = "SpriteManager";
    static constexpr const char* SignInWithAppleManger = "SignInWithAppleManger";
};

}  // namespace DravikGame
