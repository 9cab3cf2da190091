/*
 * Puts the real pet into the real scene and checks how it moves, plays, talks and answers the
 * player. The fixture switches the main manager off and lets a small component run a function once
 * a frame, which a test sets to a scripted action or to the calls of life at home. Tests then
 * advance the game frame by frame and watch three things: the step in ProductSeq, the clip being
 * played and the pet's position. Much of the state lives in singletons that the game sets up, so
 * it must exist before the pet is touched. The function stays in force until it is replaced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "frame/MainManager.h"
#include "frame/consts/Items.h"
#include "frame/consts/Pets.h"
#include "pet/PetModelManager.h"
#include "pet/model/SubPetManager.h"
#include "pet/model/SubPetModel.h"
#include "pet/ui/CommnadListWindow.h"
#include "platform/models/MeshRenderer.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Icon = Consts::eAFFECTION_ICON_TYPE;
using Path = std::vector<Vec2>;

constexpr int kShiba = 1;
constexpr int kShorthair = 3;
constexpr int kYarn = 6;
// Sixty frames to the second.
constexpr int kFramesPerMinute = 3600;

/// Stands in for a screen: runs what the test gives it where the main manager would run a state.
struct Director : Component {
    void OnUpdate() override {
        // An empty function is allowed and leaves the pet without direction.
        if (exec) exec();
    }
    bool isUpdatedFirst() const override { return true; }

    // May refer to a test's local variables, so no frame may run with it once these are gone.
    std::function<void()> exec;
};

/// The real scene with a well-kept pet in it and no screen running.
class PetLife : public testing::Test {
protected:
    PetLife() {
        // The state is changed while the manager can still act on it; after that it is disabled,
        // so that it doesn't drive the pet alongside the test.
        main.i_ChangeState(eGameState::eReserch);
        main.SetEnabled(false);
        Adopt(kShiba);
    }

    // Can be called again in the middle of a test to swap the breed. The two frames let the new
    // model take its place before anything is read from it.
    void Adopt(int breed) {
        pet.SetFirstPetModel(breed);
        pet.SetFirstContactNum();
        pet.SetPetModelVisible(true);
        pet.SetDefaultPositon();
        game.Wait(2);
    }

    void LiveAsAtHome() {
        // Set directly and not through i_ChangeState, so the checks see the home state without its
        // screen being started.
        main.m_eGameState = eGameState::eMainManu;
        // These calls run in this order on each frame: the pet's own life first, then stroking,
        // then gestures.
        director->exec = [this] {
            pet.ExecFastUpdate();
            pet.ACT_RANDOM_MOVE(true);
            main.i_PetNadeCheck();
            main.i_PetActionGesture();
        };
    }

    /// Runs until `isDone`, and gives the clips that were played meanwhile.
    std::vector<std::string> Watch(const std::function<bool()>& isDone, int frames = Driver::kPatience) {
        std::vector<std::string> clips;
        game.Until(
            [&] {
                // Repeats in a row are kept once, so Sit, Sit, Idle, Sit gives Sit, Idle, Sit. The
                // clip is noted before the condition is tested, so the one playing at the end is
                // in the list as well.
                if (clips.empty() || clips.back() != Playing()) clips.push_back(Playing());
                return isDone();
            },
            frames);
        return clips;
    }

    std::vector<std::string> Perform(void (PetModelManager::*action)(), bool isStarted = false) {
        // Starting resets the action's progress. A caller that has already run its first steps
        // passes true to keep them.
        if (!isStarted) pet.ActionStart();
        // The action is called once a frame until it reports its end, and it remains set
        // afterwards.
        director->exec = [this, action] { (pet.*action)(); };
        return Watch([this] { return pet.ActionEnd(); });
    }

    const std::string& Playing() const { return pet.m_PetModel->GetNowAction(); }
    Object& Toy() const { return *pet.m_FloarToyModel.Model()->GetTransform(); }

    // Members are built in the order they stand in, so the game comes first: the references below
    // are taken from what it creates. It is also destroyed last.
    Driver game;
    MainManager& main = MainManager::GetInstance();
    PetModelManager& pet = main.Pet();
    Affections& balloon = *pet.m_Affection;
    Ref<Director> director = Object::Create("Director")->Add<Director>();
};

// The base fixture adopts a shiba before the parameter is read, so the test adopts its own breed
// on top.
class PetLeftAlone : public PetLife, public testing::WithParamInterface<int> {};

TEST_P(PetLeftAlone, WandersTalksAndPlaysForTwentyMinutes) {
    Adopt(GetParam());
    pet.Glow = 1;
    pet.m_FloarToyModel.CreateInitialize(pet.isCat() ? kYarn : 1, pet.isCat());
    LiveAsAtHome();

    std::set<int> steps;
    std::set<std::string> clips;
    int framesInStep = 0;
    int framesFrozen = 0;
    // 72,000 frames, long enough for the random choices to reach the steps listed at the end.
    for (int frame = 0; frame < 20 * kFramesPerMinute; ++frame) {
        // Halfway, the pet loses health, so the second ten minutes cover a pet in a worse state.
        if (frame == 10 * kFramesPerMinute) pet.AddHealthPoint(-50);
        // Read before the frame, so that a change during the frame resets the count below.
        const int step = pet.ProductSeq;
        game.Wait();
        steps.insert(step);
        clips.insert(Playing());

        framesInStep = pet.ProductSeq == step ? framesInStep + 1 : 0;
        // 1500 frames are 25 seconds in one step.
        ASSERT_LT(framesInStep, 1500) << "stuck in step " << step << " playing " << Playing();
        const auto& clip = pet.m_PetModel->GetTransform()->Get<Animation>()->State(Playing());
        // A looping clip may run past its length for ever. Any other that does so for 30 frames,
        // half a second, means that the pet stands still on a last pose.
        framesFrozen = clip.wrapMode != WrapMode::Loop && clip.time > clip.length ? framesFrozen + 1 : 0;
        ASSERT_LT(framesFrozen, 30) << "frozen in step " << step << " at the end of " << Playing();
        const Vec3 at = pet.GetPosition();
        // The rectangle lies on the floor: x from -9.3 to 9.3 and z from -1.5 to 6.5. The height
        // must be exactly 0.
        ASSERT_TRUE(Rect(-9.3f, -1.5f, 18.6f, 8).Contains({at.x, at.z}) && at.y == 0) << at.x << ", " << at.z;
    }
    EXPECT_THAT(steps, IsSupersetOf({IdleStep::eStroll, IdleStep::eAskForWalk, IdleStep::eTalk, IdleStep::eToyPlay,
                                     IdleStep::eShowOff}));
    EXPECT_THAT(clips, IsSupersetOf({"Idle_Sit_N", "Idle_down", "Idle_Stand_B"}));
}

INSTANTIATE_TEST_SUITE_P(DogAndCat, PetLeftAlone, testing::Values(kShiba, kShorthair));

/// Whole pixels at an uneven pace, as a mouse gives them.
Path MousePath(const std::function<Vec2(float)>& curve, int frames) {
    // Gives frames + 1 points from the start of the curve to its end. The number of frames must be
    // above 0, because time is divided by it.
    Path path;
    for (int frame = 0; frame <= frames; ++frame) {
        const float time = static_cast<float>(frame) / frames;
        // A wobble of up to one pixel on either axis, so that recognising a gesture can't rely on
        // clean lines.
        const Vec2 tremor(std::sin(frame * 0.9f), std::cos(frame * 0.7f));
        // Averages an even pace with an eased one, slower at both ends: at time 0.25 the eased
        // value is 0.156, so the point is at 0.203 of the curve.
        path.push_back(glm::round(curve(Lerp(time, glm::smoothstep(0.0f, 1.0f, time), 0.5f)) + tremor));
    }
    return path;
}

// Needs at least two corners. The legs get equal time, 14 frames each, whatever their length.
Path Through(const Path& corners) {
    const int legs = static_cast<int>(corners.size()) - 1;
    return MousePath(
        [&](float time) {
            // With three corners, time 0.75 gives 1.5, which is halfway along leg 1. At time 1 the
            // product equals the number of legs, and without the limit the line below would read
            // past the last corner.
            const int leg = std::min(static_cast<int>(time * legs), legs - 1);
            return Lerp(corners[leg], corners[leg + 1], time * legs - leg);
        },
        14 * legs);
}

// A circle of radius 110 around the middle, with a frame for each nine degrees: from -90 to 250 is
// 340 degrees, or 37 frames. Less than nine degrees would give none, which MousePath can't take.
Path Arc(float fromDegrees, float toDegrees) {
    return MousePath(
        [&](float time) {
            return Rotated({110, 0}, Lerp(fromDegrees, toDegrees, time));
        },
        static_cast<int>(std::abs(toDegrees - fromDegrees) / 9));
}

TEST_F(PetLife, AnswersEveryGestureWithItsTrick) {
    const Path up = Through({{0, -120}, {12, 120}});
    const Path vee = Through({{-60, 120}, {0, -120}, {60, 120}});
    // An empty clip marks a gesture that must be ignored: a circle in the other direction and a
    // stroke to the left. The same path can mean different tricks by the number of fingers, as the
    // upward stroke shows with Paw and Jump.
    const struct {
        Path path;
        int fingers;
        std::string clip;
    } gestures[] = {
        {Through({{0, 120}, {-10, -120}}), 1, "Sit_in"},
        {up, 1, "Paw"},
        {Through({{-120, 0}, {120, 14}}), 1, "Cut_Claw"},
        {Through({{-110, 20}, {110, 10}, {-110, 0}, {110, -10}}), 1, "Idle_down"},
        {Arc(-90, 250), 1, "Idle_Lie"},
        {Arc(-90, 610), 1, "Rotation"},
        {Arc(180, 0), 1, "Roll"},
        {vee, 1, "Jump"},
        {up, 2, "Jump"},
        {Through({{-15, -110}, {-5, 110}, {5, -110}, {15, 110}}), 1, "Beg_Shake"},
        {vee, 2, "Stand_Jump"},
        {Arc(90, -250), 1, ""},
        {Through({{120, 0}, {-120, 14}}), 1, ""},
    };
    pet.Glow = 2;
    LiveAsAtHome();
    for (const auto& [path, fingers, clip] : gestures) {
        // Brings the pet back to its place and lets it settle, so one trick doesn't run into the
        // next gesture.
        pet.SetDefaultPositon();
        game.Wait(40);
        // A second finger keeps 60 units to the right of the first and moves in the same frames.
        for (int finger = 0; finger < fingers; ++finger) game.Down(path.front() + Vec2(60 * finger, 0), finger);
        for (const Vec2 point : path) {
            for (int finger = 0; finger < fingers; ++finger) game.Move(point + Vec2(60 * finger, 0), finger);
        }
        // Lifted in reverse, so that finger 0 leaves the screen last.
        for (int finger = fingers - 1; finger >= 0; --finger) game.Up(finger);
        game.Wait(5);

        // Leaving the waiting step is the sign that a gesture was accepted, so it must happen
        // exactly when a clip is expected.
        ASSERT_EQ(pet.ProductSeq != IdleStep::eWaitForPlayer, !clip.empty()) << clip;
        if (clip.empty()) continue;
        EXPECT_THAT(Watch([&] { return pet.ProductSeq == IdleStep::eChoose; }), Contains(clip));
        // After its trick the pet faces the player again, which is 180 degrees.
        EXPECT_NEAR(pet.m_PetModel->GetRotateY(), 180, 5);
    }
}

TEST_F(PetLife, ComesWhenCalledAndEnjoysBeingStroked) {
    pet.SetPetPosition(2, 0, 4);
    pet.SetPetRotationY(20);
    pet.ACT_RANDOM_MOVE_INIT();
    // Set after the line above has begun a random move, so that the pet is resting away from its
    // place when it is called.
    pet.ProductSeq = IdleStep::eStrollRest;
    LiveAsAtHome();
    // Two taps in a row are the call.
    game.Tap({0, 200});
    game.Tap({0, 200});
    game.Wait(20);
    EXPECT_TRUE(game.FindText(pet.i_GetAffectionTextAdvanced(Text(TID_PET_TALK_040), false, false).m_Txt));
    EXPECT_THAT(Watch([&] { return pet.ProductSeq == IdleStep::eWaitForPlayer; }),
                IsSupersetOf({"Turn_L_out", "Run_Loop"}));
    EXPECT_LT(glm::length(pet.GetPosition()), 0.1f);
    EXPECT_EQ(Playing(), "Idle_Sit_N");

    game.Down({0, -80});
    // Sweeps 60 units to either side for 90 frames, nearly three times to and fro.
    for (int frame = 0; frame < 90; ++frame) game.Move({60 * std::sin(frame * 0.2f), -80});
    EXPECT_EQ(Playing(), "Sit_Petting");
    EXPECT_TRUE(game.FindObject("Hand"));
    EXPECT_TRUE(pet.isStrokeVoiceEnd);
    // The camera comes closer while the pet is stroked, to about -3.5, and is back at exactly -5
    // within 40 frames of the release.
    EXPECT_NEAR(main.m_ModelCamera->Owner().Position().z, -3.5f, 0.15f);
    game.TourShot("pet-stroking");
    game.Up();
    game.Wait(40);
    EXPECT_FALSE(game.FindObject("Hand"));
    EXPECT_EQ(main.m_ModelCamera->Owner().Position().z, -5);
}

TEST_F(PetLife, ReachesATargetInsideItsTurningCircle) {
    LiveAsAtHome();
    for (const auto& [turn, next] : {std::pair{IdleStep::eDoorTurn, IdleStep::eDoorFacePlayer},
                                     {IdleStep::eToyTurn, IdleStep::eToyFacePlayer},
                                     {IdleStep::eTrickTurn, IdleStep::eTrickFacePlayer},
                                     {IdleStep::eSwoopTurn, IdleStep::eWaitForPlayer}}) {
        pet.SetDefaultPositon();
        // So near to the pet's side that a pet walking in its normal curve could go round the
        // point without reaching it.
        pet.TargetPosition = {0.38f, 0, 0};
        pet.ProductSeq = turn;
        // Running out of the 400 frames throws, so a pet that circles for ever fails here with the
        // step it was in.
        EXPECT_NO_THROW(Watch([&] { return pet.ProductSeq == next; }, 400)) << turn;
    }
}

TEST_F(PetLife, ASittingPetWithNoTrickToShowMovesOn) {
    pet.Osuwari();
    pet.ProductSeq = IdleStep::eShowOff;
    // A single call must be enough. If the step stayed the same, a sitting pet would be caught in
    // it.
    pet.ACT_RANDOM_MOVE(false);
    EXPECT_EQ(pet.ProductSeq, IdleStep::eChoose);
}

TEST_F(PetLife, ABriefTouchDoesNotFreezeThePetInMidStep) {
    pet.SetPetRotationY(160);
    LiveAsAtHome();
    game.Down({0, 0});
    // Long enough to interrupt a movement but over before it becomes a stroke.
    game.Wait(11);
    game.Up();
    game.Wait(60);
    EXPECT_EQ(Playing(), "Idle_Stand_N");
}

TEST_F(PetLife, EveryScriptedActionRunsToItsEnd) {
    using P = PetModelManager;
    // The clip must turn up somewhere in the action, not necessarily last. Where the end is left
    // empty, the pet must finish at the origin.
    const struct {
        void (P::*action)();
        std::string clip;
        Vec3 end;
    } actions[] = {
        {&P::ACT_BackHomeAction, "Run_Out", {}},
        {&P::ACT_BuyTheAction, "Sit_out", {}},
        {&P::ACT_RunAwayBackHomeAction, "Sit_out", {}},
        {&P::ACT_FoodEat, "Eat_Out", {}},
        {&P::ACT_DragEat, "Drag_Out", {}},
        {&P::ACT_NO_THANKYOU, "Unwill", {}},
        {&P::ACT_Happy, "Happy", {}},
        {&P::ACT_ACTION_THANKS, "Cut_Claw", {}},
        {&P::ACT_BedIn, "Turn", {0, 0, 4}},
        {&P::ACT_BedOut, "Run_Out", {}},
        {&P::ACT_BedOut2, "Run_In", {5, 0, -1.1f}},
    };
    for (const int breed : {kShiba, kShorthair}) {
        Adopt(breed);
        // The cat goes through the list in poorer health, so that the actions are tried in both
        // conditions.
        if (pet.isCat()) pet.AddHealthPoint(-50);
        for (const auto& [action, clip, end] : actions) {
            EXPECT_THAT(Perform(action), Contains(clip));
            EXPECT_LT(glm::distance(pet.GetPosition(), end), 0.1f) << clip << pet.GetPosition().z;
        }
    }
}

TEST_F(PetLife, EveryToyIsPlayedWithAndLeftLyingInItsPlace) {
    for (const ToyInfo& toy : CommonPetData::getInstance().m_ItemToysData.ItemList) {
        SCOPED_TRACE(toy.m_ENName);
        // Toys that suit a cat are given to one, the others to the dog.
        Adopt(toy.isFor(true) ? kShorthair : kShiba);
        pet.ActionStart();
        if (toy.m_Category == ToyCategory::eDisc) pet.ACT_Disc_Catch();
        if (toy.m_Category == ToyCategory::eKit) pet.ACT_PlayKit();
        if (toy.m_Category == ToyCategory::eChew || toy.m_Category == ToyCategory::eChewBall) pet.ACT_Bite();
        // The first step of play runs before the toy exists. Perform is then told that the action
        // has started, as a new start would throw this step away.
        pet.ACT_PlayBall();
        pet.CreateToy(toy.m_ItemCode, toy.m_Category);
        Perform(&PetModelManager::ACT_PlayBall, true);

        pet.TargetPosition = PetModelManager::BASE_POSITION;
        pet.ProductSeq = IdleStep::eToyTurn;
        LiveAsAtHome();
        Watch([&] { return pet.ProductSeq == IdleStep::eToyDone; });
        // The next round adopts a pet and lets frames pass, during which the old routine must not
        // drive it.
        director->exec = {};
        EXPECT_EQ(Toy().Position(), FloarObjectToys::RestPosition(toy.m_Category));
        EXPECT_EQ(Toy().Angles().y, 180);
        // Reported by its log line, since an unknown action doesn't stop the play.
        EXPECT_THAT(Log::Recent(), testing::Not(Contains(testing::HasSubstr("Action Error"))));
    }
}

TEST_F(PetLife, ACatsBallIsPutDownWhenPlayIsBrokenOff) {
    Adopt(kShorthair);
    pet.m_FloarToyModel.CreateInitialize(kYarn, true);
    LiveAsAtHome();
    // Three ways to break off play. The last turns the cat into a dog, so it has to stay last.
    const std::function<void()> interruptions[] = {[&] { pet.SetDefaultPositon(); },
                                                   [&] { pet.SetPetModelVisible(false); },
                                                   [&] { pet.SetBuyPet(kShiba, "Pochi"); }};
    for (const auto& interrupt : interruptions) {
        pet.TargetPosition = PetModelManager::BASE_POSITION;
        pet.ProductSeq = IdleStep::eToyTurn;
        // Waits until the toy hangs on the cat's "nodo" part. A toy lying free may have no parent,
        // so that is tested first.
        Watch([&] { return Toy().Parent() && Toy().Parent()->Name() == "nodo"; });
        game.Wait(20);
        interrupt();
        game.Wait(2);
        // The position is relative to the parent, so zero means that no offset from the carrying
        // is left.
        EXPECT_EQ(Toy().Position(), Vec3(0));
    }
}

TEST_F(PetLife, ALateMoveOverridesTheClipForOneFrame) {
    const Ref<Object> waist = pet.m_PetModel->GetTargetTranform("Shiba/waist");
    pet.m_PetModel->SetLateChangePosition(waist, {0, 3, 0});
    // The change is applied after the clip has posed the body for the frame. In the next frame the
    // clip's own height shows again.
    game.Wait();
    EXPECT_NEAR(waist->Position().y, 3, 0.001f);
    game.Wait();
    EXPECT_LT(waist->Position().y, 1);
}

TEST_F(PetLife, WideTurnsGoTheLongWayAbout) {
    // From heading 180 to 90 the short way is 90 degrees and the long way 270. The last call
    // returns true and isn't counted, so 29 means 30 calls and 89 means 90: three degrees a call
    // in both cases. The LR variant picks its way by the side the pet stands on.
    const struct {
        bool (PetModelManager::*turn)();
        float x;
        int frames;
    } turns[] = {{&PetModelManager::ACT_DIRECTION_SETTING_LONGCUT, 0, 89},
                 {&PetModelManager::ACT_DIRECTION_SETTING_LONGCUT_LR, 1, 89},
                 {&PetModelManager::ACT_DIRECTION_SETTING_LONGCUT_LR, -1, 29}};
    for (const auto& [turn, x, frames] : turns) {
        pet.SetPetPosition(x, 0, 0);
        pet.SetPetRotationY(180);
        pet.TargetPosition = {5, 0, 0};
        int calls = 0;
        while (!(pet.*turn)()) ASSERT_LT(++calls, 200);
        EXPECT_EQ(calls, frames);
        EXPECT_NEAR(pet.GetRotate().y, 90, 0.01f);
    }
}

TEST_F(PetLife, PetsKeepTheirOwnStateAtTheHotel) {
    pet.SetPetName("Hachi");
    pet.Glow = 1;
    pet.fHangryPoint = 55;
    // The new pet starts with values of its own, while those of the first must be kept for its
    // return.
    pet.SetBuyPet(kShorthair, "Tama");
    EXPECT_TRUE(pet.isCat());
    EXPECT_EQ(pet.Glow, 0);
    pet.PetPutIn(-1);
    pet.SetBuyPet(9, "Pug");
    pet.PetPutIn(0);
    ASSERT_EQ(pet.m_PutinPetInfo.size(), 3u);

    pet.SetTapPutPet(1);
    game.Wait(2);
    // Name, breed, glow and hunger all come back as they were left.
    EXPECT_EQ(std::tuple(pet.GetPetName(), pet.GetID(), pet.GetGlow(), pet.fHangryPoint),
              std::tuple("Hachi", kShiba, 1, 55));
    for (const auto& mesh : pet.m_PetModel->GetTransform()->GetAllBelow<MeshRenderer>()) {
        // The pet that returned is loaded but not drawn.
        EXPECT_FALSE(mesh->isEnabled()) << mesh->Owner().Name();
    }

    // A breed that doesn't exist falls back to 0.
    pet.SetFirstPetModel(99);
    EXPECT_EQ(pet.GetID(), 0);
}

TEST_F(PetLife, ASecondPetWalksSleepsAndIsWokenByASwap) {
    pet.SetBuyPet(kShorthair, "Tama");
    SubPetManager& others = *pet.m_SubPetManager;
    others.AddPet(kShiba, {1, 0, 5}, 90);
    // Perform below replaces this routine, so the other pet is moved from here only until it
    // sleeps.
    director->exec = [&] { others.ExecUpdatePets(); };
    game.Until([&] { return others.Pets().front()->Model().CheckNowAction("Sleep"); }, 4 * kFramesPerMinute);

    // The swap has to wake the sleeping pet first, hence its clip in the list.
    EXPECT_THAT(Perform(&PetModelManager::ACT_StageOutAndStagenIn), Contains("Sleep_out"));
    EXPECT_EQ(pet.GetID(), kShiba);
    // The shiba takes over from where it slept, near z = 5, and the two have traded roles.
    EXPECT_GT(pet.GetPosition().z, 3);
    ASSERT_EQ(others.Pets().size(), 1u);
    EXPECT_EQ(others.Pets().front()->GetPetID(), kShorthair);
}

TEST_F(PetLife, AChainSkipsARepeatedLineAndHidesAMissingOne) {
    balloon.SetConnectTextAffection({{"One"}, {"One"}, {"NoText"}, {"Two", true, Icon::eLOVE, true}}, false);
    // The frames one line takes in all, 340. At frame 20 "One" shows. At 360 it is the turn of
    // "NoText", which shows nothing; if the repeat weren't skipped, "One" would still be there. At
    // 700 "Two" shows, and at 1040 the chain is over.
    constexpr int kBalloonFrames = 15 + 288 + 37;
    game.Wait(20);
    EXPECT_TRUE(game.FindText("One"));
    game.Wait(kBalloonFrames);
    EXPECT_FALSE(game.FindText("One") || game.FindText("NoText"));
    game.Wait(kBalloonFrames);
    EXPECT_TRUE(game.FindText("Two"));
    game.Wait(kBalloonFrames);
    EXPECT_FALSE(balloon.isNowTalkTime());
}

TEST_F(PetLife, AWishIsShownWithItsItemUntilTheGaugeIsFull) {
    using enum Consts::eItemTypes;
    pet.RequestItemFirstRottery();
    pet.DemandPetRequest(eTOYS, true);
    EXPECT_EQ(game.FindObject("Wishes/Toy").value().sprite->Frame(), 1);

    // With no item chosen the wish can't be drawn, so the balloon's picture must go.
    pet.m_nRequestToysItemCode = PetRecord::kNoWish;
    pet.DemandPetRequest(eTOYS, true);
    game.Wait();
    EXPECT_FALSE(game.FindObject("Wishes/Toy"));

    // Takes the old wish back, so the balloon is free and the last check concerns the new request
    // alone.
    pet.DemandPetRequest(eTOYS, false);
    pet.AddHappyPoint(100);
    pet.DemandPetRequest(eTOYS, true);
    EXPECT_FALSE(balloon.isNowTalkTime());
}

TEST_F(PetLife, TheTrickListScrollsGlidesAndSpringsBack) {
    const auto list = Templates::Instantiate<CommnadListWindow>("Main/Component/CommnadListWindow");
    list->Initialize(17);
    bool isClosed = false;
    director->exec = [&] {
        // Nothing reacts to touches until the window has finished opening.
        if (!list->WindowAugMent()) return;
        list->ScroolCheck();
        // Keeps a true from any frame, so a close set off by a drag would still show at the end.
        // The call is made in each frame either way.
        isClosed |= list->TouchBackButton();
    };
    game.Wait(6);
    const Ref<Sprite> first = game.FindText("Come here").value().sprite;
    // The first row rests at height 132, so this is how far the list has moved.
    const auto scrolled = [&] { return first->Position().y - 132; };

    // Nine units are too little to count as a drag, so the list stays put.
    game.Drag(4, {{0, 0}, {0, 9}});
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    game.Down({0, 0});
    game.Move({0, -80});
    // Pulled beyond its start, the list gives way by 10 for the 80 the finger moved, and it
    // springs back after the release.
    EXPECT_NEAR(scrolled(), -10, 0.01f);
    game.Up();
    game.Wait(5);
    EXPECT_NEAR(scrolled(), 0, 0.01f);

    game.Drag(10, {{0, -200}, {0, 380}});
    game.Wait(120);
    // The throw would carry the list further, but it stops at its end, 7 * 78 = 546 from the
    // start.
    EXPECT_NEAR(scrolled(), 7 * 78, 0.01f);
    EXPECT_TRUE(game.FindText("Stand & jump"));
    EXPECT_FALSE(isClosed);
    game.TapText("BACK");
    EXPECT_TRUE(isClosed);
}

}  // namespace
}  // namespace fluffin
