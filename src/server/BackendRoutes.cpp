/*
 * Serves objects and user accounts as JSON over HTTP. `route` wraps each handler: it checks the
 * application keys, looks up the session's owner, runs the handler and turns the store's
 * exceptions into refusals. Handlers that write spend from the allowances before they parse the
 * body, and reach the store last. One table of allowances and one count of running password hashes
 * are shared between the handlers, which keep them alive, while the store and the options are only
 * referred to and must outlive the server.
 */
#include <fmt/format.h>
#include <httplib.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>

#include "server/Allowances.h"
#include "server/Connections.h"
#include "server/Routes.h"
#include "server/Store.h"

namespace fluffin::server {
namespace {

using httplib::Request;

constexpr size_t kLongestName = 64;

// sodium_memcmp takes the same time wherever the bytes differ, so the time of a reply does not
// tell how much of a guess was right. It reads the same length from both texts, hence the size
// check before it.
bool isSameSecret(const std::string& given, const std::string& expected) {
    return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), given.size()) == 0;
}

bool isName(const std::string& text) {
    // Taking an unsigned char keeps negative values, which are undefined there, out of isalnum.
    // The test against 0x80 keeps names to ASCII in every locale.
    const auto isAllowed = [](unsigned char c) { return (c < 0x80 && std::isalnum(c)) || c == '_'; };
    return !text.empty() && text.size() <= kLongestName && std::ranges::all_of(text, isAllowed);
}

Json ParseFields(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object, so
    // the next line refuses it together with arrays and plain values.
    Json fields = Json::parse(text, nullptr, false);
    if (!fields.is_object()) throw Refusal(400, "expected a JSON object");
    for (const auto& [name, value] : fields.items()) {
        // Conditions are parsed here too, so a client can neither set objectId and createDate nor
        // query by them.
        if (!isName(name) || name == "objectId" || name == "createDate") throw Refusal(400, "bad field name");
        if (value.is_structured() || value.is_null()) throw Refusal(400, "a field holds a text, number or boolean");
    }
    return fields;
}

// Without a condition a query would list other players' records; with many, it would take long.
Json ParseConditions(const Request& request, const Limits& limits) {
    // A missing parameter reads as an empty text, which is not valid JSON and so gets 400.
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
    // The route's pattern lets through anything without a slash, so the name is checked here
    // before it reaches the store.
    if (!isName(request.matches[1])) throw Refusal(400, "bad class name");
    return request.matches[1];
}

std::string WritableClassOf(const Request& request) {
    // Only writing is barred; queries use ClassOf and may name this class.
    if (ClassOf(request) == Store::kLimitClass) throw Refusal(403, "only the operator sets this class");
    return ClassOf(request);
}

// Who asks, by the session that the request names.
struct Caller {
    // The references last only as long as the request, so a Caller must not be kept beyond its
    // handler.
    const Request& request;
    httplib::Response& response;
    std::string token;
    // Empty beside a token that is not empty means that the session has ended.
    Store::Owner owner;
};

// A session that has ended, or that never was, no longer stands for anyone.
void RefuseEndedSession(const Caller& caller) {
    // A request without a token passes; each handler decides what a newcomer may do.
    if (!caller.token.empty() && caller.owner.empty()) throw Refusal(401, "the session has ended; sign in again");
}

// A password's hash takes a worker for some 25 ms. Past a share of the workers, requests that would hash one are
// turned away at once, so that every other request still finds a worker free.
class HashingTurn {
public:
    HashingTurn(std::atomic<size_t>& taken, size_t most, const Caller& caller) : m_Taken(taken) {
        // fetch_add gives the count before the addition. With `most` at 2, the first two callers
        // see 0 and 1 and go on, and a third sees 2 and is refused.
        if (m_Taken.fetch_add(1) < most) return;
        // No destructor runs for an object whose constructor throws, so the count must be lowered
        // here or the place would be lost for good.
        m_Taken.fetch_sub(1);
        caller.response.set_header("Retry-After", "1");
        throw Refusal(503, "too many sign-ins at once; try again");
    }
    // A copy would lower the count a second time when it is destroyed.
    HashingTurn(const HashingTurn&) = delete;
    HashingTurn& operator=(const HashingTurn&) = delete;
    ~HashingTurn() { m_Taken.fetch_sub(1); }

private:
    std::atomic<size_t>& m_Taken;
};

