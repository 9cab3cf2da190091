#include "platform/net/Backend.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"

namespace fluffin::Backend {
namespace {

using Json = nlohmann::json;

PushListener* g_PushListener = nullptr;
/// What the server gave this game to show who it is.
std::string g_SessionToken;
std::string g_UserId;

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A find gives at most this many records, and a text at most this many UTF-16 units; the rest is dropped.
constexpr size_t kMostRecords = 100;
constexpr int kMostTextUnits = 4096;
/// What an error's message keeps of the answer's body.
constexpr int kMostErrorUnits = 200;
constexpr size_t kMostTokenBytes = 256;

std::string TextOf(const Json& value) {
    return Strings::Printable(value.get<std::string>(), kMostTextUnits);
}

Record ReadRecord(const Json& json, const std::string& className) {
    Record record{.className = className, .id = TextOf(json.at("objectId"))};
    const auto createDate = DateTime::ParseIso(json.at("createDate").get<std::string>());
    if (!createDate) throw std::invalid_argument("a record's createDate is not a time");
    record.createDate = *createDate;
    for (const auto& [name, value] : json.items()) {
        if (name == "objectId" || name == "createDate" || name == "sessionToken" || std::ssize(name) > kMostTextUnits)
            continue;
        if (value.is_string()) record.fields[name] = TextOf(value);
        if (value.is_number_integer() && value == value.get<int>()) record.fields[name] = value.get<int>();
    }
    return record;
}

/// An answer as read off the main thread, and the session that it offers.
struct Answer {
    Result result;
    std::string sessionToken;
};

bool isToken(const std::string& token) {
    return !token.empty() && token.size() <= kMostTokenBytes &&
           std::ranges::all_of(token, [](char letter) { return letter > ' ' && letter < 0x7f; });
}

Answer ReadBody(const Http::Response& response, const std::string& className) try {
    if (!response.isOk())
        return {.result = {.error = response.error + " " + Strings::Printable(response.body, kMostErrorUnits)}};
    // Records past those kept are dropped as they are read, so that the answer never holds a large tree: making
    // and letting go of one costs the whole process, the main thread too.
    size_t records = 0;
    const auto keep = [&records](int depth, Json::parse_event_t event, const Json&) {
        constexpr int kRecordDepth = 2;
        return depth != kRecordDepth || event != Json::parse_event_t::object_end || ++records <= kMostRecords;
    };
    const Json answer = Json::parse(response.body, keep);
    Answer read;
    if (answer.contains("sessionToken")) {
        read.sessionToken = answer.at("sessionToken").get<std::string>();
        if (!isToken(read.sessionToken)) throw std::invalid_argument("not a session token");
    }
    if (!answer.contains("results")) {
        read.result.records = {ReadRecord(answer, className)};
        return read;
    }
    for (const Json& found : answer.at("results")) {
        if (read.result.records.size() == kMostRecords) break;
        read.result.records.push_back(ReadRecord(found, className));
    }
    return read;
} catch (const std::exception&) {
    return {.result = {.error = "The backend's answer cannot be read"}};
}

Answer ReadAnswer(const Http::Response& response, const std::string& className) {
    Answer read = ReadBody(response, className);
    read.result.status = response.status;
    read.result.retryAfterSeconds = response.retryAfterSeconds;
    return read;
}

// A sign-up's or sign-in's session always wins; the anonymous one that a record's answer offers is only kept before
// any sign-in, as that answer may come after a sign-in that went out later.
void TakeSession(const Answer& answer, const std::string& className) {
    const bool isSigningIn = className.empty();
    if (!answer.sessionToken.empty() && (isSigningIn || g_UserId.empty())) g_SessionToken = answer.sessionToken;
}

void Call(Http::Method method, const std::string& path, std::string body, const std::string& className,
          Completion completion) {
    const ServiceSettings& settings = ServiceSettings::Get();
    Http::Request request{.method = method, .url = settings.server + "/api/" + path, .body = std::move(body)};
    request.headers = {"X-Application-Key: " + settings.applicationKey, "X-Client-Key: " + settings.clientKey,
                       "Content-Type: application/json"};
    const std::string sentToken = g_SessionToken;
    if (!sentToken.empty()) request.headers.push_back("X-Session-Token: " + sentToken);
    // A sign-in's 401 is about the password; any other request's says that the session it named has ended.
    const bool isSigningIn = method == Http::Method::ePost && (path == "login" || path == "users");
    // An answer may be as large as the network takes, so it is read where no frame waits for it.
    request.prepare = [className](Http::Response& response) {
        response.prepared = ReadAnswer(response, className);
        response.body.clear();
        response.body.shrink_to_fit();
    };
    Http::Send(std::move(request), [className, completion, sentToken, isSigningIn](const Http::Response& response) {
        const auto* answer = std::any_cast<Answer>(&response.prepared);
        const Answer unread = answer ? Answer{} : ReadAnswer(response, className);
        if (!answer) answer = &unread;
        // Kept, the ended token would be refused on every write for the rest of the run. A newer one stays.
        if (answer->result.status == 401 && !isSigningIn && !sentToken.empty() && sentToken == g_SessionToken) Forget();
        TakeSession(*answer, className);
        if (completion) completion(answer->result);
    });
}

std::string Where(const std::string& field, const std::string& text) {
    return "?where=" + Strings::EscapeUrl(Dump(Json::object({{field, text}})));
}

}  // namespace

std::string Record::Text(const std::string& name) const {
    const auto* text = fields.contains(name) ? std::get_if<std::string>(&fields.at(name)) : nullptr;
    return text ? *text : "";
}

std::optional<int> Record::Integer(const std::string& name) const {
    const int* number = fields.contains(name) ? std::get_if<int>(&fields.at(name)) : nullptr;
    return number ? std::optional(*number) : std::nullopt;
}

void Save(const Record& record, Completion completion) {
    Json fields = Json::object();
    for (const auto& field : record.fields) {
        std::visit([&](const auto& value) { fields[field.first] = value; }, field.second);
    }
    const bool isNew = record.id.empty();
    const std::string path = "classes/" + record.className + (isNew ? "" : "/" + Strings::EscapeUrl(record.id));
    Call(isNew ? Http::Method::ePost : Http::Method::ePut, path, Dump(fields), record.className, std::move(completion));
}

void Find(const std::string& className, const std::string& field, const std::string& text, Completion completion) {
    Call(Http::Method::eGet, "classes/" + className + Where(field, text), "", className, std::move(completion));
}

// Keeps the user's id once the server has taken it.
Completion SigningIn(Completion completion) {
    return [completion = std::move(completion)](const Result& result) {
        if (result.isOk() && !result.records.empty()) g_UserId = result.records.front().id;
        if (completion) completion(result);
    };
}

void SignUp(const User& user, Completion completion) {
    const Json fields = {{"userName", user.name}, {"password", user.password}, {"publicRead", user.isPublic}};
    Call(Http::Method::ePost, "users", Dump(fields), "", SigningIn(std::move(completion)));
}

void LogIn(const User& user, Completion completion) {
    const Json fields = {{"userName", user.name}, {"password", user.password}};
    Call(Http::Method::ePost, "login", Dump(fields), "", SigningIn(std::move(completion)));
}

void ChangePassword(const std::string& password, Completion completion) {
    const Json fields = {{"password", password}};
    Call(Http::Method::ePut, "users/" + Strings::EscapeUrl(g_UserId), Dump(fields), "", std::move(completion));
}

const std::string& SignedInUser() {
    return g_UserId;
}

void Forget() {
    g_SessionToken.clear();
    g_UserId.clear();
}

void FindUsers(const std::string& userName, Completion completion) {
    Call(Http::Method::eGet, "users" + Where("userName", userName), "", "", std::move(completion));
}

void SetPushListener(PushListener* listener) {
    g_PushListener = listener;
    if (!listener) return;
    Application::Post([] {
        if (g_PushListener) g_PushListener->OnRegistration("this device has no push service");
    });
}

}  // namespace fluffin::Backend
