#include "server/Store.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sodium.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <semaphore>
#include <thread>

namespace fluffin::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSetUp[] = {
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS objects (number INTEGER PRIMARY KEY, id TEXT UNIQUE, class TEXT, created TEXT,"
    " fields TEXT)",
    "CREATE TABLE IF NOT EXISTS users (name TEXT PRIMARY KEY, id TEXT, created TEXT, password_hash TEXT,"
    " is_public INTEGER)",
    "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, owner TEXT, created TEXT)",
    "CREATE TABLE IF NOT EXISTS hits (number INTEGER PRIMARY KEY, received TEXT, fields TEXT)",
};
// Objects stored before they had owners stay, as the operator's, and only the version limits among them are read.
constexpr const char* kAddOwners[] = {
    "ALTER TABLE objects ADD COLUMN owner TEXT",
    "ALTER TABLE objects ADD COLUMN is_public INTEGER NOT NULL DEFAULT 0",
    "UPDATE objects SET is_public = 1 WHERE class = 'ApplicationLimit'",
};
constexpr const char* kAddAnonymousSessions = "ALTER TABLE sessions ADD COLUMN is_anonymous INTEGER NOT NULL DEFAULT 0";
constexpr const char* kIndexes[] = {
    "DROP INDEX IF EXISTS objects_by_class",
    "CREATE INDEX IF NOT EXISTS objects_by_owner ON objects (owner, class, number)",
    "CREATE INDEX IF NOT EXISTS public_objects ON objects (class, number) WHERE is_public",
    "CREATE INDEX IF NOT EXISTS users_by_id ON users (id)",
    "CREATE INDEX IF NOT EXISTS sessions_by_owner ON sessions (owner)",
    "CREATE INDEX IF NOT EXISTS anonymous_sessions ON sessions (created) WHERE is_anonymous",
};

// What each owner keeps, as the objects table counts it. One such table, not a sum at each write, so that a write
// costs the same however much its owner has.
constexpr const char* kOwners[] = {
    "CREATE TABLE owners (owner TEXT PRIMARY KEY, records INTEGER NOT NULL, bytes INTEGER NOT NULL) WITHOUT ROWID",
    "INSERT INTO owners SELECT owner, count(*), sum(length(CAST(fields AS BLOB))) FROM objects WHERE owner IS NOT NULL"
    " GROUP BY owner",
    "CREATE TRIGGER owners_add AFTER INSERT ON objects WHEN NEW.owner IS NOT NULL BEGIN"
    " INSERT INTO owners VALUES (NEW.owner, 1, length(CAST(NEW.fields AS BLOB))) ON CONFLICT (owner) DO UPDATE SET"
    " records = records + 1, bytes = bytes + excluded.bytes; END",
    "CREATE TRIGGER owners_remove AFTER DELETE ON objects WHEN OLD.owner IS NOT NULL BEGIN"
    " UPDATE owners SET records = records - 1, bytes = bytes - length(CAST(OLD.fields AS BLOB))"
    " WHERE owner = OLD.owner;"
    " DELETE FROM owners WHERE owner = OLD.owner AND records <= 0; END",
    "CREATE TRIGGER owners_change AFTER UPDATE OF fields, owner ON objects BEGIN"
    " UPDATE owners SET records = records - 1, bytes = bytes - length(CAST(OLD.fields AS BLOB))"
    " WHERE owner = OLD.owner;"
    " DELETE FROM owners WHERE owner = OLD.owner AND records <= 0;"
    " INSERT INTO owners SELECT NEW.owner, 1, length(CAST(NEW.fields AS BLOB)) WHERE NEW.owner IS NOT NULL"
    " ON CONFLICT (owner) DO UPDATE SET records = records + 1, bytes = bytes + excluded.bytes; END",
};
// What anonymous sessions wrote before their records ended with them has no owner that anyone can still be, and
// nothing can read it.
constexpr const char* kEndOrphans =
    "DELETE FROM objects WHERE owner IS NOT NULL AND owner NOT IN (SELECT id FROM users) AND owner NOT IN"
    " (SELECT owner FROM sessions)";
constexpr int kCountedOwners = 1;

// A player who signs in at every start leaves these many sessions that still work.
constexpr int kSessionsPerOwner = 8;
constexpr size_t kTokenBytes = 32;
// A game keeps an anonymous session only while it runs, and hands what it wrote to the player at the sign-in: one ends
// when it is a day old, with its records. Ended ones are deleted a few at a time, as each new one comes.
constexpr auto kAnonymousLife = std::chrono::days(1);
constexpr int kEndedWithEachNew = 10;

// A player's game writes a summary and a record at each start and pause, with no fields: years of play.
constexpr int64_t kRecordsPerUser = 20'000;
constexpr int64_t kBytesPerUser = 4 << 20;
// Before it has signed in, a game writes a record or two, and one at each pause of a run in which it cannot sign in.
constexpr int64_t kRecordsPerAnonymous = 100;
constexpr int64_t kBytesPerAnonymous = 8 << 10;
// A user's write of these few bytes of fields may go into the room that strangers cannot take.
constexpr size_t kSmallWrite = 1024;
// Far enough below the strangers' bound, a write cannot cross it from above, and what the store held before it is not
// looked up: a record is at most a few pages.
constexpr size_t kNearPages = 64;
// A full store makes room for a new hit by dropping the oldest hits, a hundredth of those that it may hold.
constexpr size_t kDroppedPart = 100;

// Argon2id, at a cost that a server inside the game can afford, and only a few at once, for the memory.
constexpr int kHashPasses = 3;
constexpr size_t kHashMemory = 12 << 20;
std::counting_semaphore<> g_HashTurns(4);

constexpr int kOpenAttempts = 4;
constexpr std::chrono::milliseconds kOpenRetryDelay{5};

std::string DatabaseFile(const fs::path& folder) {
    if (folder.empty()) return ":memory:";
    // What the store holds is the players' own: no one else on the machine reads it.
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    const fs::path file = fs::absolute(folder / "server.db");
    // An open that fails for a moment is tried again, as the database's own are.
    int descriptor = -1;
    for (int attempt = 1; attempt <= kOpenAttempts && descriptor < 0; ++attempt) {
        if (attempt > 1) std::this_thread::sleep_for(kOpenRetryDelay * attempt);
        descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno != EIO && errno != EINTR && errno != EAGAIN && errno != ENFILE && errno != EMFILE)
            break;
    }
    if (descriptor < 0) throw std::runtime_error("cannot open " + file.string());
    close(descriptor);
    // Its journals take its permissions when they are made; those of an older server may be wider.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::permissions(file.native() + suffix, fs::perms::owner_read | fs::perms::owner_write, ignored);
    }
    return file;
}

