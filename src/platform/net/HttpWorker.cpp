/*
 * Carries out requests on one background thread that drives a curl multi handle. `Submit` queues a
 * transfer and wakes the thread; a turn of `Run` lets curl work, moves completed transfers to
 * `m_Finished` and starts waiting ones. `TakeFinished` then hands the answers over. `m_Mutex`
 * guards both containers, and it is let go while answers are prepared.
 */
#include "platform/net/HttpWorker.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace fluffin::Http {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 30;
constexpr long kConnectionsPerHost = 4;
constexpr int kLongestSleepMilliseconds = 1000;
constexpr size_t kLargestAnswer = 16 << 20;
/// A day, in seconds: a longer wait is a server's mistake, and is told as a day.
constexpr curl_off_t kLongestRetryAfter = 24 * 60 * 60;

// Returning less than `count` makes curl abort the transfer with a write error, so an answer above
// 16 MiB ends as a failure, not as a truncated body. Exactly 16,777,216 bytes still fit.
size_t AppendBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestAnswer) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

void Prepare(Request& request, Response& response) {
    if (!request.prepare) return;
    try {
        request.prepare(response);
    } catch (const std::exception& error) {
        response.error = fmt::format("The answer cannot be read: {}", error.what());
    }
}

// Curl keeps pointers into a started transfer: the header list, `request.body` and
// `response.body`. It must therefore not move or be copied, which is why the copy constructor is
// deleted and the transfers live in a `std::list`. One that never started has null handles, which
// both cleanup calls accept.
struct Worker::Transfer {
    Transfer(uint64_t id, Request request) : id(id), request(std::move(request)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    void Start(CURLM* multi);
    void Finish(CURLcode result);

    uint64_t id;
    Request request;
    Response response;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
};

void Worker::Transfer::Start(CURLM* multi) {
    handle = curl_easy_init();
    for (const std::string& line : request.headers) headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // Keeps curl from using signals for its timeouts, which would be unsafe with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTotalSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    // A redirect would carry the headers, and any keys in them, to another host.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    // The built-in server cannot be reached through the user's proxy.
    if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (request.method != Method::eGet) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        // Curl does not copy these bytes, so the body has to outlive the transfer. This option
        // also selects POST, which is why a PUT has to replace the verb below.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
    }
    if (request.method == Method::ePut) curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
    curl_multi_add_handle(multi, handle);
}

void Worker::Transfer::Finish(CURLcode result) {
    if (result != CURLE_OK) {
        // Replaces the whole response, so a partial body is dropped and the status goes back to 0.
        response = {.error = curl_easy_strerror(result)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    curl_off_t retryAfter = 0;
    if (curl_easy_getinfo(handle, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0)
        response.retryAfterSeconds = static_cast<int>(std::min<curl_off_t>(retryAfter, kLongestRetryAfter));
    // Integer division keeps the first digit: 204 gives 2 and passes, 304 gives 3 and becomes
    // "HTTP 304". The body stays, so a caller can still read what the server said.
    if (status / 100 != 2) response.error = fmt::format("HTTP {}", status);
}

Worker::Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
    curl_multi_setopt(m_Multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    // Started last, because `Run` uses `m_Multi` at once.
    m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Worker::~Worker() {
    m_Thread.request_stop();
    // Ends a poll that could otherwise hold up the join for as long as a second. The transfers and
    // `m_Multi` are released after the join, as the thread uses them until then.
    curl_multi_wakeup(m_Multi);
    m_Thread.join();
    m_Transfers.clear();
    curl_multi_cleanup(m_Multi);
}

void Worker::Submit(uint64_t id, Request request) {
    const std::scoped_lock lock(m_Mutex);
    m_Transfers.emplace_back(id, std::move(request));
    curl_multi_wakeup(m_Multi);
}

std::map<uint64_t, Response> Worker::TakeFinished() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Finished, {});
}

void Worker::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_Mutex);
    m_Idle.wait_for(lock, limit, [this] { return m_Transfers.empty(); });
}

void Worker::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        // Collecting comes before starting, so that an ordered request that has just ended makes
        // room for the next one in the same turn.
        CollectFinished();
        StartWaiting();
        curl_multi_poll(m_Multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
}

void Worker::StartWaiting() {
    const std::scoped_lock lock(m_Mutex);
    bool isOrderedUnderWay = false;
    for (Transfer& transfer : m_Transfers) {
        // The exchange returns the old flag, so the first ordered transfer in the list passes and
        // later ones are skipped until it is erased. With ordered A and B and unordered C, A and C
        // start while B waits.
        if (transfer.request.isOrdered && std::exchange(isOrderedUnderWay, true)) continue;
        if (!transfer.handle) transfer.Start(m_Multi);
    }
}

void Worker::CollectFinished() {
    std::vector<std::list<Transfer>::iterator> finished;
    {
        const std::scoped_lock lock(m_Mutex);
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &queued)) {
            const auto transfer = std::ranges::find(m_Transfers, message->easy_handle, &Transfer::handle);
            // The message is read before the handle is removed, since removal invalidates it.
            transfer->Finish(message->data.result);
            curl_multi_remove_handle(m_Multi, transfer->handle);
            finished.push_back(transfer);
        }
    }
    // Without the lock, so that new requests go on being taken. Only this thread removes transfers.
    for (const auto& transfer : finished) Prepare(transfer->request, transfer->response);
    // Storing the answer and erasing its transfer under one lock means that `WaitUntilIdle` cannot
    // see an empty list before the answers are ready to take.
    const std::scoped_lock lock(m_Mutex);
    for (const auto& transfer : finished) {
        m_Finished.emplace(transfer->id, std::move(transfer->response));
        m_Transfers.erase(transfer);
    }
    if (m_Transfers.empty()) m_Idle.notify_all();
}

}  // namespace fluffin::Http
