#include "server/Server.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <csignal>

#include "platform/files/File.h"
#include "platform/net/AnalyticsClient.h"
#include "platform/net/Backend.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "server/Store.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum Http::Method;

// Calls `ask` with a completion, and gives what that completion received.
template <class Answer>
Answer Await(const auto& ask) {
    std::optional<Answer> answer;
    ask([&answer](const Answer& received) { answer = received; });
    EXPECT_FALSE(answer) << "an answer came inside the call";
    Http::Flush(1min);
    Http::Deliver();
    return answer.value();
}

class ServerTest : public testing::Test {
protected:
    ~ServerTest() override { fs::remove_all(folder); }

    void Start() {
        const auto clock = [] { return std::chrono::sys_days(2026y / 5 / 4) + 1250ms; };
        server.emplace(server::Options{.dataFolder = folder, .webFolders = {folder / "web"}, .clock = clock});
        ServiceSettings::Get().server = server->Url();
    }
    Http::Response Send(Http::Method method, const std::string& path, const std::string& body = "") {
        const Http::Request request{method,
                                    server->Url() + path,
                                    {"X-Application-Key: fluffin-application", "X-Client-Key: fluffin-client",
                                     "Content-Type: application/json"},
                                    body};
        return Await<Http::Response>([&](auto done) { Http::Send(request, done); });
    }
    static Backend::Result Save(const Backend::Record& record) {
        return Await<Backend::Result>([&](auto done) { Backend::Save(record, done); });
    }
    static Backend::Result Find(const std::string& className, const std::string& field, const std::string& text) {
        return Await<Backend::Result>([&](auto done) { Backend::Find(className, field, text, done); });
    }
    static Backend::Result SignUp(const Backend::User& user) {
        return Await<Backend::Result>([&](auto done) { Backend::SignUp(user, done); });
    }

    const fs::path folder = fs::temp_directory_path() / ("fluffin-server-" + std::to_string(getpid()));
    std::optional<server::Server> server;
};

TEST_F(ServerTest, CreatesUpdatesAndFindsInOrder) {
    Start();
    const std::string owner = "ポチ' OR 1=1 -- &=\"";
    Backend::Record first = Save({"Pet", {{"owner", owner}, {"age", 1}}}).records.at(0);
    EXPECT_EQ(first.createDate, DateTime(2026, 5, 4).AddSeconds(1.25));
    Save({"Pet", {{"owner", "another"}}});
    Save({"Toy", {{"owner", owner}}});
    Save({"Pet", {{"owner", owner}, {"age", 5}}});
    first.fields = {{"age", 2}};
    EXPECT_TRUE(Save(first).isOk());

    const auto found = Find("Pet", "owner", owner).records;
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Integer("age"), 2);
    EXPECT_EQ(found[1].Integer("age"), 5);
}

TEST_F(ServerTest, UsersAreUniqueAndTheirPasswordsStaySecret) {
    Start();
    EXPECT_TRUE(SignUp({"0123456789", "OPENSESAME", true}).isOk());
    EXPECT_FALSE(SignUp({"0123456789", "other", true}).isOk());
    EXPECT_TRUE(SignUp({"shy", "other", false}).isOk());

    const auto users = [&](const std::string& name) {
        return server::Json::parse(
            Send(eGet, "/api/users?where=%7B%22userName%22:%22" + name + "%22%7D").body)["results"];
    };
    EXPECT_EQ(users("0123456789").at(0).size(), 3u) << "only the name, the id and the date";
    EXPECT_TRUE(users("shy").empty());
    EXPECT_TRUE(users("123456789").empty());
    server.reset();
    EXPECT_EQ(File::Read(folder / "server.db").value().find("OPENSESAME"), std::string::npos);
}

