/*
 * Sends a named attribution event together with the values held by the dictionary manager.
 */
#include "services/analytics/AFEventManager.h"

#include <map>

#include "engine/sdk/analytics/AttributionSdk.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/mvc/facade/AppFacade.h"

namespace DravikGame {

void AFEventManager::OnTrackRichEvent(const std::string& eventName) {
    auto* dictionary = AppFacade::Instance().GetManager<DictionaryManager>("DictionaryManager");
    // Without a dictionary manager the event is still sent, with this empty map as its values.
    static const DictionaryManager::Map kNone;
    engine::sdk::AttributionSdk::Current()->SendEvent(eventName,
                                                      dictionary ? dictionary->OnGetValue() : kNone);
}

}  // namespace DravikGame
