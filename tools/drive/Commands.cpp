/*
 * Carries out one line of a script, already split into words, on a `Driver`. `RunCommand` wraps
 * the words in `Arguments`, from which the chosen command takes what it needs from left to right,
 * and then checks that nothing is left over. Faults in the words and conditions that fail are
 * thrown as `DriverError`, to which `RunCommand` adds the command itself. `until` and `expect`
 * share `ReadCondition`, which reads its words once and gives back a test that can be repeated
 * frame after frame.
 */
#include <charconv>
#include <map>

#include "drive/Driver.h"
#include "drive/GameProbe.h"
#include "drive/Monkey.h"
#include "drive/Reports.h"
#include "drive/Script.h"
#include "platform/core/Strings.h"
#include "platform/input/InputFeed.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

/// The words of a line after its command, taken from the left.
class Arguments {
public:
    // Only a view, so the words must outlive it, and there must be at least the command itself.
    explicit Arguments(const Words& words) : m_Rest(std::span(words).subspan(1)) {}

    bool isEmpty() const { return m_Rest.empty(); }
    bool startsWith(std::string_view prefix) const { return !isEmpty() && m_Rest.front().starts_with(prefix); }

    std::string Word() {
        if (isEmpty()) throw DriverError("an argument is missing");
        const std::string& word = m_Rest.front();
        m_Rest = m_Rest.subspan(1);
        // An opening quote marks a word as text, and the comparison's 0 or 1 is the number of
        // characters to drop: `"Play` becomes `Play`. Whoever needs to know about the quote must
        // ask `startsWith` before taking the word.
        return word.substr(word.starts_with('"'));
    }
    int Count(int least = 0) {
        const std::string word = Word();
        const std::optional<int> count = Strings::ParseInt(word);
        if (!count || *count < least)
            throw DriverError(fmt::format("expected a whole number from {}, not {}", least, word));
        return *count;
    }
    // The braces matter: they guarantee that x is read before y, which the arguments of an
    // ordinary call would not.
    Vec2 Point() { return Vec2{Number(), Number()}; }
    int Finger() {
        // The finger may be left out and is then 0. `Count` has already refused negative numbers.
        const int finger = isEmpty() ? 0 : Count();
        if (finger >= InputFeed::kFingerCount) throw DriverError("the fingers are 0 and 1");
        return finger;
    }
    void End() {
        if (!isEmpty()) throw DriverError(fmt::format("{} is one argument too many", Word()));
    }

    float Number() {
        const std::string word = Word();
        const std::optional<float> number = Strings::ParseFloat(word);
        // Infinity and NaN are refused too, so they never reach a position or the wheel.
        if (!number || !std::isfinite(*number)) throw DriverError(fmt::format("expected a number, not {}", word));
        return *number;
    }

private:
    std::span<const std::string> m_Rest;
};

using Condition = std::function<bool()>;

// Takes a new probe at each call, so a repeated condition sees the game as it is now. Without a
// probe it gives the default values.
GameProbe Game() {
    return GameProbe::Take().value_or(GameProbe{});
}

// Takes exactly the words that belong to the condition, so `until` can read a frame count after
// it. The test owns copies of its words but refers to the driver, which must outlive it.
Condition ReadCondition(Driver& driver, Arguments& arguments) {
    const std::string kind = arguments.Word();
    // Reads another condition after the "no" and negates it, so `no text "Shop` holds while that
    // text cannot be found.
    if (kind == "no") return [opposite = ReadCondition(driver, arguments)] { return !opposite(); };
    if (kind == "state") return [name = arguments.Word()] { return Game().state == name; };
    if (kind == "mode") return [name = arguments.Word()] { return Game().mode == name; };
    if (kind == "coins") return [count = arguments.Count()] { return Game().coins == count; };
    if (kind == "leads") return [count = arguments.Count()] { return Game().leads == count; };
    if (kind == "text") return [&driver, text = arguments.Word()] { return driver.FindText(text).has_value(); };
    if (kind == "object") {
        return [&driver, name = arguments.Word()] {
            const Ref<Object> object = Object::FindInScene(name);
            // An object with a sprite counts only if the driver finds it; for one without, being
            // in the scene is enough.
            return driver.FindObject(name) || (object && !object->GetBelow<Sprite>());
        };
    }
    throw DriverError(fmt::format("{} is no condition", kind));
}

std::string Standing() {
    const GameProbe game = Game();
    return fmt::format("(state {}, mode {}, {} coins, {} leads)", game.state, game.mode, game.coins, game.leads);
}

void Tap(Driver& driver, Arguments& arguments) {
    // The first character decides: a quote means text on the screen, an @ the name of an object,
    // and anything else a pair of numbers.
    if (arguments.startsWith("\"")) return driver.TapText(arguments.Word());
    if (arguments.startsWith("@")) return driver.TapObject(arguments.Word().substr(1));
    driver.Tap(arguments.Point());
}

