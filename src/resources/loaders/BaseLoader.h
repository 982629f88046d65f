#pragma once
// One pooled worker of the loader factory. Idle (none) in its pool until the
// factory hands it a load; then loading until its routine or step ends it as
// load_done or load_error; the factory reads the result and clears it back to
// none. Main thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "resources/loaders/LoaderType.h"

namespace engine {
class WebTransfer;
}

namespace App {

class BaseLoader {
public:
    virtual ~BaseLoader();

    LoaderSate state() const { return m_state; }
    void state(LoaderSate value) { m_state = value; }

    float progress = 0.0f;
    std::string error;
    std::string path;
    // Nothing, a text, or (POST) a form of the web client.
    std::any requestParams;
    float downloadedBytes = 0.0f;

    // The result of a finished load (bytes, a bundle), or an empty value.
    virtual std::any InterpreteData(std::int32_t assetType) = 0;
    // Back to idle.
    virtual void Clear() = 0;
    // One progress step.
    virtual void FixedUpdate() = 0;
    // Starts a load: state loading, progress and byte count 0, the path and parameters kept,
    // the error emptied. Returns the new count of started loads.
    virtual std::int32_t Load(const std::string& path, const std::any& requestParams);
    void LoadDone() {}

    // Counter of started loads.
    static inline std::int32_t _id = 0;
    static std::int32_t GetNewId() { return ++_id; }

protected:
    BaseLoader() = default;
    // Ends the load as failed with that reason.
    void Fail(std::string reason);
    // The load's routine, on the framework's common routine host (id 0). A
    // loader runs one routine at a time: starting another, clearing the loader
    // or destroying it stops the one before, so a late answer of an earlier
    // load never lands on a loader that went back to its pool.
    void StartRoutine(engine::Routine routine);
    void StopRoutine();
    // The web loaders' start: the base step, then Run() as the load's routine;
    // an empty path fails at once.
    std::int32_t LoadWithRoutine(const std::string& path, const std::any& requestParams);
    virtual engine::Routine Run();
    // The one body of the web loaders' routines: waits for the transfer, then
    // ends the load as failed with the transfer's error text, or as done with
    // its progress and byte count.
    engine::Routine AwaitTransfer(std::shared_ptr<engine::WebTransfer> transfer);
    // Copies a running transfer's progress and received byte count (one step).
    void ReadTransfer(const engine::WebTransfer& transfer);

    LoaderSate m_state = LoaderSate::none;

private:
    engine::Coroutine routine_;
};

}  // namespace App
