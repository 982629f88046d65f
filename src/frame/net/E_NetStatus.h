#pragma once
// The status codes of the game-server connection, as the scripts receive them in
// "Network.OnSocket". Message ids share this number space.

namespace DravikGame {

struct E_NetStatus {
    // The connect completed; no buffer.
    static constexpr int connect_success = 101;
    // A read failed (or the server sent a broken frame); a buffer holding 102 as a short.
    static constexpr int connect_fail = 102;
    // The server closed the connection; a buffer holding 103 as a short.
    static constexpr int disconnect = 103;
    // The connect found no connection (refused, unreachable, timed out); no buffer.
    static constexpr int connect_out_time = 104;
};

}  // namespace DravikGame
