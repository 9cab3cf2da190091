/*
 * Plays the game in the calling process on a frozen clock that moves on as frames are stepped. An
 * input method feeds an event to InputFeed or the keyboard and then waits, which runs `Step`:
 * pending server work is flushed, the clock advances, one frame runs, and a fault caught by the
 * host becomes a DriverError. `Visible` lists what is on the screen, `FindText` and `FindObject`
 * search that list, and the taps by text or name aim at what they find. The constructor freezes
 * the clock and seeds the random numbers before it starts the session, and `Quit` ends the life
 * once.
 */
#include "drive/Driver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "drive/Captions.h"
#include "drive/Script.h"
#include "platform/audio/Audio.h"
#include "platform/core/Background.h"
#include "platform/core/Strings.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Gui.h"
#include "platform/host/Display.h"
#include "platform/host/FrameLoop.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Keyboard.h"
#include "platform/net/Http.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kServerPatience(20);
/// What a frame gives a request to a server outside the process.
constexpr std::chrono::milliseconds kRealFrame(16);
/// An answer may lead to a further request.
constexpr int kRequestsInAChain = 4;

std::string OnOneLine(const std::string& text) {
    return Strings::ReplaceAll(text, "\n", " ");
}

// Compares from the last name backwards and climbs one parent for each slash. For
// "Dialog/Frame/Yes" the object must be "Yes", its parent is checked against "Dialog/Frame", and
// so on. Without a slash, npos + 1 wraps to 0, so the whole path is the name.
bool isNamed(const Object& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    return slash == path.npos || (object.Parent() && isNamed(*object.Parent(), path.substr(0, slash)));
}

// Projects two opposite corners at depth z. The absolute difference keeps the size positive
// whichever way the projection orders them.
Rect OnScreen(const Camera& camera, const Rect& world, float z) {
    const Vec2 a = camera.WorldToVirtual({world.Left(), world.Bottom(), z});
    const Vec2 b = camera.WorldToVirtual({world.Right(), world.Top(), z});
    return Rect::Around((a + b) / 2.f, glm::abs(b - a));
}

/// Removes the folders that this very process made.
struct ScratchFolders {
    // Runs as the process exits normally. A child that leaves through `_exit` skips it, so it
    // cannot remove the folders it inherited from its parent.
    ~ScratchFolders() {
        std::error_code ignored;
        for (const fs::path& folder : folders) fs::remove_all(folder, ignored);
    }
    std::vector<fs::path> folders;
} scratch;

/// As the command line does, so that a test can be watched, and toured, on another screen.
void TakeScreenFromEnvironment(Settings& settings) {
    const char* text = std::getenv("FLUFFIN_SIZE");
    const std::vector<std::string> sides = Strings::Split(text ? text : "", 'x');
    // A size that the test chose itself wins over the variable. "1280x720" gives 1280 by 720; text
    // that is not two positive numbers changes nothing.
    if (settings.screenSize != kVirtualSize || sides.size() != 2) return;
    const std::optional<int> width = Strings::ParseInt(sides[0]);
    const std::optional<int> height = Strings::ParseInt(sides[1]);
    if (width && height && *width > 0 && *height > 0) settings.screenSize = {*width, *height};
}

}  // namespace

// Read before the options are changed. It decides how long `AwaitServer` waits for an answer.
Driver::Driver(Options options) : m_isServerBuiltIn(options.settings.server.empty()) {
    // An earlier driver has run at least one frame in its constructor, so a count above zero
    // reveals it.
    if (Scene::FrameCount() > 0)
        throw DriverError("a process can run only one game; run each test by itself, with ctest");
    if (options.settings.dataFolder.empty()) options.settings.dataFolder = ScratchFolder();
    TakeScreenFromEnvironment(options.settings);
    // The clock and the seed are set before the session exists, so that its start already sees
    // them and runs repeat alike.
    Clock::Freeze(options.clock);
    Random::Seed(options.seed);
    m_Session = std::make_unique<Session>(options.settings, options.serverLead);
    // As the game opens its window, beside the first scene.
    if (options.isDisplayOpenedAtOnce) Display::BeginOpening("", false);
    Audio::Open(false);
    FrameLoop::Start(m_Session->ScenePath());
    Wait();
}