std::string NewId() {
    return fmt::format("{:08x}{:08x}", randombytes_random(), randombytes_random());
}

std::string Hex(const unsigned char* bytes, size_t size) {
    std::string text(size * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    text.pop_back();
    return text;
}

std::string NewToken() {
    unsigned char bytes[kTokenBytes];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

// Only the hash is stored, so that the store does not hold what lets anyone act as a player.
std::string TokenHash(const std::string& token) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    return Hex(hash, sizeof hash);
}

std::string IsoText(UtcTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const std::time_t unixTime = seconds.time_since_epoch().count();
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(unixTime), (time - seconds).count());
}

std::string HashOf(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    g_HashTurns.acquire();
    const int result = crypto_pwhash_str(hash, password.data(), password.size(), kHashPasses, kHashMemory);
    g_HashTurns.release();
    if (result != 0) throw std::runtime_error("no memory to hash a password");
    return hash;
}

bool isPasswordOf(const std::string& hash, const std::string& password) {
    g_HashTurns.acquire();
    const int result = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size());
    g_HashTurns.release();
    return result == 0;
}

// Reads the whole database before anything writes to it.
void RefuseDamaged(Database& database, const std::string& file) {
    std::string problem;
    try {
        problem = database.Check();
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (problem.empty()) return;
    throw std::runtime_error(fmt::format(
        "the store {} is damaged ({}), and it is left as it is: restore it from a copy, or move it away to begin an "
        "empty one",
        file, problem));
}

// From a row that begins with the id and the creation time.
Json Identify(const Database::Row& row, Json fields = Json::object()) {
    fields["objectId"] = row[0];
    fields["createDate"] = row[1];
    return fields;
}

}  // namespace