using Claims = std::vector<Allowances::Claim>;

// Returns only when every claim has been paid. Otherwise nothing is taken, and the client gets 429
// with the wait in whole seconds, rounded up.
void Spend(Allowances& allowances, const Claims& claims, const Caller& caller, const std::string& reason) {
    const Allowances::Seconds wait = allowances.Take(claims);
    if (wait.count() <= 0) return;
    caller.response.set_header("Retry-After", std::to_string(static_cast<int64_t>(std::ceil(wait.count()))));
    throw Refusal(429, reason);
}

Claims Writes(const Limits& limits, const Caller& caller) {
    const std::string& address = caller.request.remote_addr;
    // All limits share one map, so the words before the address keep its writes apart from its
    // sign-ups or failed sign-ins.
    Claims claims = {{limits.writesPerAddress, "writes from " + address},
                     {limits.writesPerNetwork, "writes from " + NetworkOf(address)}};
    // The owner's allowance comes on top of those of the address and network, so a session that
    // moves between networks still meets a limit.
    if (!caller.owner.empty()) claims.push_back({limits.writesPerSession, "writes of " + caller.owner});
    return claims;
}

// By the guesser's address and network. A limit by the name would let strangers keep its owner out.
Claims FailedSignIns(const Limits& limits, const Caller& caller) {
    const std::string& address = caller.request.remote_addr;
    return {{limits.failedSignInsPerAddress, "failed sign-ins from " + address},
            {limits.failedSignInsPerNetwork, "failed sign-ins from " + NetworkOf(address)}};
}

Claims Anonymous(const Limits& limits, const Caller& caller) {
    const std::string& address = caller.request.remote_addr;
    return {{limits.anonymousPerAddress, "anonymous sessions from " + address},
            {limits.anonymousPerNetwork, "anonymous sessions from " + NetworkOf(address)}};
}

// Everyone may know the password that all games once shared.
void RefuseSharedPassword(const Options& options, const std::string& password) {
    if (password == options.sharedPassword && !options.allowsSharedPassword) {
        throw Refusal(400, "this server takes no account with the password that all games once shared");
    }
}

Json SignUp(Store& store, Allowances& allowances, const Options& options, const Caller& caller, UtcTime now) {
    const Json fields = ParseFields(caller.request.body);
    const std::string name = RequiredText(fields, "userName");
    if (!isName(name)) throw Refusal(400, "bad user name");
    const std::string password = RequiredText(fields, "password");
    RefuseSharedPassword(options, password);
    const std::string& address = caller.request.remote_addr;
    // Spent only after the fields have proved usable, so a malformed request costs a write but no
    // sign-up. A name that turns out to be taken does cost one.
    Spend(allowances,
          {{options.limits.signUpsPerAddress, "sign-ups from " + address},
           {options.limits.signUpsPerNetwork, "sign-ups from " + NetworkOf(address)}},
          caller, "too many sign-ups; try again later");
    // Only the JSON value true makes a user public. A missing field, the text "true" and the
    // number 1 all leave it private.
    const bool isPublic = fields.value("publicRead", Json()) == true;
    const auto user = store.SignUp(name, password, isPublic, caller.owner, now);
    if (!user) throw Refusal(409, "the user name is taken");
    return *user;
}

