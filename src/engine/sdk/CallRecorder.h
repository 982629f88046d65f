#pragma once
// What the recording service stand-ins keep: every call, in order, as its
// operation name and its arguments written as text. Safe to use from any
// thread.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

struct SdkCall {
    std::string op;
    std::vector<std::string> args;
    // "op(a, b)"
    std::string Text() const;
};

class CallRecorder {
public:
    void Record(std::string op, std::vector<std::string> args = {});
    std::vector<SdkCall> calls() const;
    // The calls as "op(a, b)" texts, in order.
    std::vector<std::string> Texts() const;
    std::vector<SdkCall> CallsOf(std::string_view op) const;
    std::size_t Count(std::string_view op) const;
    void ClearCalls();

private:
    mutable std::mutex mutex_;
    std::vector<SdkCall> calls_;
};

}  // namespace engine::sdk
