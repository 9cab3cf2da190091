/*
 * Turns elapsed time into an index into a named list of sheet frames. `Play` picks the frameset
 * and shows its first frame at once, then `OnAnimate` adds a frame time per call and lets
 * `ShowFrame` pick the frame.
 */
#include "platform/sprites/AnimatedSprite.h"

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/scene/Fields.h"

namespace fluffin {

REGISTER_COMPONENT(AnimatedSprite);

void ReadField(AnimatedSprite::Frameset& field, const Value& value, Object& owner) {
    Fields fields;
    fields.Require("name, seconds", field.name, field.seconds);
    fields.Optional("frames", field.frames);
    fields.Load(value, owner);
    // `ShowFrame` divides by this length, and `OnAnimate` wraps the time by it.
    if (field.seconds <= 0) value.Fail("a frameset must take some time");
}

void AnimatedSprite::Bind(Fields& fields) {
    Sprite::Bind(fields);
    fields.Optional("framesets, loop", m_Framesets, m_AutoLoop);
}

void AnimatedSprite::OnCreate() {
    if (!m_AutoLoop.empty()) PlayLoop(m_AutoLoop);
}

void AnimatedSprite::OnAnimate() {
    if (!isPlaying()) return;
    const float length = m_Framesets[m_Playing].seconds;
    m_Time += kFrameTime;
    // Stopping before the wrap leaves the last shown frame in place.
    if (m_Time >= length && !m_isLooping) return Stop();
    m_Time = Repeat(m_Time, length);
    ShowFrame();
}

void AnimatedSprite::Play(std::string_view name, bool isLooping) {
    const auto frameset = std::ranges::find(m_Framesets, name, &Frameset::name);
    if (frameset == m_Framesets.end()) throw std::out_of_range(fmt::format("there is no frameset {}", name));
    m_Playing = frameset - m_Framesets.begin();
    m_isLooping = isLooping;
    m_Time = 0;
    ShowFrame();
}

void AnimatedSprite::ShowFrame() {
    const auto& [name, frames, seconds] = m_Framesets[m_Playing];
    // With 4 frames over 1 second, a time of 0.6 gives 2.4, so index 2.
    if (!frames.empty()) SetFrame(frames[std::min<size_t>(m_Time / seconds * frames.size(), frames.size() - 1)]);
}

}  // namespace fluffin
