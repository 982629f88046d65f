#include "frame/net/NetworkManager.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "brevin/core/state/LuaFunction.h"
#include "brevin/core/state/State.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/scene/Ref.h"
#include "frame/net/ByteBuffer.h"
#include "frame/util/Util.h"

namespace DravikGame {

namespace {

struct QueuedEvent {
    NetworkManager::Event event;
    bool fromConnection = false;
};

// `pending` mirrors the queue's size, changed only under the lock: the main thread reads it
// first, so a frame with nothing queued never takes the lock the worker appends under.
struct EventQueue {
    std::mutex m_lockObject;
    std::deque<QueuedEvent> sEvents;
    std::atomic<std::size_t> pending{0};
    void Counted() { pending.store(sEvents.size(), std::memory_order_release); }
};

EventQueue& Queue() {
    static EventQueue queue;
    return queue;
}

std::atomic<std::size_t> g_eventQueueLimit{NetworkManager::kDefaultEventQueueLimit};

void Enqueue(int event, std::shared_ptr<ByteBuffer> data, bool fromConnection) {
    EventQueue& q = Queue();
    std::lock_guard lock(q.m_lockObject);
    q.sEvents.push_back({{event, std::move(data)}, fromConnection});
    q.Counted();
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
    AddConnectionEvent(status, std::move(data));
}

void NetworkManager::AddEvent(int event, std::shared_ptr<ByteBuffer> data) {
    Enqueue(event, std::move(data), false);
}

void NetworkManager::AddConnectionEvent(int event, std::shared_ptr<ByteBuffer> data) {
    Enqueue(event, std::move(data), true);
}

void NetworkManager::DiscardConnectionEvents() {
    std::deque<QueuedEvent> kept;
    std::deque<QueuedEvent> dropped;
    EventQueue& q = Queue();
    std::lock_guard lock(q.m_lockObject);
    for (auto& e : q.sEvents) (e.fromConnection ? dropped : kept).push_back(std::move(e));
    q.sEvents.swap(kept);
    q.Counted();
}

std::size_t NetworkManager::EventQueueLimit() {
    return g_eventQueueLimit.load();
}

void NetworkManager::SetEventQueueLimit(std::size_t limit) {
    g_eventQueueLimit.store(limit == 0 ? kDefaultEventQueueLimit : limit);
}

bool NetworkManager::EventQueueFull() {
    return PendingEvents() >= EventQueueLimit();
}

std::size_t NetworkManager::PendingEvents() {
    return Queue().pending.load(std::memory_order_acquire);
}

void NetworkManager::ClearEvents() {
    std::deque<QueuedEvent> dropped;
    EventQueue& q = Queue();
    std::lock_guard lock(q.m_lockObject);
    dropped.swap(q.sEvents);
    q.Counted();
}

bool NetworkManager::TakeEvent(Event& event) {
    EventQueue& q = Queue();
    if (q.pending.load(std::memory_order_acquire) == 0) return false;
    std::lock_guard lock(q.m_lockObject);
    if (q.sEvents.empty()) return false;
    event = std::move(q.sEvents.front().event);
    q.sEvents.pop_front();
    q.Counted();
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
    DiscardConnectionEvents();
}

void NetworkManager::Update() {
    ResumeReading();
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
    ResumeReading();
}

void NetworkManager::ResumeReading() {
    if (socket_ && !EventQueueFull()) socket_->ResumeReading();
}

}  // namespace DravikGame
