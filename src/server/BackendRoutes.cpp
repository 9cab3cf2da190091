#include <fmt/format.h>
#include <httplib.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "server/Allowances.h"
#include "server/Routes.h"
#include "server/Store.h"

namespace fluffin::server {
namespace {

using httplib::Request;

constexpr size_t kLongestName = 64;

bool isSameSecret(const std::string& given, const std::string& expected) {
    return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), given.size()) == 0;
}

bool isName(const std::string& text) {
    const auto isAllowed = [](unsigned char c) { return (c < 0x80 && std::isalnum(c)) || c == '_'; };
    return !text.empty() && text.size() <= kLongestName && std::ranges::all_of(text, isAllowed);
}

Json ParseFields(const std::string& text) {
    Json fields = Json::parse(text, nullptr, false);
    if (!fields.is_object()) throw Refusal(400, "expected a JSON object");
    for (const auto& [name, value] : fields.items()) {
        if (!isName(name) || name == "objectId" || name == "createDate") throw Refusal(400, "bad field name");
        if (value.is_structured() || value.is_null()) throw Refusal(400, "a field holds a text, number or boolean");
    }
    return fields;
}

// Without a condition a query would list other players' records; with many, it would take long.
Json ParseConditions(const Request& request, const Limits& limits) {
    Json conditions = ParseFields(request.get_param_value("where"));
    if (conditions.empty()) throw Refusal(400, "a query needs a condition");
    if (conditions.size() > limits.mostConditions) {
        throw Refusal(400, fmt::format("a query has at most {} conditions", limits.mostConditions));
    }
    return conditions;
}

std::string RequiredText(const Json& fields, const std::string& name) {
    const auto field = fields.find(name);
    if (field == fields.end() || !field->is_string()) throw Refusal(400, name + " must be a text");
    const auto& text = field->get_ref<const std::string&>();
    if (text.empty()) throw Refusal(400, name + " must be a text");
    return text;
}

std::string ClassOf(const Request& request) {
    if (!isName(request.matches[1])) throw Refusal(400, "bad class name");
    return request.matches[1];
}

std::string WritableClassOf(const Request& request) {
    if (ClassOf(request) == Store::kLimitClass) throw Refusal(403, "only the operator sets this class");
    return ClassOf(request);
}

// Who asks, by the session that the request names.
struct Caller {
    const Request& request;
    httplib::Response& response;
    std::string token;
    Store::Owner owner;
};

// A session that has ended, or that never was, no longer stands for anyone.
void RefuseEndedSession(const Caller& caller) {
    if (!caller.token.empty() && caller.owner.empty()) throw Refusal(401, "the session has ended; sign in again");
}

using Claims = std::vector<Allowances::Claim>;

void Spend(Allowances& allowances, const Claims& claims, const Caller& caller, const std::string& reason) {
    const Allowances::Seconds wait = allowances.Take(claims);
    if (wait.count() <= 0) return;
    caller.response.set_header("Retry-After", std::to_string(static_cast<int64_t>(std::ceil(wait.count()))));
    throw Refusal(429, reason);
}

Claims Writes(const Limits& limits, const Caller& caller) {
    const std::string& address = caller.request.remote_addr;
    Claims claims = {{limits.writesPerAddress, "writes from " + address},
                     {limits.writesPerNetwork, "writes from " + NetworkOf(address)}};
    if (!caller.owner.empty()) claims.push_back({limits.writesPerSession, "writes of " + caller.owner});
    return claims;
}

// By the name asked for, whether anyone has it or not, so that the limit tells no one which names are taken.
Claims FailedSignIns(const Limits& limits, const Caller& caller, const std::string& name) {
    const std::string& address = caller.request.remote_addr;
    return {{limits.failedSignInsPerName, "failed sign-ins as " + name},
            {limits.failedSignInsPerAddress, "failed sign-ins from " + address},
            {limits.failedSignInsPerNetwork, "failed sign-ins from " + NetworkOf(address)}};
}

Json SignUp(Store& store, const Caller& caller, UtcTime now) {
    const Json fields = ParseFields(caller.request.body);
    const std::string name = RequiredText(fields, "userName");
    if (!isName(name)) throw Refusal(400, "bad user name");
    const bool isPublic = fields.value("publicRead", Json()) == true;
    const auto user = store.SignUp(name, RequiredText(fields, "password"), isPublic, caller.owner, now);
    if (!user) throw Refusal(409, "the user name is taken");
    return *user;
}