// Each try counts as a failure until it has succeeded.
Json LogIn(Store& store, Allowances& allowances, const Options& options, const Caller& caller, UtcTime now) {
    const Json fields = ParseFields(caller.request.body);
    const std::string name = RequiredText(fields, "userName");
    if (!isName(name)) throw Refusal(400, "bad user name");
    const std::string password = RequiredText(fields, "password");
    const Claims failures = FailedSignIns(options.limits, caller);
    // Paid before the password is tried, so guesses sent side by side cannot all get in before the
    // first failure counts.
    Spend(allowances, failures, caller, "too many failed sign-ins; wait before trying again");
    // Answered in the same words as any wrong password and without asking the store. The try stays
    // counted as a failure.
    if (password == options.sharedPassword && !options.allowsSharedPassword) {
        throw Refusal(401, "wrong user name or password");
    }
    const auto user = store.LogIn(name, password, caller.owner, now);
    if (!user) throw Refusal(401, "wrong user name or password");
    // Reached only on success. A refusal or an exception from the store leaves the try counted.
    allowances.GiveBack(failures);
    return *user;
}

// A user changes nothing of itself but its password.
Json ChangeUser(Store& store, const Options& options, const Caller& caller) {
    const Json fields = ParseFields(caller.request.body);
    const std::string id = caller.request.matches[1];
    // The id in the path must be the caller's own. A single field, which must then be the
    // password, ensures that no other change is silently ignored.
    if (caller.owner != id || fields.size() != 1) throw Refusal(403, "a user only changes its own password");
    const std::string password = RequiredText(fields, "password");
    RefuseSharedPassword(options, password);
    const auto user = store.SetPassword(id, password, caller.token);
    if (!user) throw Refusal(404, "no such user");
    return *user;
}

}  // namespace

