/*
 * Advances a model's clips by one frame, blends them by weight and writes the result to the
 * scene's nodes. Play and CrossFade only set times, weights and fade rates in the clip states;
 * OnAnimate moves these on, lets Sample pose the nodes, and then retires the clips that have ended
 * or faded out. SetModel has to come first, since the states and nodes are matched to the model's
 * by index.
 */
#include "platform/models/Animation.h"

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/models/ModelData.h"
#include "platform/scene/Fields.h"

namespace fluffin {
namespace {

/// Of the two forms of a rotation, the one nearer to `like`; any other value as it is.
glm::vec4 Aligned(glm::vec4 value, glm::vec4 like, int property) {
    // A rotation and its negative turn a node alike, but mixing two of opposite sign would pass
    // near zero or go the long way round.
    return property == ModelData::eRotation && glm::dot(value, like) < 0 ? -value : value;
}

glm::vec4 ValueAt(const ModelData::Channel& channel, float time) {
    const std::vector<float>& times = *channel.times;
    // Finds the first key later than `time`, so the divisor below is above zero even where two
    // keys share a time. Before the first key and after the last, the end value holds. With keys
    // at 0 and 0.5, time 0.125 gives a share of 0.25.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return channel.Value(0);
    if (next == times.size()) return channel.Value(times.size() - 1);
    const glm::vec4 before = channel.Value(next - 1);
    const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return glm::mix(before, Aligned(channel.Value(next), before, channel.property), share);
}

void Rewind(ClipState& state) {
    state.isPlaying = false;
    state.time = state.weight = state.fadeRate = 0;
}

bool isPlayedOnce(const ClipState& state) {
    return state.wrapMode == WrapMode::Default || state.wrapMode == WrapMode::Once;
}

}  // namespace

REGISTER_COMPONENT(Animation);

void Animation::Bind(Fields& fields) {
    fields.Carry(m_Model, m_Nodes, m_States);
}

void Animation::SetModel(std::shared_ptr<const ModelData> model, std::vector<Ref<Object>> nodes) {
    m_Model = std::move(model);
    m_Nodes = std::move(nodes);
    // The states keep the order of the model's clips, and Sample relies on it.
    for (const ModelData::Clip& clip : m_Model->clips) {
        m_States.push_back({.name = clip.name,
                            .length = clip.length,
                            .wrapMode = clip.isLooping ? WrapMode::Loop : WrapMode::Default});
    }
}

void Animation::OnCreate() {
    // The default clip gives way to one that is already playing.
    if (m_Model && !m_Model->defaultClip.empty() && !isPlaying()) Play(m_Model->defaultClip);
}

void Animation::Play(std::string_view clip) {
    // Looked up first, so that an unknown name throws before any state has changed.
    ClipState& wanted = State(clip);
    for (ClipState& state : m_States) {
        if (&state != &wanted) Rewind(state);
    }
    wanted.isPlaying = true;
    wanted.weight = 1;
    wanted.fadeRate = 0;
}

void Animation::CrossFade(std::string_view clip, float seconds) {
    if (seconds <= 0 || !isPlaying()) return Play(clip);
    ClipState& wanted = State(clip);
    // The floor keeps the rate below zero even for a clip of weight 0, so OnAnimate still
    // recognises it as fading out. At weight 0.8 and 0.5 seconds the rate is -1.6.
    for (ClipState& state : m_States) state.fadeRate = -std::max(state.weight, 1e-3f) / seconds;
    wanted.isPlaying = true;
    // Replaces the falling rate that the loop has just given this clip too. It starts from the
    // present weight: from 0.25 in 0.5 seconds, the rate is 1.5.
    wanted.fadeRate = (1 - wanted.weight) / seconds;
}

void Animation::Stop() {
    for (ClipState& state : m_States) Rewind(state);
}

bool Animation::isPlaying() const {
    return std::ranges::any_of(m_States, &ClipState::isPlaying);
}

bool Animation::isPlaying(std::string_view clip) const {
    return std::ranges::any_of(m_States, [&](const ClipState& state) { return state.isPlaying && state.name == clip; });
}

bool Animation::Has(std::string_view clip) const {
    return std::ranges::find(m_States, clip, &ClipState::name) != m_States.end();
}

ClipState& Animation::State(std::string_view clip) {
    const auto state = std::ranges::find(m_States, clip, &ClipState::name);
    if (state == m_States.end()) throw std::out_of_range(fmt::format("{} has no clip {}", Owner().Name(), clip));
    return *state;
}

void Animation::OnAnimate() {
    for (ClipState& state : m_States) {
        if (!state.isPlaying) continue;
        state.time += state.speed * kFrameTime;
        state.weight = Clamp01(state.weight + state.fadeRate * kFrameTime);
    }
    // Sampling before the rewind lets a clip that ends in this frame still show its last key.
    Sample();
    for (ClipState& state : m_States) {
        const bool isFadedOut = state.fadeRate < 0 && state.weight <= 1e-4f;
        if (state.isPlaying && (isFadedOut || (isPlayedOnce(state) && state.time >= state.length))) Rewind(state);
    }
}

void Animation::Sample() {
    float totalWeight = 0;
    for (const ClipState& state : m_States) totalWeight += state.isPlaying ? state.weight : 0;
    // With nothing to blend, the nodes stay as they are instead of returning to rest.
    if (totalWeight <= 0) return;

    // Each clip pulls the rest pose towards its own by its share of the weight.
    std::vector<ModelData::Pose> poses;
    for (const ModelData::Node& node : m_Model->nodes) poses.push_back(node.rest);
    for (size_t i = 0; i < m_States.size(); ++i) {
        const ClipState& state = m_States[i];
        if (!state.isPlaying) continue;
        const float time =
            state.wrapMode == WrapMode::Loop && state.length > 0 ? Repeat(state.time, state.length) : state.time;
        for (const ModelData::Channel& channel : m_Model->clips[i].channels) {
            const glm::vec4& rest = m_Model->nodes[channel.node].rest[channel.property];
            glm::vec4& blended = poses[channel.node][channel.property];
            // Dividing by the total makes the shares add up to 1. From a rest of 0, a clip at 10
            // with weight 0.75 and one at 2 with weight 0.25 give 7.5 + 0.5 = 8. A clip without a
            // channel for this property counts as the rest pose.
            blended +=
                (Aligned(ValueAt(channel, time), blended, channel.property) - rest) * (state.weight / totalWeight);
        }
    }
    for (size_t node = 0; node < poses.size(); ++node) {
        // Nodes that no clip moves are left alone, so what other code sets on them survives.
        if (m_Model->nodes[node].isAnimated && m_Nodes[node]) SetLocalPose(*m_Nodes[node], poses[node]);
    }
}

}  // namespace fluffin
