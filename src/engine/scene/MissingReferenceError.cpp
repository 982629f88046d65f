/*
 * Picks one of two texts in a free function because std::runtime_error needs its message at
 * construction, which happens before typeName is moved into the member.
 */
#include "engine/scene/MissingReferenceError.h"

namespace engine {
namespace {

std::string Message(const std::string& typeName, bool neverAssigned) {
    if (neverAssigned) return "The reference of type '" + typeName + "' is not assigned.";
    return "The object of type '" + typeName + "' has been destroyed but you are still trying to access it.";
}

}  // namespace

MissingReferenceError::MissingReferenceError(std::string typeName, bool neverAssigned)
    : std::runtime_error(Message(typeName, neverAssigned)), typeName_(std::move(typeName)) {}

}  // namespace engine
