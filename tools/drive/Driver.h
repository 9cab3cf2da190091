#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Session.h"
#include "platform/Host.h"
#include "platform/scene/Scene.h"
#include "platform/time/DateTime.h"

namespace fluffin {

/// A step that could not be done, or a fault that the host caught meanwhile.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, as fast as it can. The game's state is global, so a process has one driver
/// in its life; `InOwnProcess` gives a test an earlier life on the same data folder.
class Driver {
public:
    static constexpr int kPatience = 1800;

    struct Options {
        Settings settings{.language = "en"};
        /// The device's local time.
        DateTime clock{2026, 5, 4, 9, 0, 0};
        /// How far the server's clock is ahead of the device's.
        TimeSpan serverLead;
        uint64_t seed = 1;
        /// Opens the context beside the first scene, as the game opens its window, rather than when first drawn.
        bool isDisplayOpenedAtOnce = false;
    };

    /// A sprite or a text as the player sees it.
    struct Seen {
        Ref<Sprite> sprite;
        /// On the virtual screen, cut to it and to any clipping area.
        Rect rect;
        std::string text;
    };

    /// Starts the game and runs its first frame. Without a data folder it uses a new one, and removes it at the end.
    explicit Driver(Options options);
    Driver() : Driver(Options{}) {}
    /// Quits the game, unless it has quit.
    ~Driver();

    /// Runs script lines, except `restart` and `kill`. Gives what they print.
    std::string Run(const std::string& lines);

    void Wait(int frames = 1);
    /// Throws, naming `what`, when the condition is still false after so many frames.
    void Until(const std::function<bool()>& condition, int frames = kPatience, const std::string& what = "a condition");

    /// Each of these takes one frame.
    void Down(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Up(int finger = 0);

    /// Presses for two frames, releases, and runs one frame more.
    void Tap(Vec2 position);
    void Tap(const Ref<Sprite>& sprite);
    /// The frontmost text that equals this one, or else holds it. Line breaks count as spaces.
    void TapText(const std::string& text);
    /// The frontmost object with that name, or with a path that ends so: "Yes" or "Dialog/Frame/Yes".
    void TapObject(const std::string& name);
    /// Presses at the first point, moves through the others at an even speed, and releases.
    void Drag(int frames, const std::vector<Vec2>& points);

    void Type(const std::string& text);
    /// "enter", "backspace", "back", or a debug key.
    void Key(const std::string& name);
    /// Turns the wheel by that many notches, positive down (or sideways, positive right), and waits two frames.
    void Wheel(float notches, float sideways = 0);
    void Pause();
    void Resume();
    void Quit();
    bool hasQuit() const { return m_hasQuit; }
    /// What the game told the player as it closed, in a box of the system's own, or an empty text.
    const std::string& QuitWord() const { return m_QuitWord; }

    /// Back to front.
    std::vector<Seen> Visible() const;
    std::optional<Seen> FindText(const std::string& text) const;
    std::optional<Seen> FindObject(const std::string& name) const;
    /// The components of a type on active objects.
    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> all;
        for (const Object* root : Scene::Roots()) {
            for (const Ref<T>& one : root->GetAllBelow<T>()) {
                if (one->isActive()) all.push_back(one);
            }
        }
        return all;
    }
    /// The first of `All`, or none.
    template <class T>
    Ref<T> Find() const {
        const std::vector<Ref<T>> all = All<T>();
        return all.empty() ? Ref<T>() : all.front();
    }

    /// The sounds that have started since this was last asked, or since the last dump.
    std::vector<std::string> TakeSounds();
    const std::vector<std::string>& OpenedLinks() const { return m_Links; }
    void Shot(const std::filesystem::path& file) const;
    /// With FLUFFIN_TOUR set to a folder, saves NAME-en.png or NAME-ja.png there. Otherwise it costs nothing.
    void TourShot(const std::string& name) const;
    Session& CurrentSession() { return *m_Session; }

    /// A new empty folder, which is removed when this process ends.
    static std::filesystem::path ScratchFolder();
    /// Runs `life` in a child process and throws if it failed. Only before this process has a driver of its own.
    static void InOwnProcess(const std::function<void()>& life);

private:
    void Step();
    void AwaitServer() const;
    void ThrowFaults() const;

    bool m_isServerBuiltIn;
    bool m_hasQuit = false;
    std::string m_QuitWord;
    int64_t m_Frames = 0;
    std::vector<std::string> m_Links;
    std::unique_ptr<Session> m_Session;
};

}  // namespace fluffin
