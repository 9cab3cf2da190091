#include "online/backend/MyMobileBackEnd.h"

#include "frame/Global.h"
#include "frame/NativePlugin.h"
#include "frame/TimeManager.h"
#include "frame/ui/SaveNoticeWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/SettingsFile.h"
#include "platform/net/Backend.h"
#include "platform/net/ServiceSettings.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kFriendIdDigits = 10;
// The game's calendar runs on Japan time everywhere.
constexpr int kServerHoursAheadOfUtc = 9;
/// New IDs tried after the player's was found taken, each of which may be taken too.
constexpr int kNewIdTries = 3;
/// In the settings: the ID whose accounts have had the game's own password since it was made or first signed in.
constexpr std::string_view kOwnPasswordAccountsKey = "backend-own-password-id";

std::optional<DateTime> LimitOf(const Backend::Record& record) {
    return DateTime::TryMake(record.Integer("LimitYear").value_or(0), record.Integer("LimitMonth").value_or(0),
                             record.Integer("LimitDay").value_or(0));
}

}  // namespace

REGISTER_COMPONENT(MyMobileBackEnd);

void MyMobileBackEnd::OnStart() {
    s_isToldNoFriends = false;
    s_isSignInRefused = false;
    s_hasSignedInAgain = false;
    s_isToldFull = s_isToldLimited = s_isToldSignInLimited = s_isToldTaken = false;
    s_againFrames = s_triesAgain = 0;
    s_isIDSomeoneElses = false;
    AppicationLimitGet();
    i_ServerTimeGet();
}

void MyMobileBackEnd::OnUpdate() {
    if (s_againFrames == 0) return;
    --s_againFrames;
    if (s_againFrames == 0) TryAgain();
}

void MyMobileBackEnd::OnPause(bool isPaused) {
    if (!isPaused) return;
    m_GUIDebugerText += "Pause Time Please\n";
    i_ServerTimeGet();
}

void MyMobileBackEnd::OnQuit() {
    m_GUIDebugerText += "Quit Time Please\n";
    i_ServerTimeGet();
}

void MyMobileBackEnd::i_ServerTimeGet() {
    m_isServerTimeGet = false;
    const bool wasSignedIn = !Backend::SignedInUser().empty();
    Backend::Save({.className = "EVENT"}, [wasSignedIn](const Backend::Result& result) {
        // The server has ended the session, which the backend has forgotten: the player is signed in afresh, once a
        // run, so that the next writes are theirs again.
        if (result.status == 401 && wasSignedIn && !std::exchange(s_hasSignedInAgain, true)) SignIn();
        Heed(result);
        if (!result.isOk() || result.records.empty()) return;
        const DateTime stamp = result.records.front().createDate;
        const DateTime wholeSeconds = stamp.Date() + TimeSpan(stamp.Hour(), stamp.Minute(), stamp.Second());
        m_isServerTimeGet = true;
        StartDefaultServerTime = wholeSeconds.AddHours(kServerHoursAheadOfUtc);
        m_TimeLag = TimeManager::GetInstance().m_Time - StartDefaultServerTime;
    });
}

void MyMobileBackEnd::AppicationLimitGet() {
    const auto take = [self = Ref(*this)](const Backend::Result& result) {
        Heed(result);
        if (!result.isOk() && self) {
            Log::Line("The version's limit cannot be had: {}", result.error);
            self->m_isLimitLost = true;
        }
        for (const Backend::Record& record : result.records) {
            const auto limit = LimitOf(record);
            if (!limit || !self) continue;
            self->m_Limit = *limit;
            Log::Line("Limit:{}年{}月{}日", limit->Year(), limit->Month(), limit->Day());
        }
    };
    Backend::Find("ApplicationLimit", "BundleID", NativePlugin::GetVersionName(), take);
}

void MyMobileBackEnd::TryFriendIDRegister() {
    if (!isOwnPasswordKept()) return TellNoFriends();
    m_isFriendIDRegiterEnd = false;
    UserRegister();
}

