#pragma once

#include <gtest/gtest.h>

#include "support/PreparedGame.h"

namespace fluffin {

/// A number from the environment, by which `./check soak` lengthens these tests.
int Setting(const char* variable, int shortForm);

/// A saved player with a dog at home and a cat in the hotel, whom some hardship must not cost either.
class Ordeal : public testing::Test {
protected:
    static constexpr int kCoins = 4321;

    Ordeal();

    /// Runs a life of the game in a process of its own, whose failed expectations fail the test.
    static void Live(const std::function<void()>& life);
    /// From the title through whatever the morning brings, by random touches, until the pet is up.
    static void GetHome(Driver& game);
    static void ExpectBothPets();
    /// The bytes of each save file, by name.
    std::map<std::string, std::string> SaveFiles() const;

    /// Those of the next life.
    Driver::Options options;
};

}  // namespace fluffin
