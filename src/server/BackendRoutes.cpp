#include <fmt/format.h>
#include <httplib.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "server/Allowances.h"
#include "server/Connections.h"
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

// A password's hash takes a worker for some 25 ms. Past a share of the workers, requests that would hash one are
// turned away at once, so that every other request still finds a worker free. One of those turns is kept for clients
// whose failed sign-ins have all been paid back, so that a flood of guesses does not queue the players behind it.
struct Hashing {
    std::atomic<size_t> taken = 0;
    size_t most = 1;
};

class HashingTurn {
public:
    HashingTurn(Hashing& hashing, bool isClean, const Caller& caller) : m_Taken(hashing.taken) {
        const size_t most = isClean || hashing.most < 2 ? hashing.most : hashing.most - 1;
        // Never more than `most` for a moment, so that a refusal does not take a turn that another would have had.
        size_t taken = m_Taken.load();
        do {
            if (taken >= most) Refuse(caller);
        } while (!m_Taken.compare_exchange_weak(taken, taken + 1));
    }
    HashingTurn(const HashingTurn&) = delete;
    HashingTurn& operator=(const HashingTurn&) = delete;
    ~HashingTurn() { m_Taken.fetch_sub(1); }

private:
    [[noreturn]] static void Refuse(const Caller& caller) {
        caller.response.set_header("Retry-After", "1");
        throw Refusal(503, "too many sign-ins at once; try again");
    }

    std::atomic<size_t>& m_Taken;
};

// The addresses from which each name was signed up or in of late: a few for each name, for as many names as fit in
// memory. Any thread may use it.
class OwnersAddresses {
public:
    bool isKnown(const std::string& name, const std::string& address) {
        const std::scoped_lock lock(m_Mutex);
        const auto places = m_Names.find(name);
        return places != m_Names.end() &&
               std::ranges::find(places->second.addresses, address) != places->second.addresses.end();
    }
    void Remember(const std::string& name, const std::string& address) {
        const std::scoped_lock lock(m_Mutex);
        if (m_Names.size() >= kMostNames && !m_Names.contains(name)) Forget();
        Places& places = m_Names[name];
        places.used = ++m_Uses;
        if (std::ranges::find(places.addresses, address) != places.addresses.end()) return;
        places.addresses[places.next++ % places.addresses.size()] = address;
    }

private:
    static constexpr size_t kAddressesPerName = 4;
    static constexpr size_t kMostNames = 100'000;
    struct Places {
        std::array<std::string, kAddressesPerName> addresses;
        size_t next = 0;
        uint64_t used = 0;
    };

    // The half that signed in the longest ago.
    void Forget() {
        std::vector<uint64_t> uses;
        uses.reserve(m_Names.size());
        for (const auto& entry : m_Names) uses.push_back(entry.second.used);
        const auto cut = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
        std::nth_element(uses.begin(), cut, uses.end());
        std::erase_if(m_Names, [&](const auto& entry) { return entry.second.used < *cut; });
    }

    std::mutex m_Mutex;
    std::unordered_map<std::string, Places> m_Names;
    uint64_t m_Uses = 0;
};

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