void Down(Driver& driver, Arguments& arguments) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and the finger could otherwise be taken first.
    const Vec2 position = arguments.Point();
    driver.Down(position, arguments.Finger());
}

void Move(Driver& driver, Arguments& arguments) {
    const Vec2 position = arguments.Point();
    driver.Move(position, arguments.Finger());
}

void Drag(Driver& driver, Arguments& arguments) {
    const int frames = arguments.Count(1);
    // At least a start and an end, so `drag 30 0 0 100 50` is the shortest form: 30 frames from
    // (0, 0) to (100, 50).
    std::vector<Vec2> points = {arguments.Point(), arguments.Point()};
    while (!arguments.isEmpty()) points.push_back(arguments.Point());
    driver.Drag(frames, points);
}

void Until(Driver& driver, Arguments& arguments) {
    const Condition condition = ReadCondition(driver, arguments);
    const int frames = arguments.isEmpty() ? Driver::kPatience : arguments.Count();
    // Tests before it waits, so a condition that already holds costs no frame. It also stops once
    // the game has quit.
    for (int waited = 0; waited < frames && !driver.hasQuit() && !condition(); ++waited) driver.Wait();
    // Tested once more, since the last wait may have brought it about; with 0 frames this is the
    // only test. A game that has quit does not count as a failure.
    if (!driver.hasQuit() && !condition())
        throw DriverError(fmt::format("still not so after {} frames {}", frames, Standing()));
}

void Expect(Driver& driver, Arguments& arguments) {
    if (!ReadCondition(driver, arguments)()) throw DriverError("not so " + Standing());
}

// Commands that print nothing; those with output are handled in `RunCommand`. An entry need not
// check for surplus words, but it has already run by the time they are noticed.
const std::map<std::string, void (*)(Driver&, Arguments&)> kCommands = {
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Count()); }},
    {"tap", Tap},
    {"down", Down},
    {"move", Move},
    {"up", [](Driver& driver, Arguments& arguments) { driver.Up(arguments.Finger()); }},
    {"drag", Drag},
    {"type", [](Driver& driver, Arguments& arguments) { driver.Type(arguments.Word()); }},
    {"key", [](Driver& driver, Arguments& arguments) { driver.Key(arguments.Word()); }},
    {"wheel",
     [](Driver& driver, Arguments& arguments) {
         // Read before the call, so that the optional second number cannot be taken first.
         const float notches = arguments.Number();
         driver.Wheel(notches, arguments.isEmpty() ? 0 : arguments.Number());
     }},
    {"pause", [](Driver& driver, Arguments&) { driver.Pause(); }},
    {"resume", [](Driver& driver, Arguments&) { driver.Resume(); }},
    {"clock",
     [](Driver&, Arguments& arguments) { Clock::Advance(TimeSpan::FromSeconds(ReadSeconds(arguments.Word()))); }},
    {"until", Until},
    {"expect", Expect},
    {"shot", [](Driver& driver, Arguments& arguments) { driver.Shot(arguments.Word()); }},
    {"tour", [](Driver& driver, Arguments& arguments) { driver.TourShot(arguments.Word()); }},
    {"monkey", [](Driver& driver, Arguments& arguments) { PlayAtRandom(driver, arguments.Count()); }},
};

}  // namespace

// Whole seconds only; a fraction is refused.
double ReadSeconds(const std::string& word) {
    const std::optional<int64_t> seconds = Strings::ParseInt64(word);
    if (!seconds) throw DriverError(fmt::format("expected seconds such as +60, not {}", word));
    return static_cast<double>(*seconds);
}

std::string RunCommand(Driver& driver, const Words& words) {
    Arguments arguments(words);
    std::string printed;
    try {
        // Looks at the first word without a check, so an empty line must not get here.
        if (words[0] == "dump") {
            printed = Dump(driver);
        } else if (words[0] == "bench") {
            printed = Bench(driver, arguments.Count(1));
        } else if (words[0] == "draw") {
            printed = Draw();
        } else if (const auto command = kCommands.find(words[0]); command != kCommands.end()) {
            command->second(driver, arguments);
        } else {
            throw DriverError("there is no such command here");
        }
        arguments.End();
    } catch (const DriverError& error) {
        // Puts the command in front of the message, without its quotes: a failed `tap "Play` is
        // told as `tap Play: ` and then the reason.
        throw DriverError(
            fmt::format("{}: {}", Strings::ReplaceAll(fmt::to_string(fmt::join(words, " ")), "\"", ""), error.what()));
    }
    return printed;
}

}  // namespace fluffin