Store::Store(const fs::path& folder, size_t mostHits, size_t mostMegabytes, std::chrono::seconds checkEvery,
             size_t reservedBytes)
    : m_Database(DatabaseFile(folder), reservedBytes), m_MostHits(mostHits) {
    if (sodium_init() < 0) throw std::runtime_error("no source of random numbers");
    if (!folder.empty()) RefuseDamaged(m_Database, (folder / "server.db").string());
    // Readers and the writer side by side; a store that shares its disk has chosen its own journal.
    if (reservedBytes == 0) m_Database.Run("PRAGMA journal_mode = WAL");
    for (const char* statement : kSetUp) m_Database.Run(statement);
    // Without WAL, only full syncs keep a power cut from damaging the store.
    if (reservedBytes > 0) m_Database.Run("PRAGMA synchronous = FULL");
    if (m_Database.Read("SELECT 1 FROM pragma_table_info('objects') WHERE name = 'owner'").empty()) {
        m_Database.Together([this] {
            for (const char* statement : kAddOwners) m_Database.Run(statement);
        });
    }
    if (m_Database.Read("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'is_anonymous'").empty()) {
        m_Database.Run(kAddAnonymousSessions);
    }
    for (const char* statement : kIndexes) m_Database.Run(statement);
    Migrate();
    if (mostMegabytes > 0) {
        m_Database.SetLargest(mostMegabytes << 20);
        m_MostPages = (mostMegabytes << 20) / m_Database.PageSize();
    }
    if (!folder.empty()) m_Checker = std::thread([this, checkEvery] { CheckNowAndThen(checkEvery); });
}

Store::~Store() {
    {
        const std::scoped_lock lock(m_CheckerMutex);
        m_isClosing = true;
    }
    m_CheckerWake.notify_all();
    if (m_Checker.joinable()) m_Checker.join();
}

void Store::Migrate() {
    if (std::stoi(m_Database.Run("PRAGMA user_version").at(0).at(0)) >= kCountedOwners) return;
    m_Database.Together([this] {
        m_Database.Run(kEndOrphans);
        for (const char* statement : kOwners) m_Database.Run(statement);
        m_Database.Run(fmt::format("PRAGMA user_version = {}", kCountedOwners));
    });
}

// The check at start reads the whole store; one as it runs catches what went wrong since, such as a disk that fails.
void Store::CheckNowAndThen(std::chrono::seconds every) {
    std::unique_lock lock(m_CheckerMutex);
    while (!m_CheckerWake.wait_for(lock, every, [this] { return m_isClosing; })) {
        if (m_Database.isDamaged()) return;
        lock.unlock();
        const std::string problem = m_Database.Check();
        if (!problem.empty()) fmt::print(stderr, "server: {}\n", m_Database.DamageNotice(problem));
        lock.lock();
    }
}

Json Store::Insert(const std::string& className, const std::string& fields, const Owner& owner, UtcTime now) {
    const Database::Row row = {NewId(), IsoText(now), className, fields, owner};
    m_Database.Run(
        "INSERT INTO objects (id, created, class, fields, owner, is_public) VALUES (?1, ?2, ?3, ?4, NULLIF(?5, ''),"
        " ?5 = '')",
        row);
    return Identify(row);
}

Store::Writer Store::WriterOf(const std::string& token, UtcTime now) {
    const auto rows = m_Database.Run(
        "SELECT owner, is_anonymous FROM sessions WHERE token_hash = ? AND NOT (is_anonymous AND created < ?)",
        {TokenHash(token), IsoText(now - kAnonymousLife)});
    if (rows.empty()) throw SessionEnded("the session has ended");
    return {rows.front()[0], rows.front()[1] == "1"};
}

size_t Store::PagesBefore() {
    const bool isNear = m_MostPages > 0 && m_LastPages + kNearPages >= m_MostPages * 3 / 4;
    return isNear ? m_Database.UsedPages() : 0;
}

