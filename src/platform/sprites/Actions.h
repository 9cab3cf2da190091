#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace fluffin {

class Sprite;

// clang-format off
enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

/// The curve at a fraction of its time, which is clamped to 0..1.
float Eased(Ease ease, float fraction);

/// A timed change of a sprite. It starts from the value that the sprite has when its turn comes.
class Action {
public:
    static Action MoveTo(Vec2 position, float seconds, Ease ease = Ease::Linear);
    static Action MoveBy(Vec2 offset, float seconds, Ease ease = Ease::Linear);
    static Action SizeTo(Vec2 size, float seconds, Ease ease = Ease::Linear);
    static Action RotateBy(float degrees, float seconds, Ease ease = Ease::Linear);
    static Action TintTo(Color tint, float seconds, Ease ease = Ease::Linear);
    static Action FadeTo(float alpha, float seconds, Ease ease = Ease::Linear);
    static Action FadeIn(float seconds, Ease ease = Ease::Linear) { return FadeTo(1, seconds, ease); }
    static Action FadeOut(float seconds, Ease ease = Ease::Linear) { return FadeTo(0, seconds, ease); }
    static Action Wait(float seconds);
    static Action Sequence(std::initializer_list<Action> actions);
    static Action Together(std::initializer_list<Action> actions);

    /// The same move or change of size, starting from a given value.
    Action From(Vec2 start) const;
    /// The same again and again, until it is stopped.
    Action Forever() const;

private:
    friend class ActionSet;

    enum class Property { ePosition, eSize, eRotation, eTint, eAlpha };
    struct Tween {
        Property property;
        glm::vec4 target;
        bool isRelative;
        float seconds;
        Ease ease;
        float delay = 0;
        std::optional<glm::vec4> start;
        bool isDone = false;
    };

    static Action Of(const Tween& tween);
    static void Apply(Tween& tween, float time, Sprite& sprite);

    std::vector<Tween> m_Tweens;
    float m_Seconds = 0;
    bool m_isEndless = false;
};

/// Named actions for one sprite. They stand still while its object is inactive, and end when it is gone.
class ActionSet {
public:
    ActionSet();
    explicit ActionSet(Ref<Sprite> sprite);
    ActionSet(ActionSet&&) noexcept;
    ActionSet& operator=(ActionSet&&) noexcept;
    ~ActionSet();

    /// Keeps the actions and stops those that run.
    void Attach(Ref<Sprite> sprite);
    /// Replaces an action of the same name.
    void Add(std::string name, Action action);
    /// Throws for an unknown name, as `Run` does.
    const Action& operator[](std::string_view name) const;

    /// Starts it, or starts it again. It counts as running at once.
    void Run(std::string_view name);
    /// Adds and runs.
    void Run(std::string name, Action action);
    bool isRunning(std::string_view name) const;
    bool isAnyRunning() const;
    void Stop(std::string_view name);
    void StopAll();

    /// For the host: one frame of every running action.
    static void AdvanceAll();

private:
    struct State;
    std::shared_ptr<State> m_State;
};

}  // namespace fluffin
