#include "services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/ads/MaxAdsManager.h"
#include "services/ads/MoPubCustomMgr.h"
#include "services/device/GPSController.h"
#include "services/device/LongTimeNoOperation.h"
#include "services/device/ScriptHolder.h"
#include "services/signin/SignInWithAppleManger.h"
#include "services/social/FacebookShareButton.h"

void RegisterServiceComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<plugins_3th::MaxAdsManager>("MaxAdsManager");
    r.Register<MoPubCustomMgr>("MoPubCustomMgr");
    r.Register<SignInWithAppleManger>("SignInWithAppleManger");
    r.Register<FacebookShareButton>("FacebookShareButton");
    r.Register<plugins_3th::LongTimeNoOperation>("LongTimeNoOperation");
    r.Register<ScriptHolder>("ScriptHolder");
    r.Register<GPSController>("GPSController");
}