void Store::RefuseGrowth(Room room, size_t pagesBefore) {
    if (m_MostPages == 0) return;
    const size_t pages = m_Database.UsedPages();
    m_LastPages = pages;
    const size_t bound = room == Room::eStrangers  ? m_MostPages * 3 / 4
                         : room == Room::eAccounts ? m_MostPages * 15 / 16
                                                   : m_MostPages;
    if (pages > pagesBefore && pages > bound) throw Database::Full("the store is full");
}

void Store::Spend(const Writer& writer, size_t size, bool isCreate, const std::function<void()>& write) {
    const auto totals = [this, &writer] {
        const auto rows = m_Database.Run("SELECT records, bytes FROM owners WHERE owner = ?", {writer.owner});
        if (rows.empty()) return std::pair<int64_t, int64_t>();
        return std::pair<int64_t, int64_t>(std::stoll(rows[0][0]), std::stoll(rows[0][1]));
    };
    const auto [recordsBefore, bytesBefore] = isCreate ? std::pair<int64_t, int64_t>() : totals();
    const size_t pagesBefore = PagesBefore();
    write();
    const auto [records, bytes] = totals();
    const bool hasGrown = isCreate || records > recordsBefore || bytes > bytesBefore;
    const bool isOver = writer.isAnonymous ? records > kRecordsPerAnonymous || bytes > kBytesPerAnonymous
                                           : records > kRecordsPerUser || bytes > kBytesPerUser;
    if (hasGrown && isOver) throw OverQuota("over the quota");
    RefuseGrowth(!writer.isAnonymous && size <= kSmallWrite ? Room::eAccounts : Room::eStrangers, pagesBefore);
}

void Store::EndAnonymousSessions(UtcTime now) {
    m_Database.Together([&] {
        const auto ended = m_Database.Run("SELECT owner FROM sessions WHERE is_anonymous AND created < ? LIMIT ?",
                                          {IsoText(now - kAnonymousLife), std::to_string(kEndedWithEachNew)});
        for (const auto& row : ended) {
            m_Database.Run("DELETE FROM objects WHERE owner = ?", {row[0]});
            m_Database.Run("DELETE FROM sessions WHERE owner = ?", {row[0]});
        }
    });
}

Json Store::Create(const std::string& className, const Json& fields, const Owner& owner, UtcTime now) {
    return Insert(className, fields.dump(), owner, now);
}

Json Store::CreateAs(const std::string& token, const std::string& className, const Json& fields, UtcTime now) {
    const std::string text = fields.dump();
    if (token.empty()) EndAnonymousSessions(now);
    Json object;
    m_Database.Together([&] {
        Session session;
        if (token.empty()) {
            session = NewSession(NewId(), {}, now);
            m_Database.Run("UPDATE sessions SET is_anonymous = 1 WHERE owner = ?", {session.owner});
        }
        const Writer writer = token.empty() ? Writer{session.owner, true} : WriterOf(token, now);
        Spend(writer, text.size(), true, [&] { object = Insert(className, text, writer.owner, now); });
        if (token.empty()) object["sessionToken"] = session.token;
    });
    return object;
}

std::optional<Json> Store::UpdateAs(const std::string& token, const std::string& className, const std::string& id,
                                    const Json& fields, UtcTime now) {
    const std::string text = fields.dump();
    std::optional<Json> object;
    m_Database.Together([&] {
        const Writer writer = WriterOf(token, now);
        Spend(writer, text.size(), false, [&] {
            const auto rows = m_Database.Run(
                "UPDATE objects SET fields = json_patch(fields, ?) WHERE id = ? AND class = ? AND owner = ?"
                " RETURNING id, created",
                {text, id, className, writer.owner});
            if (!rows.empty()) object = Identify(rows.front());
        });
    });
    return object;
}

