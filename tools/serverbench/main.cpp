// Measures the server on a store of a million players, which is made once in the given folder and kept there.
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <functional>
#include <random>
#include <thread>

#include "server/Server.h"
#include "server/Store.h"

namespace fluffin::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kPlayers = 1'000'000;
constexpr int kLookups = 4000;
/// Players who sign in to look their own summaries up.
constexpr int kOwners = 20;
constexpr int kWriters = 8;
constexpr int kSignIns = 40;
constexpr auto kWriteTime = 3s;
constexpr const char* kBenchUser = "bench";
constexpr const char* kBenchPassword = "bench-password";

const httplib::Headers kKeys = {{"X-Application-Key", "fluffin-application"}, {"X-Client-Key", "fluffin-client"}};

Json Ask(httplib::Client& client, const std::string& path, const std::string& body = {},
         const std::string& token = {}) {
    httplib::Headers headers = kKeys;
    if (!token.empty()) headers.emplace("X-Session-Token", token);
    const auto answer =
        body.empty() ? client.Get(path.c_str(), headers) : client.Post(path.c_str(), headers, body, "application/json");
    if (!answer || answer->status >= 300) throw std::runtime_error("the server refused " + path);
    return Json::parse(answer->body);
}

std::string Where(const std::string& field, const std::string& text) {
    std::string where = "?where=";
    for (const unsigned char letter : Json{{field, text}}.dump()) {
        where += std::isalnum(letter) ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return where;
}

/// A player for each number, with the summary that the game writes, all under one password hash.
void MakePlayers(Store& store, httplib::Client& client) {
    const std::string account = Json{{"userName", kBenchUser}, {"password", kBenchPassword}}.dump();
    Ask(client, "/api/users", account);
    Database& data = store.Data();
    const std::string hash = data.Read("SELECT password_hash FROM users WHERE name = ?", {kBenchUser}).at(0).at(0);
    const std::string numbers = fmt::format(
        "WITH RECURSIVE number(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM number WHERE n < {}) ", kPlayers - 1);
    data.Together([&] {
        data.Run(numbers +
                     "INSERT INTO users SELECT printf('%010d', n), printf('%016x', n), '2026-05-04T00:00:00.000Z', ?, 1"
                     " FROM number",
                 {hash});
        data.Run(numbers +
                 "INSERT INTO objects (id, class, created, fields, owner, is_public) SELECT printf('s%015x', n),"
                 " 'Infomation', '2026-05-04T00:00:00.000Z', json_object('UniqueID', printf('guid-%d', n), 'MyID',"
                 " printf('%010d', n), 'PetName', 'Mochi', 'PetType', 'Shiba', 'Funiture', '6 / 36', 'PlayStartDay',"
                 " '2026/05/04 0:00:00', 'CampaignFuniture', '1_0/6'), printf('%016x', n), 0 FROM number");
    });
    data.Run("ANALYZE");
}

double Percentile(std::vector<double> milliseconds, double fraction) {
    std::ranges::sort(milliseconds);
    return milliseconds.at(static_cast<size_t>(fraction * static_cast<double>(milliseconds.size() - 1)));
}

void Run(const std::filesystem::path& folder) {
    Server server({.dataFolder = folder, .limits = Limits::None()});
    httplib::Client client(server.Url());
    Store& store = server.Data();
    if (store.Data().Read("SELECT 1 FROM users WHERE name = ?", {fmt::format("{:010}", kPlayers - 1)}).empty()) {
        MakePlayers(store, client);
    }
    const std::string account = Json{{"userName", kBenchUser}, {"password", kBenchPassword}}.dump();
    const std::string token = Ask(client, "/api/login", account).at("sessionToken");

    std::mt19937 random(1);
    std::uniform_int_distribution<int> player(0, kPlayers - 1);
    const auto time = [](const std::function<void()>& ask) {
        const auto start = Clock::now();
        ask();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const auto findOne = [&](const std::string& path, const std::string& by = {}) {
        if (Ask(client, path, {}, by)["results"].size() != 1) throw std::runtime_error("nothing found at " + path);
    };
    std::vector<double> friends;
    for (int i = 0; i < kLookups; ++i) {
        const std::string path = "/api/users" + Where("userName", fmt::format("{:010}", player(random)));
        friends.push_back(time([&] { findOne(path); }));
    }
    std::vector<double> summaries;
    for (int i = 0; i < kOwners; ++i) {
        const int owner = player(random);
        const std::string ownAccount =
            Json{{"userName", fmt::format("{:010}", owner)}, {"password", kBenchPassword}}.dump();
        const std::string ownToken = Ask(client, "/api/login", ownAccount).at("sessionToken");
        const std::string path = "/api/classes/Infomation" + Where("UniqueID", fmt::format("guid-{}", owner));
        for (int j = 0; j < kLookups / kOwners; ++j) summaries.push_back(time([&] { findOne(path, ownToken); }));
    }

    // A sign-in that fails takes as long whether the name is taken or not.
    std::vector<double> wrongPasswords;
    std::vector<double> unknownNames;
    for (int i = 0; i < kSignIns; ++i) {
        const auto fail = [&](const std::string& name) {
            const auto answer = client.Post("/api/login", kKeys, Json{{"userName", name}, {"password", "wrong"}}.dump(),
                                            "application/json");
            if (!answer || answer->status != 401) throw std::runtime_error("a wrong sign-in was not refused");
        };
        wrongPasswords.push_back(time([&] { fail(fmt::format("{:010}", player(random))); }));
        unknownNames.push_back(time([&] { fail(fmt::format("x{:09}", player(random))); }));
    }

    std::atomic<int> writes = 0;
    std::vector<std::thread> writers;
    const auto end = Clock::now() + kWriteTime;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back([&] {
            httplib::Client own(server.Url());
            while (Clock::now() < end) {
                Ask(own, "/api/classes/EVENT", "{}", token);
                ++writes;
            }
        });
    }
    for (std::thread& writer : writers) writer.join();
    // What the writers added goes, so that every run measures the same store.
    store.Data().Run("DELETE FROM objects WHERE class = 'EVENT' AND owner = (SELECT id FROM users WHERE name = ?)",
                     {kBenchUser});

    fmt::print(
        "server: a million players and their summaries, friend lookup p50 {:.2f} ms p99 {:.2f} ms, own summary p50 "
        "{:.2f} ms p99 {:.2f} ms, {:.0f} writes/s; a failed sign-in p50 {:.1f} ms with a wrong password, {:.1f} ms "
        "with a name that no one has\n",
        Percentile(friends, 0.5), Percentile(friends, 0.99), Percentile(summaries, 0.5), Percentile(summaries, 0.99),
        writes / std::chrono::duration<double>(kWriteTime).count(), Percentile(wrongPasswords, 0.5),
        Percentile(unknownNames, 0.5));
}

}  // namespace
}  // namespace fluffin::server

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: fluffin-server-bench FOLDER");
    fluffin::server::Run(argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "fluffin-server-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