Driver::~Driver() {
    if (!m_hasQuit) Quit();
    Display::AwaitOpening();
}

std::string Driver::Run(const std::string& lines) {
    std::string printed;
    ScriptReader reader(lines);
    while (const std::optional<ScriptLine> line = reader.Next()) {
        try {
            // Once the game has quit, the remaining lines are still read but do nothing.
            if (!m_hasQuit) printed += RunCommand(*this, line->words);
        } catch (const std::exception& error) {
            // Puts the script's place before the message. What earlier lines printed is lost with
            // the throw, as it is only returned at the end.
            throw DriverError(fmt::format("{}: {}", line->place, error.what()));
        }
    }
    return printed;
}

void Driver::Wait(int frames) {
    for (int i = 0; i < frames && !m_hasQuit; ++i) Step();
}

void Driver::Step() {
    // Answers are awaited before the clock moves, so that what a frame sees depends less on the
    // speed of the machine.
    AwaitServer();
    // Frames are not a whole number of ticks long, so the remainder is carried.
    const auto ticksAt = [](int64_t frame) { return frame * TimeSpan::kTicksPerSecond / kFramesPerSecond; };
    // The difference of two running totals never drifts. With 10 ticks and 3 frames a second, the
    // totals are 3, 6 and 10, so the frames last 3, 3 and 4 ticks.
    Clock::Advance(TimeSpan::FromTicks(ticksAt(m_Frames + 1) - ticksAt(m_Frames)));
    ++m_Frames;
    FrameLoop::Step();
    if (const std::string link = Application::TakeUrl(); !link.empty()) {
        m_Links.push_back(link);
        fmt::print(stderr, "link: {}\n", link);
        // Following a link takes the player out of the game and back, so the game is paused and
        // resumed. `Pause` steps the frame loop directly and so does not come back into this
        // method.
        Pause();
        Resume();
    }
    ThrowFaults();
    if (Application::isQuitting()) Quit();
}

void Driver::AwaitServer() const {
    Background::Flush();
    // The built-in server gets up to 20 seconds, while one outside gets 16 milliseconds a frame,
    // so the game goes on while a request is under way.
    Http::Flush(m_isServerBuiltIn ? kServerPatience : kRealFrame);
}

void Driver::ThrowFaults() const {
    const std::vector<std::string> faults = Log::TakeFaults();
    // Only the first fault goes into the message; the others were taken along with it and are
    // dropped.
    if (!faults.empty()) throw DriverError(fmt::format("the host caught an error: {}", faults.front()));
}

void Driver::Until(const std::function<bool()>& condition, int frames, const std::string& what) {
    // The condition is tested before the first frame and again after the last. With 2 frames it is
    // tested three times, and a condition that already holds costs no frame.
    for (int waited = 0; !condition(); ++waited) {
        if (waited >= frames || m_hasQuit)
            throw DriverError(fmt::format("waited {} frames in vain for {}", waited, what));
        Step();
    }
}

void Driver::Down(Vec2 position, int finger) {
    InputFeed::Down(finger, position);
    Wait();
}

void Driver::Move(Vec2 position, int finger) {
    InputFeed::Move(finger, position);
    Wait();
}

void Driver::Up(int finger) {
    InputFeed::Up(finger);
    Wait();
}

void Driver::Tap(Vec2 position) {
    Down(position);
    Wait();
    Up();
    Wait();
}

void Driver::Tap(const Ref<Sprite>& sprite) {
    // Takes the centre of the whole sprite in world coordinates, with no projection or clipping.
    // `TapText` and `TapObject` aim at the centre of the visible part instead.
    Tap(sprite->WorldRect().Centre());
}

void Driver::TapText(const std::string& text) {
    const std::optional<Seen> seen = FindText(text);
    if (!seen) throw DriverError(fmt::format("no text \"{}\" is visible", text));
    Tap(seen->rect.Centre());
}

