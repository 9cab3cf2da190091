#pragma once

#include "online/notices/UpdateInfomationBase.h"

namespace fluffin {

/// Shows, one after another, the built-in notices that are due and that the player has not ticked off.
class UpdateInfomationWindow : public Component {
public:
    /// Builds the list, once a run.
    static void Load();

    /// Finds the first notice that is due.
    bool isUpdateInfo();
    void ExecUpdate();
    bool EndOfUpdateInfomations() const { return m_Sequence == Step::eFinished; }

private:
    enum class Step { eFinished = 0, eFill = 1, eOpening = 5, eWaitClose = 10, eClosing = 15 };

    void Bind(Fields& fields) override { BIND(m_Windows); }
    void OnCreate() override { HideAll(); }

    void HideAll();
    void Fill();
    void WaitClose();
    void LookAtNext();
    UpdateInfomationBase& Window() const;
    static bool isDue(int index);

    static inline std::vector<UpdateInfoRecord> m_InfomaionRecord;
    /// By `eWindowType`.
    std::array<Ref<UpdateInfomationBase>, 2> m_Windows;
    Step m_Sequence = Step::eFill;
    int NowIndex = 0;
};

}  // namespace fluffin
