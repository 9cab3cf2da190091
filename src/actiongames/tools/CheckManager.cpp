/*
 * Brings a chain to life on the track one step per frame: start, make three balls, line them up,
 * then run. The track builds its stock in each frame, before the step is taken.
 */
#include "actiongames/tools/CheckManager.h"

#include "actiongames/rolling/ChainTrack.h"
#include "frame/SceneManager.h"
#include "platform/graphics/Camera.h"

namespace fluffin {
namespace {

constexpr int FIRST_POP_NUM = 3;

}  // namespace

REGISTER_COMPONENT(CheckManager);

void CheckManager::Bind(Fields& fields) {
    BIND(m_Track, m_MainCamera, FillCamera);
}

void CheckManager::OnCreate() {
    SceneManager& screen = SceneManager::GetInstance();
    screen.SetCameraRect(*FillCamera, Screen::Size());
    screen.SetScreenOrientation(*m_MainCamera, ScreenOrientation::Portrait, true, false, false, false);
}

void CheckManager::OnUpdate() {
    // The track must know its chain before the first BuildStock, so this cannot wait for the
    // switch below.
    if (Sequence == Step::eLoad) m_Track->Start(m_Chain);
    m_Track->BuildStock();
    switch (Sequence) {
    case Step::eLoad:
        Sequence = Step::eBind;
        break;
    case Step::eBind:
        for (int i = 0; i < FIRST_POP_NUM; ++i) m_FirstBalls.push_back(m_Track->CreatePathBall());
        Sequence = Step::eLineUp;
        break;
    case Step::eLineUp:
        // The exchange hands the balls over and leaves the member empty, so the manager keeps no
        // references to them.
        m_Chain.LineUp(std::exchange(m_FirstBalls, {}));
        m_Track->ShowChain();
        Sequence = Step::eRun;
        break;
    case Step::eRun:
        m_Track->Exec();
        break;
    }
}

}  // namespace fluffin
