/*
 * Turns a pet record into its save file and back, and into a comma-separated take-over text and
 * back. WriteBinary and ReadBinary walk the same member-pointer tables in the same sequence, so a
 * change to one needs the same change to the other. The take-over text carries less: no timers and
 * no wishes, so its reader finishes by marking the pet as cared for and drawing wishes anew.
 * Reading a save file ends in the decay catch-up, which works on the fields just loaded.
 */
#include "frame/NativePlugin.h"
#include "frame/save/Save.h"
#include "pet/record/PetRecord.h"
#include "platform/core/Strings.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"

namespace fluffin {
namespace {

// Runs of like fields, each in the order of the file.
constexpr std::array kDueTimes = {&PetRecord::LoveDownTime,   &PetRecord::HappyDownTime,  &PetRecord::HungryDownTime,
                                  &PetRecord::HealthDownTime, &PetRecord::PurityDownTime, &PetRecord::PhysicalDownTime,
                                  &PetRecord::GlowDownTime};
// Happiness comes before love here, the reverse of kDueTimes. All entries have one type, so a
// swapped pair would still compile, but files already saved would load into the wrong fields.
constexpr std::array kLastUpTimes = {&PetRecord::LastHappyUpTime,  &PetRecord::LastLoveUpTime,
                                     &PetRecord::LastHungryUpTime, &PetRecord::LastPurityUpTime,
                                     &PetRecord::LastHealthUpTime, &PetRecord::LastPhysicalUpTime};
constexpr std::array kLastBadTimes = {&PetRecord::LastHappyBadTime,  &PetRecord::LastLoveBadTime,
                                      &PetRecord::LastHungryBadTime, &PetRecord::LastPurityBadTime,
                                      &PetRecord::LastHealthBadTime, &PetRecord::LastPhysicalBadTime};
constexpr std::array kAfterGrowthFlags = {
    &PetRecord::m_GrowAfterSpecialHappysDownTime, &PetRecord::m_GrowAfterSpecialHealthDownTime,
    &PetRecord::m_GrowAfterSpecialHangryDownTime, &PetRecord::m_GrowAfterSpecialPurityDownTime};

// ProfileText and TakeOverFields::Profile both walk this table; in a new order, texts written
// earlier would fill the wrong gauges.
constexpr std::array kGaugesInTextOrder = {
    &PetProfile::fLovePower,   &PetProfile::fHangryPoint,   &PetProfile::fHappyPoint, &PetProfile::fPurityPoint,
    &PetProfile::fHealthPoint, &PetProfile::fPhysicalPoint, &PetProfile::fGrowPoint,
};

// Gives ten fields: the ID, the stage, seven gauges and the first meeting. Taking the base type
// lets it serve the current pet and the stored ones alike.
std::string ProfileText(const PetProfile& pet) {
    std::string text = fmt::format("{},{}", pet.PetID, pet.Glow);
    for (const auto gauge : kGaugesInTextOrder) text += fmt::format(",{}", pet.*gauge);
    return text + fmt::format(",{}", pet.FirstMeetTime.ToBinary());
}

/// Reads the fields of a take-over text in turn; throws when one is missing or is no number.
class TakeOverFields {
public:
    explicit TakeOverFields(const std::string& text) : m_Fields(Strings::Split(text, ',')) {}

    // `at` throws std::out_of_range once the fields run out, which ends the reading of a text cut
    // short.
    const std::string& Text() { return m_Fields.at(m_Next++); }
    int Int() { return Number(Strings::ParseInt); }
    DateTime Date() { return DateTime::FromBinary(Number(Strings::ParseInt64)); }

    PetProfile Profile() {
        PetProfile pet;
        pet.PetID = Int();
        pet.Glow = Int();
        for (const auto gauge : kGaugesInTextOrder) pet.*gauge = Number(Strings::ParseFloat);
        pet.FirstMeetTime = Date();
        pet.Sanitize();
        return pet;
    }

private:
    template <class T>
    T Number(std::optional<T> (*parse)(std::string_view)) {
        const std::string& field = Text();
        if (const std::optional<T> value = parse(field)) return *value;
        throw std::invalid_argument(fmt::format("take-over text: \"{}\" is not a number", field));
    }

