/*
 * Pins down the order of callbacks in a frame, the life of objects, references and tasks, and how
 * YAML templates become objects. Witness components write each callback into one shared list, and
 * the tests step whole frames and compare what TakeCalls returns. Faults raised inside callbacks
 * go to the log, which the fixture expects to be empty at the end, so a test that provokes one
 * must take it out itself.
 */
#include <gmock/gmock.h>

#include "platform/HostFixture.h"

namespace fluffin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using SceneTest = HostFixture;

// Shared by all witnesses and not emptied by the fixture; notes stay until TakeCalls removes them.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Notes each callback as "name.callback".
class Witness : public Component {
public:
    // Runs up to its first co_await as soon as it is started, so "task" is noted before any frame.
    // "next" follows the updates of the next frame and "end" comes after its GUI calls.
    Task Count() {
        Note("task");
        co_await NextFrame();
        Note("next");
        co_await EndOfFrame();
        Note("end");
    }

    Task Nap() {
        co_await Count();
        co_await Seconds(0.5f);
        Note("awake");
    }

    Ref<Witness> m_Friend;
    std::vector<Ref<Object>> m_Toys;
    bool m_isFirst = false;
    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void()> onUpdate = [] {};

private:
    // Optional, so templates may leave these fields out and m_Friend can stay unset, unlike the
    // field that Needy binds.
    void Bind(Fields& fields) override { BIND_OPTIONAL(m_Friend, m_Toys, m_isFirst); }
    void Note(const std::string& what) { calls.push_back(Owner().Name() + "." + what); }

    bool isUpdatedFirst() const override { return m_isFirst; }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // Comes before the note, so whatever it sets off is listed ahead of "update", and if it
        // throws there is no such note.
        onUpdate();
        Note("update");
    }
    void OnLateUpdate() override { Note("late"); }
    void OnGui() override { Note("gui"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Witness);

class Needy : public Component {
    void Bind(Fields& fields) override { BIND(m_Sprite); }
    Ref<Sprite> m_Sprite;
};
REGISTER_COMPONENT(Needy);

TEST_F(SceneTest, AFrameRunsInOrder) {
    const Ref<Object> root = Make(R"(
children:
  A: {components: {Witness: {}}, children: {Child: {active: false, components: {Witness: {}}}}}
  Main: {components: {Witness: {m_isFirst: true}}})");
    const Ref<Witness> a = root->Find("A")->Get<Witness>();
    a->StartTask(a->Count());
    // Wakes the child in the middle of a frame: it is created at once and started in the same
    // frame, but gets no update until the next.
    a->onUpdate = [&] { root->Find("A/Child")->SetActive(true); };
    EXPECT_THAT(TakeCalls(), ElementsAre("A.create", "Main.create", "A.task"));

    Step();
    // m_isFirst moves Main ahead for updates alone; late updates and GUI calls keep the order of
    // the tree.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A.start", "Main.start", "Main.update", "Child.create", "A.update", "A.next", "Child.start",
                            "A.late", "Child.late", "Main.late", "A.gui", "Child.gui", "Main.gui", "A.end"));
}

TEST_F(SceneTest, DestroyIsDeferredAndTakesChildrenAndTasks) {
    const Ref<Object> parent = Make("children: {Child: {components: {Witness: {}}}}");
    const Ref<Witness> child = parent->GetBelow<Witness>();
    child->StartTask(child->Nap());
    Step(2);
    parent->Destroy();
    // Asking twice must not destroy twice: the list below holds a single disable and destroy.
    parent->Destroy();
    EXPECT_TRUE(child);
    TakeCalls();

    Step(60);
    // The child still takes part in the updates of its last frame. Sixty frames outlast the nap of
    // half a second, so the absent "awake" shows that its task ended with it.
    EXPECT_THAT(TakeCalls(), ElementsAre("Child.update", "Child.late", "Child.disable", "Child.destroy"));
    EXPECT_EQ(Scene::ObjectCount(), 0u);
    // A new object takes the place of the old ones, but not their references.
    Object::Create("Newcomer");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, ANestedTaskWaitsItsSeconds) {
    const Ref<Witness> witness = Object::Create("W")->Add<Witness>();
    witness->StartTask(witness->Nap());
    // Count finishes at the end of the first frame and the half second takes 30 more, so the nap
    // ends in frame 31.
    Step(30);
    EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains("W.awake")));
    Step();
    EXPECT_THAT(TakeCalls(), testing::Contains("W.awake"));
}

