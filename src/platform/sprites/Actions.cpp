/*
 * Changes the properties of sprites over time. An action is a flat list of tweens, each with a
 * delay from the action's start, and a total length, so combining actions only copies tweens and
 * adjusts these numbers. A set keeps actions by name and runs copies of them, because a tween
 * records its start value and its end while it plays. Sets with something running are in one
 * shared list, and AdvanceAll takes each call as one frame for them.
 */
#include "platform/sprites/Actions.h"

#include <fmt/format.h>

#include <map>

#include "platform/core/Application.h"
#include "platform/sprites/Sprite.h"

namespace fluffin {
namespace {

/// Sixty frames must make a second, whatever the rounding.
constexpr float kTimeSlack = 1e-4f;

// Four parabolas that meet at height 1. At t = 1 / 2.75 the first gives 1, and so does the second:
// (1 - 1.5)² + 0.75. The last ends at 0.125² + 0.984375 = 1.
float BounceOut(float t) {
    constexpr float kBeat = 2.75f;
    const auto arc = [&](float peak, float floor) { return (kBeat * t - peak) * (kBeat * t - peak) + floor; };
    if (t < 1 / kBeat) return arc(0, 0);
    if (t < 2 / kBeat) return arc(1.5f, 0.75f);
    if (t < 2.5f / kBeat) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// Each family of `Ease` comes in these three, in this order.
enum class Variant { eIn, eOut, eInOut };
// Eased divides by this, so a family with fewer variants would shift all that follow.
constexpr int kVariantCount = 3;

/// The "in" curve of each family, in the order of `Ease`.
constexpr float (*kEaseIns[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float fraction) {
    const float t = Clamp01(fraction);
    // The ends are returned as they are because not every curve meets them: the exp2 one gives
    // 1/1024 at 0.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    // SineIn + 7, for example, has 7 / 3 = 2, the t * t * t curve, and 7 % 3 = 1, its "out"
    // variant.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::SineIn);
    const auto in = kEaseIns[index / kVariantCount];
    const auto variant = static_cast<Variant>(index % kVariantCount);
    if (variant == Variant::eIn) return in(t);
    // "Out" is the "in" curve turned by half a circle, and "in-out" joins both at half size. With
    // t * t, 0.25 gives 0.5² / 2 = 0.125 and 0.75 gives 0.875.
    if (variant == Variant::eOut) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

Action Action::Of(const Tween& tween) {
    Action action = Wait(tween.seconds);
    action.m_Tweens.push_back(tween);
    return action;
}

Action Action::MoveTo(Vec2 position, float seconds, Ease ease) {
    return Of({Property::ePosition, {position, 0, 0}, false, seconds, ease});
}

Action Action::MoveBy(Vec2 offset, float seconds, Ease ease) {
    return Of({Property::ePosition, {offset, 0, 0}, true, seconds, ease});
}

Action Action::SizeTo(Vec2 size, float seconds, Ease ease) {
    return Of({Property::eSize, {size, 0, 0}, false, seconds, ease});
}

Action Action::RotateBy(float degrees, float seconds, Ease ease) {
    // The number fills all four parts, but Apply reads only x.
    return Of({Property::eRotation, glm::vec4(degrees), true, seconds, ease});
}

Action Action::TintTo(Color tint, float seconds, Ease ease) {
    return Of({Property::eTint, {tint.r, tint.g, tint.b, tint.a}, false, seconds, ease});
}

Action Action::FadeTo(float alpha, float seconds, Ease ease) {
    return Of({Property::eAlpha, glm::vec4(alpha), false, seconds, ease});
}

// An action without tweens, which has only a length.
Action Action::Wait(float seconds) {
    Action action;
    action.m_Seconds = seconds;
    return action;
}

// Each action's tweens are delayed by the length of those before it. Wait(1), a move of 0.5 and a
// fade of 0.25 give delays of 1 and 1.5 and a length of 1.75. An endless part is played just once,
// since that flag is not taken over.
Action Action::Sequence(std::initializer_list<Action> actions) {
    Action whole;
    for (const Action& action : actions) {
        for (const Tween& tween : action.m_Tweens) whole.m_Tweens.emplace_back(tween).delay += whole.m_Seconds;
        whole.m_Seconds += action.m_Seconds;
    }
    return whole;
}

Action Action::Together(std::initializer_list<Action> actions) {
    Action whole;
    for (const Action& action : actions) {
        whole.m_Tweens.insert(whole.m_Tweens.end(), action.m_Tweens.begin(), action.m_Tweens.end());
        whole.m_Seconds = std::max(whole.m_Seconds, action.m_Seconds);
    }
    return whole;
}

Action Action::From(Vec2 start) const {
    Action action = *this;
    // Only the first tween gets the start. On an action without tweens, such as a wait, `at`
    // throws.
    action.m_Tweens.at(0).start = glm::vec4(start, 0, 0);
    return action;
}

Action Action::Forever() const {
    Action action = *this;
    action.m_isEndless = true;
    return action;
}

void Action::Apply(Tween& tween, float time, Sprite& sprite) {
    const float elapsed = time - tween.delay;
    if (tween.isDone || elapsed < -kTimeSlack) return;
    // A tween of no seconds is done on its first step, so the division below is not reached with
    // 0.
    tween.isDone = elapsed >= tween.seconds - kTimeSlack;
    const auto step = [&](glm::vec4 current) {
        // The start is read on the first step, not when the action is built, so a tween in a
        // sequence goes on from where the one before left the sprite.
        if (!tween.start) tween.start = current;
        const glm::vec4 end = tween.isRelative ? *tween.start + tween.target : tween.target;
        // The last step sets the exact end, free of rounding.
        return tween.isDone ? end : glm::mix(*tween.start, end, Eased(tween.ease, elapsed / tween.seconds));
    };
    switch (tween.property) {
    case Property::ePosition:
        return sprite.SetPosition(step({sprite.Position(), 0, 0}));
    case Property::eSize:
        return sprite.SetSize(step({sprite.Size(), 0, 0}));
    case Property::eRotation:
        return sprite.SetRotation(step(glm::vec4(sprite.Rotation())).x);
    case Property::eAlpha:
        return sprite.SetAlpha(step(glm::vec4(sprite.Alpha())).x);
    case Property::eTint:
        const Color tint = sprite.Tint();
        const glm::vec4 next = step({tint.r, tint.g, tint.b, tint.a});
        return sprite.SetTint({next.r, next.g, next.b, next.a});
    }
}

// Held by a shared pointer, so the list of busy sets can watch it weakly and it stays in place
// when its ActionSet is moved.
struct ActionSet::State {
    struct Running {
        std::string name;
        Action action;
        int frames = 0;
    };

    /// The sets that have something running.
    static std::vector<std::weak_ptr<State>>& Busy() {
        static std::vector<std::weak_ptr<State>> busy;
        return busy;
    }

    /// True when it has ended.
    bool Advance(Running& run) {
        // Multiplying the frame count keeps rounding errors from adding up as a running sum would.
        const float time = ++run.frames * kFrameTime;
        for (Action::Tween& tween : run.action.m_Tweens) Action::Apply(tween, time, *sprite);
        if (time < run.action.m_Seconds - kTimeSlack) return false;
        if (!run.action.m_isEndless) return true;
        // A fresh copy clears the starts and done marks for the next round. A relative move
        // therefore continues from where it ended, and an action replaced by Add in the meantime
        // takes effect now.
        run = {run.name, actions.at(run.name)};
        return false;
    }

    Ref<Sprite> sprite;
    std::map<std::string, Action, std::less<>> actions;
    std::vector<Running> running;
    bool isListed = false;
};

ActionSet::ActionSet() : m_State(std::make_shared<State>()) {}

ActionSet::ActionSet(Ref<Sprite> sprite) : ActionSet() {
    Attach(sprite);
}

ActionSet::ActionSet(ActionSet&&) noexcept = default;
ActionSet& ActionSet::operator=(ActionSet&&) noexcept = default;
ActionSet::~ActionSet() = default;

void ActionSet::Attach(Ref<Sprite> sprite) {
    // Running tweens may hold start values of the former sprite.
    StopAll();
    m_State->sprite = sprite;
}

void ActionSet::Add(std::string name, Action action) {
    m_State->actions[std::move(name)] = std::move(action);
}

const Action& ActionSet::operator[](std::string_view name) const {
    const auto entry = m_State->actions.find(name);
    if (entry == m_State->actions.end()) throw std::out_of_range(fmt::format("there is no action {}", name));
    return entry->second;
}

void ActionSet::Run(std::string_view name) {
    // A running action of this name starts over instead of playing twice.
    Stop(name);
    m_State->running.push_back({std::string(name), (*this)[name]});
    // A set listed twice would advance two frames at a time.
    if (!std::exchange(m_State->isListed, true)) State::Busy().push_back(m_State);
}

void ActionSet::Run(std::string name, Action action) {
    Add(name, std::move(action));
    Run(name);
}

bool ActionSet::isRunning(std::string_view name) const {
    return std::ranges::count(m_State->running, name, &State::Running::name) > 0;
}

bool ActionSet::isAnyRunning() const {
    return !m_State->running.empty();
}

void ActionSet::Stop(std::string_view name) {
    std::erase_if(m_State->running, [&](const State::Running& run) { return run.name == name; });
}

void ActionSet::StopAll() {
    m_State->running.clear();
}

void ActionSet::AdvanceAll() {
    // The list is emptied first, and sets that still have something running enter it again below.
    for (const std::weak_ptr<State>& listed : std::exchange(State::Busy(), {})) {
        const std::shared_ptr<State> state = listed.lock();
        // The ActionSet is gone, and its actions with it.
        if (!state) continue;
        if (!state->sprite) {
            state->running.clear();
        } else if (state->sprite->isActive()) {
            // Under an inactive sprite the actions keep their frame counts and stay listed, so
            // they resume where they stopped.
            for (auto run = state->running.begin(); run != state->running.end();) {
                run = state->Advance(*run) ? state->running.erase(run) : run + 1;
            }
        }
        state->isListed = !state->running.empty();
        if (state->isListed) State::Busy().push_back(state);
    }
}

}  // namespace fluffin
