#pragma once

#include <string>
#include <vector>

#include "platform/sprites/Sprite.h"

namespace fluffin {

/// A sprite that steps through named runs of its sheet's frames.
class AnimatedSprite : public Sprite {
public:
    struct Frameset {
        std::string name;
        /// Without frames it only takes its time and leaves the sprite's frame alone.
        std::vector<int> frames;
        float seconds = 1;
    };

    /// Throws for an unknown name.
    void PlayOnce(std::string_view name) { Play(name, false); }
    void PlayLoop(std::string_view name) { Play(name, true); }
    void Stop() { m_Playing = -1; }
    bool isPlaying() const { return m_Playing >= 0; }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnAnimate() override;
    void Play(std::string_view name, bool isLooping);
    void ShowFrame();

    std::vector<Frameset> m_Framesets;
    std::string m_AutoLoop;
    int m_Playing = -1;
    bool m_isLooping = false;
    float m_Time = 0;
};

void ReadField(AnimatedSprite::Frameset& field, const Value& value, Object& owner);

}  // namespace fluffin
