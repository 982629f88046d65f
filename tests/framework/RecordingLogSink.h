#pragma once
// A log sink for framework tests: installs itself as Log's sink for its
// lifetime and keeps the error and exception lines (thread-safe, so worker
// threads may log into it).

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/log/ILog.h"
#include "framework/log/Log.h"

namespace testsupport {

class RecordingLogSink {
public:
    RecordingLogSink() : sink_(std::make_shared<Sink>()) { Ostrel::Framework::Log::M_config(sink_); }
    ~RecordingLogSink() { Ostrel::Framework::Log::M_config(nullptr); }
    RecordingLogSink(const RecordingLogSink&) = delete;
    RecordingLogSink& operator=(const RecordingLogSink&) = delete;

    std::vector<std::string> errors() const {
        std::lock_guard lock(sink_->mutex);
        return sink_->errors;
    }
    std::vector<std::string> exceptions() const {
        std::lock_guard lock(sink_->mutex);
        return sink_->exceptions;
    }

private:
    struct Sink : Ostrel::Framework::ILog {
        void M_info(const std::string&) override {}
        void M_warn(const std::string&) override {}
        void M_error(const std::string& m) override {
            std::lock_guard lock(mutex);
            errors.push_back(m);
        }
        void M_exception(const std::exception& e) override {
            std::lock_guard lock(mutex);
            exceptions.emplace_back(e.what());
        }
        void M_special(const std::string&) override {}
        mutable std::mutex mutex;
        std::vector<std::string> errors;
        std::vector<std::string> exceptions;
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace testsupport
