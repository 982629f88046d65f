#pragma once
// The static utilities the whole app and the scripts share: the by-name call
// into Lua, paths, file reads, MD5 digests, the device code, time stamps,
// network state, small scene helpers and the logging shortcuts. Main thread.
//
// Errors of the file, digest and parse helpers are thrown (std::runtime_error
// and its kin) and reach a calling script as Lua errors.
//
// One class; its definitions are split by area: Util.cpp (calls into Lua,
// logging, time), UtilText.cpp (digests, numbers, text), UtilFiles.cpp (paths,
// files, loaders), UtilDevice.cpp (device and platform), UtilScene.cpp (scene
// helpers, camera capture, click position).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CancellationTokenSource.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/web/DownloadHandler.h"

#include "brevin/core/state/LuaFunction.h"

namespace brevin {
class State;
}

#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class CanvasScaler;
class GameObject;
class Transform;
}  // namespace engine

class Util {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Time stamp (ms) of the last focus loss, for the instance focus handler.
    double loseFocusTime = 0.0;
    // Native device id handed over by the platform; empty until then.
    static std::string uuid;
    // File endings that loadFileAsync fetches as textures.
    static constexpr std::array<std::string_view, 3> ImageExtensions = {".jpg", ".png", ".jpeg"};
    // Player preference holding the device code.
    static constexpr const char* EquipmentCodeKey = "EquipmentCode";

    // --- Calls into Lua --------------------------------------------------------
    // Calls module + "." + func with args in the app's Lua state and returns its
    // results; nothing when there is no Lua state (no Lua manager yet, or it has
    // closed). A missing function logs "Lua function {0} not exists" and gives
    // nothing; a Lua error is thrown (brevin::LuaError).
    static std::optional<std::vector<brevin::Value>> CallMethod(std::string_view module,
                                                                std::string_view func,
                                                                const std::vector<brevin::Value>& args);
    // Where CallMethod finds the app's Lua state: the owner of the state (the
    // Lua manager) installs a resolver; without one there is no state.
    using LuaStateResolver = std::function<brevin::State*()>;
    static void SetLuaStateResolver(LuaStateResolver resolver);
    // The state CallMethod would call into, or null (for callers that push their own values).
    static brevin::State* LuaState();

    // Instance handlers for a Util object made by a script: the pause handler
    // calls "GlobalListener.OnApplicationPause" with the flag; on gaining focus
    // after a loss, the focus handler calls "GlobalListener.OnApplicationFocus"
    // with the milliseconds since the loss.
    void OnApplicationPause(bool pause);
    void OnApplicationFocus(bool focus);

    // --- Logging ---------------------------------------------------------
    // Writes to the engine log only while on-screen logging is on.
    static void Log(std::string_view text);
    // Does nothing.
    static void LogWarning(std::string_view text);
    // Writes to the engine's error log, always.
    static void LogError(std::string_view text);

    // --- Digests (32 lower-case hexadecimal digits) -------------------------
    static std::string md5(std::string_view text);
    static std::string md5Data(std::string_view bytes);
    // Throws "md5file() fail, error:" + the cause when the file cannot be read.
    static std::string md5file(const std::string& file);
    static std::string md5file(const std::string& file, std::int64_t& size);
    static std::string StringToBytes(std::string_view text) { return std::string(text); }

    // --- Numbers and text ---------------------------------------------------
    // A number to a 32-bit integer, a fraction rounded to the nearest (ties to
    // even); a text must hold an integer. Out of range or not a number throws.
    static int Int(double value);
    static int Int(std::string_view text);
    // To a 32-bit float, then rounded to 2 decimals (ties to even).
    static float Float(double value);
    static float Float(std::string_view text);
    // Uniform in [min, max], both ends included.
    static float RandomFloat(float min, float max);
    // The text after the last "_", or the whole text.
    static std::string Uid(std::string_view text);
    // "12,345K" with "," gives "12345000"; letters K, M, B, T (either case) append
    // 3, 6, 9 or 12 zeros. A text that is no integer once the separators and the
    // suffix are gone, or an empty split symbol, throws.
    static std::string ParseThousandFormatToNumber(std::string_view numberStr, std::string_view splitSymbol);

    // --- Time -----------------------------------------------------------------
    // Milliseconds from 1970-01-01 00:00 UTC to now, fraction cut off.
    static std::int64_t GetTime();
    // The same span rounded to whole milliseconds (ties to even).
    static double GetTimeStamp();
    // Local date and time "y_M_d_H_m_s", no leading zeros.
    static std::string DateTimeString();
    // The 32-bit hash of the local time's ticks: low 32 bits XOR high 32 bits.
    static std::int32_t DateTimeToInt();

    // --- Paths ----------------------------------------------------------------
    // The app data folder, ending in "/".
    static std::string DataPath();
    static std::string GetRelativePath();
    static std::string AppContentPath();
    // 0 outside the editor; -1 / -2 when the editor's packaged files or the
    // generated bindings are missing.
    static int CheckRuntimeFile();

