/*
 * Parses fuzz input as one of the game's data tables. The first byte of an input picks a row of
 * kReaders, and the rest is the text of the table. The samples are the tables that the game itself
 * loads. A table may be refused with an exception, so only a crash, a hang or something else
 * thrown counts as a failure.
 */
#include "frame/data/CommonPetData.h"
#include "fuzz/FuzzTarget.h"
#include "platform/core/Resources.h"
#include "texts/TextRecord.h"

namespace fluffin {
namespace {

template <class Table>
void Parse(std::string_view text) {
    // A new table for every input, so no rows remain from the one before.
    Table().Parse(text);
}

struct Reader {
    const char* samplePath;
    void (*parse)(std::string_view);
};

// Sixteen rows, chosen by the first byte modulo sixteen: 1 and 17 both mean the calendar events.
// New rows belong at the end, so that stored inputs keep their meaning.
constexpr std::array kReaders = {
    Reader{"Common/Data/AdsData.txt", Parse<VideoAdsDataChunk>},
    Reader{"Common/Data/CalenderEvent.txt", Parse<CalenderEventDate>},
    Reader{"Common/Data/Furnitures.txt", Parse<FurnitureDate>},
    Reader{"Common/Data/Gacha.txt", Parse<GachaDate>},
    Reader{"Common/Data/PetGlow.txt", Parse<PetGlowData>},
    Reader{"Common/Data/PetPersonal.txt", Parse<PetPersonalDate>},
    Reader{"Common/Data/PlayerBegin.txt", Parse<PlayerBeginDate>},
    Reader{"Main/Data/ItemBath.txt", Parse<ItemBath>},
    Reader{"Main/Data/ItemBed.txt", Parse<ItemBedData>},
    Reader{"Main/Data/ItemDrug.txt", Parse<ItemDrug>},
    Reader{"Main/Data/ItemFood.txt", Parse<ItemFood>},
    Reader{"Main/Data/ItemToys.txt", Parse<ItemToys>},
    Reader{"Main/Data/MazeDetail.txt", Parse<MazeDetail>},
    Reader{"Main/Data/MiniGame.txt", Parse<ItemMiniGame>},
    Reader{"Main/Data/MiniGameDetail.txt", Parse<MiniGameDetail>},
    Reader{"Help/Tips.txt", Parse<TextRecord>},
};

class TablesTarget : public FuzzTarget {
public:
    std::vector<std::string> Samples() override {
        std::vector<std::string> samples;
        for (const Reader& reader : kReaders) {
            samples.push_back(InputFor(samples.size(), Resources::Read(reader.samplePath).value()));
        }
        return samples;
    }

    void Try(std::string_view input) override {
        const Reader& reader = TakeReader(input, kReaders);
        try {
            reader.parse(input);
        } catch (const std::exception&) {
            // That is how a table is refused.
        }
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeTablesTarget() {
    return std::make_unique<TablesTarget>();
}

}  // namespace fluffin
