#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "frame/ui/HitTestWatch.h"
#include "platform/input/Keyboard.h"

namespace fluffin {
namespace {

constexpr std::array kTypedTexts = {"Mochi", "ぽち", "1234567890", "", "a\nb", "🐶🐶🐶🐶🐶", "WWWWWWWWWWWW", ",%[NUM]"};
/// Larger sprites are backdrops and frames rather than things to touch.
constexpr float kLargestTarget = 320;
constexpr float kSmallestTarget = 16;
constexpr float kStatusBarBottom = 305;
/// A sprite over this share of the screen is a veil or a backdrop.
constexpr float kCoverShare = 0.8f;

/// A turn rolls a number below 100. While a keyboard is up, one below this types.
constexpr int kTypingBelow = 70;
// Otherwise each way of touching takes the rolls from the bound before it up to its own; a wait takes the rest.
constexpr int kWayOutBelow = 6;
constexpr int kTapBelow = 62;
constexpr int kShortDragBelow = 72;
constexpr int kLongDragBelow = 82;
constexpr int kTapAnywhereBelow = 88;
constexpr int kTwoFingersBelow = 90;
constexpr int kPauseBelow = 91;
/// Without a liking for the buttons named so, a monkey would spend its life in the shops.
constexpr std::array kWaysOut = {"Close", "Back", "Home", "Return", "No", "Ok", "GiveUp", "Quit"};

/// Where the game looked for the latest touch. It outlives a monkey, whose turn may be a single touch.
std::vector<Vec2> buttons;

void NoteButton(const Sprite& sprite) {
    const Vec2 centre = sprite.WorldRect().Centre();
    const bool isOnScreen = Rect::Around({0, 0}, kVirtualSize).Contains(centre);
    if (isOnScreen && std::ranges::count(buttons, centre) == 0) buttons.push_back(centre);
}

/// Its buttons open the same few windows over every screen.
bool isInStatusBar(const Driver::Seen& seen) {
    return seen.rect.Centre().y > kStatusBarBottom;
}

bool isCover(const Driver::Seen& seen) {
    return seen.rect.width * seen.rect.height > kCoverShare * kVirtualSize.x * kVirtualSize.y;
}

bool isWayOut(const Driver::Seen& seen) {
    if (!seen.sprite) return false;
    const std::string& name = seen.sprite->Owner().Name();
    return name.starts_with("Close") || std::ranges::any_of(kWaysOut, [&](auto word) { return name.ends_with(word); });
}

/// With their labels, and whatever else lies under them.
void DropWaysOut(std::vector<Driver::Seen>& targets) {
    for (const Driver::Seen& way : std::vector(targets)) {
        if (isWayOut(way))
            std::erase_if(targets, [&](const auto& seen) { return way.rect.Contains(seen.rect.Centre()); });
    }
}

class Monkey {
public:
    Monkey(Driver& driver, Roaming roaming) : m_Driver(driver), m_Roaming(roaming) { hitTestWatch = NoteButton; }
    ~Monkey() { hitTestWatch = nullptr; }

    void Act() {
        m_Buttons = std::exchange(buttons, {});
        const int roll = m_Random.Next(100);
        if (Keyboard::Current() && roll < kTypingBelow) {
            m_Driver.Type(kTypedTexts.at(m_Random.Next(kTypedTexts.size())));
            m_Driver.Key("enter");
        } else if (roll < kWayOutBelow && m_Roaming == Roaming::eWander) {
            TapWayOut();
        } else if (roll < kTapBelow) {
            m_Driver.Tap(Target());
        } else if (roll < kShortDragBelow) {
            const Vec2 from = Target();
            m_Driver.Drag(m_Random.Range(2, 20), {from, from + Anywhere() / 2.f});
        } else if (roll < kLongDragBelow) {
            const std::vector<Vec2> path = {Target(), Anywhere(), m_Random.Next(2) ? Target() : Anywhere() / 3.f};
            m_Driver.Drag(m_Random.Range(2, 40), path);
        } else if (roll < kTapAnywhereBelow) {
            m_Driver.Tap(Anywhere());
        } else if (roll < kTwoFingersBelow) {
            DragWithTwoFingers();
        } else if (roll < kPauseBelow && m_Random.Next(4) == 0) {
            m_Driver.Pause();
            m_Driver.Resume();
        } else {
            m_Driver.Wait(m_Random.Range(1, 90));
        }
    }

private:
    Vec2 Anywhere() { return kVirtualSize * Vec2{m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f)}; }

    /// Mostly what no veil or backdrop covers, but now and then also what should not answer.
    std::vector<Driver::Seen> InReach() {
        std::vector<Driver::Seen> visible = m_Driver.Visible();
        const auto cover = std::find_if(visible.rbegin(), visible.rend(), isCover);
        if (m_Random.Next(4) > 0 && cover != visible.rbegin()) visible.erase(visible.begin(), cover.base());
        return visible;
    }

    Vec2 Target() {
        std::vector<Driver::Seen> targets = InReach();
        std::erase_if(targets, [](const Driver::Seen& seen) {
            const float side = std::max(seen.rect.width, seen.rect.height);
            return side > kLargestTarget || side < kSmallestTarget;
        });
        if (!m_Buttons.empty() && m_Random.Next(3) > 0) {
            std::erase_if(targets, std::not_fn(isWayOut));
            for (const Vec2 button : m_Buttons) targets.push_back({.rect = Rect::Around(button, {1, 1})});
        }
        if (m_Random.Next(10) > 0) std::erase_if(targets, isInStatusBar);
        if (m_Roaming == Roaming::eStay) DropWaysOut(targets);
        if (targets.empty()) return Anywhere();
        return OneInFront(targets);
    }

    /// Any of them, but those in front more often.
    Vec2 OneInFront(const std::vector<Driver::Seen>& targets) {
        return targets[std::max(m_Random.Next(targets.size()), m_Random.Next(targets.size()))].rect.Centre();
    }

    void TapWayOut() {
        std::vector<Driver::Seen> ways = InReach();
        std::erase_if(ways, std::not_fn(isWayOut));
        if (ways.empty()) return m_Driver.Key("back");
        m_Driver.Tap(OneInFront(ways));
        // Time for a window to close before the next touch opens it again.
        m_Driver.Wait(m_Random.Next(30));
    }

    void DragWithTwoFingers() {
        for (int finger : {0, 1}) m_Driver.Down(Anywhere(), finger);
        for (int move = 0; move < 8; ++move) m_Driver.Move(Anywhere(), move % 2);
        const int first = m_Random.Next(2);
        for (int finger : {first, 1 - first}) m_Driver.Up(finger);
    }

    Driver& m_Driver;
    Roaming m_Roaming;
    std::vector<Vec2> m_Buttons;
    RandomGenerator m_Random;
};

}  // namespace

void PlayAtRandom(Driver& driver, int frames, Roaming roaming) {
    Monkey monkey(driver, roaming);
    driver.Resume();
    const int64_t end = Scene::FrameCount() + frames;
    while (Scene::FrameCount() < end && !driver.hasQuit()) monkey.Act();
}

}  // namespace fluffin
