/*
 * Queues whole-file writes and runs them on one background thread. Write hands a job to the
 * process-wide Worker, whose Run loop takes jobs from the front and passes them to
 * File::WriteAllBytes. One mutex guards the queue, the counter and the stop flag; wake_ tells the
 * thread of work or a stop, and idle_ tells waiters that the counter reached zero.
 */
#include "engine/io/AsyncFileWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/io/File.h"

namespace engine {

namespace {

struct Job {
    std::string path;
    std::vector<std::uint8_t> bytes;
    AsyncFileWriter::Failure onFailure;
};

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // Jobs still queued are written first: Run returns only on an empty queue, and join waits
        // for that.
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Add(Job job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            ++pending_;
            // The thread starts with the first job, so a program that writes nothing this way has
            // none.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }

    std::size_t pending() {
        std::lock_guard lock(mutex_);
        return pending_;
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, with nothing left to write
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Unlocked during the disk work and the callback, so Add need not wait for either and
            // onFailure may itself call Write.
            lock.unlock();
            std::string error;
            if (!File::WriteAllBytes(job.path, job.bytes, &error) && job.onFailure) {
                // An exception that left the thread function would end the process.
                try {
                    job.onFailure(error);
                } catch (...) {
                }
            }
            lock.lock();
            // Counted down after the callback, not at the pop, so WaitIdle also covers the job in
            // progress. onFailure must therefore not call WaitForPendingWrites: it would wait for
            // its own job.
            if (--pending_ == 0) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::size_t pending_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void AsyncFileWriter::Write(std::string path, std::vector<std::uint8_t> bytes, Failure onFailure) {
    TheWorker().Add({std::move(path), std::move(bytes), std::move(onFailure)});
}

void AsyncFileWriter::WaitForPendingWrites() {
    TheWorker().WaitIdle();
}

std::size_t AsyncFileWriter::pendingCount() {
    return TheWorker().pending();
}

}  // namespace engine
