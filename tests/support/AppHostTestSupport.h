#pragma once
// For tests that boot the whole app (GameStart on "root"): the composition
// root's head image and manager list on the installed host configuration.
// Header-only: it needs the composition root, which only its tests link.

#include <utility>

#include "app/AppHost.h"
#include "frame/startup/HostConfig.h"

namespace testsupport {

// Adds the app's managers and the head image to a host configuration.
inline void UseAppManagers(DravikGame::HostConfig& host) {
    DravikGame::HostConfig app = AppHostConfig();
    host.androidCallback = std::move(app.androidCallback);
    host.managers = std::move(app.managers);
}

// The same on the installed configuration.
inline void UseAppManagers() {
    DravikGame::HostConfig host = DravikGame::HostConfig::Current();
    UseAppManagers(host);
    DravikGame::HostConfig::Install(std::move(host));
}

}  // namespace testsupport