Json Store::Find(const std::string& className, const Json& conditions, const std::optional<Owner>& reader,
                 std::chrono::milliseconds timeLimit) {
    static const std::string kMatches =
        " AND NOT EXISTS (SELECT 1 FROM json_each(?3) AS wanted"
        " WHERE json_extract(fields, '$.' || wanted.key) IS NOT wanted.value)";
    static const std::string kOperatorFind =
        "SELECT id, created, fields FROM objects WHERE class = ?2" + kMatches + " ORDER BY number LIMIT 100";
    // Two searches, so that each has an index of its own.
    static const std::string kFind =
        "SELECT id, created, fields, number FROM objects WHERE owner = ?1 AND class = ?2" + kMatches +
        " UNION ALL SELECT id, created, fields, number FROM objects WHERE is_public AND class = ?2" + kMatches +
        " ORDER BY number LIMIT 100";
    const auto rows =
        m_Database.Read(reader ? kFind : kOperatorFind, {reader.value_or(""), className, conditions.dump()}, timeLimit);
    Json results = Json::array();
    for (const auto& row : rows) results.push_back(Identify(row, Json::parse(row[2])));
    return results;
}

Store::Owner Store::OwnerOf(const std::string& token, UtcTime now) {
    if (token.empty()) return {};
    const auto rows =
        m_Database.Read("SELECT owner FROM sessions WHERE token_hash = ? AND NOT (is_anonymous AND created < ?)",
                        {TokenHash(token), IsoText(now - kAnonymousLife)});
    return rows.empty() ? Owner() : rows.front()[0];
}

Store::Session Store::NewAnonymousSession(UtcTime now) {
    EndAnonymousSessions(now);
    Session session;
    m_Database.Together([&] {
        session = NewSession(NewId(), {}, now);
        m_Database.Run("UPDATE sessions SET is_anonymous = 1 WHERE owner = ?", {session.owner});
    });
    return session;
}

