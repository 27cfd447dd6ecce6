#include "sandbox/container/TaskThread.h"

namespace sandbox {

TaskThread::TaskThread() : thread_(&TaskThread::work, this) {}

void TaskThread::run(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    changed_.notify_all();
}

void TaskThread::drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopped_ || tasks_.empty(); });
}

void TaskThread::stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

void TaskThread::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopped_ || !tasks_.empty(); });
        if (stopped_) return;

        const std::function<void()> task = std::move(tasks_.front());
        lock.unlock();
        task();
        lock.lock();

        tasks_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace sandbox
