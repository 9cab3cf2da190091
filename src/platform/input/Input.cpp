/*
 * Turns raw touch, wheel, back and key events into one steady picture of the player's input for
 * each frame. The feed functions only queue or add up what arrives; BeginFrame then advances the
 * fingers, puts the first one through the press filter and replaces the state that the Input
 * functions read. What is fed after BeginFrame therefore waits for a later frame. A touch that
 * lands on a canvas button belongs to that button until it lifts, and the game sees no phase of
 * it.
 */
#include "platform/input/Input.h"

#include <deque>

#include "platform/core/Guard.h"
#include "platform/graphics/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Keyboard.h"
#include "platform/sprites/CanvasButton.h"
#include "platform/sprites/Sprite.h"

namespace fluffin {
namespace {

struct FingerEvent {
    enum Kind { eDown, eMove, eUp } kind;
    Vec2 position{0};
};

/// One finger: what it has done, turned into one change for each frame.
class Finger {
public:
    void Feed(FingerEvent event) { m_Events.push_back(event); }

    /// None while it is up, or belongs to a canvas button.
    std::optional<TouchPhase> Advance() {
        std::optional<TouchPhase> phase;
        if (m_State == State::eDown) phase = TouchPhase::Stationary;
        // Stops at a press or a release, so that each gets a frame of its own, while several moves
        // merge into one. Down, move and up fed together give Began now; the next frame applies
        // the move and then the up, and reports Ended at the moved place.
        while (!m_Events.empty() && phase != TouchPhase::Began && phase != TouchPhase::Ended) {
            const FingerEvent event = m_Events.front();
            m_Events.pop_front();
            if (const std::optional<TouchPhase> change = Apply(event)) phase = change;
        }
        return phase;
    }

    Vec2 Position() const { return m_Position; }

private:
    // A captured finger is down on a canvas button; it reports no phase, not even when it lifts.
    enum class State { eUp, eDown, eCaptured };

    std::optional<TouchPhase> Apply(FingerEvent event) {
        const Vec2 inside = glm::clamp(event.position, -kVirtualSize / 2.f, kVirtualSize / 2.f);
        // The virtual screen has its origin in the centre. A press outside it is ignored, and so
        // are the moves and the release that follow, while a drag that leaves it sticks to the
        // edge. On a screen 400 wide, a drag to x 250 reads as 200, but a press there does
        // nothing.
        if (event.kind == FingerEvent::eDown) return inside == event.position ? Press(inside) : std::nullopt;
        if (event.kind == FingerEvent::eUp) return Release();
        if (m_State == State::eCaptured) m_CapturedPosition = inside;
        if (m_State != State::eDown || inside == m_Position) return std::nullopt;
        m_Position = inside;
        return TouchPhase::Moved;
    }

    std::optional<TouchPhase> Press(Vec2 position) {
        if (m_State != State::eUp) return std::nullopt;
        // Every accepted press ends typing, also one that a button is about to take.
        if (const std::shared_ptr<Keyboard> keyboard = Keyboard::Current()) keyboard->Finish();
        m_Captor = CanvasButton::At(position);
        m_State = m_Captor ? State::eCaptured : State::eDown;
        (m_Captor ? m_CapturedPosition : m_Position) = position;
        return m_Captor ? std::nullopt : std::optional(TouchPhase::Began);
    }

    std::optional<TouchPhase> Release() {
        const State before = std::exchange(m_State, State::eUp);
        // The click needs the release to lie over the button that took the press. Sliding off and
        // lifting cancels it; sliding back first does not.
        if (before == State::eCaptured && m_Captor && CanvasButton::At(m_CapturedPosition) == m_Captor) {
            Guarded([] { return "A canvas button"; }, [&] { m_Captor->onClick.Invoke(); });
        }
        return before == State::eDown ? std::optional(TouchPhase::Ended) : std::nullopt;
    }