TEST_F(ServerTest, RefusesWhatIsMalformedOrForbidden) {
    Start();
    const std::string limit = "/api/classes/ApplicationLimit";
    const std::string limitId = Find("ApplicationLimit", "BundleID", "3.0.48").records.at(0).id;
    const struct {
        Http::Method method;
        std::string path, body;
        int status;
    } cases[] = {
        {ePost, limit, "{}", 403},
        {ePut, limit + "/" + limitId, R"({"LimitYear":2001})", 403},
        {ePut, "/api/classes/Pet/" + limitId, R"({"LimitYear":2001})", 404},
        {ePut, "/api/users/1", "{}", 403},
        {ePost, "/api/classes/Pet", "{", 400},
        {ePost, "/api/classes/Pet", "[1]", 400},
        {ePost, "/api/classes/Pet", R"({"a":{"b":1}})", 400},
        {ePost, "/api/classes/Pet", R"({"createDate":"x"})", 400},
        {ePost, "/api/classes/Pet", std::string(15'000, '['), 400},
        {ePost, "/api/classes/Pet", std::string(100'000, ' '), 413},
        {ePost, "/api/classes/a%27b", "{}", 400},
        {eGet, "/api/classes/Pet?where=%7B%7D", "", 400},
        {ePost, "/api/users", R"({"userName":7,"password":"x"})", 400},
        {ePost, "/collect", "", 400},
    };
    for (const auto& [method, path, body, status] : cases) {
        EXPECT_EQ(Send(method, path, body).status, status) << path << ' ' << body.substr(0, 30);
    }

    ServiceSettings::Get().clientKey = "guess";
    EXPECT_TRUE(Save({"Pet"}).error.starts_with("HTTP 401"));
}

TEST_F(ServerTest, PublishesItsWebFolderAndNothingElse) {
    File::WriteSynced(folder / "web/a/link.txt", "{server}/page", File::IfExists::eReplace);
    fs::create_symlink(folder / "server.db", folder / "web/out.txt");
    Start();
    EXPECT_EQ(Send(eGet, "/a/link.txt").body, server->Url() + "/page");
    for (const std::string& path : std::vector<std::string>{"/%2e%2e%2fserver.db", "/out.txt", "/a", "/",
                                                            "/a/link.txt%00", "/" + (folder / "server.db").string()}) {
        EXPECT_EQ(Send(eGet, path).status, 404) << path;
    }
}

TEST_F(ServerTest, HitsArriveInOrderWithWhatWasHeldForThem) {
    Start();
    AnalyticsClient client("id", "app", "1");
    std::string longest;
    for (int i = 0; i < AnalyticsClient::kLongestDimension; ++i) longest += "犬";
    client.SetCustomDimension(5, longest);
    EXPECT_THROW(client.SetCustomDimension(6, longest + "x"), std::length_error);
    for (int i = 0; i < 30; ++i) client.SendEvent("c", "l", "a", i);
    Http::Flush(1min);

    const server::Json hits = server->Data().Hits();
    ASSERT_EQ(hits.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(hits[i]["ev"], std::to_string(i));
    EXPECT_EQ(hits[0]["cd5"], longest);
    EXPECT_FALSE(hits[1].contains("cd5"));
}

TEST_F(ServerTest, WhatWasAcknowledgedSurvivesAKill) {
    const auto saveAndDie = [this] {
        Start();
        server->Data().SetLimit("3.0.48", 2027y / 1 / 31, {});
        if (Save({"Pet", {{"name", "Mochi"}}}).isOk()) raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    Start();
    EXPECT_EQ(Find("Pet", "name", "Mochi").records.size(), 1u);
    EXPECT_EQ(Find("ApplicationLimit", "BundleID", "3.0.48").records.back().Integer("LimitYear"), 2027);
}

TEST_F(ServerTest, EveryRequestEndsEvenWithNobodyThere) {
    Start();
    Http::SetOffline(true);
    EXPECT_FALSE(Save({"Pet"}).isOk());
    Http::SetOffline(false);
    server.reset();
    EXPECT_FALSE(Save({"Pet"}).isOk());
    EXPECT_FALSE(Await<Http::Response>([](auto done) { Http::Get("file:///etc/passwd", done); }).isOk());
}

}  // namespace
}  // namespace fluffin
