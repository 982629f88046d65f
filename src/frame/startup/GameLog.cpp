#include "frame/startup/GameLog.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "framework/frame/FrameUtil.h"
#include "resources/bundles/paths/Global.h"

namespace Ostrel::Game {
namespace {

void PrintNextFrame(const char* prefix, const std::string& msg) {
    if (!Global::log_on_screen) return;
    std::string line = prefix;
    line += msg;
    Ostrel::Framework::FrameUtil::M_nextFrameDo([line = std::move(line)] { engine::Debug::Log(line); });
}

}  // namespace

void GameLog::M_info(const std::string& _msg) {
    PrintNextFrame("C#:", _msg);
}

void GameLog::M_warn(const std::string& _msg) {
    PrintNextFrame("C##:", _msg);
}

void GameLog::M_error(const std::string& _msg) {
    engine::Debug::LogError(_msg);
}

void GameLog::M_exception(const std::exception& _exception) {
    engine::Debug::LogException(_exception);
}

void GameLog::M_special(const std::string& _msg) {
    engine::Debug::Log(_msg);
}

}  // namespace Ostrel::Game
