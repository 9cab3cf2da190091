#pragma once

#include "pet/model/PetModel.h"

namespace fluffin {

/// A second pet, which takes a few walks at the back of the room, sleeps, and begins again.
class SubPetModel : public Component {
public:
    void CreateModel(std::string_view modelPath, int petId);
    void ExecUpdate();
    void WalkingMode() { m_MovSeq = Step::eChoose; }

    /// For placing it and asking for its clip.
    PetModel& Model() { return m_Model; }
    void SetVisible(bool isVisible) { m_Model.SetIndifferenceMeshVisibleSet(isVisible); }
    void AddPosition(Vec3 step) { m_Model.SetPosition(m_Model.GetPosition() + step); }
    /// Skips to near the end of the clip.
    void SetAnimationEndFrame();
    int GetPetID() const { return m_PetID; }
    int GetIndex() const { return m_index; }
    void SetIndex(int slot) { m_index = slot; }

private:
    enum class Step {
        eWake = 10,
        eChoose = 50,
        eSetOff = 100,
        eWalk = 110,
        eGetSleepy = 200,
        eLieDown = 205,
        eFallAsleep = 210,
        eSleep = 250,
    };

    void ChooseMove();
    bool MoveToTarget();

    PetModel m_Model;
    ModelBase m_ShadowModel;
    std::string m_ModelPath;
    int m_PetID = 0;
    int m_index = 0;
    Step m_MovSeq = Step::eSleep;
    std::deque<Step> m_MovePatternList;
    Vec3 m_Target{0};
    float m_MoveVelosity = 0.1f;
    float m_Counter = 0;
};

}  // namespace fluffin
