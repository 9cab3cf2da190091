/*
 * Checks the services below the game: calendar and clock, choice of language, text, web addresses,
 * binary records, and the files that hold saves, pictures and settings. The first group works on
 * plain values. The tests on Files share one scratch folder through the fixture and open Storage
 * on it, which takes a lock; they stand in for a second game with a child process or a lock of
 * their own, and bring about failures with injected faults or obstacles in the folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/Locale.h"
#include "platform/core/Strings.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"
#include "platform/files/File.h"
#include "platform/files/Gallery.h"
#include "platform/files/Seal.h"
#include "platform/files/SettingsFile.h"
#include "platform/files/Storage.h"
#include "platform/net/Http.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Changes the environment of the whole process and replaces any earlier value, so it holds until
// the next call.
void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
}

TEST(DateTime, KnowsTheCalendar) {
    // Ticks are units of 100 ns since the start of year 1: 736'097 days of 864'000'000'000 each.
    EXPECT_EQ(DateTime(2016, 5, 14).Ticks(), 635'987'808'000'000'000);
    EXPECT_EQ(DateTime(2026, 5, 4).Weekday(), DayOfWeek::eMonday);
    // A day that the target year lacks falls back to the last of the month, and the line after
    // shows that going below the first date stops there.
    EXPECT_EQ(DateTime(2024, 2, 29, 7, 5, 0).AddYears(-2).ToIso(), "2022-02-28T07:05:00");
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime::ParseIso("2026-05-04T09:00:01.500Z"), DateTime(2026, 5, 4, 9).AddSeconds(1.5));
    for (const char* bad : {"", "2026-02-30", "2026-05-04T24:00:00", "2026-05-04T09:00", "2026-05-04 x", "today"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST(DateTime, OnlyClockValuesFollowTheZoneThroughTheBinaryForm) {
    SetZone("Asia/Tokyo");
    Clock::Freeze({2026, 5, 4, 9, 0, 0});
    // Ten o'clock in Tokyo is 01:00 in UTC. The binary form holds the UTC ticks and marks them
    // with the top bit as a moment that follows the zone.
    const int64_t instant = Clock::Now().AddHours(1).ToBinary();
    // Taking the date drops that tie to the zone, so it reads as the same day in New York, while
    // the instant becomes 21:00 of the day before.
    const int64_t midnight = Clock::Now().Date().ToBinary();
    EXPECT_EQ(instant, DateTime(2026, 5, 4, 1).Ticks() | INT64_MIN);
    // In a zone ahead of UTC the calendar's first moment would fall before its start once
    // converted, and it must still come back as itself.
    EXPECT_EQ(DateTime::FromBinary(DateTime::FromTicks(0, true).ToBinary()), DateTime());

    SetZone("America/New_York");
    EXPECT_EQ(DateTime::FromBinary(instant), DateTime(2026, 5, 3, 21));
    EXPECT_EQ(DateTime::FromBinary(midnight), DateTime(2026, 5, 4));
    EXPECT_THROW(DateTime::FromBinary(0x3fff'0000'0000'0000), std::out_of_range);

    Clock::Freeze({2026, 3, 8, 1, 30, 0});
    // Clocks there jump from 02:00 to 03:00 on this day, so a real hour after 01:30 they show
    // 03:30.
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 8, 3, 30)) << "summer time began";
    EXPECT_EQ(DateTime::FromBinary(Clock::Now().ToBinary()), Clock::Now());
}

TEST(Locale, TheLanguageComesFromTheVariablesAsGettextReadsThem) {
    struct System {
        std::map<std::string, std::string> variables;
        std::string_view language;
    };
    // LC_ALL goes before LC_MESSAGES and that before LANG, with an empty value counting as unset.
    // LANGUAGE overrides the result with a list whose first offered entry wins, so "fr:ja_JP:en"
    // gives ja, but it is ignored where the locale is C or not set at all. If nothing fits, the
    // answer is en.
    const System systems[] = {
        {{}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja"}}, "ja"},
        {{{"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "en"},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:ja_JP:en"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "de:fr"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", ""}}, "ja"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ja"}}, "en"},
        {{{"LANGUAGE", "ja"}}, "en"},
        {{{"LC_ALL", "POSIX"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
    };
    constexpr std::string_view kOffered[] = {"en", "ja"};
    for (const System& system : systems) {
        // Takes the place of getenv: nullptr means unset, which differs from an empty value. The
        // pointers reach into the map, which outlives the call.
        const auto read = [&](const char* name) {
            const auto found = system.variables.find(name);
            return found == system.variables.end() ? nullptr : found->second.c_str();
        };
        std::string shown;
        for (const auto& [name, value] : system.variables) shown += name + "=" + value + " ";
        EXPECT_EQ(Locale::Preferred(kOffered, read), system.language) << shown;
    }
}

TEST(Strings, SplitsAndParses) {
    // Four separators make five parts, empty ones included, and the line break is kept.
    EXPECT_EQ(Strings::Split(",a,,b\n,", ','), (std::vector<std::string>{"", "a", "", "b\n", ""}));
    // Inserted text is not searched again, or replacing a with aa would never end.
    EXPECT_EQ(Strings::ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
    EXPECT_EQ(Strings::ParseInt(" +12\r\n"), 12);
    EXPECT_EQ(Strings::ParseFloat("-.5"), -0.5f);
    // The last one is a single step above the largest 32-bit int and must be refused, not wrapped.
    for (const char* bad : {"", " ", "1.5", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "1e99"}) EXPECT_FALSE(Strings::ParseFloat(bad)) << bad;
}

TEST(Strings, CountsInEachEncoding) {
    const std::string text = "aé犬ｲ🐕";
    EXPECT_EQ(Strings::EncodeUtf8(Strings::DecodeUtf8(text)), text);
    // Each bad byte becomes one replacement character: two for the sequence that x cuts short,
    // with x itself kept, and two for the overlong form of zero.
    EXPECT_EQ(Strings::DecodeUtf8("\xe7\x8ax\xc0\x80"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
    EXPECT_EQ(Strings::Utf16Length(text), 6);
    // The dog takes two UTF-16 units, so a limit of 5 falls inside it and it is dropped whole,
    // leaving 4.
    EXPECT_EQ(Strings::CutToUtf16Length(text, 5), "aé犬ｲ");
    // Half-width letters take one byte and full-width ones two: 1 + 2 + 1 + 2.
    EXPECT_EQ(Strings::ShiftJisByteCount("a犬ｲ１"), 6);
    EXPECT_EQ(Strings::EscapeUrl("a b&犬"), "a%20b%26%E7%8A%AC");
}

TEST(Http, TakesOnlyWebAddresses) {
    // The scheme may be in any case, but both slashes and something after them are required.
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8750", true},
        {"HTTPS://example.org/", true},
        {"hTtP://a", true},
        {"http://", false},
        {"https:/a", false},
        {"ftp://example.org", false},
        {"", false},
    };
    for (const auto& [url, isWeb] : cases) EXPECT_EQ(Http::isWebAddress(url), isWeb) << url;
}

TEST(BinaryRecord, HasItsFixedBytesAndTrustsNoLength) {
    BinaryWriter writer;
    writer.WriteInt32(-2);
    writer.WriteFloat(1);
    writer.WriteString(std::string(130, 'x'));
    // Numbers are stored with the low byte first. The length 130 is written in groups of 7 bits,
    // low group first: 2 with the continuation bit is 0x82, then 1. The s suffix keeps the zero
    // bytes, at which a plain C string would end.
    EXPECT_EQ(writer.Bytes(), "\xfe\xff\xff\xff\0\0\x80\x3f\x82\x01"s.append(130, 'x'));

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1);
    EXPECT_EQ(reader.ReadString().size(), 130u);
    EXPECT_THROW(reader.ReadBool(), BinaryReader::Error);
    // The length reads as 2'147'483'647 with two bytes left, so it must be checked against the
    // rest of the data before it is used.
    EXPECT_THROW(BinaryReader("\xff\xff\xff\xff\x07zz").ReadString(), BinaryReader::Error);
    EXPECT_THROW(BinaryReader("\xff\xff\xff\x7fzzzz").ReadCount(4), BinaryReader::Error);
}

class Files : public testing::Test {
protected:
    // The folder's name is the same for all tests of a process, so each must clear it away for the
    // next.
    ~Files() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("fluffin-files-" + std::to_string(getpid()));
};

TEST_F(Files, ASecondGameIsTurnedAwayAndAFailedWriteKeepsTheOldBytes) {
    ASSERT_EQ(Storage::Open(folder), Storage::Access::eWritable);
    // The child process exits with 1 when it finds the folder in use. _exit skips destructors, so
    // the child does not delete the folder its parent still works in.
    EXPECT_EXIT(_exit(Storage::Open(folder) == Storage::Access::eInUse), testing::ExitedWithCode(1), "");
    // Nothing that another game could delete, or put a pipe in place of, holds the lock.
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
    EXPECT_EXIT(_exit(Storage::Open(folder) == Storage::Access::eInUse), testing::ExitedWithCode(1), "");

    Storage::Write("Save/a.bin", "old");
    // A directory under the name of the temporary file makes the write fail before the old file is
    // replaced.
    fs::create_directory(folder / "Save/a.bin.new");
    EXPECT_THROW(Storage::Write("Save/a.bin", "new"), std::system_error);
    EXPECT_EQ(Storage::Read("Save/a.bin"), "old");

    // A path below a plain file can never become a folder, so the storage opens without the right
    // to write.
    EXPECT_EQ(Storage::Open(folder / "Save/a.bin/below"), Storage::Access::eReadOnly);
    EXPECT_THROW(Storage::Write("b.bin", ""), std::system_error);
}

TEST_F(Files, AFailedLockCostsNoSaveAndASecondGameIsStillTurnedAway) {
    using File::Faults::Operation;
    // Once: the start tries again. Four times: every try at the start fails, and the first save takes the lock.
    for (const int times : {1, 4}) {
        for (const int error : {EIO, EINTR, EACCES}) {
            SCOPED_TRACE(fmt::format("{} times {}", std::strerror(error), times));
            // Makes lock calls fail from the first one on, as many times in a row as given.
            File::Faults::Fail(Operation::eLock, 1, error, times);
            ASSERT_EQ(Storage::Open(folder), Storage::Access::eWritable);
            EXPECT_NO_THROW(Storage::Write("a.bin", "saved"));
            EXPECT_EQ(Storage::Read("a.bin"), "saved");
            EXPECT_EXIT(_exit(Storage::Open(folder) == Storage::Access::eInUse), testing::ExitedWithCode(1), "");
            // Gives up the lock, so that the next round can open the folder as a fresh start.
            Storage::Close();
        }
    }

    // A game that took the folder while the lock was due keeps it, and this one saves nothing more.
    File::Faults::Fail(Operation::eLock, 1, EIO, 4);
    ASSERT_EQ(Storage::Open(folder), Storage::Access::eWritable);
    // A flock belongs to the opened descriptor, so this one competes with the storage's own even
    // within one process.
    const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Succeeds only because Open has not obtained the lock yet.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(Storage::Write("b.bin", "stale"), std::system_error);
    close(other);
    // The lock is free again, but the other game may have saved in the meantime, so the refusal
    // stands until the storage is closed.
    EXPECT_THROW(Storage::Write("b.bin", "stale"), std::system_error);
    EXPECT_FALSE(Storage::isWritable());
    EXPECT_FALSE(Storage::Exists("b.bin"));
    Storage::Close();

    // A lock that never comes holds up the saves with its own reason, not as a refusal.
    for (const int error : {EIO, EINTR}) {
        // A hundred failures outlast the tries at the start and those of the save.
        File::Faults::Fail(Operation::eLock, 1, error, 100);
        ASSERT_EQ(Storage::Open(folder), Storage::Access::eWritable);
        try {
            Storage::Write("c.bin", "held up");
            ADD_FAILURE() << "written without the lock";
        } catch (const std::system_error& failure) {
            // The caller gets the error of the lock itself, so it can tell this from a folder in
            // use.
            EXPECT_EQ(failure.code().value(), error) << failure.what();
        }
        Storage::Close();
    }
    // Failures that were not used up would otherwise hit the next test that takes a lock.
    File::Faults::Clear();
}

TEST_F(Files, NeitherTheGalleryNorSettingAsideOverwrites) {
    Gallery::SetFolder(folder);
    const fs::path first = Gallery::Save("one", "Album", "img {0}.png");
    // The placeholder becomes the first free number. The first picture took 1, which is why the
    // fixed name "img 1.png" below is refused.
    EXPECT_EQ(Gallery::Save("two", "Album", "img {0}.png"), folder / "Album/img 2.png");
    EXPECT_THROW(Gallery::Save("three", "Album", "img 1.png"), std::system_error);
    EXPECT_EQ(File::Read(first), "one");

    Storage::Open(folder);
    for (const char* bytes : {"first", "second"}) {
        Storage::Write("a.bin", bytes);
        // Moves the file to a name not yet taken, so the second damaged file lands beside the
        // first.
        EXPECT_TRUE(Storage::SetAside("a.bin"));
    }
    EXPECT_EQ(Storage::Read("a.bin.damaged"), "first");
    EXPECT_EQ(Storage::Read("a.bin.damaged2"), "second");
}

TEST_F(Files, ASettingReplacesItsOwnLineAloneAndTheFileStaysPrivate) {
    Storage::Open(folder);
    EXPECT_EQ(SettingsFile::Get("window"), std::nullopt);
    // The last line has no line break, so Set must supply one. The next key, windowed, begins like
    // window and must not be taken for it.
    Storage::Write("Settings.txt", "backend-password=secret\nnot a setting\nwindow=1");
    EXPECT_TRUE(SettingsFile::Set("window", "10,20,480,800,0"));
    EXPECT_TRUE(SettingsFile::Set("windowed", "1"));
    EXPECT_EQ(SettingsFile::Get("window"), "10,20,480,800,0");
    const std::string lines = "backend-password=secret\nnot a setting\nwindow=10,20,480,800,0\nwindowed=1\n";
    // The checksum comes last and covers all the lines above it, including the one that is not a
    // setting.
    EXPECT_EQ(Storage::Read("Settings.txt"), lines + fmt::format("checksum={:08x}\n", Seal::Crc32c(lines)));
    // Owner only, as the file holds a password.
    EXPECT_EQ(fs::status(folder / "Settings.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A = in a key or a line break in a value would read back as a different setting.
    EXPECT_THROW(SettingsFile::Set("a=b", "c"), std::invalid_argument);
    EXPECT_THROW(SettingsFile::Set("a", "b\nc=d"), std::invalid_argument);

    Storage::Open(folder / "Settings.txt/below");
    EXPECT_FALSE(SettingsFile::Set("window", "0,0,480,800,0")) << "the storage cannot be written";
}

/// What an editor, a copy or a hand may do to a file, in both it and its copy. The checksum, which covers the password
/// line, still tells what the game wrote.
TEST_F(Files, ASettingsFileIsReadThroughAByteOrderMarkCarriageReturnsAndARepeatedKey) {
    using State = SettingsFile::Password::State;
    Storage::Open(folder);
    const SettingsFile::Password first = SettingsFile::BackendPassword();
    ASSERT_TRUE(SettingsFile::Set("window", "10,20,480,800,0"));
    const std::string written = Storage::Read("Settings.txt").value();
    // Inserts a line ahead of the checksum without renewing it, as an outside edit would.
    const auto before = [&](std::string_view line) {
        std::string text = written;
        return text.insert(text.find("checksum="), std::string(line) + "\n");
    };
    const auto crlf = [](std::string text) {
        // After an insertion at 3 the line break is at 4, and adding 2 goes on from 5; a smaller
        // step would find the same break again.
        for (size_t at = 0; (at = text.find('\n', at)) != text.npos; at += 2) text.insert(at, "\r");
        return text;
    };
    std::string flipped = crlf(written);
    // The 9 skips "password=" to reach the first character of the value, and flipping one bit
    // there leaves a checksum that no longer fits.
    flipped[flipped.find("password=") + 9] ^= 0x20;
    const struct {
        const char* name;
        std::string text;
        State state;
    } cases[] = {
        {"a byte order mark", "\xEF\xBB\xBF" + written, State::eKept},
        {"CRLF line ends", crlf(written), State::eKept},
        {"a line repeated", before("window=10,20,480,800,0"), State::eKept},
        {"a key set again", before("window=0,0,1,1,0"), State::eKept},
        {"the password set again", before("backend-password=Another1Another2Another34"), State::eKept},
        {"all of them", "\xEF\xBB\xBF" + crlf(before("window=0,0,1,1,0")), State::eKept},
        {"CRLF, and a letter of the password flipped", flipped, State::eLost},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
        Storage::Write("Settings.txt", test.text);
        // The copy gets the same text, so an intact one cannot hide how the damage is handled.
        Storage::Write("Settings.txt.last", test.text);
        const SettingsFile::Password password = SettingsFile::BackendPassword();
        EXPECT_EQ(password.state, test.state);
        EXPECT_EQ(password.value, test.state == State::eKept ? first.value : "");
        if (test.state == State::eKept) {
            // Where a key was added again, the value that the game wrote must win over the later
            // line.
            EXPECT_EQ(SettingsFile::Get("window"), "10,20,480,800,0");
        }
    }
}

TEST_F(Files, ASettingsFileWhoseCopyIsMissingHasItMadeAgain) {
    Storage::Open(folder);
    // With no settings yet, this call creates the password and writes the file along with its
    // copy.
    const SettingsFile::Password first = SettingsFile::BackendPassword();
    const std::string written = Storage::Read("Settings.txt").value();
    // A kill between the two writes of the first file leaves the copy half-way, and a hand may delete it.
    for (const bool isHalfWay : {true, false}) {
        Storage::Remove("Settings.txt.last");
        // Ten bytes under the temporary name imitate a write that was cut off.
        if (isHalfWay) Storage::Write("Settings.txt.last.new", written.substr(0, 10));
        // Asking for the password is also what restores the copy and clears away the unfinished
        // one.
        EXPECT_EQ(SettingsFile::BackendPassword().value, first.value);
        EXPECT_EQ(Storage::Read("Settings.txt.last"), written);
        EXPECT_FALSE(Storage::Exists("Settings.txt.last.new"));
        // The restored copy holds the password too and must be just as private.
        EXPECT_EQ(fs::status(folder / "Settings.txt.last").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

}  // namespace
}  // namespace fluffin