void Driver::TapObject(const std::string& name) {
    const std::optional<Seen> seen = FindObject(name);
    if (!seen) throw DriverError(fmt::format("no object {} is visible", name));
    Tap(seen->rect.Centre());
}

void Driver::Drag(int frames, const std::vector<Vec2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Throws when there are no points. The press and the release take a frame each, so the drag
    // lasts `frames` + 2.
    Down(points.at(0));
    for (int frame = 1; frame <= frames; ++frame) {
        // The distance covered so far, worked out afresh for each frame. Over (0,0), (100,0),
        // (100,100) in 4 frames the length is 200, so frame 3 has 150: the first stretch uses up
        // 100 and the finger is 50 along the second, at (100,50).
        float left = length * frame / frames;
        size_t next = 1;
        // Stops at the last stretch, so a rounding error in the distance cannot run past the
        // points.
        while (next + 1 < points.size() && left > glm::distance(points[next - 1], points[next])) {
            left -= glm::distance(points[next - 1], points[next]);
            ++next;
        }
        // The last frame lands exactly on the last point, whatever the rounding.
        Move(frame == frames ? points.back() : MoveTowards(points[next - 1], points.at(next), left));
    }
    Up();
}

void Driver::Type(const std::string& text) {
    if (!Keyboard::Current()) throw DriverError("the keyboard is not open");
    Keyboard::Current()->Type(text);
    Wait();
}

void Driver::Wheel(float notches, float sideways) {
    InputFeed::Wheel(notches, sideways);
    Wait(2);
}

void Driver::Key(const std::string& name) {
    // Holding the pointer keeps the keyboard alive through the call, even if finishing closes it.
    // Without a keyboard, "enter" and "backspace" only pass two frames.
    const std::shared_ptr<Keyboard> keyboard = Keyboard::Current();
    if (name == "enter") {
        if (keyboard) keyboard->Finish();
    } else if (name == "backspace") {
        if (keyboard) keyboard->Backspace();
    } else if (name == "back") {
        InputFeed::Back();
    } else {
        InputFeed::DebugKey(name);
    }
    Wait(2);
}

void Driver::Pause() {
    FrameLoop::SetPaused(true);
    // Each round delivers answers and lets the paused game react, perhaps with a further request.
    // The clock stands still here, because only `Step` advances it.
    for (int i = 0; i < kRequestsInAChain; ++i) {
        AwaitServer();
        FrameLoop::Step();
    }
    ThrowFaults();
}

void Driver::Resume() {
    FrameLoop::SetPaused(false);
    ThrowFaults();
}

void Driver::Quit() {
    // The flag is set first, so a second call, such as the destructor's, does nothing even if this
    // one throws.
    if (std::exchange(m_hasQuit, true)) return;
    FrameLoop::Quit();
    m_QuitWord = Application::TakeQuitWord().message;
    if (!m_QuitWord.empty()) fmt::print(stderr, "fluffin: {}\n", m_QuitWord);
    ThrowFaults();
}

std::vector<Driver::Seen> Driver::Visible() const {
    std::vector<Seen> visible;
    const auto add = [&](Ref<Sprite> sprite, const Rect& rect, const std::string& text) {
        // The virtual screen is centred on the origin. What lies wholly outside it, or is clipped
        // away, has no area left and is not listed.
        const Rect shown = Intersection(rect, Rect::Around({0, 0}, kVirtualSize));
        if (shown.width > 0 && shown.height > 0) visible.push_back({sprite, shown, text});
    };
    const DrawList list;
    const auto addAll = [&](const std::vector<Sprite*>& sprites, const Camera* camera) {
        for (Sprite* sprite : sprites) {
            // Either a clear sprite or a clear tint makes the product zero.
            if (sprite->Alpha() * sprite->Tint().a <= 0) continue;
            const Rect rect = Intersection(sprite->WorldRect(), list.ClipOf(*sprite).value_or(sprite->WorldRect()));
            const auto* label = dynamic_cast<TextSprite*>(sprite);
            // Sprites seen by a camera are projected; canvas sprites are already in virtual
            // coordinates.
            add(sprite, camera ? OnScreen(*camera, rect, sprite->Owner().Position().z) : rect,
                label ? label->Text() : "");
        }
    };
    // Camera sprites come first, then the canvas, then the Gui items, and the searches rely on
    // that order to tell what is in front.
    for (const Camera* camera : list.Cameras()) addAll(list.SpritesOf(*camera), camera);
    addAll(list.CanvasSprites(), nullptr);
    for (const Gui::Item& item : Gui::Items()) {
        // Gui areas count y from the top of the screen, so it is flipped before the conversion. On
        // a screen 600 high, an area from 100 to 150 becomes 450 to 500.
        const Vec2 low = Screen::ToVirtual({item.area.x, Screen::Size().y - item.area.Top()});
        const Vec2 high = Screen::ToVirtual({item.area.Right(), Screen::Size().y - item.area.y});
        if (!item.text.empty()) add(nullptr, Rect::Around((low + high) / 2.f, high - low), item.text);
    }
    return visible;
}