TEST_F(SceneTest, ADeadReferenceEndsOnlyItsOwnCallback) {
    const Ref<Witness> clumsy = Object::Create("Clumsy")->Add<Witness>();
    Object::Create("Other")->Add<Witness>();
    // m_Friend was never set, so using it raises the fault inside this callback.
    clumsy->onUpdate = [&] { clumsy->m_Friend->Destroy(); };
    Step();
    EXPECT_THAT(Log::TakeFaults(), ElementsAre("Witness: used a Witness that is not there"));
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"Other.update", "Clumsy.late"}));
}

TEST_F(SceneTest, AClonePointsIntoItselfAndWakesWhenActivated) {
    const Ref<Object> root = Make(R"(
children:
  Outsider: {components: {Witness: {}}}
  Original:
    active: false
    at: [10, 20]
    components: {Witness: {m_Friend: ../Outsider, m_Toys: Box/*}}
    children: {Box: {children: {Ball: {}, Bone: {}}}})");
    TakeCalls();
    const Ref<Witness> clone = Clone(root->Find("Original")->Get<Witness>());
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(clone->m_Friend, root->Find("Outsider")->Get<Witness>());
    // References to objects inside the original are turned to the clone's own copies, while the
    // one to Outsider above stays as it was.
    EXPECT_THAT(clone->m_Toys, ElementsAre(clone->Owner().Find("Box/Ball"), clone->Owner().Find("Box/Bone")));
    EXPECT_EQ(clone->Owner().Position(), Vec3(10, 20, 0));

    clone->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("Original.create"));
}

TEST_F(SceneTest, ATemplateMergesWhatItUses) {
    Write("Base", "size: [10, 10]\nchildren: {Kept: {size: [2, 2], at: [1, 1]}, Dropped: {}}");
    const Ref<Object> made = Make("use: Base\ndepth: -5\nchildren: {Kept: {at: [3, 4]}, Dropped: ~}");
    ASSERT_EQ(made->Children().size(), 1u);
    const Ref<Sprite> kept = made->Find("Kept")->Get<Sprite>();
    // Kept takes its size from Base and its place from the user. The place is its centre, so a
    // square of 2 at (3, 4) starts at (2, 3). The ~ removes Dropped.
    EXPECT_EQ(kept->WorldRect(), (Rect{2, 3, 2, 2}));
    EXPECT_EQ(kept->Depth(), -5);
}

TEST_F(SceneTest, AFaultyTemplateNamesItsLineAndLeavesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"components:\n  Needy: {}", ":2: Needy: m_Sprite is not set"},
        {"components:\n  Needy:\n    m_Sprite: Nowhere", ":3: m_Sprite: there is no object Nowhere"},
        {"components:\n  Needy: {m_Sprite: .}", ":2: m_Sprite: the object has no component"},
        {"components:\n  Stranger: {}", ":2: Stranger: no component is registered"},
        {"children:\n  A: {picture: No/Such}", ":2: A: there is no picture No/Such"},
        {"size: [1, 1]\nsise: 3", ":2: sise: there is no such field"},
        {"\nuse: Missing", ":2: use: there is no template Missing"},
        {"at: [1, 2\nb: 3", ".yaml:2:"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { Make(yaml); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // Objects built before the fault was met must be gone as well.
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, AnglesReadBackWhole) {
    const Ref<Object> pet = Object::Create("Pet");
    for (int yaw = -360; yaw < 720; ++yaw) {
        pet->SetAngles({0, yaw, 0});
        // The 360 is added first because % keeps the sign in C++: -90 gives 270 and 450 gives 90.
        // The comparison is exact, so no rounding may show in a whole angle.
        ASSERT_EQ(pet->Angles().y, (yaw + 360) % 360);
        pet->SetRotation(LookRotation(pet->Forward()));
        ASSERT_EQ(pet->Angles(), Vec3(0, (yaw + 360) % 360, 0));
    }
    pet->SetAngles({0, 90, 0});
    EXPECT_NEAR(pet->Forward().x, 1, 1e-6);
}

}  // namespace
}  // namespace fluffin
