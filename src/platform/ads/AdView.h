#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace fluffin {

class CanvasButton;
class ClipSprite;

/// A stand-in ad on the screen: the root of a template of resources/Ads/. It keeps its touches from the game.
class AdView : public Component {
public:
    enum class Target { eAdvertiser = 0, eClose = 1, eInformation = 2 };

    /// Called with what the player tapped.
    std::function<void(Target)> onTap;

    /// Only a video has a length. Its bar fills as it plays.
    bool isPlayedOut() const { return m_Played >= m_Seconds; }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CanvasButton> m_Advertiser;
    Ref<CanvasButton> m_Close;
    Ref<CanvasButton> m_Information;
    Ref<ClipSprite> m_Progress;
    float m_Seconds = 0;
    float m_Played = 0;
};

}  // namespace fluffin