    std::vector<std::string> m_Fields;
    size_t m_Next = 0;
};

}  // namespace

void PetRecord::i_LoadPetData() {
    Save::GetInstance().LoadPetModel(*this);
}

void PetRecord::i_SavePetData() {
    Save::GetInstance().WritePetModel(*this);
}

void PetRecord::WriteBinary(BinaryWriter& writer) {
    WriteVitals(writer);
    for (const auto time : kDueTimes) writer.WriteDateTime(this->*time);
    writer.WriteBool(fLightUp);
    writer.WriteBool(m_IsHomeRunAway);
    for (const auto time : kLastUpTimes) writer.WriteDateTime(this->*time);
    writer.WriteDateTime(FirstMeetTime);
    writer.WriteString(m_PetName);
    writer.WriteInt32(static_cast<int>(m_PetBadStatus));
    writer.WriteInt32(m_BadSampoCount);
    for (const auto time : kLastBadTimes) writer.WriteDateTime(this->*time);

    writer.WriteBool(m_isPetLost);
    // The count goes first, since ReadBinary needs it to know where the list ends.
    writer.WriteInt32(static_cast<int>(m_PutinPetInfo.size()));
    for (const PutInPetInfo& stored : m_PutinPetInfo) stored.WriteInfo(writer);

    for (const Wish& wish : kWishes) writer.WriteInt32(this->*wish.code);
    // All the codes come before the first queue, and each queue brings its own length: a queue of
    // 7 and 9 is written as 2, 7, 9.
    for (const Wish& wish : kWishes) {
        writer.WriteInt32(static_cast<int>((this->*wish.queue).size()));
        for (const int code : this->*wish.queue) writer.WriteInt32(code);
    }

    writer.WriteDateTime(m_InvalidGrowTime);
    for (const auto flag : kAfterGrowthFlags) writer.WriteBool(this->*flag);
    writer.WriteInt32(m_PlayTotalSeconds);
}

void PetRecord::ReadBinary(BinaryReader& reader, const FileHeader& header) {
    ReadVitals(reader);
    // Needs the stage that ReadVitals has just read: 25 points become 40 at stage 0, but stay 25
    // at stage 1.
    if (Glow == 0) fGrowPoint = std::max(fGrowPoint, kFirstGrowPoints);
    for (const auto time : kDueTimes) this->*time = reader.ReadDateTime();
    fLightUp = reader.ReadBool();
    // The value is dropped, but it must still be read, or every later field would be taken from
    // the wrong place.
    reader.ReadBool();  // A pet that once ran away is home again.
    m_IsHomeRunAway = false;
    for (const auto time : kLastUpTimes) this->*time = reader.ReadDateTime();
    FirstMeetTime = reader.ReadDateTime();
    m_PetName = reader.ReadString();
    m_PetBadStatus = static_cast<eBadStatus>(reader.ReadInt32());
    m_BadSampoCount = reader.ReadInt32();
    for (const auto time : kLastBadTimes) this->*time = reader.ReadDateTime();

    m_isPetLost = reader.ReadBool();
    // The record may hold a new game's lists, or a file's read before: the file's own replace them.
    m_PutinPetInfo.clear();
    // A count of 0 or less reads no pet.
    for (int left = reader.ReadInt32(); left > 0; --left) m_PutinPetInfo.emplace_back().ReadInfo(reader, header);

    for (const Wish& wish : kWishes) this->*wish.code = reader.ReadInt32();
    for (const Wish& wish : kWishes) {
        (this->*wish.queue).clear();
        for (int left = reader.ReadInt32(); left > 0; --left) (this->*wish.queue).push_back(reader.ReadInt32());
    }

    m_InvalidGrowTime = reader.ReadDateTime();
    for (const auto flag : kAfterGrowthFlags) this->*flag = reader.ReadBool();
    m_PlayTotalSeconds = reader.ReadInt32();

    RedrawUnknownWishes();
    // Must stay last: it decays the loaded gauges by the loaded due times. A gauge that loses
    // points here also lifts the growth block, so m_InvalidGrowTime has to be read before.
    i_ReturnTimeSet();
}

// The version and name come first, then ten fields for the pet, the page count with six fields a
// page, and the number of stored pets with eleven fields each. One page and two stored pets make 2
// + 10 + 1 + 6 + 1 + 22 = 42 fields.
std::string PetRecord::GetTakeOverString() const {
    const auto& pages = CommonPetData::getInstance().m_HistoryData.m_HistoryData;
    std::string text =
        fmt::format("{},{},{},{}", NativePlugin::GetVersionName(), m_PetName, ProfileText(*this), pages.size());
    for (const auto& page : pages) {
        text += fmt::format(",{},{},{},{},{},{}", page.m_FirstMeetTime.ToBinary(), page.m_WalkAwayTime.ToBinary(),
                            page.m_BirthDay.ToBinary(), page.PetType, page.Grow, page.Name);
    }
    text += fmt::format(",{}", m_PutinPetInfo.size());
    for (const PutInPetInfo& stored : m_PutinPetInfo) text += fmt::format(",{},{}", ProfileText(stored), stored.Name);
    return text;
}

void PetRecord::ReadTakeOverString(const std::string& text) {
    // All of it is read before anything changes, so a broken text costs no pet.
    TakeOverFields fields(text);
    fields.Text();  // The version that wrote it.
    const std::string name = fields.Text();
    const PetProfile profile = fields.Profile();
    std::vector<sHistoryData> pages;
    for (int left = fields.Int(); left > 0; --left) {
        // Braces evaluate their parts from left to right, so the fields are taken in the order of
        // the text. The arguments of an ordinary function call have no such guarantee.
        pages.push_back({fields.Date(), fields.Date(), fields.Date(), fields.Int(), fields.Int(), fields.Text()});
    }
    std::vector<PutInPetInfo> storedPets;
    for (int left = fields.Int(); left > 0; --left) storedPets.push_back({fields.Profile(), fields.Text()});

    m_PetName = name;
    // Replaces only the base part, which is all that the text holds of the current pet besides its
    // name.
    static_cast<PetProfile&>(*this) = profile;
    for (const sHistoryData& page : pages) {
        CommonPetData::getInstance().m_HistoryData.AddHistoryDatas(page.m_FirstMeetTime, page.m_WalkAwayTime,
                                                                   page.m_BirthDay, page.PetType, page.Grow, page.Name);
    }
    // Pets already stored stay in front; the ones from the text are added behind them.
    std::ranges::move(storedPets, std::back_inserter(m_PutinPetInfo));
    m_IsHomeRunAway = false;
    MarkAllCaredFor(Clock::Now());
    RequestAllItemRottery();
}

}  // namespace fluffin
