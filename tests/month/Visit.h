#pragma once

#include "frame/consts/Items.h"
#include "support/Carer.h"
#include "support/Gamer.h"
#include "support/Resident.h"
#include "support/Walker.h"

namespace fluffin {

/// What happened in one run of the game. Plain data, so that it can be handed from one process to another.
struct VisitNotes {
    /// On arrival. At home an ill pet puts on a brave face, so this tells more than its look.
    float lowestGauge = 0;

    int presentCoins = 0;
    int walkCoins = 0;
    int gamesPlayed = 0;
    int gamesRefused = 0;
    int gameCoins = 0;  ///< Less the games' price.
    int itemsUsed = 0;
    int careCoins = 0;
    bool wasShortOfCoins = false;

    int coins = 0;  ///< On leaving, like the rest.
    int leads = 0;
    int steps = 0;
    int stage = 0;     ///< From 1.
    float growth = 0;  ///< The points towards the next stage.
    int pets = 0;
    int furniture = 0;
};

/// One run of the real game, played by touch. Each errand starts and ends on the idle home screen.
class Visit {
public:
    /// Starts the game and gets through to the home screen: a new player by the tutorial, any other by waking the pet.
    explicit Visit(const Driver::Options& options);

    /// Strokes the pet, if that earns a lead.
    void Stroke();
    /// If there is a lead.
    void Walk();
    /// Gives the pet what it wishes for, buying what is not in stock, until its gauges are high enough to grow.
    void Care();
    /// Plays one of the day's games with more zeal than skill, unless the pet is too ill.
    void Play();
    /// If there is only one pet and the coins allow: buys a cat, leaves it at the hotel and takes the dog home again.
    void BuySecondPet();
    /// If there are two pets and the coins allow: draws a piece of furniture.
    void BuyFurniture();
    VisitNotes Quit();

    /// Saves a screenshot as "month-" and the name, when a tour is being made.
    void TourShot(const std::string& name) const;

private:
    void Fumble();
    /// False if the coins do not suffice.
    bool GrantWish(Consts::eItemTypes type);
    /// Taps, and waits for one window to close and the next to open, `pause` frames after each.
    void Press(std::initializer_list<const char*> buttons, int pause = 15);

    Driver m_Driver;
    Resident m_Resident{m_Driver};
    Carer m_Carer{m_Driver};
    Walker m_Walker{m_Driver};
    Gamer m_Gamer{m_Driver};
    VisitNotes m_Notes;
};

}  // namespace fluffin