// Each try counts as a failure until it has succeeded.
Json LogIn(Store& store, Allowances& allowances, const Limits& limits, const Caller& caller, UtcTime now) {
    const Json fields = ParseFields(caller.request.body);
    const std::string name = RequiredText(fields, "userName");
    if (!isName(name)) throw Refusal(400, "bad user name");
    const std::string password = RequiredText(fields, "password");
    const Claims failures = FailedSignIns(limits, caller, name);
    Spend(allowances, failures, caller, "too many failed sign-ins; wait before trying again");
    const auto user = store.LogIn(name, password, caller.owner, now);
    if (!user) throw Refusal(401, "wrong user name or password");
    allowances.GiveBack(failures);
    return *user;
}

// A user changes nothing of itself but its password.
Json ChangeUser(Store& store, const Caller& caller) {
    const Json fields = ParseFields(caller.request.body);
    const std::string id = caller.request.matches[1];
    if (caller.owner != id || fields.size() != 1) throw Refusal(403, "a user only changes its own password");
    const auto user = store.SetPassword(id, RequiredText(fields, "password"), caller.token);
    if (!user) throw Refusal(404, "no such user");
    return *user;
}

}  // namespace

void AddBackendRoutes(httplib::Server& http, Store& store, const Options& options) {
    const auto route = [&](int status, std::function<Json(const Caller&)> answer) -> httplib::Server::Handler {
        return [&, status, answer](const Request& request, httplib::Response& response) {
            RefuseWrongKeys(request, options);
            const std::string token = request.get_header_value("X-Session-Token");
            try {
                const Caller caller{request, response, token, store.OwnerOf(token, options.clock())};
                response.set_content(answer(caller).dump(), "application/json");
            } catch (const Database::Full&) {
                // The operator hears of it, as of any other failure of the store.
                fmt::print(stderr, "server: the store is full\n");
                throw Refusal(507, "the store is full");
            } catch (const Database::TooLong&) {
                throw Refusal(503, "the query took too long; ask for less");
            }
            response.status = status;
        };
    };
    auto allowances = std::make_shared<Allowances>();
    const auto spendWrite = [&, allowances](const Caller& caller) {
        Spend(*allowances, Writes(options.limits, caller), caller, "too many writes; send fewer");
    };

    // A client that writes before it has signed in is given a session, which owns what it wrote.
    const auto create = [&, spendWrite](const Caller& caller) {
        RefuseEndedSession(caller);
        spendWrite(caller);
        const std::string className = WritableClassOf(caller.request);
        const Json fields = ParseFields(caller.request.body);
        if (!caller.owner.empty()) return store.Create(className, fields, caller.owner, options.clock());
        const Store::Session session = store.NewAnonymousSession(options.clock());
        Json object = store.Create(className, fields, session.owner, options.clock());
        object["sessionToken"] = session.token;
        return object;
    };
    const auto update = [&, spendWrite](const Caller& caller) {
        RefuseEndedSession(caller);
        spendWrite(caller);
        const std::string className = WritableClassOf(caller.request);
        const auto object =
            store.Update(className, caller.request.matches[2], ParseFields(caller.request.body), caller.owner);
        if (!object) throw Refusal(404, "you have no such object");
        return *object;
    };
    // A session that has ended reads as no one does.
    const auto find = [&](const Caller& caller) {
        const Json conditions = ParseConditions(caller.request, options.limits);
        return Json{
            {"results", store.Find(ClassOf(caller.request), conditions, caller.owner, options.limits.findTime)}};
    };
    const auto signUp = [&, spendWrite](const Caller& caller) {
        spendWrite(caller);
        return SignUp(store, caller, options.clock());
    };
    const auto logIn = [&, spendWrite, allowances](const Caller& caller) {
        spendWrite(caller);
        return LogIn(store, *allowances, options.limits, caller, options.clock());
    };
    const auto findUser = [&](const Caller& caller) {
        const Json conditions = ParseConditions(caller.request, options.limits);
        return Json{{"results", store.FindUser(RequiredText(conditions, "userName"))}};
    };
    const auto changeUser = [&, spendWrite](const Caller& caller) {
        RefuseEndedSession(caller);
        spendWrite(caller);
        return ChangeUser(store, caller);
    };

    http.Post("/api/classes/([^/]+)", route(201, create));
    http.Put("/api/classes/([^/]+)/([^/]+)", route(200, update));
    http.Get("/api/classes/([^/]+)", route(200, find));
    http.Post("/api/users", route(201, signUp));
    http.Post("/api/login", route(200, logIn));
    http.Get("/api/users", route(200, findUser));
    http.Put("/api/users/([^/]+)", route(200, changeUser));
}

void RefuseWrongKeys(const httplib::Request& request, const Options& options) {
    if (!isSameSecret(request.get_header_value("X-Application-Key"), options.applicationKey) ||
        !isSameSecret(request.get_header_value("X-Client-Key"), options.clientKey)) {
        throw Refusal(401, "wrong application keys");
    }
}

}  // namespace fluffin::server
