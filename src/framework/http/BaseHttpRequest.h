#pragma once
// One request of the HTTP form queue (HttpUtil): a POST of text fields to one address. Subclasses
// decide what happens with the answer text or the error text.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/WWW.h"

namespace Ostrel::Framework {

class BaseHttpRequest {
public:
    BaseHttpRequest() = default;
    BaseHttpRequest(const BaseHttpRequest&) = delete;
    BaseHttpRequest& operator=(const BaseHttpRequest&) = delete;
    virtual ~BaseHttpRequest() = default;

    virtual void M_loadFail(const std::string& _error) = 0;
    virtual void M_loadSuccess(const std::string& _text) = 0;

    // Adds a form field; a key that is already present throws std::invalid_argument.
    void M_addParam(const std::string& _key, const std::string& _value);
    // Starts a POST to url with a form of every field, in the order they were added.
    std::shared_ptr<engine::WWW> M_createWWW() const;
    // Empties the fields.
    void M_dispose();

    std::string url;
    // The fields, in the order they were added (keys are unique).
    std::vector<std::pair<std::string, std::string>> param_dict;
};

}  // namespace Ostrel::Framework
