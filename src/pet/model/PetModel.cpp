/*
 * Adds illness, calls and a queue of clips to ModelBase. ExecUpdate checks for a due call before
 * it advances the queue, because the advance changes m_SaveName and a call late in an ended clip
 * would be lost. SetAction hides the base's version without overriding it, so a call through a
 * ModelBase reference skips both the ill variants and the call bookkeeping.
 */
#include "pet/model/PetModel.h"

#include "frame/AudioManager.h"

namespace fluffin {
namespace {

/// From a clip to the fraction of its length at which the pet calls.
using CallPoints = std::map<std::string_view, float>;
const CallPoints kCatCalls = {{"Happy", 0.37f}, {"Unwill", 0.8f}, {"PlayBite_Out", 0}};
// With 0.5, an Unwill of 2 s calls after 1 s; with 0, the first check already calls.
const CallPoints kDogCalls = {{"Happy", 0}, {"Unwill", 0.5f}};

std::string_view IllVariant(std::string_view clip) {
    if (clip == Clip::kStand) return Clip::kStandIll;
    if (clip == Clip::kSit) return Clip::kSitIll;
    return clip;
}

}  // namespace

REGISTER_COMPONENT(PetModel);

void PetModel::ExecUpdate(bool isCat) {
    CallIfDue(isCat);
    AdvanceQueue();
}

void PetModel::AdvanceQueue() {
    if (m_AnimationList.empty() || !isAnimationEnd()) return;
    SetAction(m_AnimationList.front());
    m_AnimationList.pop_front();
}

void PetModel::CallIfDue(bool isCat) {
    const CallPoints& calls = isCat ? kCatCalls : kDogCalls;
    const auto call = calls.find(m_SaveName);
    if (m_isCallCheck || call == calls.end() || !isNowAnimationOverTimeCheck(call->second)) return;
    m_isCallCheck = true;
    PlaySe(isCat ? "SE_CALL_CAT" : "SE_CALL_DOG");
}

std::string_view PetModel::AsItFeels(std::string_view clip) const {
    return isIll() ? IllVariant(clip) : clip;
}

void PetModel::SetAction(std::string_view clip) {
    clip = AsItFeels(clip);
    // A repeated request for the same clip keeps m_isCallCheck, so the call does not sound twice.
    if (m_SaveName != clip) {
        m_SaveName = clip;
        m_isCallCheck = false;
    }
    // Actions wait for an idle, so one that is asked for again just after it was left must not be passed over.
    if (IllVariant(clip) == Clip::kStandIll || IllVariant(clip) == Clip::kSitIll) {
        ReturnTo(clip);
    } else {
        ModelBase::SetAction(clip);
    }
}

// The queue holds views, not copies, so the text of the clip names must outlive it.
void PetModel::SetActionsList(const ClipList& clips) {
    m_AnimationList.clear();
    SetAction(clips.at(0));
    for (const std::string_view clip : clips | std::views::drop(1)) m_AnimationList.push_back(AsItFeels(clip));
}

bool PetModel::CheckNowAction(std::string_view clip) const {
    return ModelBase::CheckNowAction(AsItFeels(clip)) || ModelBase::CheckNowAction(IllVariant(clip));
}

void PetModel::SetBadActionCheck(bool isPlanActionChange) {
    for (const std::string_view idle : {Clip::kStand, Clip::kSit}) {
        if (isIll() && ModelBase::CheckNowAction(idle)) ModelBase::SetAction(IllVariant(idle));
    }
    if (isPlanActionChange) std::ranges::transform(m_AnimationList, m_AnimationList.begin(), IllVariant);
}

void PetModel::CheckSickness() {
    for (const std::string_view idle : {Clip::kStand, Clip::kSit}) {
        // Looks for the variant that does not fit: the upright idle on an ill pet, the drooping
        // one on a healthy pet. SetAction then picks the right one.
        if (ModelBase::CheckNowAction(isIll() ? idle : IllVariant(idle))) SetAction(idle);
    }
}

}  // namespace fluffin
