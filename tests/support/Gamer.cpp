/*
 * Plays minigames from the selection grid to the way out, by touches through the Driver. Open
 * stops at the start window, while Start and Retry return only when the game is running, which
 * AwaitResult then follows to its score.
 */
#include "support/Gamer.h"

#include "frame/MainManager.h"
#include "minigames/frame/StateMiniGameAllCtrl.h"
#include "minigames/selection/MiniGameSelectUI.h"
#include "support/Resident.h"

namespace fluffin {
namespace {

constexpr int kStartWindowWaiting = 505;

}  // namespace

void Gamer::TapGame(eMiniGameIDs id) {
    const Ref<MiniGameSelectUI> grid = m_Driver.Find<MiniGameSelectUI>();
    // A button can be tapped between y -320 and 140. After eight drags the tap is made wherever
    // the button is.
    for (int drags = 0; drags < 8 && std::abs(grid->ButtonPosition(id).y + 90) > 230; ++drags) {
        const float direction = grid->ButtonPosition(id).y < 0 ? 1 : -1;
        m_Driver.Down({0, -90 - 120 * direction});
        // For a button at y -400 the finger goes down at -210 and moves up through -190, -90 and
        // 30 to 150.
        for (const float offset : {-100.f, 0.f, 120.f, 120.f}) m_Driver.Move({0, -90 + offset * direction});
        m_Driver.Up();
        m_Driver.Wait(10);
    }
    m_Driver.Tap(grid->ButtonPosition(id));
}

void Gamer::Open(eMiniGameIDs id) {
    TapGame(id);
    // Game() is asked only once a minigame exists.
    m_Driver.Until([&] { return m_Driver.Find<MiniGameBase>() && Game().CurrentStep() == kStartWindowWaiting; }, 300,
                   "the start window");
}

void Gamer::Start(eMiniGameIDs id) {
    Open(id);
    m_Driver.TourShot(fmt::format("{}-start", MiniGameEntryOf(id).className));
    m_Driver.TapObject("StartWindow/Play");
    AwaitRunning();
}

int Gamer::AwaitResult() {
    const MiniGameBase& game = Game();
    m_Driver.Until([&] { return game.isEndGame(); }, kLongestPlayFrames, "the result");
    // Throws if the score shown does not start with a number.
    return std::stoi(m_Driver.FindObject("PlayScore/Number").value().text);
}

void Gamer::Retry() {
    m_Driver.TapObject("ResultWindow/Retry");
    AwaitRunning();
}

void Gamer::LeaveBy(const std::string& button) {
    m_Driver.TapObject(button);
    Resident(m_Driver).SitThroughAdUntil(eGameState::eStroke);
    m_Driver.Wait();
}

void Gamer::AwaitRunning() {
    const auto& state = MainManager::GetInstance().StateAs<StateMiniGameAllCtrl>(eGameState::eMiniGameCtrl);
    m_Driver.Until([&] { return state.isPlaying(); }, 300, "the start telop to end");
}

}  // namespace fluffin
