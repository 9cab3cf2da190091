/*
 * Plays the pet's clips and the toy's side by side. StartToyPlay picks the opening clips by toy
 * category, and cat or dog for chews; ACT_SoloToyPlay, called once a frame, then watches the pet's
 * clip to know when the toy has to follow. ACT_ONLY_SEQ holds the place between frames, and eNone
 * means that no play is running.
 */
#include "pet/PetModelManager.h"

namespace fluffin {

void PetModelManager::ACT_SoloToyPlay() {
    FloarObjectToys& toy = m_FloarToyModel;
    switch (ACT_ONLY_SEQ) {
    case ToyPlayStep::eNone:
        break;
    case ToyPlayStep::eStart:
        StartToyPlay();
        break;
    case ToyPlayStep::eBiteIn:
        if (CheckNowAction("Bite_Loop")) ACT_ONLY_SEQ = ToyPlayStep::eBite;
        break;
    case ToyPlayStep::eBallIn:
        // The toy stays where it is until the loop clip starts. A cat then gets it attached to
        // m_BiteTransform, while for a dog the toy's own clip does the moving.
        if (!CheckNowAction("Bite_Loop_Ball")) break;
        if (isCat()) {
            toy.SetFloarObjectParentSet(*m_BiteTransform);
        } else {
            toy.SetFloarToyAction("Bite_Dog");
        }
        ACT_ONLY_SEQ = ToyPlayStep::eBall;
        break;
    case ToyPlayStep::eBite:
    case ToyPlayStep::eBall:
        // Waiting for the way-out clip keeps the toy held through the whole loop.
        if (!isPlayingAny({"Bite_out", "Bite_out_Ball"})) break;
        toy.PutDown();
        ACT_ONLY_SEQ = ToyPlayStep::eFinish;
        break;
    case ToyPlayStep::eDiscPickUp:
        // Disc_Stand_in was queued alone, so the end of the animation means the end of that clip.
        // Disc_Walk is timed in the same way.
        if (m_PetModel->isAnimationEnd()) ACT_ONLY_SEQ = ToyPlayStep::eDiscStartWalk;
        break;
    case ToyPlayStep::eDiscStartWalk:
        Play({"Disc_Walk"});
        toy.SetFloarToyAction(isCat() ? "Bite_Cat" : "Bite_Dog");
        ACT_ONLY_SEQ = ToyPlayStep::eDiscWalk;
        break;
    case ToyPlayStep::eDiscWalk:
        if (!m_PetModel->isAnimationEnd()) break;
        Play({"Disc_Stand_out", Clip::kStand});
        toy.PutDown();
        toy.SetFloarToyAction("Disc_out");
        ACT_ONLY_SEQ = ToyPlayStep::eDiscPutDown;
        break;
    case ToyPlayStep::eDiscPutDown:
        if (!isStanding()) break;
        toy.SetWaitMode();
        ACT_ONLY_SEQ = ToyPlayStep::eFinish;
        break;
    case ToyPlayStep::eFinish:
        if (!isStanding()) break;
        toy.SetWaitMode();
        ACT_ONLY_SEQ = ToyPlayStep::eNone;
        break;
    }
}

void PetModelManager::StartToyPlay() {
    FloarObjectToys& toy = m_FloarToyModel;
    TakeCentreStage();
    Log::Line("CATEGORY:{}", toy.ItemCategory());
    switch (toy.ItemCategory()) {
    case ToyCategory::eBall:
        Play({"Bite_in_Ball", "Bite_Loop_Ball", "Bite_out_Ball", Clip::kStand});
        ACT_ONLY_SEQ = ToyPlayStep::eBallIn;
        break;
    case ToyCategory::eDisc:
        Play({"Disc_Stand_in"});
        toy.SetFloarToyAction("Disc_in_H");
        ACT_ONLY_SEQ = ToyPlayStep::eDiscPickUp;
        break;
    case ToyCategory::eKit:
        Play({"Kit", Clip::kStand});
        toy.SetFloarToyAction("Kit");
        // Pet and toy start together and nothing is handed over midway, so the play goes straight
        // to eFinish, which waits for the pet to stand.
        ACT_ONLY_SEQ = ToyPlayStep::eFinish;
        break;
    case ToyCategory::eChew:
    case ToyCategory::eRollingChew:
    case ToyCategory::eChewBall:
        if (isCat()) {
            Play({"Bite", Clip::kStand});
            toy.SetFloarToyAction("Bite");
            ACT_ONLY_SEQ = ToyPlayStep::eFinish;
        } else {
            Play({"Bite_in", "Bite_Loop", "Bite_out", Clip::kStand});
            toy.SetFloarToyAction(toy.ItemCategory() == ToyCategory::eChewBall ? "Bite_Dog_Ball" : "Bite_Dog");
            ACT_ONLY_SEQ = ToyPlayStep::eBiteIn;
        }
        break;
    default:
        break;
    }
}

/// A toy left in the pet's mouth would be carried about, and destroyed with the pet's model.
void PetModelManager::BreakOffToyPlay() {
    // The exchange makes a repeated call harmless: the second finds eNone and leaves the toy
    // alone.
    if (std::exchange(ACT_ONLY_SEQ, ToyPlayStep::eNone) != ToyPlayStep::eNone) ResetToyAction();
}

}  // namespace fluffin
