/*
 * Runs a real server inside the test process and checks its answers, its limits and what it leaves
 * on disk. Most tests share one fixture, which owns a temporary folder, a clock that a test can
 * move and the server itself. `Start` comes before any request, since it also points the game's
 * client at the new server; calling it again restarts the server on the same files. Requests go
 * through the game's own client, or through plain sockets where a test needs exact bytes, another
 * source address or an unfinished request. A few tests look into the store directly, past the
 * rules on who may read what.
 */
#include "server/Server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "Version.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "platform/core/Strings.h"
#include "platform/files/File.h"
#include "platform/net/AnalyticsClient.h"
#include "platform/net/Backend.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "reliability/Socket.h"
#include "server/Allowances.h"
#include "server/Database.h"
#include "server/Proxies.h"
#include "server/Store.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum Http::Method;
using namespace std::string_literals;

// Calls `ask` with a completion, and gives what that completion received.
template <class Answer>
Answer Await(const auto& ask) {
    // Stays empty until the completion has run, which is how the check after the call tells an
    // answer given later from one given inside the call.
    std::optional<Answer> answer;
    ask([&answer](const Answer& received) { answer = received; });
    EXPECT_FALSE(answer) << "an answer came inside the call";
    Http::Flush(1min);
    Http::Deliver();
    // Throws when no answer came within the minute, so a lost completion ends the test instead of
    // passing for an empty answer.
    return answer.value();
}

class ServerTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the files go while a server may still
    // have them open. POSIX lets an open file be unlinked.
    ~ServerTest() override { fs::remove_all(folder); }

    // Sets the folder, the web folder and the clock itself, whatever the caller put there; the
    // other options stand as given. The files of an earlier start are kept, so a second call is a
    // restart on the same store.
    void Start(server::Options options = {}) {
        options.dataFolder = folder;
        options.webFolders = {folder / "web"};
        // Called by the server while the test's own thread waits for an answer or moves the time,
        // hence the atomic.
        options.clock = [this] { return now.load(); };
        // Destroys the server that ran before, if any, and then makes the new one. When the
        // constructor throws, `server` is left empty and the client's settings keep their old
        // address.
        server.emplace(options);
        ServiceSettings::Get().server = server->Url();
    }
    // Blocks until the answer is there. The keys are added to whatever the caller gives, so a test
    // of a request without them has to build its own. A session goes along only when the caller
    // names it in `headers`.
    Http::Response Send(Http::Method method, const std::string& path, const std::string& body = "",
                        std::vector<std::string> headers = {}) {
        headers.insert(headers.end(), {"X-Application-Key: fluffin-application", "X-Client-Key: fluffin-client",
                                       "Content-Type: application/json"});
        const Http::Request request{method, server->Url() + path, headers, body};
        return Await<Http::Response>([&](auto done) { Http::Send(request, done); });
    }
    // Gives the body without looking at the status: a refusal comes back as its JSON error, and a
    // body that is no JSON throws.
    server::Json Answer(Http::Method method, const std::string& path, const std::string& body,
                        const std::string& token) {
        return server::Json::parse(Send(method, path, body, {"X-Session-Token: " + token}).body);
    }
    /// Signs a player up and gives its session's token.
    std::string NewPlayer(const std::string& name, const std::string& password = "pw") {
        // `publicRead` lets other players find the name. If the sign-up is refused, `at` throws
        // below, so no test goes on with an empty token.
        const auto body = server::Json{{"userName", name}, {"password", password}, {"publicRead", true}}.dump();
        return server::Json::parse(Send(ePost, "/api/users", body).body).at("sessionToken");
    }
    static std::string Where(const std::string& field, const std::string& text) {
        return "?where=" + Strings::EscapeUrl(server::Json{{field, text}}.dump());
    }
    // Unlike `Send`, the calls through `Backend` share a session: it keeps the token that an
    // answer brings and sends it with later requests. That is why a test can save and then find
    // its own records without naming a token.
    static Backend::Result Save(const Backend::Record& record) {
        return Await<Backend::Result>([&](auto done) { Backend::Save(record, done); });
    }
    static Backend::Result Find(const std::string& className, const std::string& field, const std::string& text) {
        return Await<Backend::Result>([&](auto done) { Backend::Find(className, field, text, done); });
    }
    static Backend::Result SignUp(const Backend::User& user) {
        return Await<Backend::Result>([&](auto done) { Backend::SignUp(user, done); });
    }
    static Backend::Result LogIn(const Backend::User& user) {
        return Await<Backend::Result>([&](auto done) { Backend::LogIn(user, done); });
    }
    // Takes what follows the last colon, since the scheme has one too: an address that ends in
    // `:8080` gives 8080.
    int Port() const { return std::stoi(server->Url().substr(server->Url().rfind(':') + 1)); }
    /// Sends the bytes as they stand and gives the status of the final answer.
    int SendRaw(const std::string& bytes) const {
        Socket connection;
        connection.Connect(Port());
        connection.Send(bytes);
        std::string answer;
        // Reads until the server closes the connection, which `Receive` reports as an empty
        // string. Without that close, the loop would not end.
        for (std::string received; !(received = connection.Receive()).empty();) answer += received;
        while (answer.starts_with("HTTP/1.1 1")) answer.erase(0, answer.find("\r\n\r\n") + 4);
        // The three digits after the nine characters of `HTTP/1.1 `. Interim answers have been cut
        // off above, so `100 Continue` followed by a 201 gives 201. Zero means that the connection
        // closed without an answer.
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
    }
    /// A request with the keys, as it is sent.
    static std::string RequestText(Http::Method method, const std::string& path, const std::string& body = "",
                                   const std::vector<std::string>& headers = {}) {
        // Only the methods that the raw requests use; `at` throws for another.
        static const std::map<Http::Method, std::string> kMethods = {{eGet, "GET"}, {ePost, "POST"}, {ePut, "PUT"}};
        std::string request = kMethods.at(method) + " " + path +
                              " HTTP/1.1\r\nX-Application-Key: fluffin-application\r\nX-Client-Key: fluffin-client\r\n"
                              "Content-Length: " +
                              std::to_string(body.size()) + "\r\n";
        // The extra headers follow the keys and the length. The length is written even for an
        // empty body, as 0, and the empty line that ends the headers is added last.
        for (const std::string& header : headers) request += header + "\r\n";
        return request + "\r\n" + body;
    }
    /// Sends the bytes from another loopback address, as another machine would, and gives the whole answer.
    std::string AnswerFrom(const std::string& from, const std::string& request) const {
        Socket client;
        client.Connect(Port(), from);
        client.Send(request);
        std::string answer;
        for (std::string part; !(part = client.Receive()).empty();) answer += part;
        return answer;
    }
    // Zero for no answer at all. Reads the first status line as it stands, without the skipping of
    // interim answers that `SendRaw` does, so it suits requests that do not ask for a `100
    // Continue`.
    static int StatusOf(const std::string& answer) {
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
    }
    /// Sends a request from another loopback address and gives the answer's status.
    int SendFrom(const std::string& from, Http::Method method, const std::string& path, const std::string& body,
                 const std::vector<std::string>& headers) {
        return StatusOf(AnswerFrom(from, RequestText(method, path, body, headers)));
    }

    // The process id keeps test processes that run side by side apart. Tests in one process use
    // the same path in turn, and each removes it when it ends.
    const fs::path folder = fs::temp_directory_path() / ("fluffin-server-" + std::to_string(getpid()));
    // Stands still until a test moves it, so dates can be compared exactly. The 1250 ms after
    // midnight show whether fractions of a second survive.
    std::atomic<server::UtcTime> now = std::chrono::sys_days(2026y / 5 / 4) + 1250ms;
    // Declared last and so destroyed first, before the `now` that its clock reads. Empty before
    // `Start` and after a `reset`, which tests use to close the store.
    std::optional<server::Server> server;
};

TEST_F(ServerTest, CreatesUpdatesAndFindsInOrder) {
    Start();
    // Quotes, an SQL condition, URL separators and characters beyond ASCII: the text has to pass
    // through JSON, a URL and the database and still match itself.
    const std::string owner = "ポチ' OR 1=1 -- &=\"";
    Backend::Record first = Save({"Pet", {{"owner", owner}, {"age", 1}}}).records.at(0);
    EXPECT_EQ(first.createDate, DateTime(2026, 5, 4).AddSeconds(1.25));
    Save({"Pet", {{"owner", "another"}}});
    // The right owner in another class, as the line before is another owner in the right class.
    // The search must leave out both.
    Save({"Toy", {{"owner", owner}}});
    Save({"Pet", {{"owner", owner}, {"age", 5}}});
    // Leaves out the owner on purpose. The record is still found by its owner below, so an update
    // changes the fields it names and keeps the rest.
    first.fields = {{"age", 2}};
    EXPECT_TRUE(Save(first).isOk());

    const auto found = Find("Pet", "owner", owner).records;
    ASSERT_EQ(found.size(), 2u);
    // The updated record comes first although it was written last: the order is that of creation,
    // not of change.
    EXPECT_EQ(found[0].Integer("age"), 2);
    EXPECT_EQ(found[1].Integer("age"), 5);
}