    std::deque<FingerEvent> m_Events;
    State m_State = State::eUp;
    Vec2 m_Position{0};
    Ref<CanvasButton> m_Captor;
    // Kept apart from m_Position, so that a touch on a button does not move the pointer that the
    // game reads.
    Vec2 m_CapturedPosition{0};
};

std::array<Finger, InputFeed::kFingerCount> fingers;
std::vector<Touch> touches;
std::optional<TouchPhase> pointerPhase;
/// The pointer's present touch was declined by the filter.
bool isDeclined = false;

std::function<bool(const Input::Taps&)>& PressFilter() {
    // Built on the first call, so a filter can be set even while other files' globals are still
    // being built.
    static std::function<bool(const Input::Taps&)> filter;
    return filter;
}

Input::Taps taps;
Vec2 lastRelease{0};
int lastReleaseFrame = -1;
int frame = -1;
/// The text of the latest session of typing, and the last frame in which the player changed it.
const Keyboard* typingSession = nullptr;
std::string typed;
int typedFrame = -1;

void NoteTyping() {
    const std::shared_ptr<Keyboard> keyboard = Keyboard::Current();
    if (!keyboard || (keyboard.get() == typingSession && keyboard->Text() == typed)) return;
    // A session's own first text is none of the player's typing.
    if (keyboard.get() == typingSession) typedFrame = frame;
    typingSession = keyboard.get();
    typed = keyboard->Text();
}

Vec2 fedWheel{0};
Vec2 wheel{0};
bool isBackFed = false;
bool backPressed = false;
bool backReleased = false;
std::vector<std::string> fedKeys;
std::vector<std::string> keys;

}  // namespace

bool Input::isPressed() {
    return pointerPhase == TouchPhase::Began;
}

bool Input::isHeld() {
    return pointerPhase && pointerPhase != TouchPhase::Ended;
}

bool Input::isReleased() {
    return pointerPhase == TouchPhase::Ended;
}

Vec2 Input::Position() {
    return fingers[0].Position();
}

const Input::Taps& Input::LatestTaps() {
    return taps;
}

void Input::SetPressFilter(std::function<bool(const Taps&)> isDeclined) {
    PressFilter() = std::move(isDeclined);
}

int Input::Frame() {
    return frame;
}

Vec2 Input::ScreenPosition() {
    return Screen::FromVirtual(Position());
}

std::span<const Touch> Input::Touches() {
    return touches;
}

float Input::Wheel() {
    return wheel.y;
}

float Input::SidewaysWheel() {
    return wheel.x;
}

bool Input::isBackPressed() {
    return backPressed;
}

bool Input::isBackReleased() {
    return backReleased;
}

bool Input::isKeyPressed(std::string_view key) {
    return std::ranges::count(keys, key) > 0;
}

void InputFeed::Down(int finger, Vec2 position) {
    // A finger number outside 0 to kFingerCount - 1 throws here, before anything is queued.
    fingers.at(finger).Feed({FingerEvent::eDown, position});
}

void InputFeed::Move(int finger, Vec2 position) {
    fingers.at(finger).Feed({FingerEvent::eMove, position});
}

void InputFeed::Up(int finger) {
    fingers.at(finger).Feed({FingerEvent::eUp});
}

void InputFeed::Back() {
    const std::shared_ptr<Keyboard> keyboard = Keyboard::Current();
    // With a session of typing open, the back button only finishes that session, and the game sees
    // no press.
    if (keyboard) keyboard->Finish();
    isBackFed = !keyboard;
}

void InputFeed::Wheel(float notches, float sideways) {
    fedWheel += Vec2(sideways, notches);
}

void InputFeed::DebugKey(std::string name) {
    fedKeys.push_back(std::move(name));
}

void InputFeed::BeginFrame() {
    touches.clear();
    std::optional<TouchPhase> pointer;
    for (int i = 0; i < kFingerCount; ++i) {
        const std::optional<TouchPhase> phase = fingers[i].Advance();
        if (phase) touches.push_back({i, *phase, fingers[i].Position(), Screen::FromVirtual(fingers[i].Position())});
        if (i == 0) pointer = phase;
    }
    ++frame;
    // Comes after the count and before the taps, so text typed since the last frame counts for a
    // press in this one.
    NoteTyping();
    if (pointer == TouchPhase::Began) {
        // The old pressFrame is read before the whole is replaced. After a press in frame 10, a
        // release in 14 and a press in 20, taps hold 20, 14 and 10; typing noted in frame 17 sets
        // the last flag, as 17 is later than 14.
        taps = {frame,       Input::Position(), lastReleaseFrame,
                lastRelease, taps.pressFrame,   typedFrame > lastReleaseFrame};
        isDeclined = PressFilter() && PressFilter()(taps);
    } else if (pointer == TouchPhase::Ended) {
        lastReleaseFrame = frame;
        lastRelease = Input::Position();
    }
    pointerPhase = isDeclined ? std::nullopt : pointer;
    if (isDeclined) {
        std::erase_if(touches, [](const Touch& touch) { return touch.finger == 0; });
        // Cleared only after the release has been hidden, or the game would see an Ended without
        // its Began.
        if (pointer == TouchPhase::Ended) isDeclined = false;
    }
    wheel = std::exchange(fedWheel, Vec2(0));
    backReleased = backPressed;
    // A press lasts one frame and its release the next. Back fed before frame 5 and again before
    // frame 6 is pressed in 5, released in 6 and pressed in 7: during a release the exchange is
    // skipped, so the second one waits.
    backPressed = !backReleased && std::exchange(isBackFed, false);
    keys = std::exchange(fedKeys, {});
    // Comes last, because NoteTyping can no longer see a session once it has closed.
    if (const std::shared_ptr<Keyboard> keyboard = Keyboard::Current()) keyboard->BeginFrame();
}

}  // namespace fluffin
