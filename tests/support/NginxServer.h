#pragma once
// nginx serving a folder tree as a static content server, for tests and the
// player's sample run: it listens on 127.0.0.1 on a free ephemeral port, runs
// from a generated configuration and prefix in its own temporary folder (no
// system-wide service), writes an access log that tests read as the witness
// of what was asked, and stops when the object goes away (or Stop()).
//
//     testsupport::NginxServer server(tree.path());
//     fetch(server.Url("/files.txt"));
//     EXPECT_EQ(server.CountOf("/files.txt"), 1u);

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace testsupport {

class NginxServer {
public:
    // The nginx program, or "" when it is not installed.
    static std::string Program();

    // Starts serving `root`. Throws std::runtime_error when nginx cannot start.
    explicit NginxServer(std::string root);
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + pathAndQuery.
    std::string Url(std::string_view pathAndQuery) const;

    struct Request {
        std::string method;
        std::string path;   // without the query
        std::string query;  // raw text after "?", empty when none
        int status = 0;
    };
    // Every request answered so far, in order.
    std::vector<Request> Requests() const;
    // Requests whose path is exactly path.
    std::size_t CountOf(std::string_view path) const;
    // The paths of all requests except those given, in order.
    std::vector<std::string> PathsExcept(const std::vector<std::string>& paths) const;
    // Forgets the requests logged so far (the log file is emptied).
    void ClearLog();

    void Stop();

private:
    bool Launch(int port);

    TempFolder prefix_;
    std::string root_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace testsupport
