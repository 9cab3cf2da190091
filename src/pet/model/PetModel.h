#pragma once

#include <deque>

#include "frame/consts/Pets.h"
#include "pet/model/Clip.h"
#include "pet/model/ModelBase.h"
#include "platform/core/Math.h"

namespace fluffin {

/// A pet's model: it plays lists of clips, droops while it is ill, and barks or mews at the right moment of a clip.
class PetModel : public ModelBase {
public:
    /// One frame: the call sound, then the next clip if the current one has ended.
    void ExecUpdate(bool isCat);
    /// The same in silence.
    void AdvanceQueue();

    /// An ill pet plays the ill variant of an idle. The queue stays as it is.
    void SetAction(std::string_view clip);
    /// Starts the first clip; each further one follows when the one before has ended, and the last keeps playing.
    void SetActionsList(const ClipList& clips);
    void AllReserveActionDelete() { m_AnimationList.clear(); }
    /// An idle's name also stands for its ill variant.
    bool CheckNowAction(std::string_view clip) const;

    /// Makes an ill pet's idle droop at once; with `isPlanActionChange` also the idles to come, ill or not.
    void SetBadActionCheck(bool isPlanActionChange);
    /// Brings the idle on screen in line with the illness.
    void CheckSickness();

    Consts::eBadStatus m_BadStatus = Consts::eBadStatus::eNONE;

private:
    bool isIll() const { return m_BadStatus == Consts::eBadStatus::eKAZE; }
    std::string_view AsItFeels(std::string_view clip) const;
    void CallIfDue(bool isCat);

    std::deque<std::string_view> m_AnimationList;
    std::string m_SaveName;      ///< The clip last asked for through this class.
    bool m_isCallCheck = false;  ///< Its call has sounded.
};

}  // namespace fluffin