// By the guesser's address and network. A limit by the name would let strangers keep its owner out, and so would the
// network's from an address that has signed the name in before: its own address's failures alone hold it.
Claims FailedSignIns(const Limits& limits, const Caller& caller, bool isOwnersAddress = false) {
    const std::string& address = caller.request.remote_addr;
    Claims claims = {{limits.failedSignInsPerAddress, "failed sign-ins from " + address}};
    if (!isOwnersAddress)
        claims.push_back({limits.failedSignInsPerNetwork, "failed sign-ins from " + NetworkOf(address)});
    return claims;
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

// What routes that hash a password share.
struct Signing {
    Allowances& allowances;
    Hashing& hashing;
    OwnersAddresses& owners;
};

Json SignUp(Store& store, const Signing& signing, const Options& options, const Caller& caller, UtcTime now) {
    const Json fields = ParseFields(caller.request.body);
    const std::string name = RequiredText(fields, "userName");
    if (!isName(name)) throw Refusal(400, "bad user name");
    const std::string password = RequiredText(fields, "password");
    RefuseSharedPassword(options, password);
    const std::string& address = caller.request.remote_addr;
    const HashingTurn turn(signing.hashing, signing.allowances.isWhole(FailedSignIns(options.limits, caller)), caller);
    Spend(signing.allowances,
          {{options.limits.signUpsPerAddress, "sign-ups from " + address},
           {options.limits.signUpsPerNetwork, "sign-ups from " + NetworkOf(address)}},
          caller, "too many sign-ups; try again later");
    const bool isPublic = fields.value("publicRead", Json()) == true;
    const auto user = store.SignUp(name, password, isPublic, caller.owner, now);
    if (!user) throw Refusal(409, "the user name is taken");
    signing.owners.Remember(name, address);
    return *user;
}

// Each try counts as a failure until it has succeeded, one turned away for want of a turn to hash too: a flood of
// guesses spends its own failures, and then waits.
Json LogIn(Store& store, const Signing& signing, const Options& options, const Caller& caller, UtcTime now) {
    const Json fields = ParseFields(caller.request.body);
    const std::string name = RequiredText(fields, "userName");
    if (!isName(name)) throw Refusal(400, "bad user name");
    const std::string password = RequiredText(fields, "password");
    const std::string& address = caller.request.remote_addr;
    const Claims failures = FailedSignIns(options.limits, caller, signing.owners.isKnown(name, address));
    const bool isClean = signing.allowances.isWhole(failures);
    Spend(signing.allowances, failures, caller, "too many failed sign-ins; wait before trying again");
    const HashingTurn turn(signing.hashing, isClean, caller);
    if (password == options.sharedPassword && !options.allowsSharedPassword) {
        throw Refusal(401, "wrong user name or password");
    }
    const auto user = store.LogIn(name, password, caller.owner, now);
    if (!user) throw Refusal(401, "wrong user name or password");
    signing.allowances.GiveBack(failures);
    signing.owners.Remember(name, address);
    return *user;
}

// A user changes nothing of itself but its password.
Json ChangeUser(Store& store, const Options& options, const Caller& caller) {
    const Json fields = ParseFields(caller.request.body);
    const std::string id = caller.request.matches[1];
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
            response.status = status;
        };
    };
    auto allowances = std::make_shared<Allowances>();
    const auto spendWrite = [&, allowances](const Caller& caller) {
        Spend(*allowances, Writes(options.limits, caller), caller, "too many writes; send fewer");
    };

    // A client that writes before it has signed in is given a session, which owns what it wrote.
    // The session is looked up again as the write commits: one that a sign-in ended meanwhile gets 401.
    const auto create = [&, spendWrite, allowances](const Caller& caller) {
        RefuseEndedSession(caller);
        spendWrite(caller);
        const std::string className = WritableClassOf(caller.request);
        const Json fields = ParseFields(caller.request.body);
        if (caller.token.empty()) {
            Spend(*allowances, Anonymous(options.limits, caller), caller, "too many new sessions; sign in");
        }
        return store.CreateAs(caller.token, className, fields, options.clock());
    };
    const auto update = [&, spendWrite](const Caller& caller) {
        RefuseEndedSession(caller);
        spendWrite(caller);
        const std::string className = WritableClassOf(caller.request);
        if (caller.token.empty()) throw Refusal(404, "you have no such object");
        const auto object = store.UpdateAs(caller.token, className, caller.request.matches[2],
                                           ParseFields(caller.request.body), options.clock());
        if (!object) throw Refusal(404, "you have no such object");
        return *object;
    };
    // A session that has ended reads as no one does.
    const auto find = [&](const Caller& caller) {
        const Json conditions = ParseConditions(caller.request, options.limits);
        return Json{
            {"results", store.Find(ClassOf(caller.request), conditions, caller.owner, options.limits.findTime)}};
    };
    auto hashing = std::make_shared<Hashing>();
    hashing->most = options.limits.hashingAtOnce > 0 ? options.limits.hashingAtOnce
                                                     : std::max<size_t>(1, Connections::Workers() / 2);
    auto owners = std::make_shared<OwnersAddresses>();
    const auto signUp = [&, spendWrite, allowances, hashing, owners](const Caller& caller) {
        spendWrite(caller);
        return SignUp(store, {*allowances, *hashing, *owners}, options, caller, options.clock());
    };
    const auto logIn = [&, spendWrite, allowances, hashing, owners](const Caller& caller) {
        spendWrite(caller);
        return LogIn(store, {*allowances, *hashing, *owners}, options, caller, options.clock());
    };
    const auto findUser = [&](const Caller& caller) {
        const Json conditions = ParseConditions(caller.request, options.limits);
        return Json{{"results", store.FindUser(RequiredText(conditions, "userName"))}};
    };
    const auto changeUser = [&, spendWrite, allowances, hashing](const Caller& caller) {
        RefuseEndedSession(caller);
        const HashingTurn turn(*hashing, allowances->isWhole(FailedSignIns(options.limits, caller)), caller);
        spendWrite(caller);
        return ChangeUser(store, options, caller);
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
