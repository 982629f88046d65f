/*
 * Holds the clipboard text in one function-local string, which starts empty and is replaced whole
 * by each set.
 */
#include "engine/app/GUIUtility.h"

#include <utility>

namespace engine {

namespace {
std::string& Buffer() {
    static std::string buffer;
    return buffer;
}
}  // namespace

const std::string& GUIUtility::systemCopyBuffer() {
    return Buffer();
}
void GUIUtility::set_systemCopyBuffer(std::string text) {
    Buffer() = std::move(text);
}

}  // namespace engine
