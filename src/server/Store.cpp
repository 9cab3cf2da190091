#include "server/Store.h"

#include <fmt/chrono.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

namespace fluffin::server {
namespace {

constexpr const char* kSetUp[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS objects (number INTEGER PRIMARY KEY, id TEXT UNIQUE, class TEXT, created TEXT,"
    " fields TEXT)",
    "CREATE INDEX IF NOT EXISTS objects_by_class ON objects (class)",
    "CREATE TABLE IF NOT EXISTS users (name TEXT PRIMARY KEY, id TEXT, created TEXT, password_hash TEXT,"
    " is_public INTEGER)",
    "CREATE TABLE IF NOT EXISTS hits (number INTEGER PRIMARY KEY, received TEXT, fields TEXT)",
};

// Argon2id, at a cost that a server inside the game can afford.
constexpr int kHashPasses = 3;
constexpr size_t kHashMemory = 12 << 20;

std::string DatabaseFile(const std::filesystem::path& folder) {
    if (folder.empty()) return ":memory:";
    std::filesystem::create_directories(folder);
    return std::filesystem::absolute(folder / "server.db");
}

std::string NewId() {
    return fmt::format("{:08x}{:08x}", randombytes_random(), randombytes_random());
}

std::string IsoText(UtcTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const std::time_t unixTime = seconds.time_since_epoch().count();
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(unixTime), (time - seconds).count());
}

std::string HashOf(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), kHashPasses, kHashMemory) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return hash;
}

// From a row that begins with the id and the creation time.
Json Identify(const Database::Row& row, Json fields = Json::object()) {
    fields["objectId"] = row[0];
    fields["createDate"] = row[1];
    return fields;
}

}  // namespace

Store::Store(const std::filesystem::path& folder) : m_Database(DatabaseFile(folder)) {
    if (sodium_init() < 0) throw std::runtime_error("no source of random numbers");
    for (const char* statement : kSetUp) m_Database.Run(statement);
}

Json Store::Create(const std::string& className, const Json& fields, UtcTime now) {
    const Database::Row row = {NewId(), IsoText(now), className, fields.dump()};
    m_Database.Run("INSERT INTO objects (id, created, class, fields) VALUES (?, ?, ?, ?)", row);
    return Identify(row);
}

std::optional<Json> Store::Update(const std::string& className, const std::string& id, const Json& fields) {
    const auto rows = m_Database.Run(
        "UPDATE objects SET fields = json_patch(fields, ?) WHERE class = ? AND id = ? RETURNING id, created",
        {fields.dump(), className, id});
    if (rows.empty()) return {};
    return Identify(rows.front());
}

Json Store::Find(const std::string& className, const Json& conditions) {
    const auto rows = m_Database.Run(
        "SELECT id, created, fields FROM objects WHERE class = ? AND NOT EXISTS"
        " (SELECT 1 FROM json_each(?) AS wanted WHERE json_extract(fields, '$.' || wanted.key) IS NOT wanted.value)"
        " ORDER BY number LIMIT 100",
        {className, conditions.dump()});
    Json results = Json::array();
    for (const auto& row : rows) results.push_back(Identify(row, Json::parse(row[2])));
    return results;
}

std::optional<Json> Store::SignUp(const std::string& name, const std::string& password, bool isPublic, UtcTime now) {
    const auto rows = m_Database.Run("INSERT OR IGNORE INTO users VALUES (?, ?, ?, ?, ?) RETURNING id, created",
                                     {name, NewId(), IsoText(now), HashOf(password), isPublic ? "1" : "0"});
    if (rows.empty()) return {};
    return Identify(rows.front());
}

Json Store::FindUser(const std::string& name) {
    Json results = Json::array();
    for (const auto& row : m_Database.Run("SELECT id, created FROM users WHERE name = ? AND is_public", {name})) {
        results.push_back(Identify(row, {{"userName", name}}));
    }
    return results;
}

void Store::SetLimit(const std::string& version, std::chrono::year_month_day day, UtcTime now) {
    const Json fields = {{"BundleID", version},
                         {"LimitYear", static_cast<int>(day.year())},
                         {"LimitMonth", static_cast<unsigned>(day.month())},
                         {"LimitDay", static_cast<unsigned>(day.day())}};
    const Json existing = Find(kLimitClass, {{"BundleID", version}});
    if (existing.empty()) {
        Create(kLimitClass, fields, now);
    } else {
        Update(kLimitClass, existing.back().at("objectId"), fields);
    }
}

bool Store::hasLimit(const std::string& version) {
    return !Find(kLimitClass, {{"BundleID", version}}).empty();
}

void Store::AddHit(const Json& fields, UtcTime now) {
    const std::string text = fields.dump(-1, ' ', false, Json::error_handler_t::replace);
    m_Database.Run("INSERT INTO hits (received, fields) VALUES (?, ?)", {IsoText(now), text});
}

Json Store::Hits() {
    Json hits = Json::array();
    for (const auto& row : m_Database.Run("SELECT received, fields FROM hits ORDER BY number")) {
        hits.push_back(Json::parse(row[1]));
        hits.back()["received"] = row[0];
    }
    return hits;
}

}  // namespace fluffin::server
