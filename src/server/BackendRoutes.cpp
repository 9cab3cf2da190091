#include <httplib.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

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

// Without a condition a query would list other players' records.
Json ParseConditions(const Request& request) {
    Json conditions = ParseFields(request.get_param_value("where"));
    if (conditions.empty()) throw Refusal(400, "a query needs a condition");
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

Json SignUp(Store& store, const Request& request, UtcTime now) {
    const Json fields = ParseFields(request.body);
    const std::string name = RequiredText(fields, "userName");
    if (!isName(name)) throw Refusal(400, "bad user name");
    const bool isPublic = fields.value("publicRead", Json()) == true;
    const auto user = store.SignUp(name, RequiredText(fields, "password"), isPublic, now);
    if (!user) throw Refusal(409, "the user name is taken");
    return *user;
}

}  // namespace

void AddBackendRoutes(httplib::Server& http, Store& store, const Options& options) {
    const auto route = [&options](int status, std::function<Json(const Request&)> answer) -> httplib::Server::Handler {
        return [&options, status, answer](const Request& request, httplib::Response& response) {
            if (!isSameSecret(request.get_header_value("X-Application-Key"), options.applicationKey) ||
                !isSameSecret(request.get_header_value("X-Client-Key"), options.clientKey)) {
                throw Refusal(401, "wrong application keys");
            }
            response.set_content(answer(request).dump(), "application/json");
            response.status = status;
        };
    };

    const auto create = [&](const Request& request) {
        return store.Create(WritableClassOf(request), ParseFields(request.body), options.clock());
    };
    const auto update = [&](const Request& request) {
        const auto object = store.Update(WritableClassOf(request), request.matches[2], ParseFields(request.body));
        if (!object) throw Refusal(404, "no such object");
        return *object;
    };
    const auto find = [&](const Request& request) {
        return Json{{"results", store.Find(ClassOf(request), ParseConditions(request))}};
    };
    const auto signUp = [&](const Request& request) { return SignUp(store, request, options.clock()); };
    const auto findUser = [&](const Request& request) {
        return Json{{"results", store.FindUser(RequiredText(ParseConditions(request), "userName"))}};
    };
    const auto changeUser = [](const Request&) -> Json { throw Refusal(403, "users cannot be changed"); };

    http.Post("/api/classes/([^/]+)", route(201, create));
    http.Put("/api/classes/([^/]+)/([^/]+)", route(200, update));
    http.Get("/api/classes/([^/]+)", route(200, find));
    http.Post("/api/users", route(201, signUp));
    http.Get("/api/users", route(200, findUser));
    http.Put("/api/users/[^/]+", route(200, changeUser));
}

}  // namespace fluffin::server
