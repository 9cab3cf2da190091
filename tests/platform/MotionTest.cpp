/*
 * Plays real clips, damages a baked model file and drops bodies into small scenes to check
 * animation, clip loading and physics. The scene tests build their objects through HostFixture and
 * advance them by whole frames, so expected times and positions are worked out from frame counts.
 * ClipWordsAt finds the places in the model file that the damage test then overwrites, and
 * TouchCounter records what the colliders report. The ClipChannel test needs no scene.
 */
#include "platform/HostFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/models/Animation.h"
#include "platform/models/ModelData.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

using AnimationTest = HostFixture;
using PhysicsTest = HostFixture;
using ModelFileTest = HostFixture;

constexpr const char* kShiba = "3DModel/Dog/Shiba000/Shiba000";

TEST_F(AnimationTest, EachWrapModeEndsInItsOwnWay) {
    struct Case {
        WrapMode mode;
        bool playsOn;
    };
    // Shares the model but is left alone, so its unchanged wrap mode at the end shows that each
    // instance has clip states of its own.
    const Ref<Animation> bystander = Templates::Instantiate<Animation>(kShiba);
    for (const auto [mode, playsOn] :
         {Case{WrapMode::Once, false}, {WrapMode::Loop, true}, {WrapMode::ClampForever, true}}) {
        const Ref<Animation> animation = Templates::Instantiate<Animation>(kShiba);
        ClipState& happy = animation->State("Happy");
        happy.wrapMode = mode;
        animation->Play("Happy");
        // Sixty frames make a second: a clip of 2 s gets 120 + 30 frames, which ends half a second
        // past its length.
        Step(static_cast<int>(happy.length * 60) + 30);
        EXPECT_EQ(animation->isPlaying("Happy"), playsOn);
        // Once rewinds to 0, whereas the other two modes let the time run on beyond the length
        // instead of wrapping or holding it.
        EXPECT_TRUE(playsOn ? happy.time > happy.length : happy.time == 0);
    }
    EXPECT_EQ(bystander->State("Happy").wrapMode, WrapMode::Default);
}

/// The words of a baked model's clips, to damage: where each lies in the file.
struct ClipWordsAt {
    // Follows the binary glTF layout: a header of 12 bytes, then chunks that each begin with 8
    // bytes of length and type. The JSON text therefore starts at byte 20, and with 100 bytes of
    // it the binary data starts at 20 + 100 + 8 = 128.
    explicit ClipWordsAt(const std::string& file) {
        uint32_t jsonLength = 0;
        std::memcpy(&jsonLength, file.data() + 12, 4);
        const nlohmann::json json = nlohmann::json::parse(file.substr(20, jsonLength));
        const nlohmann::json& view = json["bufferViews"][json["scenes"][0]["extras"]["clips"].get<int>()];
        start = 20 + jsonLength + 8 + view.value("byteOffset", size_t{0});
        const auto word = [&](size_t index) {
            uint32_t value = 0;
            std::memcpy(&value, file.data() + start + 4 * index, 4);
            return value;
        };
        keys = start + 4 * size_t{word(1)};
        // A head of three words is followed by entries of three words each, and word 2 counts
        // them: with 2 entries the clips begin at word 3 + 3 * 2 = 9.
        const size_t clips = 3 + 3 * size_t{word(2)};
        // Adding 3 before dividing by 4 rounds a byte length up to whole words, so 5 bytes take up
        // 2 words.
        firstTimes = clips + 2 + (word(clips + 1) + 3) / 4 + 2 + 2;
        // The word after firstTimes picks the entry for the values, whose third word is an offset
        // from keys, counted in words. Entry 1 has that offset in word 3 + 3 * 1 + 2 = 8.
        firstValue = keys + 4 * size_t{word(3 + 3 * size_t{word(firstTimes + 1)} + 2)};
    }
    size_t Word(size_t index) const { return start + 4 * index; }

