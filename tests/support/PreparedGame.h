#pragma once

#include <functional>
#include <string>

#include "drive/Driver.h"
#include "frame/MainManager.h"

namespace fluffin {

class Global;

inline constexpr int kDog = 1;
inline constexpr int kCat = 3;

/// A player who has finished the tutorial and has already had today's presents.
struct SavedGame {
    int breed = kDog;
    int coins = 1000;
    int leads = 5;
    /// False leaves each screen's first-time lesson still to come.
    bool hasSeenLessons = true;
    /// The last word on the player and the pet before they are saved.
    std::function<void(Global&, PetModelManager&)> adjust;
    Driver::Options options;
};

/// The real game, started on a prepared save and waiting at the title's START button.
class PreparedGame : public Driver {
public:
    explicit PreparedGame(const SavedGame& save = {});

    /// Goes to the home screen without the wake-up and its events, and from there straight to `state`.
    void Enter(eGameState state = eGameState::eMainManu);
    void UntilState(eGameState state, int frames = kPatience);

    MainManager& Main() const { return MainManager::GetInstance(); }
    Global& Player() const;
    PetModelManager& Pet() const { return Main().Pet(); }
};

}  // namespace fluffin
