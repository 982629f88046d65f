/*
 * Drives BundleOpenSteps for a whole list of bundles with no asset load at the end. Each Update
 * handles one state, and cmp makes the following call give false, which lets the queue dispose of
 * the request.
 */
#include "resources/requests/ResRequestMulti.h"

#include "framework/log/Log.h"

namespace Ostrel::Game {

ResRequestMulti::ResRequestMulti(std::vector<std::string> _requires, LoadProgress _loading,
                                 std::function<void()> _cmp)
    : callback_cmp(std::move(_cmp)) {
    // Only the required list is set here. The names to open arrive through AddCreateAssets when
    // LoadManager filters the request, so filtering must come before the first Update.
    steps.p_requires = std::move(_requires);
    steps.callback_progress = std::move(_loading);
}

bool ResRequestMulti::Update() {
    switch (status_) {
        case E_RequestStatus::init:
            // Nothing to open can mean that other requests have claimed all the names; checking
            // then waits for their results.
            status_ =
                steps.StartOpens() ? E_RequestStatus::create_assetbundle : E_RequestStatus::check_assetbundle;
            return true;
        case E_RequestStatus::create_assetbundle:
            if (steps.StepOpens()) status_ = E_RequestStatus::check_assetbundle;
            return true;
        case E_RequestStatus::check_assetbundle: {
            std::string failed;
            const auto check = steps.StepCheck(failed);
            if (check == BundleOpenSteps::Check::done) {
                // Leaving the checking state first means the completion is called at most once.
                status_ = E_RequestStatus::cmp;
                if (callback_cmp) callback_cmp();
            } else if (check == BundleOpenSteps::Check::failed) {
                Ostrel::Framework::Log::M_error("ResManager bundle could not be opened:" + failed);
                status_ = E_RequestStatus::cmp;
            }
            return true;
        }
        case E_RequestStatus::load_from_assetbundle:
        case E_RequestStatus::cmp:
        case E_RequestStatus::wait:
            break;
    }
    return false;
}

void ResRequestMulti::Dispose() {
    // Clears the progress callback along with the lists, so neither callback keeps its captures
    // alive.
    steps.Clear();
    callback_cmp = nullptr;
}

}  // namespace Ostrel::Game
