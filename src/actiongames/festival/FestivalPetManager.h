#pragma once

#include "platform/Host.h"

namespace fluffin {

class Animation;

/// The thrower at the stall: a young model of the player's breed, apart from the pet at home.
class FestivalPetManager : public Component {
public:
    /// Keeps a model that is already there.
    void i_CreatePet(int breed);
    /// Changes to the next breed.
    void i_CheatChangePetModel();
    int Breed() const { return SavePetID; }

    /// Stands ready with the ball.
    void DefaultPet();
    void SetFire();
    /// Takes up a new ball.
    void SetCharge();
    bool isEndAnimation() const { return m_NextClip.empty(); }

private:
    void OnUpdate() override;
    void Play(std::string_view clip, std::string_view nextClip);

    Ref<Object> m_PetModel;
    Ref<Animation> m_Animation;
    int SavePetID = 0;
    std::string m_NextClip;  ///< Follows the throw or the taking up.
};

}  // namespace fluffin
