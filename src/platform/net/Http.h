#pragma once

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

/// HTTP and HTTPS. Every request ends, with an answer or an error, and none blocks a frame.
namespace fluffin::Http {

enum class Method { eGet, ePost, ePut };

struct Response;

struct Request {
    Method method = Method::eGet;
    std::string url;
    /// Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> headers;
    std::string body;
    /// Ordered requests go out one at a time, so the server sees them in the order of the calls.
    bool isOrdered = false;
    /// Runs on the answer off the main thread, before its completion is called: where a large answer is read.
    /// It owns all that it touches.
    std::function<void(Response&)> prepare;
};

struct Response {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty for a 2xx answer.
    std::string error;
    /// How long the server asked the client to wait before it tries again (`Retry-After`); 0 when it did not say.
    int retryAfterSeconds = 0;
    /// What the request's `prepare` made of the answer.
    std::any prepared;

    bool isOk() const { return error.empty(); }
};

/// Runs on the main thread, inside `Deliver`.
using Completion = std::function<void(const Response&)>;

void Send(Request request, Completion completion = {});
void Get(std::string url, Completion completion);

bool isReachable();
/// While offline nothing is reachable, and every new request fails.
void SetOffline(bool isOffline);
/// Puts `responder` in the network's place, for tests. Its answers are delivered like any others.
void AnswerWith(std::function<Response(const Request&)> responder);
/// True for an http or https address, the only kinds that are fetched or opened.
bool isWebAddress(std::string_view url);

/// Runs the completions of the finished requests, oldest first. What they ask for waits for a later call.
void Deliver();
/// Waits at most `limit` for the requests in flight, and delivers nothing.
void Flush(std::chrono::milliseconds limit);

}  // namespace fluffin::Http
