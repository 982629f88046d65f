/*
 * Runs the matching action synchronously on the caller's thread, testing it first because calling
 * an empty std::function throws std::bad_function_call.
 */
#include "framework/http/URLRequest.h"

namespace Ostrel::Framework {

void URLRequest::M_loadFail(const std::string& _error) {
    if (OnloadFail) OnloadFail(_error);
}

void URLRequest::M_loadSuccess(const std::string& _text) {
    if (OnloadSuccess) OnloadSuccess(_text);
}

}  // namespace Ostrel::Framework
