/*
 * Forwards results to optional handlers; unlike the base, a failure without a handler is dropped
 * without a log entry.
 */
#include "framework/http/LoadRequest.h"

namespace Ostrel::Framework {

void LoadRequest::M_loadSuccess(const std::shared_ptr<engine::WWW>& _www) {
    if (OnloadSuccess) OnloadSuccess(_www);
}

bool LoadRequest::M_loadFail(const std::string& _error) {
    if (OnloadFail) OnloadFail(_error);
    return false;
}

}  // namespace Ostrel::Framework
