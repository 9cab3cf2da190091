#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <filesystem>
#include <optional>

#include "server/Database.h"
#include "server/Options.h"

namespace fluffin::server {

using Json = nlohmann::json;

/// All that the server keeps: objects, users, their sessions and analytics hits. What an operation stored outlives a
/// kill.
///
/// Every object has an owner: the user, or the anonymous session, that created it. Only the owner reads or changes it,
/// but for the operator's objects, which have none and which everyone reads.
class Store {
public:
    static constexpr const char* kLimitClass = "ApplicationLimit";

    /// Who is asking: the owner that a session stands for, or empty.
    using Owner = std::string;
    /// A session's token, which only its holder knows, and whom it stands for.
    struct Session {
        std::string token;
        Owner owner;
    };

    /// An empty path keeps everything in memory. Throws when the folder or its database cannot be used, and leaves a
    /// damaged database as it is. Beyond `mostMegabytes`, unless it is zero, writes that would grow it throw
    /// `Database::Full`. `reservedBytes` is the free space of the disk that the store leaves to others.
    explicit Store(const std::filesystem::path& folder, size_t mostHits = 1'000'000, size_t mostMegabytes = 0,
                   size_t reservedBytes = 0);

    /// Gives the object's "objectId" and "createDate". An empty owner makes it the operator's.
    Json Create(const std::string& className, const Json& fields, const Owner& owner, UtcTime now);
    /// Sets the given fields of the owner's object and keeps the others. Gives what `Create` gave, or none when the
    /// owner has no such object.
    std::optional<Json> Update(const std::string& className, const std::string& id, const Json& fields,
                               const Owner& owner);
    /// The first 100 objects that `reader`, or without one the operator, can read whose fields equal all of
    /// `conditions`, oldest first. The operator reads every object. A search that takes longer than a time limit above
    /// zero throws `Database::TooLong`.
    Json Find(const std::string& className, const Json& conditions, const std::optional<Owner>& reader = {},
              std::chrono::milliseconds timeLimit = {});

    /// The owner that the token stands for while its session lasts, or empty.
    Owner OwnerOf(const std::string& token, UtcTime now);
    /// A session of its own for a client that writes before it has signed in.
    Session NewAnonymousSession(UtcTime now);

    /// Gives "objectId", "createDate" and a "sessionToken", or none when the name is taken. What the anonymous session
    /// `earlier` had made becomes the user's.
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
    Session NewSession(const Owner& owner, const Owner& earlier, UtcTime now);

    Database m_Database;
    const size_t m_MostHits;
    /// What a sign-in with a name that no one has checks its password against.
    std::string m_NoOnesHash;
};

}  // namespace fluffin::server
