#pragma once
// An HTTP form request whose outcome goes to two actions.

#include <functional>
#include <string>

#include "framework/http/BaseHttpRequest.h"

namespace Ostrel::Framework {

class URLRequest : public BaseHttpRequest {
public:
    using TextAction = std::function<void(const std::string&)>;

    // Call the matching action when it is set.
    void M_loadFail(const std::string& _error) override;
    void M_loadSuccess(const std::string& _text) override;

    TextAction OnloadFail;
    TextAction OnloadSuccess;
};

}  // namespace Ostrel::Framework