    size_t start = 0;
    size_t keys = 0;        ///< The first key, a time of the first channel.
    size_t firstTimes = 0;  ///< The word that names the first channel's run of times.
    size_t firstValue = 0;  ///< The first channel's first value.
};

TEST_F(ModelFileTest, DamagedClipsLeaveTheModelOrOneChannelOutAndNeverReadPastThem) {
    const std::string intact = *Resources::Read(fmt::format("{}.glb", kShiba));
    const ClipWordsAt at(intact);
    struct Case {
        size_t offset;
        uint32_t word;
        std::string refusal;  ///< Empty where only the damaged channel is left out.
    };
    // Given as bits because the case's word is copied over the file's bytes unconverted.
    constexpr uint32_t kNotANumber = 0x7fc00000;
    constexpr uint32_t kInfinity = 0x7f800000;
    // The first five cases break the structure and must be refused with a matching message. The
    // last two put a number that is not finite into a time and a value, which costs a channel but
    // not the model.
    for (const auto& [offset, word, refusal] : {
             Case{at.Word(0), 2, "another version"},
             {at.Word(1), 0, "do not add up"},
             {at.Word(1), 3, "cut short"},
             {at.Word(2), 200'000'000, "cut short"},
             {at.Word(at.firstTimes), 0xffff, "not there"},
             {at.keys, kNotANumber, ""},
             {at.firstValue, kInfinity, ""},
         }) {
        static int count = 0;
        // A path for each case keeps one damaged file from being taken for another.
        const std::string path = fmt::format("3DModel/Damaged{}", ++count);
        std::string damaged = intact;
        std::memcpy(damaged.data() + offset, &word, sizeof word);
        WriteBytes(path + ".glb", damaged);
        if (refusal.empty()) {
            const auto model = ModelData::Load(path);
            EXPECT_LT(model->clips.at(0).channels.size(), ModelData::Load(kShiba)->clips.at(0).channels.size());
            continue;
        }
        try {
            ModelData::Load(path);
            ADD_FAILURE() << "read whole: " << refusal;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(refusal));
        }
    }
}

TEST(ClipChannel, KeepsEachKeyWithinHalfAStepOfItsOwnRange) {
    const auto times = std::make_shared<const std::vector<float>>(std::vector<float>{0, 0.5f, 1});
    const std::vector<glm::vec4> cases[] = {
        {{0, 0, 0, 1}, {0, 0.70710677f, 0, 0.70710677f}, {0, 1, 0, -4e-8f}},
        // Far from the origin, where a step of the whole range of floats would be coarse.
        {{300, 0, -3, 0}, {300.25f, 0, -3, 0}, {300.5f, 0, -3, 0}},
        {{1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}},
    };
    for (const std::vector<glm::vec4>& values : cases) {
        const ModelData::Channel channel(0, ModelData::eRotation, times, values);
        const glm::vec4 range =
            glm::max(glm::max(values[0], values[1]), values[2]) - glm::min(glm::min(values[0], values[1]), values[2]);
        for (size_t key = 0; key < values.size(); ++key) {
            const glm::vec4 gap = glm::abs(channel.Value(key) - values[key]);
            // range / 65534 is half of one of 32767 equal steps. In the second case x spans 0.5,
            // which allows about 7.6e-6; floats near 300 lie about 3e-5 apart, so x must come back
            // exact. A component that never changes has no range and may be off by 1e-7 at most.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(gap, range / 65534.f + 1e-7f)))
                << "key " << key << " of " << values[0].x << " is off by " << glm::length(gap);
        }
    }
    const ModelData::Channel broken(0, ModelData::eScale, times, {{1, 1, 1, 0}, {NAN, 1, 1, 0}, {1, 1, 1, 0}});
    // The bad number is in x of key 1, yet y of key 0 is read: one such value spoils the whole
    // channel.
    EXPECT_TRUE(std::isnan(broken.Value(0).y)) << "a channel with a value that is no number is no number";
}

