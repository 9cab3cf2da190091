#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/Http.h"

namespace fluffin::Http {

/// Runs the request's `prepare` on its answer; an error in it becomes the answer's.
void Prepare(Request& request, Response& response);

/// The thread that carries out requests. It never runs game code, only the requests' `prepare`.
class Worker {
public:
    Worker();
    ~Worker();

    void Submit(uint64_t id, Request request);
    std::map<uint64_t, Response> TakeFinished();
    void WaitUntilIdle(std::chrono::milliseconds limit);

private:
    struct Transfer;

    void Run(const std::stop_token& stop);
    void StartWaiting();
    void CollectFinished();

    void* m_Multi;
    std::mutex m_Mutex;
    std::condition_variable m_Idle;
    /// Those that have finished stay here while they are prepared.
    std::list<Transfer> m_Transfers;
    std::map<uint64_t, Response> m_Finished;
    std::jthread m_Thread;
};

}  // namespace fluffin::Http
