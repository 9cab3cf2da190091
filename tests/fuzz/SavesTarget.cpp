/*
 * Loads fuzz input as each kind of save file, plays with the result and saves it again. The first
 * byte of an input picks a record type from kReaders, and the rest is a version string followed by
 * the record's own bytes. Samples are made by filling and writing a new record, so they follow the
 * present format. The clock is frozen and the random numbers are seeded anew for each input, so a
 * failure can be repeated from its input alone.
 */
#include "frame/Global.h"
#include "frame/NativePlugin.h"
#include "fuzz/FuzzTarget.h"
#include "minigames/frame/HighScoreDate.h"
#include "online/ads/VideoAdsTrackingRecord.h"
#include "pet/record/PetRecord.h"
#include "platform/core/Random.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"
#include "shops/items/ChargeWindow.h"
#include "shops/prizes/ConnectLoginRecord.h"

namespace fluffin {
namespace {

std::string Write(IBinarySaveAble& record) {
    BinaryWriter writer;
    writer.WriteString(NativePlugin::GetVersionName());
    record.WriteBinary(writer);
    return std::string(writer.Bytes());
}

void Read(IBinarySaveAble& record, std::string_view bytes) {
    BinaryReader reader{std::string(bytes)};
    // The version is part of the input, so the fuzzer can also claim to be a file of another
    // version.
    const FileHeader header(reader.ReadString(), NativePlugin::GetVersionName());
    record.ReadBinary(reader, header);
}

// What the game does with a record soon after loading it.

void Use(IBinarySaveAble&) {}

// A record needs an overload for its own type to be used here. Without one, the call falls back to
// the empty overload for the base, and nothing reports it.
void Use(Global& player) {
    player.CheckNextDate();
    player.GetNextStrokeTime();
    player.GetPrevGetCarePresent(0);
    player.CarePresentDisplace();
    player.FunitureLottery();
    // The score comes out of the loaded record, so a strange value is passed on into another
    // game's best.
    player.SetMostHighScore(eMiniGameIDs::eShisen, player.GetMinigameWeeklyScore(eMiniGameIDs::eSnakeGame));
    player.CheckTodayLoginBonusGet(Clock::Now());
}

void Use(PetRecord& pet) {
    pet.i_TimeCount();
    pet.i_BadCheck();
    pet.GetGestureLevel();
    pet.GetGlowPercent();
    pet.GetParametwerInfomation();
    pet.GetBreedingDates();
    pet.RequestAllItemRottery();
}

void Use(ConnectLoginRecord& logins) {
    logins.i_ConnectLogindays(Clock::Now());
}

// What makes a new record worth mutating.

void Fill(IBinarySaveAble&) {}

void Fill(PetRecord& pet) {
    pet.SetFirstContactNum();
    pet.PetPutIn(-1);
}

void Fill(HistoryData& history) {
    history.m_HistoryData.push_back({.Name = "Mochi"});
}

void Fill(ConnectLoginRecord& logins) {
    // Yesterday and today, the older first, give the sample two days in a row.
    for (const int days : {-1, 0}) logins.Add(Clock::Now().AddDays(days));
}

// Plain function pointers hide the record type, so all records fit into one array.
struct Reader {
    std::string (*sample)();
    void (*tryBytes)(std::string_view);
};

template <class Record>
std::string Sample() {
    Record record;
    record.FirstGameInit();
    Fill(record);
    return Write(record);
}

/// A file may be refused. But one that was accepted must be playable, and readable again once it has been saved.
template <class Record>
void TryBytes(std::string_view bytes) {
    // Made once for each record type and copied for each read, so nothing is left over from an
    // earlier input.
    static const Record kBlank;
    Record record = kBlank;
    try {
        // Only this read may throw. An exception from anything after it leaves the function and
        // counts as a failure.
        Read(record, bytes);
    } catch (const std::exception&) {
        // The half-read record itself is reset, so FirstGameInit() has to cope with any state that
        // a failed read leaves behind.
        return record.FirstGameInit();
    }
    Use(record);
    Record again = kBlank;
    // Write() puts in the current version, so this reads the present format even if the input
    // claimed another.
    Read(again, Write(record));
}

template <class... Records>
constexpr std::array<Reader, sizeof...(Records)> kReadersOf = {Reader{Sample<Records>, TryBytes<Records>}...};

// The position is the first byte of an input, modulo seven: 1 and 8 both mean PetRecord. Inserting
// a record before others changes what stored inputs stand for.
constexpr auto kReaders = kReadersOf<Global, PetRecord, HistoryData, HighScoreDate, ConnectLoginRecord,
                                     ChargeWindow::ChargeDate, VideoAdsTrackingRecord>;

class SavesTarget : public FuzzTarget {
public:
    SavesTarget() { Clock::Freeze({2026, 5, 4, 9, 0, 0}); }

    std::vector<std::string> Samples() override {
        std::vector<std::string> samples;
        for (const Reader& reader : kReaders) samples.push_back(InputFor(samples.size(), reader.sample()));
        return samples;
    }

    void Try(std::string_view input) override {
        const Reader& reader = TakeReader(input, kReaders);
        Random::Seed(1);
        reader.tryBytes(input);
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeSavesTarget() {
    return std::make_unique<SavesTarget>();
}

}  // namespace fluffin
