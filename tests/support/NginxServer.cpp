/*
 * Runs a private nginx child process for one object's lifetime and reads its access log back as
 * data. The constructor picks a loopback port, writes a configuration into the temporary prefix
 * folder, forks, and polls until a connection succeeds, trying another port when that fails. From
 * then on pid_ and port_ describe the running child. Requests are known only through the log file,
 * which the query methods parse afresh on each call. Stop ends and reaps the child, and the
 * destructor calls it too.
 */
#include "support/NginxServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {

// A port the system handed out for 127.0.0.1 just now (the socket is closed
// again, so nginx may take it; Launch retries when another program was faster).
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("nginx fixture: socket() failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname then reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("nginx fixture: no free port");
    }
    ::close(fd);
    return ntohs(addr.sin_port);
}

bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::string NginxServer::Program() {
    for (const char* p : {"/usr/sbin/nginx", "/usr/local/sbin/nginx", "/usr/bin/nginx"})
        if (::access(p, X_OK) == 0) return p;
    return {};
}

// The root is made absolute because nginx resolves a relative one against its prefix, here the
// temporary folder.
NginxServer::NginxServer(std::string root) : root_(std::filesystem::absolute(root).string()) {
    if (Program().empty())
        throw std::runtime_error("nginx is not installed (tools/install-deps.sh installs it)");
    for (int attempt = 0; attempt < 5; ++attempt)
        if (Launch(FreePort())) return;
    throw std::runtime_error("nginx did not start; see " + prefix_ / "error.log");
}

NginxServer::~NginxServer() {
    Stop();
}

bool NginxServer::Launch(int port) {
    const std::string p = prefix_.path();
    std::filesystem::create_directories(p + "/tmp");
    std::ofstream conf(p + "/nginx.conf");
    // With no daemon and no master process, the forked child is itself the process that serves, so
    // its pid is the one to signal and wait for. The pid file, logs and temp paths sit under the
    // prefix, which keeps them out of the system's nginx folders.
    conf << "daemon off;\n"
            "master_process off;\n"
            "worker_processes 1;\n"
            "pid "
         << p
         << "/nginx.pid;\n"
            "error_log "
         << p
         << "/error.log warn;\n"
            "events { worker_connections 1024; }\n"
            "http {\n"
            "  log_format witness '$request_method $request_uri $status';\n"
            "  access_log "
         << p
         << "/access.log witness;\n"
            "  client_body_temp_path "
         << p
         << "/tmp/body;\n"
            "  proxy_temp_path "
         << p
         << "/tmp/proxy;\n"
            "  fastcgi_temp_path "
         << p
         << "/tmp/fastcgi;\n"
            "  uwsgi_temp_path "
         << p
         << "/tmp/uwsgi;\n"
            "  scgi_temp_path "
         << p
         << "/tmp/scgi;\n"
            "  types { text/plain txt; application/xml xml; }\n"
            "  default_type application/octet-stream;\n"
            "  sendfile on;\n"
            "  keepalive_requests 100000;\n"
            "  server {\n"
            "    listen 127.0.0.1:"
         << port
         << ";\n"
            "    root "
         << root_
         << ";\n"
            "    location / { }\n"
            "  }\n"
            "}\n";
    conf.close();
    // Creates the log, or empties one left by an earlier attempt, so that it exists for ClearLog,
    // whose resize_file fails on a missing file.
    std::ofstream(p + "/access.log").close();

    // These strings are built before the fork, so the child only has to call execl, or _exit if
    // that fails.
    const std::string program = Program();
    const std::string confPath = p + "/nginx.conf";
    const std::string errorLog = p + "/error.log";
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("nginx fixture: fork() failed");
    if (pid == 0) {
        ::execl(program.c_str(), program.c_str(), "-p", p.c_str(), "-c", confPath.c_str(), "-e",
                errorLog.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Ready once the port accepts; a child that ended lost the port (or failed).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // The exit check comes before the connection test. A matching waitpid also reaps the
        // child, so this path has nothing left to kill.
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
        if (Accepts(port)) {
            // Set only on success: after a failed attempt pid_ stays -1 and Stop has nothing to
            // do.
            pid_ = pid;
            port_ = port;
            return true;
        }
        std::this_thread::yield();
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return false;
}

void NginxServer::Stop() {
    // A negative pid_ means no child, so a second Stop, such as the destructor's after an explicit
    // call, does nothing; kill with -1 would signal every process it may.
    if (pid_ < 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

std::string NginxServer::Url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

std::vector<NginxServer::Request> NginxServer::Requests() const {
    std::vector<Request> out;
    std::ifstream in(prefix_ / "access.log");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Request r;
        std::string uri;
        fields >> r.method >> uri >> r.status;
        // The logged URI still has its query: "GET /a.txt?v=2 200" gives path "/a.txt" and query
        // "v=2". Without a question mark, find returns npos and substr(0, npos) keeps the whole
        // text.
        const auto q = uri.find('?');
        r.path = uri.substr(0, q);
        if (q != std::string::npos) r.query = uri.substr(q + 1);
        out.push_back(std::move(r));
    }
    return out;
}

// The query plays no part: "/a?x=1" and "/a?x=2" both count for "/a".
std::size_t NginxServer::CountOf(std::string_view path) const {
    const auto all = Requests();
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [&](const Request& r) { return r.path == path; }));
}

std::vector<std::string> NginxServer::PathsExcept(const std::vector<std::string>& paths) const {
    std::vector<std::string> out;
    for (const auto& r : Requests())
        if (std::find(paths.begin(), paths.end(), r.path) == paths.end()) out.push_back(r.path);
    return out;
}

void NginxServer::ClearLog() {
    // nginx appends at the end of the file it holds open; truncating keeps that file.
    std::filesystem::resize_file(prefix_ / "access.log", 0);
}

}  // namespace testsupport