Store::Session Store::NewSession(const Owner& owner, const Owner& earlier, UtcTime now) {
    const std::string token = NewToken();
    m_Database.Run("INSERT INTO sessions (token_hash, owner, created) VALUES (?, ?, ?)",
                   {TokenHash(token), owner, IsoText(now)});
    m_Database.Run(
        "DELETE FROM sessions WHERE owner = ?1 AND token_hash NOT IN"
        " (SELECT token_hash FROM sessions WHERE owner = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {owner, std::to_string(kSessionsPerOwner)});
    // Only what an anonymous session made changes hands, never what another user owns.
    if (!earlier.empty() && earlier != owner &&
        !m_Database.Run("SELECT 1 FROM sessions WHERE owner = ? AND is_anonymous", {earlier}).empty()) {
        HandOver(earlier, owner);
    }
    return {token, owner};
}

// In the transaction that begins the user's session, so that no write of the anonymous session lands in between: a
// write that commits later finds the session ended.
void Store::HandOver(const Owner& earlier, const Owner& user) {
    const auto room = m_Database.Run("SELECT records, bytes FROM owners WHERE owner = ?", {user});
    int64_t records = room.empty() ? 0 : std::stoll(room[0][0]);
    int64_t bytes = room.empty() ? 0 : std::stoll(room[0][1]);
    for (const auto& row : m_Database.Run(
             "SELECT number, length(CAST(fields AS BLOB)) FROM objects WHERE owner = ? ORDER BY number", {earlier})) {
        const int64_t size = std::stoll(row[1]);
        if (records + 1 > kRecordsPerUser || bytes + size > kBytesPerUser) break;
        m_Database.Run("UPDATE objects SET owner = ? WHERE number = ?", {user, row[0]});
        ++records;
        bytes += size;
    }
    // What did not fit ends with the session.
    m_Database.Run("DELETE FROM objects WHERE owner = ?", {earlier});
    m_Database.Run("DELETE FROM sessions WHERE owner = ?", {earlier});
}

std::optional<Json> Store::SignUp(const std::string& name, const std::string& password, bool isPublic,
                                  const Owner& earlier, UtcTime now) {
    const std::string hash = HashOf(password);
    std::optional<Json> user;
    m_Database.Together([&] {
        const size_t pagesBefore = PagesBefore();
        const auto rows = m_Database.Run("INSERT OR IGNORE INTO users VALUES (?, ?, ?, ?, ?) RETURNING id, created",
                                         {name, NewId(), IsoText(now), hash, isPublic ? "1" : "0"});
        if (rows.empty()) return;
        RefuseGrowth(Room::eAccounts, pagesBefore);
        user = Identify(rows.front());
        (*user)["sessionToken"] = NewSession(rows.front()[0], earlier, now).token;
    });
    return user;
}

std::optional<Json> Store::LogIn(const std::string& name, const std::string& password, const Owner& earlier,
                                 UtcTime now) {
    std::call_once(m_NoOnesHashMade, [this] { m_NoOnesHash = HashOf(NewToken()); });
    const auto rows = m_Database.Read("SELECT id, created, password_hash FROM users WHERE name = ?", {name});
    // A name that no one has is checked as long, so that the time tells no one which names are taken.
    const bool isRight = isPasswordOf(rows.empty() ? m_NoOnesHash : rows.front()[2], password);
    if (rows.empty() || !isRight) return {};
    Json user = Identify(rows.front(), {{"userName", name}});
    m_Database.Together([&] { user["sessionToken"] = NewSession(rows.front()[0], earlier, now).token; });
    return user;
}

std::optional<Json> Store::SetPassword(const std::string& userId, const std::string& password,
                                       const std::string& keptToken) {
    const std::string hash = HashOf(password);
    std::optional<Json> user;
    m_Database.Together([&] {
        const auto rows =
            m_Database.Run("UPDATE users SET password_hash = ? WHERE id = ? RETURNING id, created", {hash, userId});
        if (rows.empty()) return;
        user = Identify(rows.front());
        m_Database.Run("DELETE FROM sessions WHERE owner = ? AND token_hash IS NOT ?", {userId, TokenHash(keptToken)});
    });
    return user;
}

Json Store::FindUser(const std::string& name) {
    Json results = Json::array();
    for (const auto& row : m_Database.Read("SELECT id, created FROM users WHERE name = ? AND is_public", {name})) {
        results.push_back(Identify(row, {{"userName", name}}));
    }
    return results;
}

void Store::SetLimit(const std::string& version, std::chrono::year_month_day day, UtcTime now) {
    const Json fields = {{"BundleID", version},
                         {"LimitYear", static_cast<int>(day.year())},
                         {"LimitMonth", static_cast<unsigned>(day.month())},
                         {"LimitDay", static_cast<unsigned>(day.day())}};
    const Json existing = Find(kLimitClass, {{"BundleID", version}}, Owner());
    if (existing.empty()) {
        Insert(kLimitClass, fields.dump(), {}, now);
    } else {
        m_Database.Run("UPDATE objects SET fields = json_patch(fields, ?) WHERE id = ? AND owner IS NULL",
                       {fields.dump(), existing.back().at("objectId")});
    }
}

bool Store::hasLimit(const std::string& version) {
    return !Find(kLimitClass, {{"BundleID", version}}, Owner()).empty();
}

void Store::AddHit(const Json& fields, UtcTime now) {
    const std::string text = fields.dump(-1, ' ', false, Json::error_handler_t::replace);
    const auto add = [&] {
        m_Database.Together([&] {
            const size_t pagesBefore = PagesBefore();
            const auto rows = m_Database.Run("INSERT INTO hits (received, fields) VALUES (?, ?) RETURNING number",
                                             {IsoText(now), text});
            m_Database.Run("DELETE FROM hits WHERE number <= ? - ?", {rows.front()[0], std::to_string(m_MostHits)});
            RefuseGrowth(Room::eStrangers, pagesBefore);
        });
    };
    try {
        add();
    } catch (const Database::Full&) {
        const std::string dropped = std::to_string(std::max<size_t>(1, m_MostHits / kDroppedPart));
        const auto rows = m_Database.Run(
            "DELETE FROM hits WHERE number IN (SELECT number FROM hits ORDER BY number LIMIT ?) RETURNING 1",
            {dropped});
        if (rows.empty()) throw;
        add();
    }
}

Json Store::Hits() {
    Json hits = Json::array();
    for (const auto& row : m_Database.Read("SELECT received, fields FROM hits ORDER BY number")) {
        hits.push_back(Json::parse(row[1]));
        hits.back()["received"] = row[0];
    }
    return hits;
}

}  // namespace fluffin::server
