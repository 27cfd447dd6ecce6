#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sandbox {

/// A thread that runs tasks one after the other.
class TaskThread {
public:
    TaskThread();
    ~TaskThread() { stop(); }

    void run(std::function<void()> task);

    /// Returns once no task is running or waiting.
    void drain();

    /// Lets the running task end and drops all others, later ones included.
    void stop();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;  ///< The front one stays while it runs.
    bool stopped_ = false;
    std::thread thread_;
};

}  // namespace sandbox
