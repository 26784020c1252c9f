#include "platform/RunWithin.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

bool runWithin(std::chrono::milliseconds bound, std::function<void()> work)
{
    struct End {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::exception_ptr failure;  // freed with End when nobody is left to take it
    };
    auto end = std::make_shared<End>();
    std::thread([end, work = std::move(work)]() mutable {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        work = nullptr;  // a caller told of the end finds what the work held released
        {
            std::lock_guard lock(end->mutex);
            end->done = true;
            end->failure = std::move(failure);
        }
        end->ended.notify_all();
    }).detach();
    std::unique_lock lock(end->mutex);
    if (!end->ended.wait_for(lock, bound, [&] { return end->done; }))
        return false;
    if (end->failure)
        std::rethrow_exception(std::exchange(end->failure, nullptr));
    return true;
}

} // namespace platform
