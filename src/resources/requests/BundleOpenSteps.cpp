/*
 * Opens bundle files strictly one at a time, with the front of need_create_assets as the name now
 * being opened. The owning request calls StartOpens once, then StepOpens until it gives true, then
 * StepCheck until it no longer gives waiting. Results pass through AssetBundleManager and
 * LoadManager, which is how one request sees bundles opened by another.
 */
#include "resources/requests/BundleOpenSteps.h"

#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/requests/LoadManager.h"

namespace Ostrel::Game {

void BundleOpenSteps::OpenFirst() {
    // The list must not be empty here; both callers check that first.
    const std::string key = BundleNames::AfterLastSlash(need_create_assets.front());
    async_create_request =
        engine::AssetBundle::LoadFromFileAsync(ResAssetPathHelper::Instance().GetAssetBundlePath(key));
}

bool BundleOpenSteps::StartOpens() {
    if (need_create_assets.empty()) return false;
    OpenFirst();
    loaded = 0;
    // With 4 names total is 400; after one finished open and half of the next, StepOpens reports
    // (0.5 + 1) * 100 / 400 = 0.375, so progress is a fraction, not a percentage.
    total = 100 * static_cast<int>(need_create_assets.size());
    return true;
}

bool BundleOpenSteps::StepOpens() {
    if (!async_create_request) return true;
    if (!async_create_request->isDone()) {
        if (callback_progress)
            callback_progress((async_create_request->progress() + static_cast<float>(loaded)) * 100.0f /
                              static_cast<float>(total));
        return false;
    }
    // Failed opens count too, so progress still moves on.
    ++loaded;
    // A copy, because the erase below destroys the front element.
    const std::string name = need_create_assets.front();
    if (auto bundle = async_create_request->assetBundle())
        AssetBundleManager::Instance().AddAssetBundle(BundleNames::AfterLastSlash(name),
                                                      std::make_shared<ResAssetBundle>(std::move(bundle)));
    else
        LoadManager::Instance().MarkFailed(name);
    async_create_request.reset();
    need_create_assets.erase(need_create_assets.begin());
    if (need_create_assets.empty()) return true;
    OpenFirst();
    return false;
}

BundleOpenSteps::Check BundleOpenSteps::StepCheck(std::string& failed) {
    if (!p_requires) return Check::done;
    auto& list = *p_requires;
    // Walking backwards keeps the indexes still to be visited valid after an erase.
    for (std::size_t i = list.size(); i-- > 0;)
        if (AssetBundleManager::Instance().CheckCacheItem(list[i]))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    // Only names not found in the cache are left, so a stored bundle wins over an earlier failure
    // mark.
    for (const auto& name : list) {
        if (LoadManager::Instance().HasFailed(name)) {
            failed = name;
            return Check::failed;
        }
    }
    return list.empty() ? Check::done : Check::waiting;
}

void BundleOpenSteps::Clear() {
    if (p_requires) p_requires->clear();
    p_requires.reset();
    need_create_assets.clear();
    callback_progress = nullptr;
    async_create_request.reset();
}

}  // namespace Ostrel::Game
