#include "util/WorkerThread.h"

#include <system_error>

#include "util/BusinessLock.h"

namespace orvane::Pellworth {

bool WorkerThread::start(std::function<void()> routine) {
    if (!routine || thread_.joinable()) return false;
    try {
        thread_ = std::thread(std::move(routine));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void WorkerThread::join() {
    if (!thread_.joinable()) return;
    const BusinessLock::Release released;
    thread_.join();
}

}  // namespace orvane::Pellworth
