#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <filesystem>
#include <optional>

#include "server/Database.h"
#include "server/Options.h"

namespace fluffin::server {

using Json = nlohmann::json;

/// All that the server keeps: objects, users and analytics hits. What an operation stored outlives a kill.
class Store {
public:
    static constexpr const char* kLimitClass = "ApplicationLimit";

    /// An empty path keeps everything in memory. Throws when the folder or its database cannot be used.
    explicit Store(const std::filesystem::path& folder);

    /// Gives the object's "objectId" and "createDate".
    Json Create(const std::string& className, const Json& fields, UtcTime now);
    /// Sets the given fields and keeps the others. Gives what `Create` gave, or none when there is no such object.
    std::optional<Json> Update(const std::string& className, const std::string& id, const Json& fields);
    /// The objects whose fields equal all of `conditions`, oldest first.
    Json Find(const std::string& className, const Json& conditions);

    /// None when the name is taken.
    std::optional<Json> SignUp(const std::string& name, const std::string& password, bool isPublic, UtcTime now);
    /// A list of the public user of that name, or an empty one.
    Json FindUser(const std::string& name);

    /// Sets the first day on which a version of the game counts as outdated.
    void SetLimit(const std::string& version, std::chrono::year_month_day day, UtcTime now);
    bool hasLimit(const std::string& version);

    void AddHit(const Json& fields, UtcTime now);
    /// Every hit's fields and its "received" time, in the order of arrival.
    Json Hits();

private:
    Database m_Database;
};

}  // namespace fluffin::server