std::optional<Driver::Seen> Driver::FindText(const std::string& text) const {
    const std::string wanted = OnOneLine(text);
    std::optional<Seen> equal;
    std::optional<Seen> holding;
    for (const Seen& seen : Visible()) {
        const std::string shown = OnOneLine(seen.text);
        // Later matches overwrite earlier ones, which leaves the frontmost. An equal text wins
        // over one that only holds the words: "Yes" is chosen even when "Yes, please" lies in
        // front of it.
        if (Strings::Contains(shown, wanted)) (shown == wanted ? equal : holding) = seen;
    }
    return equal ? equal : holding;
}

std::optional<Driver::Seen> Driver::FindObject(const std::string& name) const {
    std::optional<Seen> frontmost;
    for (const Seen& seen : Visible()) {
        if (seen.sprite && isNamed(seen.sprite->Owner(), name)) frontmost = seen;
    }
    if (frontmost) return frontmost;
    // An object without a picture of its own is where its first visible part is.
    for (const Seen& seen : Visible()) {
        // Gui items have no sprite, so the climb ends at once for them.
        for (Ref<Object> above = seen.sprite ? seen.sprite->Owner().Parent() : nullptr; above;
             above = above->Parent()) {
            if (isNamed(*above, name)) return seen;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Driver::TakeSounds() {
    return Audio::TakePlayed();
}

void Driver::Shot(const fs::path& file) const {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings out a failed write while it can still be reported; the stream's
    // destructor would hide it.
    if (!(out << Screen::CapturePng()).flush()) throw DriverError(fmt::format("cannot write {}", file.string()));
}

void Driver::TourShot(const std::string& name) const {
    // Every screen of the tour is one that players see: a caption that does not fit its button fails it.
    if (const std::vector<std::string> misfits = MisfitCaptions(Visible()); !misfits.empty()) {
        throw DriverError(fmt::format("on {}, {}", name, fmt::join(misfits, "; ")));
    }
    // The caption check above runs with or without the variable; only the picture depends on it.
    const char* folder = std::getenv("FLUFFIN_TOUR");
    if (folder) Shot(fs::path(folder) / fmt::format("{}-{}.png", name, Application::isJapanese() ? "ja" : "en"));
}

fs::path Driver::ScratchFolder() {
    // `mkdtemp` writes the real name over the six X's, so it needs a string that it can change.
    std::string name = fs::temp_directory_path() / "fluffin-XXXXXX";
    if (!mkdtemp(name.data())) throw DriverError("cannot make a scratch folder");
    return scratch.folders.emplace_back(name);
}

void Driver::InOwnProcess(const std::function<void()>& life) {
    // Text still in the buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    // Only the calling thread lives on in the child, so worker threads of a running game would be
    // missing there.
    const pid_t child = fork();
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            life();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            status = EXIT_FAILURE;
        }
        std::fflush(nullptr);
        // Skips the destructors of globals, which would remove the parent's scratch folders. It
        // does not flush either, hence the line before.
        _exit(status);
    }
    int status = -1;
    // The raw status is zero only after a normal exit with success, so a death by signal counts as
    // a failure too.
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw DriverError("the other process failed");
}

}  // namespace fluffin
