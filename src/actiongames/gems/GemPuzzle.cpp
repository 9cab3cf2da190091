/*
 * Feeds gems into a physics pile and takes them out as the player traces chains. Each playing
 * frame first looks for the end, then may shuffle, drops a gem when one is due, removes the gems
 * marked by an earlier blast and follows the finger. GemTrace holds the chain and m_Gems the pile,
 * both referring to the same gems. RemoveGem is the one way out of the pile that scores.
 */
#include "actiongames/gems/GemPuzzle.h"

#include <algorithm>

#include "actiongames/effects/EffectBomb.h"
#include "actiongames/effects/EffectVanish.h"
#include "actiongames/gems/GemPuzzleGem.h"
#include "actiongames/gems/GemTrace.h"
#include "frame/Controls.h"
#include "frame/ParticleManager.h"
#include "minigames/frame/pieces/Lots.h"

namespace fluffin {
namespace {

constexpr int kPointsPerGemNum = 1;

constexpr int kFirstGems = 15;
constexpr int kMostGems = 80;
constexpr int NEXT_POP_FRAME = 30;
constexpr float kDropY = 560;
constexpr float kFirstPairsApart = 70;
constexpr int kWidestDropX = 160;
constexpr int kDropsApart = 65;

constexpr int kShortestChain = 3;
constexpr int kBlastChain = 5;
/// Gravity is gentle in the pile, so it needs a push to close its gaps.
constexpr Vec2 kSettlingImpulse{0, -100};

constexpr int kFlashes = 20;
constexpr float kFlashShrinkSeconds = 0.4f;
constexpr float kFlashFadeSeconds = 0.6f;

}  // namespace

REGISTER_COMPONENT(GemPuzzle);

int GemPuzzle::ShownScore() const {
    return DeletePuzzleCount * Num(kPointsPerGemNum);
}

void GemPuzzle::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_OriginalGems, m_OriginalGemEffect, m_OriginalEffectVanish, m_EffectFinish);
    BIND(m_GemsRoot, m_GemEffectRoot, m_Trace, m_ShuffleButton, m_SafeLine);
}

void GemPuzzle::CreateGemEffect() {
    const Action out = Action::Together(
        {Action::SizeTo(Vec2(1), kFlashShrinkSeconds, Ease::BackIn), Action::FadeOut(kFlashFadeSeconds)});
    for (int i = 0; i < kFlashes; ++i) {
        m_EffectSprites.emplace_back(Spawn(m_OriginalGemEffect, m_GemEffectRoot))->Actions().Add("OUT", out);
    }
}

void GemPuzzle::StartPlay() {
    m_Trace->Clear();
    DestroyAll(m_Gems);
    for (int i = 0; i < kFirstGems; ++i) FirstCreate(i);
    DeletePuzzleCount = 0;
}

void GemPuzzle::ExecStep() {
    if (CheckEndGame()) return GoTo(eResult);
    if (TouchStopButton()) return GoTo(ePause);

    // The chain is asked first, so the button is not even tried while gems are being traced.
    if (m_Trace->Gems().empty() && TintButton(m_ShuffleButton, kSilent)) Shuffle();
    RandomCreate();
    WatchGems();
    Trace();
}

MiniGameBase::Outcome GemPuzzle::FinishPlay() {
    if (isTimeUp()) return {.score = ShownScore(), .state = eFinishState::eFinish, .isSuccess = true};
    return {.score = 0, .state = eFinishState::eGAMEOVER};
}

bool GemPuzzle::CheckEndGame() {
    // Goes first, so that a gem overflowing in the frame when the time runs out does not cost the
    // win.
    if (isTimeUp()) return true;

    const auto culprit = std::ranges::find_if(m_Gems, &GemPuzzleGem::isOverflowing);
    if (culprit == m_Gems.end()) return false;
    PlaySe("EXPLODE");
    m_EffectFinish->Initialize((*culprit)->Position());
    return true;
}

void GemPuzzle::CreateGem(float y) {
    const Ref<GemPuzzleGem> original = AnyOf(m_OriginalGems);
    // The new x is redrawn until it is more than 65 from this one: after 100 it has to be 34 or
    // less. kDropsApart must stay below kWidestDropX, or after 0 no x would do and the loop would
    // not end.
    const int lastX = PrevXPoint;
    while (std::abs(PrevXPoint - lastX) <= kDropsApart) PrevXPoint = Random::Range(-kWidestDropX, kWidestDropX);
    m_Gems.emplace_back(Spawn(original, m_GemsRoot))->Owner().SetPosition(Vec2(PrevXPoint, y));
}

