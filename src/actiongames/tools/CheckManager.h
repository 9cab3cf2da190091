#pragma once

#include "actiongames/tools/CheckChain.h"
#include "platform/Host.h"

namespace fluffin {

class Camera;
class ChainTrack;

/// The scene `--scene MarbleChain`: the rolling game's track and cannon alone, with no clock, score or end.
class CheckManager : public Component {
public:
    const BallChain& Chain() const { return m_Chain; }

private:
    enum class Step { eLoad = 0, eBind = 1, eLineUp = 2, eRun = 5 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<ChainTrack> m_Track;
    Ref<Camera> m_MainCamera;
    Ref<Camera> FillCamera;

    CheckChain m_Chain;
    std::vector<Ref<PuzzLoopObject>> m_FirstBalls;
    Step Sequence = Step::eLoad;
};

}  // namespace fluffin