    // --- Files ----------------------------------------------------------------
    static bool isFileExist(const std::string& path);
    // The file's bytes, or nothing when it does not exist (a packaged path is
    // fetched, blocking, and gives nothing when no bytes came).
    static std::optional<Bytes> loadAsset(const std::string& path);
    // loadAsset as UTF-8 text, or the empty text.
    static std::string ReadFile(const std::string& path);
    // The whole file as text; throws when it cannot be read.
    static std::string GetFileText(const std::string& path);
    // Routines for a routine host. The address rule: a path that begins with the
    // packaged-files path and contains "://" is used as it is, every other path
    // gets "file://" in front.
    static std::string LoaderAddress(const std::string& path);
    using BytesCallback = std::function<void(const Bytes&)>;
    static engine::Routine loadAssetAsync(std::string path, BytesCallback callback);
    using FileCallback = std::function<void(bool timedOut, std::shared_ptr<engine::DownloadHandler> handler)>;
    // timeOut in milliseconds, 0 waits until the request is done. The callback is
    // required.
    static engine::Routine loadFileAsync(std::string path, int timeOut,
                                         engine::CancellationTokenSource source, FileCallback callback);
    // Writes all bytes (creating the folder), then calls the callback. An error
    // ends the routine with the error.
    static engine::Routine saveFileAsync(std::string path, Bytes bytes, std::function<void()> callback);

    // --- Device and platform ----------------------------------------------------
    // The stored device code; on first use the native id (or the engine's device
    // id) is stored and kept for good.
    static std::string GetEquipmentCode();
    static const std::string& UUID() { return uuid; }
    // Stores the id, then refreshes AppConst.EquipmentCode.
    static void UUID(std::string value);
    // Android 2, iOS 3, Windows player 1, Mac player 4, editors 5, WebGL 0, else 4.
    static int GetRunPlatform();
    static bool isApplePlatform();
    // 1 on a model whose name contains "iPhone10", else 0.
    static int getPhoneType();
    static bool NetAvailable();
    static bool IsWifi();
    // 1 no network, 2 local-area network, 3 carrier data network.
    static int CheckNetWork();
    static void HandheldVibrate(int milliseconds, int amplitude);
    static void HapticLight() {}
    static void HapticMedium() {}
    static void HapticHeavy() {}
    static void SetLandscape(bool) {}
    static void ExitApp();
    static void CopyText(std::string text);

    // --- Scene ----------------------------------------------------------------
    // The descendant at the "/" path below go (or below go's parent), or nothing.
    static engine::GameObject* Child(const engine::Transform* go, std::string_view subnode);
    static engine::GameObject* Child(const engine::GameObject* go, std::string_view subnode);
    static engine::GameObject* Peer(const engine::Transform* go, std::string_view subnode);
    static engine::GameObject* Peer(const engine::GameObject* go, std::string_view subnode);
    // A fresh component of type T on go: every T already there is destroyed at
    // the end of the frame. None for no object.
    template <class T>
    static T* Add(engine::GameObject* go) {
        if (go == nullptr) return nullptr;
        for (T* old : go->GetComponents<T>()) engine::Object::Destroy(old);
        return go->AddComponent<T>();
    }
    template <class T>
    static T* Add(engine::Transform* go) {
        return go != nullptr ? Add<T>(go->gameObject()) : nullptr;
    }
    // The component of type T on the child at the path below go; none when go is
    // none, the path does not resolve, or the child has no T.
    template <class T>
    static T* Get(const engine::GameObject* go, std::string_view subnode) {
        engine::GameObject* child = Child(go, subnode);
        return child != nullptr ? child->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Get(const engine::Transform* go, std::string_view subnode) {
        engine::GameObject* child = Child(go, subnode);
        return child != nullptr ? child->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Get(const engine::Component* go, std::string_view subnode) {
        return go != nullptr ? Get<T>(go->transform(), subnode) : nullptr;
    }
    // Destroys every child of go (at the end of the frame), last to first.
    static void ClearChild(const engine::Transform* go);
    // A full collection of the app's Lua state, when there is one (the native
    // side keeps no garbage-collected memory of its own).
    static void ClearMemory();
    static void SetScreenMatchMode(engine::CanvasScaler* scaler, int mode);
    // Renders the camera into a target of rect's size, reads rect back into a new
    // RGB texture, writes it as PNG to filepath (replacing the file) and returns
    // it. A missing camera or a failed write is an error.
    static std::shared_ptr<engine::Texture2D> CaptureCamera(engine::Camera* camera, engine::Rect rect,
                                                            const std::string& filepath);
    // The screen position (x, y) as a local point (z = 0) of the UI rectangle of
    // trans's grandparent, seen through the UI camera. The third argument is not
    // used. A trans without a UI rectangle two levels up is an error.
    static engine::Vector3 GetClickPos(const engine::Transform* trans, engine::Vector3 screenPosition,
                                       const engine::Transform* unused = nullptr);
    // Where GetClickPos finds the UI camera (the panel manager's); without one,
    // the UI is taken as drawn straight onto the screen.
    using UiCameraResolver = std::function<engine::Camera*()>;
    static void SetUiCameraResolver(UiCameraResolver resolver);
    // True when the object exists and has not been destroyed.
    static bool CheckObjectNull(const engine::Ref<engine::Object>& obj) { return static_cast<bool>(obj); }
};
