#include <algorithm>

#include "frame/Global.h"
#include "frame/ui/SaveNoticeWindow.h"
#include "online/backend/MyMobileBackEnd.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kHttpTooManyRequests = 429;
constexpr int kHttpStoreFull = 507;
constexpr int kHttpBusy = 503;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
/// A refused sign-up or sign-in is tried again at most this often a run, never sooner than the server asks, and
/// each time at least twice as late as the time before, from this.
constexpr int kTriesAgain = 4;
constexpr int kFirstWaitSeconds = 3;
/// A longer wait is left to the next start.
constexpr int kLongestWaitSeconds = kSecondsPerHour;
/// Below twice a unit, the wait is told in the unit below it.
constexpr int kUnitsBeforeTheNext = 2;

int RoundedUp(int seconds, int unit) {
    return (seconds + unit - 1) / unit;
}

/// The text of seconds, minutes or hours that tells the time best.
std::string InUnits(int seconds, TextKey inSeconds, TextKey inMinutes, TextKey inHours) {
    if (seconds >= kUnitsBeforeTheNext * kSecondsPerHour)
        return Text(inHours, {{"[NUM]", RoundedUp(seconds, kSecondsPerHour)}});
    if (seconds >= kUnitsBeforeTheNext * kSecondsPerMinute)
        return Text(inMinutes, {{"[NUM]", RoundedUp(seconds, kSecondsPerMinute)}});
    return Text(inSeconds, {{"[NUM]", seconds}});
}

}  // namespace

void MyMobileBackEnd::Heed(const Backend::Result& result) {
    if (result.status == kHttpStoreFull && !std::exchange(s_isToldFull, true)) {
        Log::Line("The friends' server is full");
        SaveNoticeWindow::Tell(TID_FRIEND_028, TID_FRIEND_031);
    }
    if (result.status == kHttpTooManyRequests && !std::exchange(s_isToldLimited, true)) {
        Log::Line("The friends' server asks to wait {} s", result.retryAfterSeconds);
        SaveNoticeWindow::Tell(TID_FRIEND_028, Text(TID_FRIEND_032, {{"[WAIT]", WaitText(result.retryAfterSeconds)}}));
    }
}

std::optional<int> MyMobileBackEnd::TryAgainLater(const Backend::Result& result) {
    if (result.status != kHttpTooManyRequests && result.status != kHttpBusy) return std::nullopt;
    if (s_againFrames > 0) return RoundedUp(s_againFrames, kFramesPerSecond);
    const int seconds = std::max(result.retryAfterSeconds, kFirstWaitSeconds << s_triesAgain);
    if (s_triesAgain == kTriesAgain || seconds > kLongestWaitSeconds) {
        s_isSignInRefused = true;
        return std::nullopt;
    }
    ++s_triesAgain;
    // Counted in frames, so that nothing waits and a paused game does not count its absence.
    s_againFrames = seconds * kFramesPerSecond;
    Log::Line("Signing up or in again in {} s", seconds);
    return seconds;
}

void MyMobileBackEnd::TryAgain() {
    if (Global::GetInstance().m_FriendID.empty()) return TryFriendIDRegister();
    SignIn();
}

void MyMobileBackEnd::TellSignInLimited(const Backend::Result& result, std::optional<int> againSeconds) {
    // What the server refused was the sign-in, which this says; the general word would tell the same twice.
    s_isToldLimited = true;
    if (std::exchange(s_isToldSignInLimited, true)) return;
    SaveNoticeWindow::Tell(TID_FRIEND_028, Text(TID_FRIEND_033, {{"[WAIT]", WaitText(result.retryAfterSeconds)},
                                                                 {"[AGAIN]", AgainText(againSeconds)}}));
}

void MyMobileBackEnd::TellSignUpRefused(const Backend::Result& result, std::optional<int> againSeconds) {
    if (std::exchange(s_isToldLimited, true)) return;
    Log::Line("The friends' server asks to wait {} s before the sign-up", result.retryAfterSeconds);
    SaveNoticeWindow::Tell(TID_FRIEND_028, Text(TID_FRIEND_040, {{"[WAIT]", WaitText(result.retryAfterSeconds)},
                                                                 {"[AGAIN]", AgainText(againSeconds)}}));
}

void MyMobileBackEnd::TellIDTaken(const std::string& takenId, const std::string& newId,
                                  std::optional<int> againSeconds) {
    Log::Line("The ID {} is someone else's on this server; the new one is {}", takenId, newId);
    if (newId.empty()) {
        if (std::exchange(s_isToldTaken, true)) return;
        SaveNoticeWindow::Tell(TID_FRIEND_028,
                               Text(TID_FRIEND_039, {{"[OLD]", takenId}, {"[AGAIN]", AgainText(againSeconds)}}));
    } else {
        SaveNoticeWindow::Tell(TID_FRIEND_028, Text(TID_FRIEND_038, {{"[OLD]", takenId}, {"[NEW]", newId}}));
    }
}

std::string MyMobileBackEnd::WaitText(int seconds) {
    if (seconds < kUnitsBeforeTheNext) return Text(TID_FRIEND_037);
    return InUnits(seconds, TID_FRIEND_034, TID_FRIEND_035, TID_FRIEND_036);
}

std::string MyMobileBackEnd::AgainText(std::optional<int> seconds) {
    if (!seconds) return Text(TID_FRIEND_044);
    return InUnits(*seconds, TID_FRIEND_041, TID_FRIEND_042, TID_FRIEND_043);
}

}  // namespace fluffin
