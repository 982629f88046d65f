#pragma once
// The system clipboard as the engine offers it. Headless: the text is kept in
// the process, where tests read it.

#include <string>

namespace engine {

class GUIUtility {
public:
    static const std::string& systemCopyBuffer();
    static void set_systemCopyBuffer(std::string text);
};

}  // namespace engine