// Ann writes a record, and then Bob, a caller without a session and one with an unknown token try
// to change it. Reading is held to the same rule, while names that were made public stay open to
// all players.
TEST_F(ServerTest, OnlyItsOwnerReadsOrChangesARecord) {
    Start();
    const std::string ann = NewPlayer("1111111111"), bob = NewPlayer("2222222222");
    const std::string summaries = "/api/classes/Infomation";
    const server::Json created = Answer(ePost, summaries, R"({"UniqueID":"ann-guid","MyID":"1111111111"})", ann);
    EXPECT_FALSE(created.contains("sessionToken")) << "a player who has signed in keeps its session";
    const std::string summary = summaries + "/" + created.at("objectId").get<std::string>();

    const struct {
        // Another player and a caller without a session get 404, as if there were no such record,
        // rather than 403. An unknown token is refused as such, with 401. Ann's own change comes
        // last.
        std::string token;
        int status;
    } changes[] = {{bob, 404}, {"", 404}, {"forged", 401}, {ann, 200}};
    for (const auto& [token, status] : changes) {
        EXPECT_EQ(Send(ePut, summary, R"({"PetName":"Mochi"})", {"X-Session-Token: " + token}).status, status) << token;
    }
    for (const auto& [field, text] : {std::pair("MyID", "1111111111"), std::pair("UniqueID", "ann-guid")}) {
        // Bob gets an empty list and no error, whichever field he searches by.
        EXPECT_TRUE(Answer(eGet, summaries + Where(field, text), "", bob)["results"].empty()) << field;
        EXPECT_EQ(Answer(eGet, summaries + Where(field, text), "", ann)["results"].at(0)["PetName"], "Mochi");
    }

    const server::Json friends = Answer(eGet, "/api/users" + Where("userName", "1111111111"), "", bob);
    ASSERT_EQ(friends["results"].size(), 1u) << "friends still find each other";
    // Searches the whole answer as text, so Ann's token would be noticed under any field name.
    EXPECT_EQ(friends.dump().find(ann), std::string::npos);
}

TEST_F(ServerTest, APlayerSignsInAndChangesOnlyItsOwnPassword) {
    Start();
    // `first` is the session from the sign-up. It is kept to show that changing the password
    // through another session ends it.
    const std::string first = NewPlayer("1111111111", "FIRST"), bob = NewPlayer("2222222222");
    const auto logIn = [&](const std::string& password) {
        return Send(ePost, "/api/login", server::Json{{"userName", "1111111111"}, {"password", password}}.dump());
    };
    EXPECT_EQ(logIn("wrong").status, 401);
    // An unknown name gets the same 401 as a wrong password, so the status does not tell which
    // names exist.
    EXPECT_EQ(Send(ePost, "/api/login", R"({"userName":"nobody","password":"FIRST"})").status, 401);
    const server::Json signedIn = server::Json::parse(logIn("FIRST").body);
    const std::string user = "/api/users/" + signedIn.at("objectId").get<std::string>();
    const std::string token = signedIn.at("sessionToken");

    // The refused changes come first, so the password is still the old one when the last row
    // changes it. Another player, no session, and a change of the name along with the password all
    // give 403; an empty password gives 400.
    const struct {
        std::string token, body;
        int status;
    } changes[] = {
        {bob, R"({"password":"mine"})", 403},
        {"", R"({"password":"mine"})", 403},
        {token, R"({"password":"mine","userName":"3333333333"})", 403},
        {token, R"({"password":""})", 400},
        {token, R"({"password":"mine"})", 200},
    };
    for (const auto& [by, body, status] : changes) {
        EXPECT_EQ(Send(ePut, user, body, {"X-Session-Token: " + by}).status, status) << body;
    }
    EXPECT_EQ(logIn("FIRST").status, 401);
    EXPECT_EQ(logIn("mine").status, 200);
    EXPECT_EQ(Send(ePost, "/api/classes/Pet", "{}", {"X-Session-Token: " + first}).status, 401)
        << "a session from before the change no longer stands for the player, nor for anyone else";
    // The session that made the change goes on, so no new one is handed out with this answer.
    EXPECT_FALSE(Answer(ePost, "/api/classes/Pet", "{}", token).contains("sessionToken"));
}

TEST_F(ServerTest, WhatAGameWroteBeforeItSignedUpBecomesTheUsers) {
    Start();
    const std::string summaries = "/api/classes/Infomation" + Where("UniqueID", "guid");
    // A write without a session opens an anonymous one, whose token comes with the answer. It is
    // the only key to that record until the game signs up.
    const std::string anonymous =
        server::Json::parse(Send(ePost, "/api/classes/Infomation", R"({"UniqueID":"guid"})").body).at("sessionToken");
    EXPECT_EQ(Answer(eGet, summaries, "", anonymous)["results"].size(), 1u);
    // Made now, without the anonymous token, so that this account exists for the sign-in at the
    // end and has no part in the record.
    NewPlayer("2222222222");

    const std::string signUp = R"({"userName":"1111111111","password":"pw","publicRead":true})";
    // Signing up with the anonymous token hands its records to the new user and ends the anonymous
    // session.
    const std::string user =
        server::Json::parse(Send(ePost, "/api/users", signUp, {"X-Session-Token: " + anonymous}).body)
            .at("sessionToken");
    EXPECT_EQ(Answer(eGet, summaries, "", user)["results"].size(), 1u);
    // A refused request passes here as well as an empty list: `[]` on a body without `results`
    // gives null, and null counts as empty.
    EXPECT_TRUE(Answer(eGet, summaries, "", anonymous)["results"].empty()) << "the anonymous session has ended";

    // Signing in as another user takes nothing from the first.
    const std::string other = R"({"userName":"2222222222","password":"pw"})";
    // The token sent along belongs to a user and not to an anonymous session, so nothing is handed
    // over.
    const std::string second =
        server::Json::parse(Send(ePost, "/api/login", other, {"X-Session-Token: " + user}).body).at("sessionToken");
    EXPECT_EQ(Answer(eGet, summaries, "", user)["results"].size(), 1u);
    EXPECT_TRUE(Answer(eGet, summaries, "", second)["results"].empty());
}

TEST_F(ServerTest, AnAnonymousSessionEndsAfterADayWithWhatItWrote) {
    Start();
    const auto write = [&](const std::string& token, const std::string& mark) {
        return Send(ePost, "/api/classes/EVENT", server::Json{{"mark", mark}}.dump(), {"X-Session-Token: " + token});
    };
    // An empty token makes the write open a new anonymous session, and the answer brings its
    // token.
    const std::string old = server::Json::parse(write("", "old").body).at("sessionToken");
    // After this step and the next, the first session is 23 + 2 = 25 hours old and the second only
    // 2, so a limit of one day ends the first and keeps the second.
    now = now.load() + std::chrono::hours(23);
    const std::string recent = server::Json::parse(write("", "recent").body).at("sessionToken");
    now = now.load() + std::chrono::hours(2);
    EXPECT_EQ(write(old, "old").status, 401) << "it ended on time, though no one has written since";
    const Http::Response kept = write(recent, "recent");
    EXPECT_EQ(kept.status, 201);
    // A token in the answer would mean that a new session had been opened in place of the one
    // sent.
    EXPECT_FALSE(server::Json::parse(kept.body).contains("sessionToken"));
    write("", "new");
    // Looks into the store itself, whoever owns the records. Through the API, a record that had
    // only lost its session would look just as gone.
    EXPECT_TRUE(server->Data().Find("EVENT", {{"mark", "old"}}).empty()) << "its records went with it";
    // One from the write that opened the session and one from the write after the clock moved.
    EXPECT_EQ(server->Data().Find("EVENT", {{"mark", "recent"}}).size(), 2u);
}

TEST_F(ServerTest, UsersAreUniqueAndTheirPasswordsStaySecret) {
    Start();
    EXPECT_TRUE(SignUp({"0123456789", "OPENSESAME", true}).isOk());
    // Another password does not make it another account: the name alone has to be unique.
    EXPECT_FALSE(SignUp({"0123456789", "other", true}).isOk());
    EXPECT_TRUE(SignUp({"shy", "other", false}).isOk());

    const auto users = [&](const std::string& name) {
        // The query is escaped by hand, which does for names of plain letters and digits only.
        return server::Json::parse(
            Send(eGet, "/api/users?where=%7B%22userName%22:%22" + name + "%22%7D").body)["results"];
    };
    EXPECT_EQ(users("0123456789").at(0).size(), 3u) << "only the name, the id and the date";
    EXPECT_TRUE(users("shy").empty());
    // The first name without its leading zero. Names are compared as text; as numbers, the two
    // would be equal.
    EXPECT_TRUE(users("123456789").empty());
    // Closing the store first brings what is still in the write-ahead log into `server.db`, so
    // that the search below reads all of it.
    server.reset();
    EXPECT_EQ(File::Read(folder / "server.db").value().find("OPENSESAME"), std::string::npos);
}

