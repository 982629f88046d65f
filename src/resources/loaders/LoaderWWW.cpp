#include "resources/loaders/LoaderWWW.h"

#include "engine/web/WWW.h"

namespace App {

std::any LoaderWWW::InterpreteData(std::int32_t) {
    if (!www) return {};
    return www;
}

void LoaderWWW::Clear() {
    m_state = LoaderSate::none;
    StopRoutine();
}

void LoaderWWW::FixedUpdate() {
    if (www && !www->isDone()) ReadTransfer(*www);
}

std::int32_t LoaderWWW::Load(const std::string& newPath, const std::any& params) {
    return LoadWithRoutine(newPath, params);
}

engine::Routine LoaderWWW::Run() {
    if (www) www->Dispose();
    www = engine::WWW::Create(path);
    return AwaitTransfer(www);
}

}  // namespace App
