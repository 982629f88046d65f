/*
 * Stores calls under a mutex and answers queries from copies. Texts, CallsOf and Count all go
 * through calls(), so each sees one consistent snapshot.
 */
#include "engine/sdk/CallRecorder.h"

namespace engine::sdk {

// An op "Log" with "a" and "3" gives "Log(a, 3)"; without arguments it gives "Log()".
std::string SdkCall::Text() const {
    std::string text = op + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        text += args[i];
    }
    return text + ")";
}

void CallRecorder::Record(std::string op, std::vector<std::string> args) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back({std::move(op), std::move(args)});
}

// The mutex is not recursive, so a method using calls() must not already hold it.
std::vector<SdkCall> CallRecorder::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::vector<std::string> CallRecorder::Texts() const {
    std::vector<std::string> texts;
    for (const auto& c : calls()) texts.push_back(c.Text());
    return texts;
}

std::vector<SdkCall> CallRecorder::CallsOf(std::string_view op) const {
    std::vector<SdkCall> found;
    for (const auto& c : calls())
        if (c.op == op) found.push_back(c);
    return found;
}

std::size_t CallRecorder::Count(std::string_view op) const {
    return CallsOf(op).size();
}

void CallRecorder::ClearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

}  // namespace engine::sdk
