#include "frame/startup/HostConfig.h"

#include <utility>

namespace DravikGame {
namespace {
HostConfig& Installed() {
    static HostConfig config;
    return config;
}
}  // namespace

void HostConfig::Install(HostConfig config) {
    Installed() = std::move(config);
}

const HostConfig& HostConfig::Current() {
    return Installed();
}

void HostConfig::Reset() {
    Install({});
}

}  // namespace DravikGame
