#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/TimeManager.h"
#include "platform/net/Backend.h"
#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace fluffin {

/// The game's only way to the backend. Nothing waits: answers set flags, which the screens poll.
class MyMobileBackEnd : public Component {
public:
    /// The device's clock minus the server's, which is in Japan time; zero until it has been measured.
    static TimeSpan GetServerTimelag() { return m_TimeLag; }
    /// False from the start of each measurement until it has succeeded.
    static bool isServerTimeGet() { return m_isServerTimeGet; }

    /// Signs up under a new friend ID, which on success becomes the player's.
    static void TryFriendIDRegister();
    /// Signs in under the player's friend ID, with the game's own password; an account that still has the password
    /// that all games once shared is given the game's own, and a server that has no such account is given one. Where
    /// the ID is someone else's, the player gets a new one, saved at once, and is told so. Then, whether that worked
    /// or not, runs `then`.
    static void SignIn(std::function<void()> then = {});
    /// False where the data folder cannot keep the game's own password. Then the game neither signs up nor in, since
    /// the only other password is the shared one, with which anyone could take the account; the player is told once.
    static bool isOwnPasswordKept();
    /// Tries once more, under another ID, after a sign-up that failed.
    static void i_RegisterUserUpdateAllOKUpdate();
    /// Clears `m_isFriendIDSearchEnd` until the answer has come. A failure reads as "not found".
    static void SearchFriendID(const std::string& sID);
    static void SetFriendIDSearchResult(bool isFound);
    /// Writes the player's one summary record.
    static void SendWorldRunking();
    /// Tells the player, once a run for each kind, when the server is full (507) or wants this game to wait (429).
    static void Heed(const Backend::Result& result);
    /// The player's friend ID as this game shows it: none while this server is known to give it to someone else.
    /// The saved ID stays as it was until a new one has been made there.
    static std::string ShownFriendID();

    /// Whether the version's limit has come. Any date the server sends is a limit, however early.
    bool isEndUpdateLimitGet() const { return m_Limit.has_value(); }
    /// The request for the limit failed, so no answer will come.
    bool isUpdateLimitLost() const { return m_isLimitLost; }
    /// Whether this version counts as outdated at `now`; never before the limit has come.
    bool isOverLimit(DateTime now) const { return m_Limit && now >= *m_Limit; }

    /// The first day on which this version counts as outdated; none until the server has named one.
    std::optional<DateTime> m_Limit;
    /// Notes when the clock was measured again, for a debugger to read.
    std::string m_GUIDebugerText;

    static inline DateTime StartDefaultServerTime;
    static inline bool m_isFriendIDRegiterEnd = true;
    static inline bool m_isFriendReRegister = false;
    static inline bool m_isFriendIDSearchEnd = false;
    static inline bool m_isFriendIDSearchResult = false;
    /// The last search did not get an answer, such as when the server refused it: the ID may well exist.
    static inline bool m_isFriendIDSearchFailed = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

    void AppicationLimitGet();
    static void i_ServerTimeGet();
    static void UserRegister();
    static std::string MakeID();
    static const std::string& OwnPassword();
    static void TellNoFriends();

    // The sign-in's steps, after the first.
    static void SignInShared(const std::string& id, Backend::Completion done);
    static void SignUpUnder(const std::string& id, Backend::Completion done);
    static void TakeNewID(const std::string& takenId, int triesLeft, Backend::Completion done);
    /// Whether the accounts of this ID are known to have the game's own password, so that the shared one is never
    /// tried on them.
    static bool HasOwnPasswordAccounts(const std::string& id);
    static void NoteOwnPasswordAccounts(const std::string& id);

    /// After a refusal for the moment (429 or 503) of a sign-up or sign-in, when it is tried again: the seconds until
    /// then, or none when this run has no tries left or the refusal was of another kind.
    static std::optional<int> TryAgainLater(const Backend::Result& result);
    static void TryAgain();
    /// Whether the ID is someone else's here, asked after its sign-up could not be made; then tells the player.
    static void LookUpAfterRefusedSignUp(const std::string& id, const Backend::Result& made, Backend::Completion done);

    static void TellSignInLimited(const Backend::Result& result, std::optional<int> againSeconds);
    static void TellSignUpRefused(const Backend::Result& result, std::optional<int> againSeconds);
    static void TellIDTaken(const std::string& takenId, const std::string& newId, std::optional<int> againSeconds = {});
    /// "for 30 seconds", or "a little while" when the server did not say.
    static std::string WaitText(int seconds);
    /// "The game tries again in 30 seconds.", or at its next start.
    static std::string AgainText(std::optional<int> seconds);

    bool m_isLimitLost = false;
    // Kept with the time, which the game below the backend reads.
    static inline TimeSpan& m_TimeLag = TimeManager::m_ServerTimeLag;
    static inline bool& m_isServerTimeGet = TimeManager::m_isServerTimeGet;
    static inline bool s_isToldNoFriends = false;
    /// The server wants this game to wait and this run has no tries left, or no ID of the player's own could be had
    /// there: signing in is not tried again this run.
    static inline bool s_isSignInRefused = false;
    static inline bool s_hasSignedInAgain = false;
    static inline bool s_isToldFull = false;
    static inline bool s_isToldLimited = false;
    static inline bool s_isToldSignInLimited = false;
    static inline bool s_isToldTaken = false;
    /// Frames until the refused sign-up or sign-in is tried again; zero when none waits.
    static inline int s_againFrames = 0;
    static inline int s_triesAgain = 0;
    /// This server gives the player's ID to someone else, and no new one could be made yet.
    static inline bool s_isIDSomeoneElses = false;
};

}  // namespace fluffin
