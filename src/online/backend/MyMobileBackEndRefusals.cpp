#include "frame/ui/SaveNoticeWindow.h"
#include "online/backend/MyMobileBackEnd.h"
#include "platform/core/Log.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kHttpTooManyRequests = 429;
constexpr int kHttpStoreFull = 507;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
/// Below twice a unit, the wait is told in the unit below it.
constexpr int kUnitsBeforeTheNext = 2;

int RoundedUp(int seconds, int unit) {
    return (seconds + unit - 1) / unit;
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

void MyMobileBackEnd::TellSignInLimited(const Backend::Result& result) {
    // What the server refused was the sign-in, which this says; the general word would tell the same twice.
    s_isToldLimited = true;
    s_isSignInRefused = true;
    if (std::exchange(s_isToldSignInLimited, true)) return;
    SaveNoticeWindow::Tell(TID_FRIEND_028, Text(TID_FRIEND_033, {{"[WAIT]", WaitText(result.retryAfterSeconds)}}));
}

void MyMobileBackEnd::TellIDTaken(const std::string& takenId, const std::string& newId) {
    Log::Line("The ID {} is someone else's on this server; the new one is {}", takenId, newId);
    if (newId.empty()) {
        SaveNoticeWindow::Tell(TID_FRIEND_028, Text(TID_FRIEND_039, {{"[OLD]", takenId}}));
    } else {
        SaveNoticeWindow::Tell(TID_FRIEND_028, Text(TID_FRIEND_038, {{"[OLD]", takenId}, {"[NEW]", newId}}));
    }
}

std::string MyMobileBackEnd::WaitText(int seconds) {
    if (seconds >= kUnitsBeforeTheNext * kSecondsPerHour)
        return Text(TID_FRIEND_036, {{"[NUM]", RoundedUp(seconds, kSecondsPerHour)}});
    if (seconds >= kUnitsBeforeTheNext * kSecondsPerMinute)
        return Text(TID_FRIEND_035, {{"[NUM]", RoundedUp(seconds, kSecondsPerMinute)}});
    if (seconds >= kUnitsBeforeTheNext) return Text(TID_FRIEND_034, {{"[NUM]", seconds}});
    return Text(TID_FRIEND_037);
}

}  // namespace fluffin
