#include "platform/RunWithin.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

bool runWithin(std::chrono::milliseconds bound, std::function<void()> work)
{
    struct End {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
    };
    auto end = std::make_shared<End>();
    std::thread([end, work = std::move(work)]() mutable {
        try {
            work();
        } catch (...) {
            // Nobody may be left to tell: the caller has gone on after its bound. The work
            // has ended all the same.
        }
        work = nullptr;  // a caller told of the end finds what the work held released
        {
            std::lock_guard lock(end->mutex);
            end->done = true;
        }
        end->ended.notify_all();
    }).detach();
    std::unique_lock lock(end->mutex);
    return end->ended.wait_for(lock, bound, [&] { return end->done; });
}

} // namespace platform
