/*
 * Runs the game against a server built into it and checks sign-up, sign-in, server time, stored
 * records and analytics. A test starts a Driver, acts through calls such as those of
 * MyMobileBackEnd, lets frames pass so that the answers come in, and then looks at the game's
 * state or straight into the server's Store. The player's ID in Global and the session in Backend
 * are shared state, so SignInAs sets the one and forgets the other before it signs in. Some tests
 * put prepared answers in the server's place with Http::AnswerWith and take them out again
 * afterwards.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "drive/Driver.h"
#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/backend/MyMobileBackEnd.h"
#include "pet/PetModelManager.h"
#include "platform/files/SettingsFile.h"
#include "platform/files/Storage.h"
#include "platform/net/Backend.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "platform/time/Clock.h"
#include "server/Server.h"
#include "server/Store.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using enum ePostMessageType;
using server::Json;

// Reaches the server's data without a request. The three frames let what was just sent arrive
// first: the summary and analytics tests send and then read through here with no wait of their
// own.
server::Store& StoreOf(Driver& game) {
    game.Wait(3);
    return game.CurrentSession().BuiltInServer()->Data();
}

TEST(Backend, TheLagLeadsToJapanTimeAndOutlivesAFailedMeasurement) {
    Driver game({.settings = {.scene = "Main/Online"}, .serverLead = TimeSpan::FromDays(-2)});
    game.Wait(2);
    EXPECT_TRUE(MyMobileBackEnd::isServerTimeGet());
    // The device starts at 09:00 UTC on 4 May and the server is two days behind. Japan is nine
    // hours ahead of UTC, which gives 18:00 on 2 May. The lag is device less server: 48 - 9 = 39
    // hours.
    EXPECT_EQ(MyMobileBackEnd::StartDefaultServerTime, DateTime(2026, 5, 2, 18));
    EXPECT_EQ(game.Find<MyMobileBackEnd>()->m_Limit, DateTime(2099, 12, 31));

    game.Run("pause\nclock +3600\nresume\nwait 1");
    EXPECT_NEAR(MyMobileBackEnd::GetServerTimelag().TotalHours(), 39, 0.001) << "the absence is no part of the lag";
    Http::SetOffline(true);
    // A failed measurement clears the flag but keeps the last lag, so dates can still be reckoned
    // offline.
    game.Run("pause\nresume");
    EXPECT_FALSE(MyMobileBackEnd::isServerTimeGet());
    EXPECT_NEAR(MyMobileBackEnd::GetServerTimelag().TotalHours(), 39, 0.001);
}

TEST(Backend, TheServerDayBeginsAsMuchLaterAsTheDeviceClockIsAhead) {
    // The server, in Japan time, is five minutes behind the device.
    Driver game({.settings = {.scene = "Main/Online"}, .serverLead = -TimeSpan(9, 5, 0)});
    game.Wait(2);
    ASSERT_TRUE(MyMobileBackEnd::isServerTimeGet());
    const auto clockAt = [](DateTime deviceTime) {
        Clock::Freeze(deviceTime);
        return TimeManager::GetInstance();
    };
    const DateTime midnight(2026, 5, 5);
    // At midnight on the device the server is at 23:55 on 4 May. Its day therefore begins 300
    // seconds later, and the checks below stand two seconds to either side of that.
    EXPECT_NEAR((midnight - clockAt(midnight).GetLagMixTime()).TotalMinutes(), 5, 0.05);
    // The last argument picks the clock: false goes by the device's date, true by the server's.
    EXPECT_TRUE(clockAt(midnight).CheckOverDate(2026, 5, 5, false));
    EXPECT_FALSE(clockAt(midnight.AddSeconds(298)).CheckOverDate(2026, 5, 5, true));
    EXPECT_TRUE(clockAt(midnight.AddSeconds(302)).CheckOverDate(2026, 5, 5, true));
}

TEST(Backend, ASignUpGivesAnIdThatCanBeFoundAndATakenOneGivesNone) {
    Driver game({.settings = {.scene = "Main/Online"}});
    const auto signUp = [&] {
        // The same seed draws the same ID again, so the second sign-up meets the account that the
        // first one made.
        Random::Seed(7);
        MyMobileBackEnd::TryFriendIDRegister();
        game.Wait();
        // Takes the ID and clears it, so that the next sign-up starts as for a player without one
        // and an old ID cannot pass for a new one.
        return std::exchange(Global::GetInstance().m_FriendID, "");
    };
    const auto isFound = [&](const std::string& id) {
        MyMobileBackEnd::SearchFriendID(id);
        // The flag has to fall at once, or the wait below would end on the result of the search
        // before.
        EXPECT_FALSE(MyMobileBackEnd::m_isFriendIDSearchEnd);
        game.Until([] { return MyMobileBackEnd::m_isFriendIDSearchEnd; }, 2);
        return MyMobileBackEnd::m_isFriendIDSearchResult;
    };
    const std::string id = signUp();
    EXPECT_EQ(id.size(), 10u);
    EXPECT_EQ(signUp(), "");
    EXPECT_TRUE(isFound(id));
    EXPECT_FALSE(isFound("\" OR 1=1"));
    Http::SetOffline(true);
    EXPECT_FALSE(isFound(id));
}

TEST(Backend, EachGameSignsUpWithItsOwnPasswordAndGivesOneToAnAccountThatHadTheSharedOne) {
    Driver game({.settings = {.scene = "Main/Online"}});
    const ServiceSettings& settings = ServiceSettings::Get();
    const std::string own = settings.playerPassword;
    EXPECT_GE(own.size(), 20u);
    // The game's own password is kept in this file, so nobody but the owner of the file may read
    // or write it.
    EXPECT_EQ(std::filesystem::status(Storage::PathOf("Settings.txt")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    server::Store& store = StoreOf(game);

    MyMobileBackEnd::TryFriendIDRegister();
    game.Until([] { return MyMobileBackEnd::m_isFriendIDRegiterEnd; }, 5);
    // Asks the store itself which password opens the account, as the game's sign-in would not
    // tell.
    EXPECT_TRUE(store.LogIn(Global::GetInstance().m_FriendID, own, {}, {}));
    EXPECT_FALSE(store.LogIn(Global::GetInstance().m_FriendID, settings.userPassword, {}, {}));

    ASSERT_TRUE(store.SignUp("0123456789", settings.userPassword, true, {}, {}));
    Global::GetInstance().m_FriendID = "0123456789";
    Backend::Forget();
    bool isSignedIn = false;
    // Signing in tries the own password, then the shared one, and then puts the own one on the
    // account.
    MyMobileBackEnd::SignIn([&isSignedIn] { isSignedIn = true; });
    game.Until([&isSignedIn] { return isSignedIn; }, 10);
    EXPECT_FALSE(store.LogIn("0123456789", settings.userPassword, {}, {})) << "no longer the shared password";
    EXPECT_TRUE(store.LogIn("0123456789", own, {}, {}));
}

// Signs in under the ID, as a new start of the game would, and gives the user that the backend took.
std::string SignInAs(Driver& game, const std::string& id) {
    Global::GetInstance().m_FriendID = id;
    // Without this, a session from an earlier sign-in could pass for the result of this one.
    Backend::Forget();
    bool isDone = false;
    MyMobileBackEnd::SignIn([&isDone] { isDone = true; });
    game.Until([&isDone] { return isDone; }, 10);
    return Backend::SignedInUser();
}

TEST(Backend, AServerWithoutThePlayersAccountIsGivenIt) {
    Driver game({.settings = {.scene = "Main/Online"}});
    server::Store& store = StoreOf(game);
    // Nobody has this ID, so the sign-in goes on to a sign-up and the player keeps the ID, unlike
    // in TakenID below.
    EXPECT_NE(SignInAs(game, "0123456789"), "");
    EXPECT_TRUE(store.LogIn("0123456789", ServiceSettings::Get().playerPassword, {}, {}));
    EXPECT_EQ(store.FindUser("0123456789").size(), 1u) << "friends find it";
}

// Gives the raw bytes of the save, in which an ID stands as plain text. A file that cannot be
// opened gives an empty string, so a missing ID means something only beside one that is found.
std::string SavedRecord() {
    std::ifstream file(Storage::PathOf("SaveData/Global.bin"), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class TakenID : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Languages, TakenID, testing::Values("en", "ja"));

// Someone signed the player's ID up on the server before the player came to it.
TEST_P(TakenID, ThePlayerGetsANewOneThatIsSavedAtOnceFoundByFriendsAndToldOfBoth) {
    Driver game({.settings = {.language = GetParam()}});
    server::Store& store = StoreOf(game);
    // Neither the player's own password nor the shared one opens this account, so the sign-in
    // fails and the sign-up finds the ID taken.
    ASSERT_TRUE(store.SignUp("9876543210", "someone else's", true, {}, {}));
    game.Run("until text START\nwait 30");

    const std::string user = SignInAs(game, "9876543210");
    const std::string newId = Global::GetInstance().m_FriendID;
    EXPECT_NE(user, "");
    ASSERT_NE(newId, "9876543210");
    EXPECT_TRUE(store.LogIn("9876543210", "someone else's", {}, {})) << "the squatter's account is left alone";
    ASSERT_EQ(store.FindUser(newId).size(), 1u) << "friends find the new ID";
    EXPECT_EQ(store.FindUser(newId)[0]["objectId"], user);
    // No frame has run since the sign-in ended. If the ID were saved later, a game closed now
    // would come back with the old one.
    EXPECT_NE(SavedRecord().find(newId), std::string::npos) << "saved before it is shown";
    EXPECT_EQ(SavedRecord().find("9876543210"), std::string::npos);

    game.Wait(30);
    EXPECT_TRUE(game.FindText(Text(TID_FRIEND_038, {{"[OLD]", "9876543210"}, {"[NEW]", newId}})));
    game.TourShot("id-taken");
    game.Run("tap @Ok\nwait 30");
    EXPECT_TRUE(game.FindText("MyID:" + newId));
    EXPECT_EQ(SignInAs(game, newId), user) << "signs in under the new ID from then on";
}

/// How a server refuses a sign-in, and what the player is told of it.
struct Refusal {
    // Becomes part of the test's name, so it must be unique and keep to letters, digits and
    // underscores. The test also compares it with "taken".
    const char* name;
    /// The answers to the sign-ins, then to the sign-ups, in turn; past the last, the last again.
    std::vector<Http::Response> logIns;
    // If empty, a sign-up would be answered with a 500.
    std::vector<Http::Response> signUps;
    /// The first notice, or none.
    std::function<std::string()> told;
    /// In the first 25 seconds: a refusal for the moment is tried again, never at once.
    int logInsSent;
    /// The answers to the lookups of a user; by default as to the other requests.
    std::vector<Http::Response> lookUps = {};
    // Whether the old ID is still on the screen after the 25 seconds. False where it turns out to
    // be someone else's.
    bool isOldIDShown = true;
};

// Zero seconds stand for a refusal that names no wait: Answer(429, 90) is told with the number 90,
// Answer(429) without one.
Http::Response Answer(int status, int retryAfterSeconds = 0) {
    return {.status = status, .error = fmt::format("HTTP {}", status), .retryAfterSeconds = retryAfterSeconds};
}

// Brings a session token, so a sign-up answered with this leaves the player signed in.
const Http::Response kSignedUp{.status = 201, .body = R"({"objectId":"u2","createDate":"2026-05-04T00:00:00.000Z",
                                                        "sessionToken":"t2"})"};

const Http::Response kFound{.status = 200, .body = R"({"results":[{"objectId":"u1","userName":"0123456789",
                                                     "createDate":"2026-05-04T00:00:00.000Z"}]})"};
// Finding nobody is a success too; the empty list is what tells it from kFound.
const Http::Response kNoneFound{.status = 200, .body = R"({"results":[]})"};

// [WAIT] is how long the server asks for and [AGAIN] when the game itself tries next. They can
// differ, as in sign_up_limited_for_long.
std::string Waits(TextKey message, std::string wait, std::string again) {
    return Text(message, {{"[WAIT]", std::move(wait)}, {"[AGAIN]", std::move(again)}});
}

// For an ID that is someone else's while the player has no new one yet, hence no [NEW] as in
// TID_FRIEND_038.
std::string IDTaken(std::string again) {
    return Text(TID_FRIEND_039, {{"[OLD]", "0123456789"}, {"[AGAIN]", std::move(again)}});
}

// Built before a game exists, so `told` is a function, called after the run when the language is
// set and a new ID is known. After a 401 the game goes on to the shared password or to the
// sign-up; after another refusal it stops there for the time being.
const Refusal kRefusals[] = {
    // What the server says of its store or its load holds for now only: the summary signs in again later in the run.
    {"full", {Answer(507)}, {}, [] { return Text(TID_FRIEND_031); }, 2},
    {"sign_in_limited",
     {Answer(429, 90)},
     {},
     [] {
         // The wait of 90 seconds outlasts the 25 that are watched, so the first sign-in stays the
         // only one.
         return Waits(TID_FRIEND_033, Text(TID_FRIEND_034, {{"[NUM]", 90}}), Text(TID_FRIEND_041, {{"[NUM]", 90}}));
     },
     1},
    // Tried again after 3, 9 and 21 seconds, then once more after 45, and then not this run.
    {"sign_in_limited_unsaid",
     {Answer(429)},
     {},
     [] {
         // With no wait named the game sets its own, and the gaps double: 3, 6 and 12 seconds lead
         // to tries at 3, 9 and 21. With the first sign-in that makes four.
         return Waits(TID_FRIEND_033, Text(TID_FRIEND_037), Text(TID_FRIEND_041, {{"[NUM]", 3}}));
     },
     4},
    {"sign_up_limited_for_long",
     {Answer(401)},
     {Answer(429, 7200)},
     [] {
         // The text goes by the length of the wait: 90 is told in seconds by TID_FRIEND_034, 600
         // as 10 minutes by 035, and 7200 as 2 hours by 036.
         return Waits(TID_FRIEND_040, Text(TID_FRIEND_036, {{"[NUM]", 2}}), Text(TID_FRIEND_044));
     },
     1,
     {kNoneFound}},
    {"taken_and_full",
     {Answer(401)},
     {Answer(409), Answer(507)},
     [] { return IDTaken(Text(TID_FRIEND_044)); },
     1,
     {},
     false},
    {"taken",
     {Answer(401)},
     {Answer(409), Answer(409), kSignedUp},
     [] {
         // The first 409 is for the old ID, the second for a newly drawn one, and the third
         // sign-up goes through. The ID read here is already the new one.
         return Text(TID_FRIEND_038, {{"[OLD]", "0123456789"}, {"[NEW]", Global::GetInstance().m_FriendID}});
     },
     1,
     {},
     false},
    // Someone else has the ID there, and the sign-up that would have said so is refused.
    {"taken_while_sign_ups_wait",
     {Answer(401)},
     {Answer(429, 600)},
     [] {
         // The 429 leaves open whether the ID is free, so the game looks it up, and kFound settles
         // that it is taken. The next try is 600 / 60 = 10 minutes off.
         return IDTaken(Text(TID_FRIEND_042, {{"[NUM]", 10}}));
     },
     1,
     {kFound},
     false},
    {"taken_while_sign_ups_wait_a_moment",
     {Answer(401)},
     {Answer(429, 3), Answer(409), kSignedUp},
     [] {
         // Here the retry falls within the run: the second sign-in leads to the 409 and then to
         // the new account. This is the notice from before that, and one on the new ID can follow
         // it.
         return IDTaken(Text(TID_FRIEND_041, {{"[NUM]", 3}}));
     },
     2,
     {kFound},
     false},
    {"sign_up_limited_for_an_id_that_no_one_has",
     {Answer(401)},
     {Answer(429, 600)},
     [] {
         // The same 429 as for a taken ID, but the lookup finds nobody, so the player keeps the ID
         // and is told just to wait.
         return Waits(TID_FRIEND_040, Text(TID_FRIEND_035, {{"[NUM]", 10}}), Text(TID_FRIEND_042, {{"[NUM]", 10}}));
     },
     1,
     {kNoneFound}},
    {"busy", {Answer(503, 1)}, {}, [] { return std::string(); }, 4},
    {"legacy_account_tried_once_with_the_shared_password",
     {Answer(401), Answer(429, 600)},
     {},
     [] {
         // The 401 refuses the own password and the 429 the shared one. The player is told of the
         // second.
         return Waits(TID_FRIEND_033, Text(TID_FRIEND_035, {{"[NUM]", 10}}), Text(TID_FRIEND_042, {{"[NUM]", 10}}));
     },
     2},
};

class Refused : public testing::TestWithParam<std::tuple<Refusal, const char*>> {};
INSTANTIATE_TEST_SUITE_P(Statuses, Refused, testing::Combine(testing::ValuesIn(kRefusals), testing::Values("en", "ja")),
                         [](const auto& info) {
                             // Gives names such as busy_en and busy_ja, by which a single case can
                             // be run.
                             return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

TEST_P(Refused, ThePlayerIsToldOnceInPlainWords) {
    const auto& [refusal, language] = GetParam();
    Driver game({.settings = {.language = language}});
    game.Run("until text START\nwait 30");
    // An ID that the game made, or that first signed in, with its own password would never try the shared one.
    const bool isLegacy = refusal.logIns.size() > 1;
    // Marks the ID as one that has its own password. A case counts as legacy by its second sign-in
    // answer, so adding one to logIns changes more than the answers.
    if (!isLegacy) SettingsFile::Set("backend-own-password-id", "0123456789");
    int logIns = 0, signUps = 0, lookUps = 0;
    // Set once the title is reached, so the start of the game still talks to the built-in server.
    Http::AnswerWith([&](const Http::Request& request) {
        const auto next = [](const std::vector<Http::Response>& answers, int& sent) {
            // Goes through the list and stays on its last entry: of three answers, four requests
            // get the first, second, third and third. Requests for an empty list are not counted.
            return answers.empty() ? Answer(500) : answers.at(std::min<size_t>(sent++, answers.size() - 1));
        };
        if (request.url.ends_with("/api/login")) return next(refusal.logIns, logIns);
        if (request.url.ends_with("/api/users") && request.method == Http::Method::ePost)
            return next(refusal.signUps, signUps);
        if (request.url.find("/api/users?") != std::string::npos && !refusal.lookUps.empty())
            return next(refusal.lookUps, lookUps);
        // The other requests are refused as the first sign-in was; a 401 would say that the session had ended.
        const Http::Response& first = refusal.logIns.front();
        return first.status == 401 ? kSignedUp : first;
    });
    const std::string user = SignInAs(game, "0123456789");
    MyMobileBackEnd::SendWorldRunking();
    // At 60 frames a second, 1500 are 25 seconds. The summary and the resume both give cause to
    // sign in again, yet the count has to stay at 1 for sign_in_limited.
    game.Run("pause\nresume\nwait 1500");
    // The handler refers to the counters above, so it is taken out before a failed check can leave
    // the test.
    Http::AnswerWith({});

    EXPECT_EQ(logIns, refusal.logInsSent) << "sign-ins in the first 25 seconds";
    EXPECT_EQ(game.FindText("MyID:0123456789").has_value(), refusal.isOldIDShown);
    const std::string told = refusal.told();
    const auto isNoticeOpen = [&game] { return game.FindText(Text(TID_FRIEND_028)).has_value(); };
    if (told.empty()) {
        EXPECT_FALSE(isNoticeOpen());
        return;
    }
    EXPECT_TRUE(game.FindText(told)) << told;
    game.TourShot(fmt::format("refused-{}", refusal.name));
    // Closes the notices one by one. A third fails the test, which also ends the loop if one keeps
    // coming back.
    for (int notices = 0; isNoticeOpen(); ++notices) {
        ASSERT_LT(notices, 2) << "once for each kind";
        game.Run("tap @Ok\nwait 30");
    }
    // `user` dates from the end of the first sign-in, so a case that gets its account on a later
    // try counts as not signed in here.
    EXPECT_EQ(user != "", std::string(refusal.name) == "taken");
}

TEST(Backend, AnEndedSessionIsForgottenAndThePlayerSignedInAgain) {
    Driver game({.settings = {.scene = "Main/Online"}});
    server::Store& store = StoreOf(game);
    const std::string user = SignInAs(game, "0123456789");
    ASSERT_NE(user, "");
    // The password stays as it was, but setting it ends the session on the server while the game
    // still holds the old one.
    ASSERT_TRUE(store.SetPassword(user, ServiceSettings::Get().playerPassword, ""));

    game.Run("pause\nresume\nwait 2");
    // The request that meets the ended session is not made up for here. The game signs in again as
    // the same user, and what it sends after that goes through.
    EXPECT_FALSE(MyMobileBackEnd::isServerTimeGet()) << "refused with the ended session";
    EXPECT_EQ(Backend::SignedInUser(), user);
    Backend::Result saved;
    Backend::Save({.className = "Toy"}, [&saved](const Backend::Result& result) { saved = result; });
    game.Wait(2);
    EXPECT_TRUE(saved.isOk()) << saved.error;
    EXPECT_EQ(store.Find("Toy", Json::object(), user).size(), 1u) << "the player's own";
}

TEST(Backend, AFindKeepsItsFirstHundredRecordsAndCutsTheirTexts) {
    Driver game({.settings = {.scene = "Main/Online"}});
    std::string results;
    for (int i = 0; i < 150; ++i) {
        results += fmt::format(R"({}{{"objectId":"{}","createDate":"2026-05-04T09:00:00Z","Name":"{}"}})", i ? "," : "",
                               i, i ? "x" : "\\u0007" + std::string(5000, 'n'));
    }
    Http::AnswerWith([&](const Http::Request&) {
        return Http::Response{.status = 200, .body = R"({"results":[)" + results + "]}"};
    });
    Backend::Result found;
    Backend::Find("Infomation", "UniqueID", "guid", [&found](const Backend::Result& result) { found = result; });
    game.Wait(2);
    Http::AnswerWith({});
    ASSERT_EQ(found.records.size(), 100u);
    // The IDs count from 0, so the hundredth record has 99.
    EXPECT_EQ(found.records.back().id, "99");
    // The control character is dropped before the cut; the other way round, 4095 letters would be
    // left.
    EXPECT_EQ(found.records.front().Text("Name"), std::string(4096, 'n'));
}

class WithoutOwnPassword : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Languages, WithoutOwnPassword, testing::Values("en", "ja"));

TEST_P(WithoutOwnPassword, TheGameMakesNoAccountNorUsesTheSharedOneAndSaysSoOnce) {
    Driver::Options options{.settings{.language = GetParam()}};
    // The folder is chosen here so that it can be prepared before the Driver starts, as the
    // password is made during the start.
    options.settings.dataFolder = Driver::ScratchFolder();
    // Where the password would be written first, so that it cannot be kept.
    std::filesystem::create_directories(options.settings.dataFolder / "Settings.txt.new" / "in the way");
    Driver game(options);
    ASSERT_EQ(ServiceSettings::Get().playerPassword, "");
    server::Store& store = StoreOf(game);
    ASSERT_TRUE(store.SignUp("0123456789", ServiceSettings::Get().userPassword, true, {}, {}));

    game.Run("until text START\nwait 30");
    EXPECT_EQ(Global::GetInstance().m_FriendID, "");
    EXPECT_TRUE(game.FindText(Text(TID_FRIEND_029)));
    game.TourShot("no-own-password");
    game.Run("tap @Ok\nwait 30");
    EXPECT_FALSE(game.FindText(Text(TID_FRIEND_029)));

    Global::GetInstance().m_FriendID = "0123456789";
    bool isDone = false;
    // SignIn has to call back even though it signs nobody in, or whatever waits for it would hang.
    MyMobileBackEnd::SignIn([&isDone] { isDone = true; });
    MyMobileBackEnd::TryFriendIDRegister();
    game.Wait(30);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(Backend::SignedInUser(), "") << "not with the shared password";
    EXPECT_TRUE(store.LogIn("0123456789", ServiceSettings::Get().userPassword, {}, {})) << "nor changed";
    EXPECT_FALSE(game.FindText(Text(TID_FRIEND_029))) << "once a run";
}

TEST_P(WithoutOwnPassword, ADamagedOneIsToldAsLostAndNoAccountIsMadeInItsPlace) {
    Driver::Options options{.settings{.language = GetParam()}};
    options.settings.dataFolder = Driver::ScratchFolder();
    std::filesystem::create_directories(options.settings.dataFolder);
    std::ofstream(options.settings.dataFolder / "Settings.txt") << "backend-password=abc\nchecksum=00000000\n";
    Driver game(options);
    ASSERT_EQ(ServiceSettings::Get().playerPassword, "");
    game.Run("until text START\nwait 30");
    // A password that was kept and cannot be read back has its own notice, apart from the one for
    // a password that could not be written.
    EXPECT_TRUE(game.FindText(Text(TID_FRIEND_030)));
    EXPECT_FALSE(game.FindText(Text(TID_FRIEND_029)));
    game.TourShot("lost-own-password");
    MyMobileBackEnd::TryFriendIDRegister();
    game.Wait(30);
    EXPECT_EQ(Global::GetInstance().m_FriendID, "") << "no account in its place";
}

TEST(Backend, TheSummaryIsUpdatedAndNotDoubled) {
    Driver game;
    // The second pass sends under the same UniqueID, so a single record with the new name shows
    // that the first was changed. The Japanese name checks that text beyond ASCII arrives whole.
    for (const char* name : {"Mochi", "ポチ"}) {
        PetModelManager::m_PetModelManagerInstance->SetPetName(name);
        MyMobileBackEnd::SendWorldRunking();
        const Json found = StoreOf(game).Find("Infomation", {{"UniqueID", Global::GetInstance().UniqueID}});
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]["PetName"], name);
        EXPECT_EQ(found[0]["Funiture"], "6 / 36");
    }
}

TEST(Analytics, EventsFlowOnceTheTitleHasBeenLeft) {
    Driver game;
    Global& global = Global::GetInstance();
    game.Wait(60);
    PostAnalytics(eSAMPO_COUNT);
    // The post before this was dropped, not put off: the five hits at the end are this one and
    // four from the three posts below.
    ASSERT_EQ(StoreOf(game).Hits().size(), 1u) << "only the session's start";

    global.m_isTITLE_FIRST_PUSH = true;
    Clock::Advance(TimeSpan::FromHours(7));
    PostAnalytics(eITEMBUY_POST, "Milk,20", 3);
    PostAnalytics(eITEMUSE_POST, std::string(151, 'x'));
    global.m_isNAMEINPUT_END = true;
    PostAnalytics(ePET_PUTIN_STATUS);

    const Json hits = StoreOf(game).Hits();
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[1]["cd1"], global.UniqueID);
    // Seven hours after 09:00 the device shows 16:00, as in cd6. The date here is Japan's, nine
    // hours further on and so already 5 May.
    EXPECT_EQ(hits[1]["cd5"],
              "05/5,品種_アメリカンショートヘアー,名前_,飼育日数_1,成長%_0,家具_6/36,リード_1,ゴールド_1");
    EXPECT_EQ(hits[1]["cd6"], "16:00");
    EXPECT_EQ(hits[1]["cd7"], "Milk,20");
    EXPECT_EQ(hits[1]["cm8"], "3");
    EXPECT_EQ(hits[2]["cd"], "Fluffin");
    EXPECT_TRUE(hits[3]["cd5"].get<std::string>().ends_with(",フレンド人数_0"));
    EXPECT_TRUE(hits[3].contains("cd12") && !hits[3].contains("cm15"));
    EXPECT_EQ(hits[4]["cm15"], "1");
}

}  // namespace
}  // namespace fluffin
