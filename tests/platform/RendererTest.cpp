/*
 * Compares pictures that were built up over several frames with the same scene drawn in full, and
 * checks that uploaded models give up their vertices in main memory. Each test starts a
 * PreparedGame, enters it and presents frames through the shared Display. A comparison captures
 * the current picture first, then calls Forget and captures again, and that order matters because
 * Forget drops what the first capture is meant to show.
 */
#include <gtest/gtest.h>

#include "platform/host/Display.h"
#include "platform/models/MeshRenderer.h"
#include "platform/models/ModelData.h"
#include "support/PreparedGame.h"

namespace fluffin {
namespace {

TEST(Renderer, DrawingOnlyTheChangesGivesTheSamePictureAsDrawingAll) {
    PreparedGame game({.options = {.settings = {.language = "en", .screenSize = {200, 300}}}});
    game.Enter();
    for (int round = 0; round < 12; ++round) {
        for (int frame = 0; frame < 6; ++frame) {
            // Each round opens with a command to the game and goes on with five short waits,
            // presenting after each, so changes pile up over six frames.
            frame == 0 ? static_cast<void>(game.Run("monkey 30")) : game.Wait(2);
            Display::Get().Present();
        }
        const Image patched = Display::Get().Capture();
        Display::Get().Forget();
        const Image whole = Display::Get().Capture();
        const auto isStale = [](int a, int b) { return std::abs(a - b) > 2; };
        // Adds 1 for each pair of bytes that isStale accepts: 100 against 102 passes, 100 against
        // 103 counts. Both pictures must be of one size, as the walk follows the first alone.
        const int staleBytes = std::inner_product(patched.pixels.begin(), patched.pixels.end(), whole.pixels.begin(), 0,
                                                  std::plus(), isStale);
        ASSERT_EQ(staleBytes, 0) << "in round " << round;
    }
}

/// Bytes that differ by more than rounding from the picture drawn in full.
int StaleBytes() {
    const Image patched = Display::Get().Capture();
    Display::Get().Forget();
    const Image whole = Display::Get().Capture();
    const auto isStale = [](int a, int b) { return std::abs(a - b) > 2; };
    return std::inner_product(patched.pixels.begin(), patched.pixels.end(), whole.pixels.begin(), 0, std::plus(),
                              isStale);
}

TEST(Renderer, AnIdlePetOverTheKeptRoomLooksAsDrawnInFullAndTheRoomFollowsAMovedModel) {
    PreparedGame game({.options = {.settings = {.language = "en", .screenSize = {240, 400}}}});
    game.Enter();
    const auto present = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Wait();
            Display::Get().Present();
        }
    };
    // The kept room has one depth a pixel rather than one a sample, so a few pixels where the paws meet the floor may
    // differ: a room left stale by a moved model differs in thousands.
    constexpr int kPawEdges = 1000;
    present(60);
    EXPECT_LE(StaleBytes(), kPawEdges) << "over the kept room";

    Ref<MeshRenderer> still;
    for (const Ref<MeshRenderer>& mesh : game.All<MeshRenderer>()) {
        if (!mesh->isSkinned()) still = mesh;
    }
    ASSERT_TRUE(still);
    // The comparison above made the display forget its picture, so frames must pass before the
    // room is kept again.
    present(60);
    still->Owner().SetPosition(still->Owner().Position() + Vec3(0.3f, 0.2f, 0));
    present(1);
    EXPECT_LE(StaleBytes(), kPawEdges) << "right after a still model moved";
    present(60);
    EXPECT_LE(StaleBytes(), kPawEdges) << "once the room is kept again";
}

TEST(Renderer, ADrawnModelKeepsItsVerticesOnTheGpuOnly) {
    PreparedGame game;
    game.Enter();
    game.Wait(30);
    Display::Get().Present();
    int drawnParts = 0;
    for (const Ref<MeshRenderer>& mesh : game.All<MeshRenderer>()) {
        for (const ModelData::Part& part : mesh->Model().nodes[mesh->Node()].parts) {
            // A part without buffers has not been uploaded, so it still needs its vertices.
            if (!part.buffers) continue;
            ++drawnParts;
            // Capacity is checked because a vector that was merely cleared can hold on to its
            // memory.
            EXPECT_EQ(part.vertices.capacity() + part.indices.capacity(), 0u) << mesh->Owner().Name();
        }
    }
    // Without this the test would pass even if nothing had been drawn.
    EXPECT_GT(drawnParts, 3) << "the room and the pet";
}

}  // namespace
}  // namespace fluffin
