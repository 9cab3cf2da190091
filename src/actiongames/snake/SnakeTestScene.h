#pragma once

#include "platform/Host.h"

namespace fluffin {

class SnakeGameManager;

/// The snakes' world by itself, with its raw score and clock, and its endings in the log: `--scene Scenes/SnakeTest`.
class SnakeTestScene : public Component {
private:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<SnakeGameManager> m_Manager;
    Ref<TextSprite> txtScore, txtTime;
};

}  // namespace fluffin