void MyMobileBackEnd::i_RegisterUserUpdateAllOKUpdate() {
    if (!m_isFriendIDRegiterEnd && std::exchange(m_isFriendReRegister, false)) UserRegister();
}

void MyMobileBackEnd::UserRegister() {
    if (!isOwnPasswordKept()) {
        m_isFriendIDRegiterEnd = true;
        return TellNoFriends();
    }
    const Backend::User user{.name = MakeID(), .password = OwnPassword(), .isPublic = true};
    Backend::SignUp(user, [id = user.name](const Backend::Result& result) {
        if (!result.isOk()) {
            m_isFriendReRegister = true;
            const std::optional<int> again = TryAgainLater(result);
            if (result.status == 429) TellSignUpRefused(result, again);
            Heed(result);
            return Log::Line("ユーザーの新規登録に失敗: {}", result.error);
        }
        m_isFriendIDRegiterEnd = true;
        // The title shows it from the next frame: a kill then must not cost the player the ID that the server has.
        Global::GetInstance().m_FriendID = id;
        Global::GetInstance().i_SaveGlobalData();
        NoteOwnPasswordAccounts(id);
        Log::Line("登録完了しました");
    });
}

bool MyMobileBackEnd::isOwnPasswordKept() {
    return !ServiceSettings::Get().playerPassword.empty();
}

const std::string& MyMobileBackEnd::OwnPassword() {
    return ServiceSettings::Get().playerPassword;
}

void MyMobileBackEnd::TellNoFriends() {
    Log::Line("No friend ID without a password of the game's own");
    if (std::exchange(s_isToldNoFriends, true)) return;
    SaveNoticeWindow::Tell(TID_FRIEND_028,
                           ServiceSettings::Get().isPlayerPasswordLost ? TID_FRIEND_030 : TID_FRIEND_029);
}

void MyMobileBackEnd::SignIn(std::function<void()> then) {
    // A sign-in that waits to be tried again is not sent sooner for anyone.
    if (!isOwnPasswordKept() || s_isSignInRefused || s_againFrames > 0) {
        if (!isOwnPasswordKept()) TellNoFriends();
        if (then) then();
        return;
    }
    const std::string id = Global::GetInstance().m_FriendID;
    const auto done = [then](const Backend::Result& result) {
        if (!result.isOk()) Log::Line("サインインに失敗: {}", result.error);
        if (then) then();
    };
    Backend::LogIn({.name = id, .password = OwnPassword()}, [id, done](const Backend::Result& result) {
        if (result.isOk()) NoteOwnPasswordAccounts(id);
        const std::optional<int> again = TryAgainLater(result);
        if (result.status == 429) TellSignInLimited(result, again);
        if (result.status != 401) {
            Heed(result);
            return done(result);
        }
        // Each failed try counts against the name on the server: the shared password is tried only on an account
        // that may still have it.
        if (HasOwnPasswordAccounts(id) || OwnPassword() == ServiceSettings::Get().userPassword)
            return SignUpUnder(id, done);
        SignInShared(id, done);
    });
}

void MyMobileBackEnd::SignInShared(const std::string& id, Backend::Completion done) {
    Backend::LogIn({.name = id, .password = ServiceSettings::Get().userPassword},
                   [id, done](const Backend::Result& shared) {
                       if (shared.status == 401) return SignUpUnder(id, done);
                       const std::optional<int> again = TryAgainLater(shared);
                       if (shared.status == 429) TellSignInLimited(shared, again);
                       if (!shared.isOk()) {
                           Heed(shared);
                           return done(shared);
                       }
                       Backend::ChangePassword(OwnPassword(), [id, done](const Backend::Result& changed) {
                           if (changed.isOk()) NoteOwnPasswordAccounts(id);
                           Heed(changed);
                           done(changed);
                       });
                   });
}

// A server that has no account of this name, such as a shared one after the one inside the game, is given it. A name
// that is taken there is someone else's: friends on that server would find them, so the player gets a new ID.
void MyMobileBackEnd::SignUpUnder(const std::string& id, Backend::Completion done) {
    Backend::SignUp({.name = id, .password = OwnPassword(), .isPublic = true}, [id, done](const Backend::Result& made) {
        if (made.status == 409) return TakeNewID(id, kNewIdTries, done);
        if (!made.isOk()) return LookUpAfterRefusedSignUp(id, made, done);
        NoteOwnPasswordAccounts(id);
        done(made);
    });
}