void GemPuzzle::FirstCreate(int index) {
    // Whole division puts two gems at each height: 0 and 1 at 560, 2 and 3 at 630, and the odd
    // last one at 1050.
    const int pair = index / 2;
    CreateGem(kDropY + kFirstPairsApart * pair);
}

void GemPuzzle::RandomCreate() {
    Count = (Count + 1) % NEXT_POP_FRAME;
    // With 80 gems the turn is lost, not postponed: the next comes 30 frames later.
    if (Count == 0 && std::ssize(m_Gems) < kMostGems) CreateGem(kDropY);
}

void GemPuzzle::Shuffle() {
    for (const Ref<GemPuzzleGem>& gem : m_Gems) {
        if (!gem->isSettled()) continue;
        const Ref<GemPuzzleGem> partner = AnyOf(m_Gems);
        if (!partner->isSettled()) continue;
        // Both calls only note the new place, so the second still reads the gem's old one. Neither
        // gem then counts as settled, which keeps it out of another swap.
        gem->ChangePosition(partner->Position());
        partner->ChangePosition(gem->Position());
    }
}

void GemPuzzle::WatchGems() {
    // Walks a copy, because RemoveGem erases from m_Gems.
    for (const Ref<GemPuzzleGem>& gem : std::vector(m_Gems)) {
        if (gem->CheckDeleteGravity()) {
            RemoveGem(gem);
        } else {
            gem->WatchSafeLine(m_SafeLine->Position().y);
        }
    }
}

void GemPuzzle::Trace() {
    if (Input::isHeld()) {
        const Ref<GemPuzzleGem> gem = CheckTouchGem();
        // A chain starts only in the frame of the press; a finger that slides in from empty ground
        // picks up nothing.
        if (gem && (Input::isPressed() || !m_Trace->Gems().empty())) m_Trace->Touch(gem);
        m_Trace->Follow();
    } else {
        if (Input::isReleased() && std::ssize(m_Trace->Gems()) >= kShortestChain) BreakChain();
        m_Trace->Clear();
    }
}

Ref<GemPuzzleGem> GemPuzzle::CheckTouchGem() const {
    const auto touched = std::ranges::find_if(m_Gems, [](const auto& gem) { return gem->Contains(Input::Position()); });
    return touched == m_Gems.end() ? nullptr : *touched;
}

void GemPuzzle::BreakChain() {
    PlaySe("SE_JUEL_BREAK");
    const std::vector<Ref<GemPuzzleGem>>& chain = m_Trace->Gems();
    if (std::ssize(chain) >= kBlastChain) {
        ParticleManager::GetInstance().Create(ParticleManager::ePaticle::Shockwave, chain.back()->Position());
        // Only marks the neighbours; WatchGems removes and scores them in the next frame. The
        // chain's own gems go below, before that, so none counts twice.
        GemPuzzleGem::Deletes(chain.back()->Position());
    }
    for (const Ref<GemPuzzleGem>& gem : chain) {
        Spawn(m_OriginalEffectVanish, m_GemEffectRoot)->Initialize(gem->Position());
        RemoveGem(gem);
    }
    for (const Ref<GemPuzzleGem>& gem : m_Gems) gem->AddForce(kSettlingImpulse);
}

void GemPuzzle::RemoveGem(Ref<GemPuzzleGem> gem) {
    ++DeletePuzzleCount;
    // Copies the gem's look, so it has to run before the gem is destroyed.
    PlayEffect(gem->Picture());
    std::erase(m_Gems, gem);
    gem.Destroy();
}

void GemPuzzle::PlayEffect(const Sprite& gem) {
    for (const Ref<Sprite>& flash : m_EffectSprites) {
        // A flash is busy for 0.6 seconds. When all 20 are, the gem goes without one.
        if (flash->Actions().isRunning("OUT")) continue;
        flash->SetFrame(gem.Frame());
        flash->SetSize(gem.Size());
        flash->SetPosition(gem.Position());
        flash->SetRotation(gem.Rotation());
        flash->SetAlpha(1);
        flash->SetVisible(true);
        flash->Actions().Run("OUT");
        return;
    }
}

}  // namespace fluffin