void AddBackendRoutes(httplib::Server& http, Store& store, const Options& options) {
    const auto route = [&](int status, std::function<Json(const Caller&)> answer) -> httplib::Server::Handler {
        // The status and the handler are copied, because route's own parameters are gone by the
        // time a request arrives.
        return [&, status, answer](const Request& request, httplib::Response& response) {
            RefuseWrongKeys(request, options);
            const std::string token = request.get_header_value("X-Session-Token");
            try {
                // The owner is looked up inside the try, so the store's failures there become
                // refusals as well.
                const Caller caller{request, response, token, store.OwnerOf(token, options.clock())};
                response.set_content(answer(caller).dump(), "application/json");
            } catch (const Database::Full&) {
                // The operator hears of it, as of any other failure of the store.
                fmt::print(stderr, "server: the store is full\n");
                throw Refusal(507, "the store is full");
            } catch (const Store::OverQuota&) {
                throw Refusal(507, "this player has stored as much as one may");
            } catch (const Store::SessionEnded&) {
                throw Refusal(401, "the session has ended; sign in again");
            } catch (const Database::Damaged&) {
                // The store has told the operator.
                throw Refusal(503, "the store is damaged; nothing can be saved until the operator restores it");
            } catch (const Database::TooLong&) {
                throw Refusal(503, "the query took too long; ask for less");
            }
            // Set last: a handler that refuses leaves by exception and never gets the status of
            // success.
            response.status = status;
        };
    };
    // One table for all handlers, so that a client's writes count together whichever route they
    // use.
    auto allowances = std::make_shared<Allowances>();
    const auto spendWrite = [&, allowances](const Caller& caller) {
        Spend(*allowances, Writes(options.limits, caller), caller, "too many writes; send fewer");
    };

    // A client that writes before it has signed in is given a session, which owns what it wrote.
    // The session is looked up again as the write commits: one that a sign-in ended meanwhile gets 401.
    const auto create = [&, spendWrite, allowances](const Caller& caller) {
        RefuseEndedSession(caller);
        // Spent before the class and body are checked, so malformed requests count as writes too.
        spendWrite(caller);
        const std::string className = WritableClassOf(caller.request);
        const Json fields = ParseFields(caller.request.body);
        if (caller.token.empty()) {
            // A request without a token pays from a second, separate allowance, and only once its
            // class and fields have been accepted.
            Spend(*allowances, Anonymous(options.limits, caller), caller, "too many new sessions; sign in");
        }
        return store.CreateAs(caller.token, className, fields, options.clock());
    };
    const auto update = [&, spendWrite](const Caller& caller) {
        RefuseEndedSession(caller);
        spendWrite(caller);
        const std::string className = WritableClassOf(caller.request);
        // Without a session there is nothing that the caller could own, so the store is not asked.
        if (caller.token.empty()) throw Refusal(404, "you have no such object");
        const auto object = store.UpdateAs(caller.token, className, caller.request.matches[2],
                                           ParseFields(caller.request.body), options.clock());
        if (!object) throw Refusal(404, "you have no such object");
        return *object;
    };
    // A session that has ended reads as no one does.
    const auto find = [&](const Caller& caller) {
        // Queries spend no allowance. The number of conditions and the time limit given to the
        // store bound their cost instead.
        const Json conditions = ParseConditions(caller.request, options.limits);
        return Json{
            {"results", store.Find(ClassOf(caller.request), conditions, caller.owner, options.limits.findTime)}};
    };
    auto hashing = std::make_shared<std::atomic<size_t>>(0);
    // A setting of 0 means half the workers but at least one: 8 workers give 4, and a single
    // worker gives 1 rather than 0.
    const size_t mostHashing = options.limits.hashingAtOnce > 0 ? options.limits.hashingAtOnce
                                                                : std::max<size_t>(1, Connections::Workers() / 2);
    const auto signUp = [&, spendWrite, allowances, hashing, mostHashing](const Caller& caller) {
        // The turn comes before the allowance, so a request turned away as too many costs its
        // client nothing. It must be a named variable: a temporary would give up its place at
        // once, before the password is hashed.
        const HashingTurn turn(*hashing, mostHashing, caller);
        spendWrite(caller);
        return SignUp(store, *allowances, options, caller, options.clock());
    };
    const auto logIn = [&, spendWrite, allowances, hashing, mostHashing](const Caller& caller) {
        const HashingTurn turn(*hashing, mostHashing, caller);
        spendWrite(caller);
        return LogIn(store, *allowances, options, caller, options.clock());
    };
    const auto findUser = [&](const Caller& caller) {
        const Json conditions = ParseConditions(caller.request, options.limits);
        // The conditions must include userName as a text, and its value is all that goes to the
        // store.
        return Json{{"results", store.FindUser(RequiredText(conditions, "userName"))}};
    };
    // An ended session is refused first, so it never takes up a hashing place.
    const auto changeUser = [&, spendWrite, hashing, mostHashing](const Caller& caller) {
        RefuseEndedSession(caller);
        const HashingTurn turn(*hashing, mostHashing, caller);
        spendWrite(caller);
        return ChangeUser(store, options, caller);
    };

    // The groups in these patterns become matches[1] and matches[2], which the handlers read by
    // number. As a group cannot hold a slash, a path with an object's id does not match the
    // pattern for a class alone.
    http.Post("/api/classes/([^/]+)", route(201, create));
    http.Put("/api/classes/([^/]+)/([^/]+)", route(200, update));
    http.Get("/api/classes/([^/]+)", route(200, find));
    http.Post("/api/users", route(201, signUp));
    http.Post("/api/login", route(200, logIn));
    http.Get("/api/users", route(200, findUser));
    http.Put("/api/users/([^/]+)", route(200, changeUser));
}

// The analytics route calls this too. A missing header is compared as an empty text, and the reply
// does not say which of the two keys was wrong.
void RefuseWrongKeys(const httplib::Request& request, const Options& options) {
    if (!isSameSecret(request.get_header_value("X-Application-Key"), options.applicationKey) ||
        !isSameSecret(request.get_header_value("X-Client-Key"), options.clientKey)) {
        throw Refusal(401, "wrong application keys");
    }
}

}  // namespace fluffin::server
