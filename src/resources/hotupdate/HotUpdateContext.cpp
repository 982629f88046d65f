#include "resources/hotupdate/HotUpdateContext.h"

#include "frame/mvc/facade/AppFacade.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/download/ResourceUpdate.h"
#include "resources/loaders/LoaderFactory.h"

namespace Ostrel::AssetCheck {

const HotUpdateContext& HotUpdateContext::Default() {
    static const HotUpdateContext context{
        []() -> App::LoaderFactory& { return App::LoaderFactory::Instance(); },
        []() -> Ostrel::Game::ResAssetPathHelper& { return Ostrel::Game::ResAssetPathHelper::Instance(); },
        []() -> AssetCheckModule& { return AssetCheckModule::Instance(); },
        []() -> ResourceUpdate& { return ResourceUpdate::Instance(); },
        [](const std::string& notice, std::any body) {
            DravikGame::SingleT<DravikGame::AppFacade>::Instance().SendMessageCommand(notice,
                                                                                      std::move(body));
        },
    };
    return context;
}

}  // namespace Ostrel::AssetCheck
