#pragma once
// A replacement for the network manager's calls into the scripts' "Network" module (which
// otherwise go through Util.CallMethod), for native users and tests. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

namespace DravikGame {

struct NetworkScripts {
    // Calls "Network." + function with the text arguments ("Start", "Unload" with none;
    // "SendMessageError" with "1").
    std::function<void(const std::string& function, const std::vector<std::string>& args)> call;
    // Calls "Network.OnSocket" with the code or message id and the buffer (none for 101 and
    // 104). A missing function is the host's to report; a script error comes back as an
    // exception.
    std::function<void(int code, const std::shared_ptr<ByteBuffer>& buffer)> onSocket;
};

}  // namespace DravikGame
