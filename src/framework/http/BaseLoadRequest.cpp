/*
 * Keeps a request's address list and a cursor into it, and turns queue events into optional
 * notices. The queue reports progress, takes an address with CurrentUrl, and later asks M_hasNext
 * whether to go on.
 */
#include "framework/http/BaseLoadRequest.h"

#include <algorithm>
#include <stdexcept>

#include "framework/log/Log.h"

namespace Ostrel::Framework {

bool BaseLoadRequest::M_loadFail(const std::string& _error) {
    Log::M_exception(std::runtime_error(_error));
    return false;
}

void BaseLoadRequest::M_onItemProgress(float _percent) {
    if (onprogress_item) onprogress_item(_percent);
}

void BaseLoadRequest::M_onProgress() {
    // For three addresses fetched in turn the calls are (3, 0), (3, 1), (3, 2), since the queue
    // reports before taking the address.
    if (onprogress) onprogress(static_cast<int>(urls.size()), cur_index);
}

bool BaseLoadRequest::M_addUrl(const std::string& _url) {
    if (std::find(urls.begin(), urls.end(), _url) != urls.end()) return false;
    urls.push_back(_url);
    return true;
}

void BaseLoadRequest::M_start() {
    if (!onstart) return;
    Action start = std::move(onstart);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly before the
    // call; the handler may then set a new one.
    onstart = nullptr;
    start();
}

void BaseLoadRequest::M_dispose() {
    oncomplete = nullptr;
    onprogress = nullptr;
    urls.clear();
    urls.shrink_to_fit();
}

std::string BaseLoadRequest::CurrentUrl() {
    // The sign is tested first because a negative index would turn into a huge one in the cast.
    if (cur_index < 0 || static_cast<std::size_t>(cur_index) >= urls.size())
        throw std::out_of_range("CurrentUrl: no address at index " + std::to_string(cur_index));
    return urls[static_cast<std::size_t>(cur_index++)];
}

bool BaseLoadRequest::M_hasNext() {
    if (static_cast<std::size_t>(cur_index) < urls.size()) return true;
    if (oncomplete) {
        Action complete = std::move(oncomplete);
        oncomplete = nullptr;
        complete();
    }
    return false;
}

}  // namespace Ostrel::Framework
