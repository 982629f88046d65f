#pragma once
// A download request whose fetches and failure go to two actions.

#include <functional>
#include <memory>
#include <string>

#include "framework/http/BaseLoadRequest.h"

namespace Ostrel::Framework {

class LoadRequest : public BaseLoadRequest {
public:
    // Calls OnloadSuccess with the finished fetch when it is set.
    void M_loadSuccess(const std::shared_ptr<engine::WWW>& _www) override;
    // Calls OnloadFail with the error when it is set; gives the request up (false).
    bool M_loadFail(const std::string& _error) override;

    std::function<void(const std::string&)> OnloadFail;
    std::function<void(const std::shared_ptr<engine::WWW>&)> OnloadSuccess;
};

}  // namespace Ostrel::Framework