// Without the sign-up the game would not learn of a 409, and would show as the player's an ID that friends there find
// as someone else's. A lookup that fails proves nothing, and the ID is shown as ever.
void MyMobileBackEnd::LookUpAfterRefusedSignUp(const std::string& id, const Backend::Result& made,
                                               Backend::Completion done) {
    const std::optional<int> again = TryAgainLater(made);
    Backend::FindUsers(id, [id, made, again, done](const Backend::Result& found) {
        if (found.isOk() && !found.records.empty()) {
            s_isIDSomeoneElses = true;
            // That notice tells what there is to tell of the wait too.
            if (made.status == 429) s_isToldLimited = true;
            TellIDTaken(id, "", again);
        } else if (made.status == 429) {
            TellSignUpRefused(made, again);
        }
        Heed(made);
        done(made);
    });
}

void MyMobileBackEnd::TakeNewID(const std::string& takenId, int triesLeft, Backend::Completion done) {
    const std::string newId = MakeID();
    Backend::SignUp({.name = newId, .password = OwnPassword(), .isPublic = true},
                    [takenId, newId, triesLeft, done](const Backend::Result& made) {
                        if (made.status == 409 && triesLeft > 1) return TakeNewID(takenId, triesLeft - 1, done);
                        if (made.isOk()) {
                            // Saved before it is shown, as it is all that the player's friends will know them by.
                            Global::GetInstance().m_FriendID = newId;
                            Global::GetInstance().i_SaveGlobalData();
                            NoteOwnPasswordAccounts(newId);
                            s_isIDSomeoneElses = false;
                            TellIDTaken(takenId, newId);
                        } else {
                            s_isIDSomeoneElses = true;
                            // Unless the server asks for a wait, not again this run; the next start begins with the ID
                            // that the player has.
                            const std::optional<int> again = TryAgainLater(made);
                            if (!again) s_isSignInRefused = true;
                            if (made.status == 429) s_isToldLimited = true;
                            TellIDTaken(takenId, "", again);
                            Heed(made);
                        }
                        done(made);
                    });
}

std::string MyMobileBackEnd::ShownFriendID() {
    return s_isIDSomeoneElses ? std::string() : Global::GetInstance().m_FriendID;
}

bool MyMobileBackEnd::HasOwnPasswordAccounts(const std::string& id) {
    return SettingsFile::Get(kOwnPasswordAccountsKey) == id;
}

void MyMobileBackEnd::NoteOwnPasswordAccounts(const std::string& id) {
    if (!HasOwnPasswordAccounts(id)) SettingsFile::Set(kOwnPasswordAccountsKey, id);
}

std::string MyMobileBackEnd::MakeID() {
    std::string id;
    for (int i = 0; i < kFriendIdDigits; ++i) id += std::to_string(Random::Range(0, 10));
    return id;
}

void MyMobileBackEnd::SearchFriendID(const std::string& sID) {
    m_isFriendIDSearchEnd = false;
    Backend::FindUsers(sID, [sID](const Backend::Result& result) {
        Log::Line(sID);
        if (!result.isOk()) Log::Line("失敗 : {}", result.error);
        Heed(result);
        m_isFriendIDSearchFailed = !result.isOk();
        m_isFriendIDSearchEnd = true;
        SetFriendIDSearchResult(!result.records.empty());
        for (const Backend::Record& user : result.records) Log::Line("ユーザー名: {}", user.Text("userName"));
        if (result.isOk() && result.records.empty()) Log::Line("街頭なし");
    });
}

void MyMobileBackEnd::SetFriendIDSearchResult(bool isFound) {
    m_isFriendIDSearchResult = isFound;
    Log::Line("FriendResultSet:{}", isFound ? "True" : "False");
}

}  // namespace fluffin
