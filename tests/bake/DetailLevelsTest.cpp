/*
 * Loads each pet's model and checks that the coarser levels of its coat shrink step by step while
 * their error grows.
 */
#include <gtest/gtest.h>

#include "frame/consts/Pets.h"
#include "platform/core/Math.h"
#include "platform/models/ModelData.h"

namespace fluffin {
namespace {

TEST(DetailLevels, EveryPetHasCoarserLevelsOfItsOwnVertices) {
    for (int breed = 0; breed < std::ssize(Consts::PETS_PATH_ARRAY); ++breed) {
        SCOPED_TRACE(Consts::PETS_PATH_ARRAY[breed][0]);
        const std::shared_ptr<const ModelData> model = ModelData::Load(Consts::PETS_PATH_ARRAY[breed][0]);
        const auto coat = std::ranges::find(model->nodes, "coat", &ModelData::Node::name);
        ASSERT_NE(coat, model->nodes.end());
        const ModelData::Part& part = coat->parts.at(0);
        ASSERT_FALSE(part.details.empty()) << "the pets are the largest meshes";
        // Both values describe the level before, starting with the full mesh. From 12000 indices
        // the first level may keep at most 9000, and after 9000 the next at most 6750.
        size_t finer = part.indices.size();
        float error = 0;
        for (const ModelData::Detail& detail : part.details) {
            EXPECT_LE(detail.indices.size(), finer * 3 / 4);
            EXPECT_EQ(detail.indices.size() % 3, 0u);
            EXPECT_GT(detail.error, error);
            EXPECT_LT(detail.error, 0.03f) << "too coarse to be drawn at all";
            // The levels have no vertices of their own, so an index must stay within those of the
            // part.
            EXPECT_TRUE(std::ranges::all_of(detail.indices, [&](uint32_t i) { return i < part.vertices.size(); }));
            finer = detail.indices.size();
            error = detail.error;
        }
    }
}

}  // namespace
}  // namespace fluffin
