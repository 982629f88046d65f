#pragma once
// One request of the download queue (LoadUtil): one or more addresses fetched one after another
// with GET, with start, progress and completion notices. Each finished fetch goes to
// M_loadSuccess; a failed one to M_loadFail, whose false result gives the request up.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WWW.h"

namespace Ostrel::Framework {

class BaseLoadRequest {
public:
    using Action = std::function<void()>;

    BaseLoadRequest() = default;
    BaseLoadRequest(const BaseLoadRequest&) = delete;
    BaseLoadRequest& operator=(const BaseLoadRequest&) = delete;
    virtual ~BaseLoadRequest() = default;

    // Whether the next address is served without a fetch (never, here).
    virtual bool M_checkHasCache() { return false; }
    // Logs the error as an exception and gives the request up (false).
    virtual bool M_loadFail(const std::string& _error);
    virtual void M_loadSuccess(const std::shared_ptr<engine::WWW>& _www) = 0;
    // Passes the running fetch's fraction to onprogress_item.
    virtual void M_onItemProgress(float _percent);
    // Calls onprogress with (address count, index of the next address).
    virtual void M_onProgress();
    // Appends the address unless it is in the list already; true when appended.
    virtual bool M_addUrl(const std::string& _url);
    // Calls onstart once, then drops it.
    virtual void M_start();
    // Drops oncomplete and onprogress and empties the addresses.
    virtual void M_dispose();

    // The address at cur_index; cur_index then moves on by one. std::out_of_range past the end.
    std::string CurrentUrl();
    // True while an address is left; otherwise calls oncomplete (once, then drops it), false.
    bool M_hasNext();

    Action onstart;
    Action oncomplete;
    std::function<void(int, int)> onprogress;
    std::function<void(float)> onprogress_item;
    std::vector<std::string> urls;
    int cur_index = 0;
};

}  // namespace Ostrel::Framework
