#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "server/Database.h"
#include "server/Options.h"

namespace fluffin::server {

using Json = nlohmann::json;

/// All that the server keeps: objects, users, their sessions and analytics hits. What an operation stored outlives a
/// kill.
///
/// Every object has an owner: the user, or the anonymous session, that created it. Only the owner reads or changes it,
/// but for the operator's objects, which have none and which everyone reads.
///
/// A bounded store keeps room that strangers cannot take: anonymous sessions, hits and large writes stop at three
/// quarters of the bound, sign-ups and the small writes of users at fifteen sixteenths, and only sessions of users
/// who sign in take the rest. Each owner keeps at most a quota of records and bytes.
class Store {
public:
    static constexpr const char* kLimitClass = "ApplicationLimit";

    /// Thrown by a write whose session has ended, or never was, by the time the write would commit.
    struct SessionEnded : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    /// Thrown by a write that would take its owner past the quota.
    struct OverQuota : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Who is asking: the owner that a session stands for, or empty.
    using Owner = std::string;
    /// A session's token, which only its holder knows, and whom it stands for.
    struct Session {
        std::string token;
        Owner owner;
    };

    /// An empty path keeps everything in memory. Throws when the folder or its database cannot be used, and leaves a
    /// damaged database as it is. Beyond `mostMegabytes`, unless it is zero, writes that would grow it throw
    /// `Database::Full`, and those of strangers stop short of it. A store in a folder is checked again every
    /// `checkEvery` while it is open: once it is found damaged, every write throws `Database::Damaged`.
    /// `reservedBytes` is the free space of the disk that the store leaves to others.
    explicit Store(const std::filesystem::path& folder, size_t mostHits = 1'000'000, size_t mostMegabytes = 0,
                   std::chrono::seconds checkEvery = std::chrono::minutes(10), size_t reservedBytes = 0);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Gives the object's "objectId" and "createDate", as the owner of the session of `token`. Without a token, the
    /// object is a new anonymous session's, whose "sessionToken" comes with them. Throws `SessionEnded`, `OverQuota`
    /// or `Database::Full`, and then stores nothing.
    Json CreateAs(const std::string& token, const std::string& className, const Json& fields, UtcTime now);
    /// Sets the given fields of the session's object and keeps the others. Gives what `CreateAs` gave, or none when
    /// the owner has no such object. Throws as `CreateAs` does.
    std::optional<Json> UpdateAs(const std::string& token, const std::string& className, const std::string& id,
                                 const Json& fields, UtcTime now);
    /// Stores the object straight for the owner, with no quota nor share of the bound, as the operator and the tools
    /// do; an empty owner makes it the operator's. Gives what `CreateAs` gives.
    Json Create(const std::string& className, const Json& fields, const Owner& owner, UtcTime now);
    /// The first 100 objects that `reader`, or without one the operator, can read whose fields equal all of
    /// `conditions`, oldest first. The operator reads every object. A search that takes longer than a time limit above
    /// zero throws `Database::TooLong`.
    Json Find(const std::string& className, const Json& conditions, const std::optional<Owner>& reader = {},
              std::chrono::milliseconds timeLimit = {});

    /// The owner that the token stands for while its session lasts, or empty.
    Owner OwnerOf(const std::string& token, UtcTime now);
    /// A session of its own for a client that writes before it has signed in. It ends after a day, and what it wrote
    /// with it, unless a user signs up or in with it first.
    Session NewAnonymousSession(UtcTime now);

    /// Gives "objectId", "createDate" and a "sessionToken", or none when the name is taken. What the anonymous session
    /// `earlier` had made becomes the user's, as far as the user's quota goes, and the session ends.
    std::optional<Json> SignUp(const std::string& name, const std::string& password, bool isPublic,
                               const Owner& earlier, UtcTime now);
    /// The same as `SignUp` with the user's name, or none when the name or the password is wrong. It takes as long for
    /// a name that no one has as for a wrong password.
    std::optional<Json> LogIn(const std::string& name, const std::string& password, const Owner& earlier, UtcTime now);
    /// Ends the user's other sessions. Gives what `SignUp` gave but the token, or none when there is no such user.
    std::optional<Json> SetPassword(const std::string& userId, const std::string& password,
                                    const std::string& keptToken);
    /// A list of the public user of that name, or an empty one.
    Json FindUser(const std::string& name);

    /// Sets the first day on which a version of the game counts as outdated.
    void SetLimit(const std::string& version, std::chrono::year_month_day day, UtcTime now);
    bool hasLimit(const std::string& version);

    /// Keeps only the newest hits, as many as the store was made to hold; in a full store, older hits make room.
    void AddHit(const Json& fields, UtcTime now);
    /// Every hit's fields and its "received" time, in the order of arrival.
    Json Hits();

    Database& Data() { return m_Database; }

private:
    /// Who may write what, from the neediest: the bound that each may fill.
    enum class Room { eStrangers, eAccounts, eSessions };
    struct Writer {
        Owner owner;
        bool isAnonymous = false;
    };

    void Migrate();
    Session NewSession(const Owner& owner, const Owner& earlier, UtcTime now);
    void HandOver(const Owner& earlier, const Owner& user);
    /// The session's writer, as the transaction that it runs in sees it.
    Writer WriterOf(const std::string& token, UtcTime now);
    void EndAnonymousSessions(UtcTime now);
    Json Insert(const std::string& className, const std::string& fields, const Owner& owner, UtcTime now);
    /// Runs `write` in a transaction of `writer`'s, and rolls it back when it took the owner past the quota or the
    /// store past what the writer may fill.
    void Spend(const Writer& writer, size_t size, bool isCreate, const std::function<void()>& write);
    /// The pages used before a write, or zero when the store is far below every bound.
    size_t PagesBefore();
    /// Throws `Database::Full` when the write grew the store past what `room` may fill.
    void RefuseGrowth(Room room, size_t pagesBefore);
    void CheckNowAndThen(std::chrono::seconds every);

    Database m_Database;
    const size_t m_MostHits;
    /// Zero for no bound.
    size_t m_MostPages = 0;
    /// What the last write left, as writes take turns.
    size_t m_LastPages = 0;
    /// What a sign-in with a name that no one has checks its password against, made at the first sign-in of either
    /// kind, so that the server's start is not held up by a hash.
    std::string m_NoOnesHash;
    std::once_flag m_NoOnesHashMade;
    std::mutex m_CheckerMutex;
    std::condition_variable m_CheckerWake;
    bool m_isClosing = false;
    std::thread m_Checker;
};

}  // namespace fluffin::server