// Each case on a server of its own, with small limits. A case sent several times gives its status at the last; a `#`
// in its body or its address is the number of the time.
TEST_F(ServerTest, RefusesWhatIsMalformedOrForbidden) {
    // The first number of each pair is how many pass before a refusal. A session may write twice,
    // so the case that sends three writes expects 429 for the third. The limits of a network lie
    // above those of an address, so the cases sent from several addresses reach the network's
    // first.
    const server::Options small{.limits = {.writesPerSession = {2, 1e-3},
                                           .writesPerAddress = {4, 1e-3},
                                           .writesPerNetwork = {6, 1e-3},
                                           .hitsPerAddress = {2, 1e-3},
                                           .hitsPerNetwork = {4, 1e-3},
                                           .failedSignInsPerAddress = {3, 1e-3},
                                           .failedSignInsPerNetwork = {5, 1e-3},
                                           .signUpsPerAddress = {3, 1e-3},
                                           .signUpsPerNetwork = {4, 1e-3},
                                           .anonymousPerAddress = {3, 1e-3},
                                           .anonymousPerNetwork = {5, 1e-3}}};
    Start(small);
    const std::string limit = "/api/classes/ApplicationLimit";
    // A new store already holds this record, and anyone may read it, as this caller without an
    // account does.
    const std::string limitId = Find("ApplicationLimit", "BundleID", FLUFFIN_VERSION).records.at(0).id;
    // Stops before the length and the empty line, so that each raw case below can supply its own
    // framing.
    const std::string pet =
        "POST /api/classes/Pet HTTP/1.1\r\nX-Application-Key: fluffin-application\r\nX-Client-Key: fluffin-client\r\n";
    // A whole header line, ready for the `headers` of a case. It stays valid through the restarts,
    // because the session is in the store.
    const std::string player = "X-Session-Token: " + NewPlayer("1111111111");
    // Nine conditions in one search, which is refused for records and users alike. The search with
    // seven in `AFindThatTakesTooLongIsCutOff` is let through to run.
    const std::string nine = R"({"a":1,"b":1,"c":1,"d":1,"e":1,"f":1,"g":1,"h":1,"i":1})";
    const struct {
        Http::Method method;
        std::string path, body;
        // What the last request must get. The answers to earlier ones are not checked.
        int status;
        std::vector<std::string> headers = {};
        // One more than the limit that the case is about, where it is about a limit.
        int times = 1;
        // When empty, the request goes through the game's client; otherwise through a socket bound
        // to this address.
        std::string from = {};
        /// The request as it is sent, framing and all, where the path and the body would not tell it.
        std::string raw = {};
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
        {ePost, "/api/classes/Pet", "{}", 401, {"X-Session-Token: forged"}},
        {ePut, "/api/users/1", R"({"password":"mine"})", 401, {"X-Session-Token: forged"}},
        {eGet, "/api/classes/Pet?where=" + Strings::EscapeUrl(nine), "", 400},
        {eGet, "/api/users?where=" + Strings::EscapeUrl(nine), "", 400},
        {ePost, "/api/login", R"({"userName":")" + std::string(10'000, 'n') + R"(","password":"x"})", 400},
        // The password that all games once shared, which anyone may know.
        {ePost, "/api/users", R"({"userName":"u","password":"FLUFFPAW"})", 400},
        // Guessing one player's password, or which names are taken, from an address or a network.
        {ePost, "/api/login", R"({"userName":"1111111111","password":"guess#"})", 429, {}, 4},
        {ePost, "/api/login", R"({"userName":"name#","password":"guess"})", 429, {}, 4},
        {ePost, "/api/login", R"({"userName":"name#","password":"guess"})", 429, {}, 6, "127.0.0.#"},
        // Filling the store from a session, an address or a network, anonymously or through sign-ups.
        {ePost, "/api/classes/Pet", "{}", 429, {player}, 3},
        {ePut, "/api/classes/Pet/1", "{}", 429, {player}, 3},
        {ePost, "/api/classes/Pet", "{}", 429, {}, 4},
        {ePost, "/api/classes/Pet", "{}", 429, {}, 6, "127.0.0.#"},
        {ePost, "/api/users", R"({"userName":"u#","password":"pw"})", 429, {}, 4},
        {ePost, "/api/users", R"({"userName":"u#","password":"pw"})", 429, {}, 5, "127.0.0.#"},
        {ePost, "/api/classes/Pet", server::Json{{"p", std::string(9'000, 'x')}}.dump(), 507},
        {ePost, "/collect?tid=1&t=event", "", 429, {}, 3},
        {ePost, "/collect?tid=1&t=event", "", 429, {}, 5, "127.0.0.#"},
        // Framing that two readers could take for two different requests.
        {.status = 201, .raw = pet + "Content-Length:  2 \r\n\r\n{}"},
        {.status = 201, .raw = pet + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n{}"},
        {.status = 400, .raw = pet + "Content-Length: 2\r\nContent-Length: 20\r\n\r\n{}"},
        {.status = 400, .raw = pet + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}"},
        {.status = 400, .raw = pet + "Content-Length: +2\r\n\r\n{}"},
        {.status = 400, .raw = pet + "Content-Length: 2abc\r\n\r\n{}"},
        {.status = 400, .raw = pet + "Content-Length: 0x2\r\n\r\n{}"},
        {.status = 400, .raw = pet + "Content-Length:\r\n\r\n{}"},
        {.status = 413, .raw = pet + "Content-Length: 99999999999999999999999\r\n\r\n{}"},
        {.status = 411, .raw = pet + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n{}"},
        {.status = 400, .raw = pet + "X-Note: a\0b\r\nContent-Length: 2\r\n\r\n{}"s},
        {.status = 400, .raw = pet + "X-Note: a\r\n b\r\nContent-Length: 2\r\n\r\n{}"},
        {.status = 400, .raw = pet + "X-Note: a\nContent-Length: 2\r\n\r\n{}"},
        {.status = 400, .raw = pet + "X-Note a\r\nContent-Length: 2\r\n\r\n{}"},
        {.status = 400, .raw = pet + "X Note: a\r\nContent-Length: 2\r\n\r\n{}"},
        {.status = 431, .raw = "GET / HTTP/1.1\r\nX-Note: " + std::string(70'000, 'a')},
    };
    for (const auto& [method, path, body, status, headers, times, from, raw] : cases) {
        // Restarting clears the counts that the case before has used up, but not the store: the
        // player and the limit's id from above are still there.
        Start(small);
        if (!raw.empty()) {
            EXPECT_EQ(SendRaw(raw), status) << raw.substr(raw.find('\n') + 1, 60);
            // A raw case is sent once; its `times` and `from` play no part.
            continue;
        }
        int last = 0;
        for (int time = 1; time <= times; ++time) {
            const auto numbered = [time](std::string text) {
                // Puts in a single digit, so `times` may be 9 at most. On the third time, `name#`
                // becomes `name3`.
                std::ranges::replace(text, '#', static_cast<char>('0' + time));
                return text;
            };
            // The path and the headers are sent unchanged each time. Only the body and the source
            // address are numbered.
            last = from.empty() ? Send(method, path, numbered(body), headers).status
                                : SendFrom(numbered(from), method, path, numbered(body), headers);
        }
        EXPECT_EQ(last, status) << path << ' ' << body.substr(0, 30) << " ×" << times << ' ' << from;
    }
    // A client that waits to be told to go on is told so once, and then answered.
    Socket waiting;
    waiting.Connect(Port());
    // Ends the headers and holds back the two bytes of the body, as a client does that waits for
    // leave to send them.
    waiting.Send(pet + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    // Has to arrive before the body is sent. A server that waited for the body first would leave
    // both sides waiting.
    EXPECT_EQ(waiting.Receive(), "HTTP/1.1 100 Continue\r\n\r\n");
    waiting.Send("{}");
    EXPECT_TRUE(waiting.Receive().starts_with("HTTP/1.1 201 ")) << "and only once";

    // Comes last because `Start` sets only the address: the changed key stays in the process-wide
    // settings.
    ServiceSettings::Get().clientKey = "guess";
    EXPECT_TRUE(Save({"Pet"}).error.starts_with("HTTP 401"));
}

// With one password hashed at a time, nine requests that need hashing arrive together. Those that
// find no turn are to be refused at once, so that the workers stay free for a request that hashes
// nothing.
TEST_F(ServerTest, SignInsTakeNoMoreThanTheirShareOfTheWorkers) {
    server::Options options;
    options.limits.hashingAtOnce = 1;
    Start(options);
    const auto request = [](const std::string& line, const std::string& body) {
        return line + " HTTP/1.1\r\nX-Application-Key: fluffin-application\r\nX-Client-Key: fluffin-client\r\n" +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    // Sized once and for all: a `Socket` can be neither copied nor moved, so this vector could not
    // grow.
    std::vector<Socket> clients(9);
    for (size_t i = 0; i < clients.size(); ++i) {
        clients[i].Connect(Port());
        // The first client signs up and the other eight try to sign in with names that do not
        // exist. All are sent before any answer is read, so that they overlap.
        const std::string name = i ? "name" + std::to_string(i) : "someone";
        clients[i].Send(request(i ? "POST /api/login" : "POST /api/users",
                                server::Json{{"userName", name}, {"password", "guess"}}.dump()));
    }
    // Sent after the nine. It needs no hash, so it must not have to wait behind them.
    Socket lookup;
    lookup.Connect(Port());
    lookup.Send(request("GET /api/users" + Where("userName", "someone"), ""));
    std::map<std::string, int> statuses;
    for (Socket& client : clients) {
        std::string answer;
        for (std::string part; !(part = client.Receive()).empty();) answer += part;
        // The first twelve characters hold the protocol and the status, as in `HTTP/1.1 503`.
        ++statuses[answer.substr(0, 12)];
        const bool isTurnedAway = answer.starts_with("HTTP/1.1 503");
        // Every refusal has to tell the client when to try again; other answers are let through by
        // the first half of the condition.
        EXPECT_TRUE(!isTurnedAway || answer.find("Retry-After: 1\r\n") != std::string::npos) << answer;
    }
    EXPECT_GT(statuses["HTTP/1.1 503"], 0) << "turned away at once, not queued";
    EXPECT_TRUE(lookup.Receive().starts_with("HTTP/1.1 200 ")) << "a plain request still finds a worker";
}

TEST_F(ServerTest, FailedSignInsCountAgainstTheGuesserAndNeverKeepTheOwnerOut) {
    // No budget of work: on a slow machine the owner's many hashes could spend it, which is not what is tested here.
    Start({.limits = {.failedSignInsPerAddress = {2, 1e-3},
                      .failedSignInsPerNetwork = {3, 1e-3},
                      .workPerSession = {},
                      .workPerAddress = {},
                      .workPerNetwork = {}}});
    // Signs up through the game's client, which makes its address the one that this name is known
    // from. The sign-ins below from the address ending in 0.0.1 rely on that.
    NewPlayer("1111111111", "RIGHT");
    const auto logIn = [&](const std::string& from, const std::string& password) {
        const std::string body = server::Json{{"userName", "1111111111"}, {"password", password}}.dump();
        return SendFrom(from, ePost, "/api/login", body, {});
    };
    // One failure from each of 30 networks, since the second number of the address changes and a
    // network is its first three. No address or network reaches its own limit, and the name itself
    // must not be locked by the sum.
    for (int network = 1; network <= 30; ++network) {
        EXPECT_EQ(logIn(fmt::format("127.{}.0.1", network), "guess"), 401) << network;
    }
    for (int start = 0; start < 5; ++start) EXPECT_EQ(logIn("127.0.0.1", "RIGHT"), 200) << start;
    // The second failure of this address, after the one in the loop, and so the last that it may
    // have.
    EXPECT_EQ(logIn("127.1.0.1", "guess"), 401);
    EXPECT_EQ(logIn("127.1.0.1", "RIGHT"), 429) << "the guesser's address waits, right password or not";
    // This network has one failure from the loop. With this and the next it has three, which is
    // its limit, so the fourth address is refused although it has not failed before.
    EXPECT_EQ(logIn("127.2.0.2", "guess"), 401);
    EXPECT_EQ(logIn("127.2.0.3", "guess"), 401);
    EXPECT_EQ(logIn("127.2.0.4", "guess"), 429) << "and so does the guesser's network";
    EXPECT_EQ(logIn("127.0.0.1", "RIGHT"), 200);

    // Neighbours in the player's own network spend its failures: the address that signed the name in is held by its
    // own alone, and another address of that network waits.
    for (int neighbour = 2; neighbour <= 5; ++neighbour) {
        // Neighbours 2, 3 and 4 spend the three failures of the network, and neighbour 5 is the
        // first to be refused.
        EXPECT_EQ(logIn(fmt::format("127.0.0.{}", neighbour), "guess"), neighbour <= 4 ? 401 : 429) << neighbour;
    }
    // The right password from an address that has not failed itself. It is not the address known
    // for this name, so the network's failures hold it back.
    EXPECT_EQ(logIn("127.0.0.6", "RIGHT"), 429);
    for (int start = 0; start < 5; ++start) EXPECT_EQ(logIn("127.0.0.1", "RIGHT"), 200) << start;
    // The same address with another name is judged by its network again, which has no failures
    // left.
    EXPECT_EQ(SendFrom("127.0.0.1", ePost, "/api/login", R"({"userName":"2222222222","password":"guess"})", {}), 429)
        << "for that name only";
    // The owner's address may fail twice like any other. Its successful sign-ins before did not
    // count against it, and the third try waits even with the right password.
    EXPECT_EQ(logIn("127.0.0.1", "guess"), 401);
    EXPECT_EQ(logIn("127.0.0.1", "guess"), 401);
    EXPECT_EQ(logIn("127.0.0.1", "RIGHT"), 429) << "its own failures still hold it";
}

// Guesses from a network that has failed find one turn to hash fewer than the others do, and one turned away for want
// of a turn is a failure too.
TEST_F(ServerTest, AFloodOfGuessesSpendsItsOwnFailuresAndLeavesThePlayersATurn) {
    constexpr int kGuesses = 12;
    // Thirteen failures are allowed: one for the guess before the flood and twelve for the flood.
    // Of the two turns to hash, a network that has failed may hold one, and the other is left for
    // everyone else.
    Start({.limits = {.failedSignInsPerNetwork = {kGuesses + 1, 1e-3}, .hashingAtOnce = 2}});
    NewPlayer("1111111111", "RIGHT");
    const auto guess = [](int i) {
        return RequestText(ePost, "/api/login",
                           server::Json{{"userName", fmt::format("n{}", i)}, {"password", "x"}}.dump());
    };
    // Marks the network as one that has failed before the flood starts, since the smaller share of
    // turns applies only from then on.
    EXPECT_EQ(StatusOf(AnswerFrom("127.1.0.1", guess(0))), 401);
    std::vector<Socket> guessers(kGuesses);
    for (int i = 0; i < kGuesses; ++i) {
        // Each guess comes from an address of its own, ending in 2 to 13, so the limit that counts
        // is the network's and not that of an address.
        guessers[i].Connect(Port(), fmt::format("127.1.0.{}", i + 2));
        guessers[i].Send(guess(i + 1));
    }
    const std::string right = R"({"userName":"1111111111","password":"RIGHT"})";
    // Sent while the guesses are still open, from a network without a failure.
    EXPECT_EQ(SendFrom("127.0.0.1", ePost, "/api/login", right, {}), 200)
        << "a turn is kept for those who never failed";
    std::map<int, int> statuses;
    for (Socket& guesser : guessers) {
        std::string answer;
        for (std::string part; !(part = guesser.Receive()).empty();) answer += part;
        ++statuses[StatusOf(answer)];
    }
    EXPECT_GT(statuses[503], 0);
    // No guess is lost or answered in another way. How many were hashed and how many turned away
    // depends on the timing, so only the sum is fixed.
    EXPECT_EQ(statuses[401] + statuses[503], kGuesses);
    // With 1 + 12 failures spent, the fourteenth guess is refused, though it comes from an address
    // not used before. It would get 401 if the guesses turned away with 503 had not counted.
    EXPECT_EQ(StatusOf(AnswerFrom("127.1.0.99", guess(99))), 429) << "every guess spent one of the network's failures";
}

TEST_F(ServerTest, TheSharedPasswordOpensNothingUnlessTheOperatorAllowsIt) {
    for (const bool isAllowed : {false, true}) {
        Start({.allowsSharedPassword = isAllowed});
        // The store is kept from the first round to the second, so each round needs a name of its
        // own.
        const std::string name = isAllowed ? "1111111111" : "2222222222";
        // Written straight into the store: the API itself refuses a sign-up with this password in
        // the first round.
        ASSERT_TRUE(server->Data().SignUp(name, "FLUFFPAW", true, {}, {})) << "an account of an older game";
        const auto logIn = [&](const std::string& password) {
            return Send(ePost, "/api/login", server::Json{{"userName", name}, {"password", password}}.dump()).status;
        };
        EXPECT_EQ(logIn("FLUFFPAW"), isAllowed ? 200 : 401) << isAllowed;
        // A password that is wrong for the account fails in both rounds, so the option opens the
        // one password and not the account.
        EXPECT_EQ(logIn("anything"), 401);
        const std::string signUp = server::Json{{"userName", "n" + name}, {"password", "FLUFFPAW"}}.dump();
        EXPECT_EQ(Send(ePost, "/api/users", signUp).status, isAllowed ? 201 : 400) << isAllowed;
    }
}

TEST(ServerNetworks, AreTheFirst24Or64Bits) {
    // An IPv4 address written as IPv6 belongs to the same network as the plain form, so it cannot
    // gain a second set of limits. An IPv6 network is the first four groups of the address. Text
    // that is no address is its own network, unchanged.
    const std::pair<std::string, std::string> networks[] = {
        {"203.0.113.77", "203.0.113.0/24"},
        {"::ffff:203.0.113.77", "203.0.113.0/24"},
        {"2001:db8:a:b:c:d:e:f", "2001:db8:a:b::/64"},
        {"2001:db8:a:b::1", "2001:db8:a:b::/64"},
        {"::1", "::/64"},
        {"unknown", "unknown"},
    };
    for (const auto& [address, network] : networks) EXPECT_EQ(server::NetworkOf(address), network) << address;
}

TEST(ServerProxies, NameTheClientByTheLastAddressThatIsNotTrusted) {
    // Takes single addresses as well as prefixes, of both IPv4 and IPv6.
    const server::TrustedProxies proxies({"192.0.2.10", "10.0.0.0/8", "2001:db8::/32"});
    const struct {
        std::string peer;
        // The values of the header lines in the order they came. Several lines are read as one
        // long list, so the two lines of the fifth case give the same client as a single line
        // would.
        std::vector<std::string_view> forwardedFor;
        std::string client;
    } cases[] = {
        {"203.0.113.9", {"198.51.100.1"}, "203.0.113.9"},
        {"192.0.2.10", {}, "192.0.2.10"},
        {"192.0.2.10", {"198.51.100.1"}, "198.51.100.1"},
        // What the client wrote itself lies left of what the proxies added.
        {"192.0.2.10", {"203.0.113.5, 198.51.100.1"}, "198.51.100.1"},
        {"192.0.2.10", {"203.0.113.5", "198.51.100.1, 10.1.2.3"}, "198.51.100.1"},
        {"192.0.2.10", {"10.1.2.3, 10.4.5.6"}, "10.1.2.3"},
        {"192.0.2.10", {"[2001:db9::7]:4711, 198.51.100.1:80, 2001:db8::1"}, "198.51.100.1"},
        {"192.0.2.10", {"::ffff:198.51.100.1"}, "198.51.100.1"},
        {"2001:db8:1::5", {"2001:db9::7"}, "2001:db9::7"},
        {"192.0.2.10", {"unknown, 10.1.2.3"}, "10.1.2.3"},
        {"192.0.2.11", {"198.51.100.1"}, "192.0.2.11"},
    };
    for (const auto& [peer, forwardedFor, client] : cases) {
        EXPECT_EQ(proxies.ClientOf(peer, forwardedFor), client) << peer << " " << forwardedFor.size();
    }
    // Prefixes longer than the address has bits, an empty or unfinished number, and a host name. A
    // bad entry throws rather than being passed over, so a mistyped setting shows itself at the
    // start.
    for (const std::string bad : {"10.0.0.0/33", "10.0.0.0/", "10.0.0.0/8x", "proxy.example", "2001:db8::/129"}) {
        EXPECT_THROW(server::TrustedProxies({bad}), std::invalid_argument) << bad;
    }
}

TEST_F(ServerTest, BehindATrustedProxyEachClientHasItsOwnLimits) {
    const auto guess = [](const std::string& name) {
        return server::Json{{"userName", name}, {"password", "guess"}}.dump();
    };
    const auto through = [](const std::string& forwardedFor) {
        return std::vector<std::string>{"X-Forwarded-For: " + forwardedFor};
    };
    // The same requests in both rounds, and the trust in the address ending in 9 is all that
    // differs.
    for (const bool isTrusted : {false, true}) {
        server::Options options{.connectionsPerAddress = 2, .limits = {.failedSignInsPerAddress = {3, 1e-3}}};
        if (isTrusted) options.trustedProxies = {"127.0.0.9"};
        Start(options);
        NewPlayer("1111111111", "RIGHT");
        // An attacker behind the proxy spends its failed sign-ins, naming the honest client as its own.
        for (int i = 0; i < 4; ++i) {
            // With trust, these failures belong to the last address in the header; without it, to
            // the proxy's own. Either way the fourth is refused, but the rounds differ in who has
            // run out.
            EXPECT_EQ(SendFrom("127.0.0.9", ePost, "/api/login", guess("name" + std::to_string(i)),
                               through("203.0.113.5, 198.51.100.7")),
                      i < 3 ? 401 : 429);
        }
        const std::string right = server::Json{{"userName", "1111111111"}, {"password", "RIGHT"}}.dump();
        // The client that was named falsely above. With trust it has no failures of its own and
        // gets in; without trust it shares the proxy's, which are spent.
        EXPECT_EQ(SendFrom("127.0.0.9", ePost, "/api/login", right, through("203.0.113.5")), isTrusted ? 200 : 429);
        EXPECT_EQ(SendFrom("127.0.0.8", ePost, "/api/login", right, through("203.0.113.6")), 200)
            << "only a trusted proxy names the client";
        EXPECT_EQ(SendFrom("127.0.0.8", ePost, "/api/login", guess("x"), through("203.0.113.6")), 401);

        // Connections count for the client too, once their headers are in.
        std::vector<std::unique_ptr<Socket>> waiting;
        // Two connections, as many as one client may have, held open by sending one byte of a body
        // of nine.
        for (int i = 0; i < 2; ++i) {
            waiting.push_back(std::make_unique<Socket>());
            waiting.back()->Connect(Port(), "127.0.0.9");
            waiting.back()->Send(
                "POST /api/classes/Pet HTTP/1.1\r\nX-Forwarded-For: 198.51.100.8\r\nContent-Length: "
                "9\r\n\r\n{");
        }
        // A connection counts for the client named in its header only when the headers have been
        // read, so the server needs a moment before the next request.
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(SendFrom("127.0.0.9", eGet, "/nothing", "", through("198.51.100.8")), 429);
        // With trust this is another client with no open connection, and it gets as far as a 404
        // for the unknown path. Without trust it is the third connection of the proxy's own
        // address.
        EXPECT_EQ(SendFrom("127.0.0.9", eGet, "/nothing", "", through("198.51.100.9")), isTrusted ? 404 : 429);
        waiting.clear();
        server.reset();
        // The next round signs up the same name, so it needs an empty store. The server is stopped
        // first, as it has its files open.
        fs::remove_all(folder);
    }
}

TEST_F(ServerTest, HeavyFindsSlowOnlyThoseWhoSendThem) {
    server::Options options;
    // A budget so small that a few heavy searches use it up.
    options.limits.workPerAddress = {0.1, 0.01};
    Start(options);
    const server::Store::Session gatherer = server->Data().NewAnonymousSession(now);
    const server::Json big = {{"a", 1}, {"b", 1}, {"Text", std::string(15'000, 'x')}};
    // Goes to the store without requests, so that filling it uses up none of the budgets under
    // test. The 400 records of 15,000 characters make about 6 MB.
    server->Data().Data().Together([&] {
        for (int i = 0; i < 400; ++i) server->Data().Create("Big", big, gatherer.owner, now);
    });
    // Every record has `a` equal to 1 and none has `b` equal to 2, so no match ends the search
    // early and the answer stays small. The owner's token is needed, since a search shows a caller
    // its own records.
    const std::string heavy = RequestText(eGet, "/api/classes/Big?where=" + Strings::EscapeUrl(R"({"a":1,"b":2})"), "",
                                          {"X-Session-Token: " + gatherer.token});
    std::atomic<bool> isDone = false;
    std::vector<std::string> refusals;
    std::mutex refused;
    std::vector<std::jthread> finders;
    for (int i = 0; i < 12; ++i) {
        finders.emplace_back([&, i] {
            while (!isDone) {
                // Twelve threads share three addresses, in another network than the plain requests
                // below.
                std::string answer = AnswerFrom("127.0.1." + std::to_string(2 + i % 3), heavy);
                // All twelve threads add to the one list. The test reads it only after they have
                // ended.
                const std::scoped_lock lock(refused);
                if (StatusOf(answer) != 200) refusals.push_back(std::move(answer));
            }
        });
    }
    // Lets the searches run into their budget before the plain requests are timed.
    std::this_thread::sleep_for(500ms);
    for (int i = 0; i < 10; ++i) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(
            SendFrom("127.0.0.1", eGet, "/api/classes/ApplicationLimit" + Where("BundleID", FLUFFIN_VERSION), "", {}),
            200);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "never a second";
        std::this_thread::sleep_for(100ms);
    }
    // The flag has to be set before `clear`, which joins the threads: they look at nothing else to
    // know when to stop.
    isDone = true;
    finders.clear();
    ASSERT_FALSE(refusals.empty()) << "past their budget, the finders wait";
    for (const std::string& refusal : refusals) {
        EXPECT_EQ(StatusOf(refusal), 429);
        EXPECT_NE(refusal.find("Retry-After: "), std::string::npos);
    }
}

TEST_F(ServerTest, PastItsConnectionsTheLongestUnfinishedMakeRoom) {
    Start({.mostConnections = 40});
    std::vector<std::unique_ptr<Socket>> slow;
    for (int i = 0; i < 60; ++i) {
        slow.push_back(std::make_unique<Socket>());
        // Ten connections from each of six addresses, and one address more for the plain requests,
        // so that the total is what runs out.
        slow.back()->Connect(Port(), "127.0.0." + std::to_string(2 + i % 6));
        slow.back()->Send("POST /api/classes/Pet HTTP/1.1\r\nX-Applic");
        // Keeps the connections arriving in the order they were opened, which the counts by
        // position below depend on.
        std::this_thread::sleep_for(1ms);
    }
    for (int i = 0; i < 5; ++i) {
        // The server is full of unfinished requests at this point, and each of the five still has
        // to be answered.
        EXPECT_EQ(
            SendFrom("127.0.0.1", eGet, "/api/classes/ApplicationLimit" + Where("BundleID", FLUFFIN_VERSION), "", {}),
            200);
    }
    std::vector<int> statuses;
    for (const auto& client : slow) {
        std::string answer;
        // Ends for every socket because the server answers the unfinished requests too, either to
        // make room or when their time is up.
        for (std::string bytes; !(bytes = client->Receive()).empty();) answer += bytes;
        statuses.push_back(StatusOf(answer));
    }
    // The first 20 made room for the last 20, and then one or more for the honest requests.
    EXPECT_EQ(std::count(statuses.begin(), statuses.begin() + 20, 503), 20);
    // Leaves out the five at positions 20 to 24: the five plain requests may have pushed out any
    // number of them from one on. The 35 after them must have run into the time limit.
    EXPECT_EQ(std::count(statuses.begin() + 25, statuses.end(), 408), 35);
}

TEST_F(ServerTest, AFindThatTakesTooLongIsCutOff) {
    // Without the other limits, so that the 200 writes below pass and the time of a search is the
    // one thing that can stop it.
    server::Limits limits = server::Limits::None();
    limits.findTime = 1ms;
    Start({.limits = limits});
    const std::string token = NewPlayer("1111111111");
    const std::string padding(15'000, 'x');
    for (int i = 0; i < 200; ++i) {
        const auto fields =
            server::Json{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 1}, {"g", i}, {"p", padding}};
        ASSERT_EQ(Send(ePost, "/api/classes/Big", fields.dump(), {"X-Session-Token: " + token}).status, 201);
    }
    // Six conditions hold for every record and the last for none, so the search finds nothing to
    // stop at before it has gone through them all.
    const std::string where = R"({"a":1,"b":1,"c":1,"d":1,"e":1,"f":1,"g":-1})";
    const Http::Response slow =
        Send(eGet, "/api/classes/Big?where=" + Strings::EscapeUrl(where), "", {"X-Session-Token: " + token});
    EXPECT_EQ(slow.status, 503);
    // `Where` sends the 0 as text, while the records hold `g` as a number, so an empty list is
    // what this search should give.
    EXPECT_EQ(Answer(eGet, "/api/classes/Big" + Where("g", "0"), "", token)["results"].size(), 0u)
        << "the next query on that connection has no time limit left over";
}
TEST_F(ServerTest, PublishesItsWebFolderAndNothingElse) {
    // `{server}` is filled in when the page is served, which the checks on the body further down
    // compare with the server's address.
    File::WriteSynced(folder / "web/a/link.txt", "{server}/page", File::IfExists::eReplace);
    // A link inside the web folder that leads out of it, to the store. It is asked for below and
    // must give 404.
    fs::create_symlink(folder / "server.db", folder / "web/out.txt");
    // A name that starts with a dot hides the file, whether the name is its own or that of a
    // folder above it.
    for (const char* hidden : {"web/.hidden", "web/a/.git/config", "web/.well/known.txt"})
        File::WriteSynced(folder / hidden, "secret", File::IfExists::eReplace);
    // Its own name is plain, but it leads to a hidden file, so the target counts and not the name
    // in the request.
    fs::create_symlink(folder / "web/.hidden", folder / "web/shown.txt");
    for (const char* file : {"web/a/logo.svg", "web/a/news.json", "web/a/Banner.png", "web/a/page.html", "web/a/x.bin"})
        File::WriteSynced(folder / file, "<", File::IfExists::eReplace);
    Start();
    // The type follows the ending of the name, and an unknown ending gives plain bytes. What is
    // refused comes as JSON, like the errors of the API.
    const struct {
        std::string path;
        int status;
        std::string type;
    } files[] = {
        {"/a/logo.svg", 200, "image/svg+xml"},
        {"/a/news.json", 200, "application/json"},
        {"/a/Banner.png", 200, "image/png"},
        {"/a/page.html", 200, "text/html; charset=utf-8"},
        {"/a/link.txt", 200, "text/plain; charset=utf-8"},
        {"/a/x.bin", 200, "application/octet-stream"},
        {"/.hidden", 404, "application/json"},
        {"/a/.git/config", 404, "application/json"},
        {"/.well/known.txt", 404, "application/json"},
        {"/shown.txt", 404, "application/json"},
    };
    for (const auto& [path, status, type] : files) {
        const std::string answer = AnswerFrom("127.0.0.1", RequestText(eGet, path));
        EXPECT_EQ(StatusOf(answer), status) << path;
        EXPECT_NE(answer.find("Content-Type: " + type + "\r\n"), std::string::npos) << path;
        EXPECT_NE(answer.find("X-Content-Type-Options: nosniff\r\n"), std::string::npos) << path;
    }
    // The space in the header's name makes the request malformed, so it is turned away before its
    // path matters.
    EXPECT_NE(AnswerFrom("127.0.0.1", "GET / HTTP/1.1\r\nX Note: a\r\n\r\n").find("X-Content-Type-Options: nosniff"),
              std::string::npos)
        << "also on what is refused before any route";
    // The address put into the page is the server's own and not what the request claims in `Host`.
    // Once `publicUrl` is set, that is used instead.
    EXPECT_EQ(Send(eGet, "/a/link.txt", "", {"Host: evil.example"}).body, server->Url() + "/page");
    server.reset();
    Start({.publicUrl = "https://friends.example"});
    EXPECT_EQ(Send(eGet, "/a/link.txt", "", {"Host: evil.example"}).body, "https://friends.example/page");
    // An encoded way up to the store, the link that leads out, a folder, the root, a name with a
    // zero byte behind it and an absolute path. None may be served, and none of the answers may
    // repeat the `Host` that was sent.
    for (const std::string& path : std::vector<std::string>{"/%2e%2e%2fserver.db", "/out.txt", "/a", "/",
                                                            "/a/link.txt%00", "/" + (folder / "server.db").string()}) {
        const Http::Response answer = Send(eGet, path, "", {"Host: evil.example"});
        EXPECT_EQ(answer.status, 404) << path;
        EXPECT_EQ(answer.body.find("evil"), std::string::npos) << path;
    }
}

TEST_F(ServerTest, HitsArriveInOrderWithWhatWasHeldForThem) {
    Start();
    AnalyticsClient client("id", "app", "1");
    std::string longest;
    // Each of these characters takes three bytes in UTF-8. That this text is accepted and one
    // character more is not shows that the limit counts characters.
    for (int i = 0; i < AnalyticsClient::kLongestDimension; ++i) longest += "犬";
    client.SetCustomDimension(5, longest);
    EXPECT_THROW(client.SetCustomDimension(6, longest + "x"), std::length_error);
    // Sent without waiting for one another, so the order found in the store below is that kept by
    // the client and the server together.
    for (int i = 0; i < 30; ++i) client.SendEvent("c", "l", "a", i);
    Http::Flush(1min);

    const server::Json hits = server->Data().Hits();
    ASSERT_EQ(hits.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(hits[i]["ev"], std::to_string(i));
    EXPECT_EQ(hits[0]["cd5"], longest);
    // A dimension goes with the next hit and is then used up.
    EXPECT_FALSE(hits[1].contains("cd5"));
}

TEST_F(ServerTest, TheSinkWantsTheKeysAndKeepsABoundedStore) {
    Start({.mostHits = 3, .limits = {.hitsPerAddress = {5, 1}}});
    // Builds its own request, as `Send` would add the keys and call the body JSON.
    const auto collect = [&](const std::string& body, bool hasKeys = true) {
        Http::Request request{
            ePost, server->Url() + "/collect", {"Content-Type: application/x-www-form-urlencoded"}, body};
        if (hasKeys)
            request.headers.insert(request.headers.end(),
                                   {"X-Application-Key: fluffin-application", "X-Client-Key: fluffin-client"});
        return Await<Http::Response>([&](auto done) { Http::Send(request, done); }).status;
    };
    EXPECT_EQ(collect("tid=1&t=event", false), 401);
    // This refusal and the one before it do not use up the burst: the five hits that follow all
    // pass, and the sixth is the first to wait.
    EXPECT_EQ(collect("tid=1&t=event&el=" + std::string(20'000, 'x')), 413);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(collect("tid=1&t=event&ev=" + std::to_string(i)), 204);
    EXPECT_EQ(collect("tid=1&t=event&ev=5"), 429) << "past its burst, a client waits";

    const server::Json hits = server->Data().Hits();
    ASSERT_EQ(hits.size(), 3u);
    // Of the five hits 0 to 4 the store keeps the newest three, so 0 and 1 have made way.
    EXPECT_EQ(hits[0]["ev"], "2");
    EXPECT_EQ(hits[2]["ev"], "4");
}

TEST_F(ServerTest, SlowClientsHoldUpNoOneElseAndAreCutOff) {
    Start();
    // Ten addresses open all the connections that one may have, and one more each; half stop inside their headers,
    // half inside their bodies.
    std::vector<std::unique_ptr<Socket>> slow;
    for (int i = 0; i < 10 * 33; ++i) {
        slow.push_back(std::make_unique<Socket>());
        // 330 connections over ten addresses are 33 for each.
        slow.back()->Connect(Port(), "127.0.0." + std::to_string(2 + i % 10));
        slow.back()->Send(i % 2 ? "POST /api/classes/Pet HTTP/1.1\r\nX-Applic"
                                : "POST /api/classes/Pet HTTP/1.1\r\nContent-Length: 10\r\n\r\n{");
    }
    std::this_thread::sleep_for(500ms);
    // Taken after the pause, so the times below do not include it.
    const auto start = std::chrono::steady_clock::now();
    const auto milliseconds = [&start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
    // Comes from an address that holds none of the slow connections, and has to be answered within
    // a second while they are all open.
    EXPECT_TRUE(Find("ApplicationLimit", "BundleID", FLUFFIN_VERSION).isOk());
    EXPECT_LT(milliseconds(), 1000);

    // Unanswered, each would wait for ever.
    std::map<std::string, int> statuses;
    for (const auto& client : slow) {
        std::string answer;
        for (std::string bytes; !(bytes = client->Receive()).empty();) answer += bytes;
        ++statuses[answer.substr(0, 12)];
    }
    // Of the 33 connections of an address, 32 are held until their time is up and one is refused:
    // 10 × 32 = 320 and 10 × 1 = 10.
    EXPECT_EQ(statuses, (std::map<std::string, int>{{"HTTP/1.1 408", 320}, {"HTTP/1.1 429", 10}}));
    EXPECT_LT(milliseconds(), 8000);
}

TEST_F(ServerTest, AnswersLeftUnreadHoldBoundedMemory) {
    const std::string picture(5'000'000, 'p');
    File::WriteSynced(folder / "web/Banner.png", picture, File::IfExists::eReplace);
    Start();
    // Eight clients from one address ask for a large picture and read nothing yet, with a socket that takes little.
    std::vector<std::unique_ptr<Socket>> readers;
    for (int i = 0; i < 8; ++i) {
        auto reader = std::make_unique<Socket>(socket(AF_INET, SOCK_STREAM, 0));
        const int small = 4096;
        // Set before connecting, so that the small window applies from the first byte. Most of an
        // answer then has to wait on the server's side, which is what the limit is about.
        setsockopt(reader->Descriptor(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        reader->Connect(Port());
        reader->Send("GET /Banner.png HTTP/1.1\r\n\r\n");
        readers.push_back(std::move(reader));
    }
    // Time for the server to take in the eight requests and fill what the sockets hold.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(Find("ApplicationLimit", "BundleID", FLUFFIN_VERSION).isOk()) << "a small answer is always held";

    std::map<int, int> statuses;
    for (const auto& reader : readers) {
        std::string answer;
        for (std::string bytes; !(bytes = reader->Receive()).empty();) answer += bytes;
        const int status = std::stoi(answer.substr(9, 3));
        ++statuses[status];
        if (status == 200) {
            // An answer that was accepted has to arrive whole, however long the reader let it
            // wait.
            EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), picture);
        }
    }
    EXPECT_GE(statuses[200], 1);
    // One picture of 5,000,000 bytes fits into 8,388,608 and a second does not. What the sockets
    // themselves take in depends on timing, so the counts are lower bounds.
    EXPECT_GE(statuses[503], 3) << "an address holds at most 8 MiB of answers";
}

TEST_F(ServerTest, WhatWasAcknowledgedSurvivesAKill) {
    // Runs in the child process of the check below. The folder's name was made before that, so the
    // child writes where the parent will look.
    const auto saveAndDie = [this] {
        Start();
        server->Data().SetLimit(FLUFFIN_VERSION, 2027y / 1 / 31, {});
        // Dies only when both answers have come. If either save fails, the child goes on living
        // and the check for the signal fails. SIGKILL runs no destructor, so nothing can be
        // written on the way out.
        if (SignUp({"0123456789", "secret", true}).isOk() && Save({"Pet", {{"name", "Mochi"}}}).isOk()) raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    Start();
    // The child's session ended with its process, so the parent is a stranger to the record until
    // it signs in.
    EXPECT_TRUE(Find("Pet", "name", "Mochi").records.empty()) << "only for its owner";
    ASSERT_TRUE(LogIn({"0123456789", "secret"}).isOk());
    EXPECT_EQ(Find("Pet", "name", "Mochi").records.size(), 1u);
    EXPECT_EQ(Find("ApplicationLimit", "BundleID", FLUFFIN_VERSION).records.back().Integer("LimitYear"), 2027);
}

TEST_F(ServerTest, AFullStoreRefusesToGrowAndHitsMakeRoom) {
    Start({.mostMegabytes = 1, .limits = server::Limits::None()});
    // A form holds at most 8 KiB.
    const std::string padding(8'000, 'x');
    const auto collect = [&] {
        const Http::Request request{ePost,
                                    server->Url() + "/collect",
                                    {"Content-Type: application/x-www-form-urlencoded",
                                     "X-Application-Key: fluffin-application", "X-Client-Key: fluffin-client"},
                                    "tid=1&t=event&el=" + padding};
        return Await<Http::Response>([&](auto done) { Http::Send(request, done); }).status;
    };
    const std::string token = NewPlayer("1111111111");
    const auto write = [&] {
        return Send(ePost, "/api/classes/Pet", server::Json{{"p", padding}}.dump(), {"X-Session-Token: " + token});
    };
    // 200 hits of some 8,000 bytes are about 1.6 MB, more than the whole store may hold. All are
    // accepted because older hits are dropped for new ones.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(collect(), 204) << i;
    EXPECT_LT(server->Data().Hits().size(), 200u) << "the older ones went";

    int stored = 0;
    Http::Response refused;
    while ((refused = write()).status == 201) ASSERT_LT(++stored, 200);
    // Records are not dropped for new ones as hits are: the write is refused, and what was stored
    // before stays.
    EXPECT_EQ(refused.status, 507);
    EXPECT_EQ(server::Json::parse(refused.body)["error"], "the store is full");
    // Still accepted with the store full, since a hit makes its own room by removing older ones.
    // That leaves room for one more record as well.
    EXPECT_EQ(collect(), 204);
    EXPECT_EQ(write().status, 201) << "what the hits held is free again";
    // The records counted in the loop and the one after the hit: none was lost while the store was
    // full.
    EXPECT_EQ(server->Data().Find("Pet", {{"p", padding}}).size(), stored + 1u);
}

// Strangers fill all that they may, anonymously and with an account of their own; a player who had signed up before
// still signs in, again and again, and keeps a summary.
TEST_F(ServerTest, ASignInNeverNeedsRoomThatStrangersCanTake) {
    Start({.mostMegabytes = 1, .limits = server::Limits::None()});
    const std::string player = NewPlayer("1111111111", "RIGHT");
    const std::string stranger = NewPlayer("2222222222");
    // Writes until a write is refused and gives that refusal. With an empty token, every write
    // opens an anonymous session of its own. The bound of 300 ends a store that would grow without
    // limit.
    const auto fill = [&](const std::string& token, size_t size) {
        const std::string body = server::Json{{"p", std::string(size, 'x')}}.dump();
        Http::Response answer;
        for (int i = 0; (answer = Send(ePost, "/api/classes/Junk", body, {"X-Session-Token: " + token})).status == 201;)
            EXPECT_LT(++i, 300);
        return answer;
    };
    const Http::Response anonymous = fill("", 7'000);
    EXPECT_EQ(anonymous.status, 507);
    EXPECT_EQ(server::Json::parse(anonymous.body)["error"], "the store is full");
    EXPECT_EQ(fill(stranger, 8'000).status, 507);
    // The large writes stop while there is still a gap smaller than one of them. These fill that
    // gap too, so that what is left is only what is kept back for sessions.
    EXPECT_EQ(fill(stranger, 1'000).status, 507) << "the stranger's small writes fill the rest but the sessions'";

    for (int start = 0; start < 50; ++start) {
        const std::string body = R"({"userName":"1111111111","password":"RIGHT"})";
        // Each sign-in has to store a new session, which must still succeed when records can no
        // longer be added.
        ASSERT_EQ(Send(ePost, "/api/login", body).status, 200) << start;
    }
    // The one megabyte that the server was given, measured on the file itself.
    EXPECT_LE(fs::file_size(folder / "server.db"), 1u << 20);
    EXPECT_LE(fs::file_size(folder / "server.db-wal"), 300u << 10) << "the log on top of the bound stays small";
}

TEST_F(ServerTest, EachOwnerKeepsAtMostItsQuota) {
    Start({.limits = server::Limits::None()});
    const std::string token = NewPlayer("1111111111");
    // 16,000 characters and the eight of `{"p":""}` around them make 16,008 bytes.
    const std::string body = server::Json{{"p", std::string(16'000, 'x')}}.dump();
    int stored = 0;
    Http::Response refused;
    while ((refused = Send(ePost, "/api/classes/Big", body, {"X-Session-Token: " + token})).status == 201) {
        ASSERT_LT(++stored, 300);
    }
    EXPECT_EQ(refused.status, 507);
    EXPECT_EQ(server::Json::parse(refused.body)["error"], "this player has stored as much as one may");
    // 4,194,304 / 16,008 gives 262 whole records and leaves 208 bytes.
    EXPECT_EQ(stored, (4 << 20) / 16'008) << "4 MiB of fields";
    // Two bytes of fields fit into the 208 that are left, so it is the size that counts and not
    // that an earlier write was refused.
    EXPECT_EQ(Send(ePost, "/api/classes/Small", "{}", {"X-Session-Token: " + token}).status, 201)
        << "under the bytes, a record still fits";

    // What an anonymous session wrote is handed over as far as the quota goes, and the rest ends with it.
    const std::string anonymous =
        server::Json::parse(Send(ePost, "/api/classes/Early", R"({"p":"x"})").body).at("sessionToken");
    EXPECT_EQ(Send(ePost, "/api/classes/Early", R"({"p":"y"})", {"X-Session-Token: " + anonymous}).status, 201);
    const std::string signIn = R"({"userName":"1111111111","password":"pw"})";
    // Signing in hands over an anonymous session's records just as signing up does.
    ASSERT_EQ(Send(ePost, "/api/login", signIn, {"X-Session-Token: " + anonymous}).status, 200);
    // The two records take nine bytes each and fit into what is left of the quota, so both must
    // still be there.
    EXPECT_EQ(server->Data().Find("Early", {{"p", "x"}}).size() + server->Data().Find("Early", {{"p", "y"}}).size(),
              2u);
}

// Writes with an anonymous session's token, sent while that session signs up, either are the user's or are refused.
TEST_F(ServerTest, AWriteThatGets201IsFoundByItsOwner) {
    Start({.limits = server::Limits::None()});
    for (int trial = 0; trial < 5; ++trial) {
        // Names the trial, so the same text serves as the record to write and, below, as the
        // search for this trial's records alone.
        const std::string body = server::Json{{"trial", trial}}.dump();
        const std::string anonymous =
            server::Json::parse(Send(ePost, "/api/classes/Raced", body).body).at("sessionToken");
        // Starts at 1 for the write above that opened the session, which the user must find too.
        std::atomic<size_t> acknowledged = 1;
        std::vector<std::thread> writers;
        for (int i = 0; i < 18; ++i) {
            writers.emplace_back([&, i] {
                // Spreads the writers from 0 to 25.5 ms, so that some come before the sign-up,
                // some during it and some after.
                std::this_thread::sleep_for(std::chrono::microseconds(1'500 * i));
                // Over a socket of its own: the threads must not share the client's queue, which
                // the sign-up on the main thread flushes and delivers.
                const int status =
                    SendFrom("127.0.0.1", ePost, "/api/classes/Raced", body, {"X-Session-Token: " + anonymous});
                // 201 while the session lasts and 401 once the sign-up has ended it; there is
                // nothing in between.
                EXPECT_TRUE(status == 201 || status == 401) << status;
                if (status == 201) ++acknowledged;
            });
        }
        // The name is the trial's number with zeros in front, so trial 3 signs up as `0000000003`.
        const std::string signUp =
            server::Json{{"userName", fmt::format("{:010}", trial)}, {"password", "pw"}, {"publicRead", true}}.dump();
        const std::string user =
            server::Json::parse(Send(ePost, "/api/users", signUp, {"X-Session-Token: " + anonymous}).body)
                .at("sessionToken");
        // The count is final only when all writers have ended.
        for (std::thread& writer : writers) writer.join();
        // A record that was acknowledged but stayed behind with the ended session would make this
        // number too small.
        EXPECT_EQ(Answer(eGet, "/api/classes/Raced?where=" + Strings::EscapeUrl(body), "", user)["results"].size(),
                  acknowledged.load())
            << trial;
    }
}

TEST_F(ServerTest, AStoreDamagedWhileItRunsRefusesWritesAndSaysSo) {
    Start({.checkEvery = 1s});
    const std::string token = NewPlayer("1111111111");
    // 50 records of 3,000 characters make the file long enough for the damage to fall on pages in
    // use.
    for (int i = 0; i < 50; ++i) {
        Send(ePost, "/api/classes/Pet", server::Json{{"p", std::string(3000, 'x')}}.dump(),
             {"X-Session-Token: " + token});
    }
    // Moves everything from the write-ahead log into `server.db` and empties the log. Otherwise
    // SQLite could read intact pages from the log and not meet the damage.
    server->Data().Data().Run("PRAGMA wal_checkpoint(TRUNCATE)");
    // The server runs in this process, so what it writes to its log can be caught here.
    testing::internal::CaptureStderr();
    {
        // Opened for reading and writing, as opening for writing alone would empty the file. The
        // block closes it, which puts the bytes on disk before the wait.
        std::fstream file(folder / "server.db", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(30'000);
        file << std::string(10'000, '\x5a');
    }
    // Real time, unlike the fixture's clock, and twice the interval of the check.
    std::this_thread::sleep_for(2s);
    const Http::Response refused = Send(ePost, "/api/classes/Pet", "{}", {"X-Session-Token: " + token});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(server::Json::parse(refused.body)["error"],
              "the store is damaged; nothing can be saved until the operator restores it");
    EXPECT_NE(log.find("is damaged"), std::string::npos) << log;
    // A sign-in has to store a session, so it is refused like any other write.
    EXPECT_EQ(Send(ePost, "/api/login", R"({"userName":"1111111111","password":"pw"})").status, 503);
}

// With nothing written since its start, the check still reads what the disk holds now.
TEST_F(ServerTest, AStoreDamagedWhileIdleIsFoundByTheNextCheck) {
    Start();
    const std::string token = NewPlayer("1111111111");
    for (int i = 0; i < 50; ++i) {
        Send(ePost, "/api/classes/Pet", server::Json{{"p", std::string(900, 'x')}}.dump(),
             {"X-Session-Token: " + token});
    }
    // Restarting puts all records into the file and leaves the new server with nothing written of
    // its own.
    server.reset();
    Start({.checkEvery = 1s});
    testing::internal::CaptureStderr();
    {
        std::fstream file(folder / "server.db", std::ios::in | std::ios::out | std::ios::binary);
        // Goes through all pages but the first two, in steps of 4096 bytes, and overwrites 200
        // bytes from the 100th of each. Whichever page the check reads, it finds the damage.
        for (size_t page = 2; page < fs::file_size(folder / "server.db") / 4096; ++page) {
            file.seekp(static_cast<std::streamoff>(page * 4096 + 100));
            file << std::string(200, '\x5a');
        }
    }
    std::this_thread::sleep_for(2500ms);
    const int status = Send(ePost, "/api/classes/Pet", "{}", {"X-Session-Token: " + token}).status;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 503);
    EXPECT_NE(log.find("is damaged"), std::string::npos) << log;
}

TEST_F(ServerTest, ADamagedStoreIsRefusedAndLeftAsItIs) {
    Start();
    const std::string token = NewPlayer("1111111111");
    for (int i = 0; i < 50; ++i)
        Send(ePost, "/api/classes/Pet", server::Json{{"p", std::string(3000, 'x')}}.dump(),
             {"X-Session-Token: " + token});
    // Closes the store, so that the file is complete and no longer changes when it is read and
    // altered below.
    server.reset();
    // Pages in the middle, past the header and the tables' roots.
    std::string bytes = File::Read(folder / "server.db").value();
    // Makes sure that the range filled next lies inside the file.
    ASSERT_GT(bytes.size(), 40'000u);
    std::fill(bytes.begin() + 30'000, bytes.begin() + 40'000, '\x5a');
    File::WriteSynced(folder / "server.db", bytes, File::IfExists::eReplace);

    try {
        // The constructor throws inside `emplace`, so `server` stays empty and no request can be
        // sent after this.
        Start();
        FAIL() << "it started";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("is damaged"), std::string::npos) << error.what();
    }
    // Byte for byte what was there before: the refusal neither repairs nor rewrites the file.
    EXPECT_EQ(File::Read(folder / "server.db").value(), bytes);
}

TEST_F(ServerTest, AStoreFromBeforeOwnersKeepsItsRecordsToItself) {
    fs::create_directories(folder);
    {
        // The block closes this connection before the server opens the same file. The table made
        // here has no column for an owner.
        server::Database older((folder / "server.db").string());
        older.Run(
            "CREATE TABLE objects (number INTEGER PRIMARY KEY, id TEXT UNIQUE, class TEXT, created TEXT, fields TEXT)");
        // One record that everyone may read and one that belongs to a player. The raw string is
        // interrupted so that the version macro can be joined into it.
        older.Run(
            R"(INSERT INTO objects (id, class, created, fields) VALUES ('limit', 'ApplicationLimit', '2026-01-01T00:00:00.000Z', '{"BundleID":")" FLUFFIN_VERSION
            R"(","LimitYear":2027,"LimitMonth":1,"LimitDay":31}'), ('summary', 'Infomation', '2026-01-01T00:00:00.000Z', '{"UniqueID":"guid"}'))");
    }
    // Opened to everyone on purpose, so that the check at the end shows the server narrowing it.
    fs::permissions(folder, fs::perms::all);
    Start();
    EXPECT_EQ(Find("ApplicationLimit", "BundleID", FLUFFIN_VERSION).records.at(0).Integer("LimitYear"), 2027);
    EXPECT_TRUE(Find("Infomation", "UniqueID", "guid").records.empty());
    // Without a known owner the record belongs to nobody who asks, so it can be neither found nor
    // changed, though the store still holds it.
    EXPECT_EQ(Send(ePut, "/api/classes/Infomation/summary", R"({"UniqueID":"mine"})").status, 404);
    EXPECT_EQ(server->Data().Find("Infomation", {{"UniqueID", "guid"}}).size(), 1u) << "nothing was lost";

    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder / "server.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ServerTest, EveryRequestEndsEvenWithNobodyThere) {
    Start();
    Http::SetOffline(true);
    // The completion is called with an error when the client is offline. A request that was simply
    // dropped would make `Await` throw.
    EXPECT_FALSE(Save({"Pet"}).isOk());
    Http::SetOffline(false);
    // The settings still hold the address of the stopped server, so the next request finds nobody
    // listening.
    server.reset();
    EXPECT_FALSE(Save({"Pet"}).isOk());
    // A `file:` address has to end in an error as well, and not in the contents of a local file.
    EXPECT_FALSE(Await<Http::Response>([](auto done) { Http::Get("file:///etc/passwd", done); }).isOk());
}

TEST(BackendSession, ASignInOutlivesAnAnonymousSessionWhoseAnswerCameLater) {
    const std::string date = R"("createDate":"2026-05-04T00:00:00.000Z")";
    std::vector<std::string> tokens;
    // Answers in place of the network, so no server is needed. It notes the token of each request,
    // or an empty text when there is none, and gives a sign-in and any other request different
    // sessions.
    Http::AnswerWith([&](const Http::Request& request) -> Http::Response {
        const auto token = std::ranges::find_if(request.headers,
                                                [](const auto& line) { return line.starts_with("X-Session-Token: "); });
        // 17 is the length of `X-Session-Token: ` with its space.
        tokens.push_back(token == request.headers.end() ? "" : token->substr(17));
        const std::string session = request.url.ends_with("/login") ? "user" : "anonymous";
        return {200, R"({"objectId":"1",)" + date + R"(,"sessionToken":")" + session + R"("})", ""};
    });
    ServiceSettings::Get().server = "http://backend.example";
    Backend::LogIn({"0123456789", "pw"}, [](const Backend::Result&) {});
    // Sent before the sign-in is answered, so neither request carries a token. Its answer then
    // brings an anonymous session after the user's, which must not take that one's place.
    Backend::Save({"EVENT"});
    Http::Flush(1min);
    Http::Deliver();
    Backend::Save({"EVENT"});
    Http::Flush(1min);
    Http::Deliver();
    // The third request is the one that counts: it has to carry the user's token and not the
    // anonymous one that came later.
    EXPECT_EQ(tokens, (std::vector<std::string>{"", "", "user"}));
    EXPECT_EQ(Backend::SignedInUser(), "1");
    // Takes the function away before the test returns, because it refers to local variables.
    Http::AnswerWith({});
}

}  // namespace
}  // namespace fluffin
