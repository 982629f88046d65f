#include "resources/loaders/BaseLoader.h"

#include <exception>

#include "engine/web/WebTransfer.h"
#include "framework/routine/CoroutineUtil.h"

namespace App {

BaseLoader::~BaseLoader() {
    StopRoutine();
}

std::int32_t BaseLoader::Load(const std::string& newPath, const std::any& newParams) {
    m_state = LoaderSate::loading;
    progress = 0.0f;
    // A pooled loader starts each load from nothing, never from the count of
    // the load before.
    downloadedBytes = 0.0f;
    path = newPath;
    requestParams = newParams;
    error.clear();
    return GetNewId();
}

void BaseLoader::Fail(std::string reason) {
    error = std::move(reason);
    m_state = LoaderSate::load_error;
}

void BaseLoader::StartRoutine(engine::Routine routine) {
    StopRoutine();
    routine_ = Ostrel::Framework::CoroutineUtil::M_startCoroutine(std::move(routine), 0);
}

std::int32_t BaseLoader::LoadWithRoutine(const std::string& newPath, const std::any& newParams) {
    const std::int32_t id = BaseLoader::Load(newPath, newParams);
    if (path.empty()) {
        Fail("The load path is empty");
        return id;
    }
    try {
        StartRoutine(Run());
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return id;
}

engine::Routine BaseLoader::Run() {
    co_return;
}

engine::Routine BaseLoader::AwaitTransfer(std::shared_ptr<engine::WebTransfer> transfer) {
    co_yield transfer;
    if (transfer->result() != engine::WebTransfer::Result::Success) {
        Fail(transfer->error().empty() ? std::string("The transfer failed") : transfer->error());
        co_return;
    }
    ReadTransfer(*transfer);
    m_state = LoaderSate::load_done;
    progress = 1.0f;
}

void BaseLoader::ReadTransfer(const engine::WebTransfer& transfer) {
    progress = transfer.downloadProgress();
    downloadedBytes = static_cast<float>(transfer.downloadedBytes());
}

void BaseLoader::StopRoutine() {
    if (routine_ && routine_.isRunning()) Ostrel::Framework::CoroutineUtil::M_stopCoroutine(routine_, 0);
    routine_ = {};
}

}  // namespace App