TEST_F(AnimationTest, AClipPlaysUntilItHasFadedOutAndThenRewinds) {
    const Ref<Animation> animation = Templates::Instantiate<Animation>(kShiba);
    const Ref<Object> waist = animation->Owner().FindDescendant("waist");
    Step(10);
    const float standing = waist->Position().y;
    animation->CrossFade("Idle_Sit_N", 0.3f);
    // The fade lasts 18 frames, so after 9 both clips are still blended, and 10 more take it past
    // its end.
    Step(9);
    const float halfway = waist->Position().y;
    EXPECT_TRUE(animation->isPlaying("Idle_Stand_N"));
    Step(10);
    EXPECT_FALSE(animation->isPlaying("Idle_Stand_N"));
    EXPECT_EQ(animation->State("Idle_Stand_N").time, 0);
    EXPECT_LT(halfway, standing);
    EXPECT_GT(halfway, waist->Position().y);
}

class TouchCounter : public Component {
public:
    int contacts = 0;
    int enters = 0;
    int stays = 0;
    bool isEating = false;

private:
    void OnContact(Collider&) override { ++contacts; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        // Switches the other collider off while contacts are still being reported, which is the
        // situation the batch test needs.
        if (isEating) other.SetEnabled(false);
    }
};
REGISTER_COMPONENT(TouchCounter);

TEST_F(PhysicsTest, ABallFallsOntoAFloorAndStaysInATrigger) {
    const Ref<Object> root = Make(R"(
children:
  Floor: {at: [0, -50], components: {BoxCollider: {size: [400, 100]}}}
  Pocket: {components: {CircleCollider: {radius: 30, trigger: true}}}
  Ball: {at: [0, 100], scale: 2, components: {Body: {gravityScale: 50}, CircleCollider: {radius: 8}, TouchCounter: {}}})");
    const Ref<Object> ball = root->Find("Ball");
    const Ref<TouchCounter> touches = ball->Get<TouchCounter>();
    Step(120);
    // The floor's top is at -50 + 100 / 2 = 0 and the scale doubles the radius of 8, so the ball
    // comes to rest at 16.
    EXPECT_NEAR(ball->Position().y, 16, 1);
    EXPECT_EQ(touches->contacts, 1);
    EXPECT_EQ(touches->enters, 1);
    touches->stays = 0;
    Step(60);
    // Sixty frames give 50 calls: triggers are reported once per physics step, not once per frame.
    EXPECT_EQ(touches->stays, 50);

    // A teleport counts at once, and the corner of its bounds is not the ball.
    ball->SetPosition(Vec2(100, 200));
    // Centres 17 apart are within the radii's sum of 16 + 2. The next probe lies inside the ball's
    // square bounds, but about 21.2 from its centre, and must miss.
    EXPECT_EQ(OverlapCircle({100, 217}, 2).size(), 1u);
    EXPECT_EQ(OverlapCircle({115, 215}, 2).size(), 0u);
    ball->SetActive(false);
    EXPECT_EQ(OverlapCircle({100, 200}, 2).size(), 0u);
}

TEST_F(PhysicsTest, AColliderDisabledInABatchIsEatenOnlyOnce) {
    const Ref<Object> root = Make(R"(
children:
  A: &mouth {components: {Body: {kinematic: true}, CircleCollider: {radius: 5, trigger: true}, TouchCounter: {}}, at: [-8, 0]}
  B: {<<: *mouth, at: [8, 0]}
  Treat: {components: {CircleCollider: {radius: 5}}})");
    // Each mouth is 8 from the treat, less than the radii's sum of 10, while the mouths are 16
    // apart and do not touch each other.
    const std::vector<Ref<TouchCounter>> mouths = root->GetAllBelow<TouchCounter>();
    for (const Ref<TouchCounter>& mouth : mouths) mouth->isEating = true;
    Step(6);
    // Which mouth comes first is left open; the other must get no call for a treat that is already
    // disabled.
    EXPECT_EQ(mouths[0]->enters + mouths[1]->enters, 1);
}

}  // namespace
}  // namespace fluffin
