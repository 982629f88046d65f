#include "frame/net/NetworkManager.h"

#include <deque>
#include <mutex>

#include "brevin/core/LuaFunction.h"
#include "brevin/core/State.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/scene/Ref.h"
#include "frame/net/ByteBuffer.h"
#include "frame/util/Util.h"

namespace DravikGame {

namespace {

struct EventQueue {
    std::mutex m_lockObject;
    std::deque<NetworkManager::Event> sEvents;
};

EventQueue& Queue() {
    static EventQueue queue;
    return queue;
}

}  // namespace

NetworkManager::NetworkManager() = default;

// A manager that never woke is not destroyed through OnDestroy; its client closes here.
NetworkManager::~NetworkManager() = default;

void NetworkManager::OnDestroy() {
    if (socket_) socket_->OnRemove();
    socket_.reset();
    engine::Debug::LogWarning("~NetworkManager was destroy");
}

void NetworkManager::SetScripts(NetworkScripts scripts) {
    scripts_ = std::move(scripts);
}

SocketClient& NetworkManager::m_SocketClient() {
    if (!socket_) {
        socket_ = std::make_unique<SocketClient>();
        socket_->SetStatusCallback([this](int status, std::shared_ptr<ByteBuffer> data) {
            Oncallback_status(status, std::move(data));
        });
        socket_->SetSendErrorHandler([this] { CallScript("SendMessageError", {"1"}); });
    }
    return *socket_;
}

void NetworkManager::Oncallback_status(int status, std::shared_ptr<ByteBuffer> data) {
    AddEvent(status, std::move(data));
}

void NetworkManager::AddEvent(int event, std::shared_ptr<ByteBuffer> data) {
    EventQueue& q = Queue();
    std::lock_guard lock(q.m_lockObject);
    q.sEvents.emplace_back(event, std::move(data));
}

std::size_t NetworkManager::PendingEvents() {
    EventQueue& q = Queue();
    std::lock_guard lock(q.m_lockObject);
    return q.sEvents.size();
}

void NetworkManager::ClearEvents() {
    std::deque<Event> dropped;
    EventQueue& q = Queue();
    std::lock_guard lock(q.m_lockObject);
    dropped.swap(q.sEvents);
}

bool NetworkManager::TakeEvent(Event& event) {
    EventQueue& q = Queue();
    std::lock_guard lock(q.m_lockObject);
    if (q.sEvents.empty()) return false;
    event = std::move(q.sEvents.front());
    q.sEvents.pop_front();
    return true;
}

void NetworkManager::CallScript(const std::string& function, const std::vector<std::string>& args) {
    if (scripts_.call) {
        scripts_.call(function, args);
        return;
    }
    Util::CallMethod("Network", function, std::vector<brevin::Value>(args.begin(), args.end()));
}

void NetworkManager::CallOnSocket(int code, const std::shared_ptr<ByteBuffer>& buffer) {
    if (scripts_.onSocket) {
        scripts_.onSocket(code, buffer);
        return;
    }
    brevin::State* state = Util::LuaState();
    if (state == nullptr) return;  // no Lua state yet: the event goes nowhere, as with any by-name call
    Util::CallMethod("Network", "OnSocket", {code, brevin::Value::Of(state->L(), buffer)});
}

void NetworkManager::OnInit() {
    CallScript("Start", {});
}

void NetworkManager::Unload() {
    CallScript("Unload", {});
}

void NetworkManager::SendConnect() {
    m_SocketClient().SendConnect();
}

void NetworkManager::SendConnectIP(const std::string& ipStr, int port) {
    m_SocketClient().SendConnectIP(ipStr, port);
}

void NetworkManager::SendMessage(ByteBuffer& buffer) {
    m_SocketClient().SendMessage(buffer);
}

void NetworkManager::Shutdown() {
    if (!socket_) return;
    // The status callback is emptied before the connection closes, so that a completion still
    // running while it closes raises nothing.
    socket_->SetName("抛弃的TCP");
    socket_->SetStatusCallback(nullptr);
    socket_->OnRemove();
    socket_.reset();
}

void NetworkManager::Update() {
    if (PendingEvents() == 0) return;
    oneFpsEvents = 0;
    // A script may destroy this manager (its object) from inside "Network.OnSocket": the drain
    // then ends with that call, and the other events wait for a manager.
    const engine::Ref<NetworkManager> self(this);
    Event event;
    while (oneFpsEvents < oneFpsEventMax && TakeEvent(event)) {
        ++oneFpsEvents;
        Event current = std::move(event);
        // A script error ends this frame's drain; the other events wait for the next frame.
        if (!engine::RunGuarded([&] { CallOnSocket(current.first, current.second); }, "")) return;
        if (!self) return;
    }
}

}  // namespace DravikGame
