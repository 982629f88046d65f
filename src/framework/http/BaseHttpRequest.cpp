/*
 * Collects text fields and builds a POST from them; starting the fetch leaves the fields in place
 * until M_dispose empties them.
 */
#include "framework/http/BaseHttpRequest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/web/WWWForm.h"

namespace Ostrel::Framework {

void BaseHttpRequest::M_addParam(const std::string& _key, const std::string& _value) {
    const bool present = std::any_of(param_dict.begin(), param_dict.end(),
                                     [&](const auto& field) { return field.first == _key; });
    // Checked before storing, so a repeated key leaves the earlier value untouched.
    if (present)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + _key);
    param_dict.emplace_back(_key, _value);
}

std::shared_ptr<engine::WWW> BaseHttpRequest::M_createWWW() const {
    engine::WWWForm form;
    for (const auto& [key, value] : param_dict) form.AddField(key, value);
    return engine::WWW::Create(url, form);
}

void BaseHttpRequest::M_dispose() {
    param_dict.clear();
    // Clearing alone keeps the vector's capacity; this asks for it to be released.
    param_dict.shrink_to_fit();
}

}  // namespace Ostrel::Framework
