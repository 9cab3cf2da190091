#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "frame/Global.h"
#include "platform/core/Random.h"
#include "platform/files/Storage.h"

namespace fluffin {

/// A new player with an empty data folder and no scene, on Wednesday 6 May 2026 at nine.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture() {
        Storage::Open(m_Folder);
        Clock::Freeze({2026, 5, 6, 9, 0, 0});
        Random::Seed(1);
        player.FirstGameInit();
    }
    ~PlayerFixture() override {
        Storage::Close();
        std::filesystem::remove_all(m_Folder);
    }

    Global player;

private:
    std::filesystem::path m_Folder =
        std::filesystem::temp_directory_path() / fmt::format("fluffin-player-{}", getpid());
};

}  // namespace fluffin
