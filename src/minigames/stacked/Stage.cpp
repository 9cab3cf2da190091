/*
 * Turns a stage's text file into the places of a deal. LoadHonkonDate builds the path and reads
 * the file, and ParseStage takes one row for each tile. The result is all or nothing: a missing
 * file, a short stage or a row that throws while being read is logged and yields no stage.
 */
#include "minigames/stacked/Stage.h"

#include "frame/TextParser.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace fluffin {
namespace {

constexpr glm::vec2 kShiftPerLevel{2, 6};

TilePlace ReadPlace(const TileSet& set, TextParser::LineAccesser row) {
    TilePlace place;
    place.position.x = row.ReadColumnFloat32();
    place.position.y = row.ReadColumnFloat32();
    place.level = row.ReadColumnInt32();
    // A level 2 tile at (100, 50) with a BASE_HEIGHT of 2 stands at (104, 64). Only the sprite
    // shifts; position stays as read, for the covering test.
    place.home = place.position + kShiftPerLevel * static_cast<float>(place.level) + glm::vec2(0, set.BASE_HEIGHT);
    return place;
}

}  // namespace

std::optional<Stage> ParseStage(const TileSet& set, std::string_view text) {
    TextParser::TextAssist rows(text);
    Stage stage;
    const auto reject = [&](std::string_view why) {
        // Rows are counted from 1, and the faulty one has not been added yet, hence the + 1.
        Log::Warning(
            fmt::format("Row {} of a stage in {} is missing or faulty: {}", stage.size() + 1, set.stageFolder, why));
        return std::nullopt;
    };
    while (std::ssize(stage) < set.TileCount()) {
        const std::optional<TextParser::LineAccesser> row = rows.ReadLine();
        if (!row) return reject("the stage ends");
        try {
            stage.push_back(ReadPlace(set, *row));
        } catch (const std::exception& error) {
            return reject(error.what());
        }
    }
    return stage;
}

std::optional<Stage> LoadHonkonDate(const TileSet& set, int number) {
    const std::string path = fmt::format("{}stage{}", set.stageFolder, number);
    if (const std::optional<std::string> text = Resources::Read(path + ".txt")) return ParseStage(set, *text);
    Log::Warning("NOT_FOUND " + path);
    return std::nullopt;
}

}  // namespace fluffin
