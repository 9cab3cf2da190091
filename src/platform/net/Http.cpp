#include "platform/net/Http.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/core/Log.h"
#include "platform/net/HttpWorker.h"

namespace fluffin::Http {
namespace {

bool g_isOffline = false;
std::function<Response(const Request&)> g_Responder;
uint64_t g_NextId = 0;
/// One for each request that has not been delivered.
std::map<uint64_t, Completion> g_Completions;
/// The answers that needed no network.
std::map<uint64_t, Response> g_Answered;

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

/// `scheme` is in lower case.
bool HasScheme(std::string_view url, std::string_view scheme) {
    const auto isSameLetter = [](char schemeLetter, char urlLetter) {
        return std::tolower(static_cast<unsigned char>(urlLetter)) == schemeLetter;
    };
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), isSameLetter);
}

}  // namespace

void Send(Request request, Completion completion) {
    const uint64_t id = g_NextId++;
    // An answer that no one reads is let go where it arrives: freeing a large one costs a frame as much as reading it.
    if (!completion && !request.prepare) request.prepare = [](Response& response) { response.body = {}; };
    g_Completions.emplace(id, std::move(completion));
    if (!g_isOffline && isWebAddress(request.url) && !g_Responder) return TheWorker().Submit(id, std::move(request));
    Response& answer = g_Answered[id];
    if (g_isOffline) {
        answer.error = "The network is not reachable";
    } else if (!isWebAddress(request.url)) {
        answer.error = "Not a web address: " + request.url;
    } else {
        answer = g_Responder(request);
    }
    // These answers are small, or made by a test.
    Prepare(request, answer);
}

void Get(std::string url, Completion completion) {
    Send({.url = std::move(url)}, std::move(completion));
}

bool isReachable() {
    return !g_isOffline;
}

void SetOffline(bool isOffline) {
    g_isOffline = isOffline;
}

void AnswerWith(std::function<Response(const Request&)> responder) {
    g_Responder = std::move(responder);
}

bool isWebAddress(std::string_view url) {
    return HasScheme(url, "http://") || HasScheme(url, "https://");
}

void Deliver() {
    if (g_Completions.empty()) return;
    auto finished = std::exchange(g_Answered, {});
    finished.merge(TheWorker().TakeFinished());
    for (const auto& [id, response] : finished) {
        const Completion completion = std::move(g_Completions.extract(id).mapped());
        try {
            if (completion) completion(response);
        } catch (const std::exception& error) {
            Log::Fault(fmt::format("A request's completion failed: {}", error.what()));
        }
    }
}

void Flush(std::chrono::milliseconds limit) {
    if (!g_Completions.empty()) TheWorker().WaitUntilIdle(limit);
}

}  // namespace fluffin::Http
