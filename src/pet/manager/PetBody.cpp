/*
 * Builds the pet's figure with its shadow, finds the nodes that are later moved or followed, and
 * places, shows and animates the whole. SetupModel() loads the breed's model first, since the
 * nodes are looked up in it. RebuildModel() discards the figure and goes through the same setup,
 * which points the node handles into the new one. i_FaceOfGARO() turns the head toward the camera
 * a little per call.
 */
#include "frame/consts/Pets.h"
#include "pet/PetModelManager.h"
#include "pet/model/CameraAdvance.h"

namespace fluffin {
namespace {

constexpr float kShadowHeight = 0.01f;
constexpr float kFaceTurnSpeed = 0.05f;
constexpr float kLongestStare = 10;  // Beyond 1, the face only takes longer to turn back.
constexpr float kWaitedOnReturnTicks = 180;

}  // namespace

void PetModelManager::SetupModel() {
    if (m_PetModel) Log::Line("二つの存在があります");
    m_PetModel = Object::Create("MyPet")->Add<PetModel>();
    LoadBreedModel();
    m_PetModel->AllDefaultWrapModeAnimationChange(WrapMode::ClampForever);
    m_PetModel->GetTransform()->SetTag("MainPet");
    if (m_ThreeDimantionCamera) PetCamera().SetTarget(m_PetModel->GetTransform());
    SPEED_RATE = Vec3(Breed().m_WalkSpeed);
    m_PetModel->SetPosition(BASE_POSITION);
    SetPetRotationY(kFacingRight);
    // Needs the loaded model, and must come before FollowWithShadow(), which reads
    // m_TrunkTransform.
    FindNodes();

    m_Shadow = ModelBase::Create("Shadow", Consts::ShadowModelPath, false);
    m_Shadow->SetParent(m_PetModel->GetTransform());
    m_Shadow->SetScale(Breed().m_ShadowScale.at(Glow));
    FollowWithShadow();
    // A new pet stays hidden until a caller shows it.
    m_PetModel->SetIndifferenceMeshVisibleSet(false);
}

void PetModelManager::LoadBreedModel() {
    // Only a breed that the tables no longer have becomes the first. A model that cannot be read is the install's
    // fault: it fails here, and the player's pet keeps its breed and growth for an install that has it whole.
    if (PetID < 0 || PetID >= std::ssize(Consts::PETS_PATH_ARRAY)) {
        Log::Line("{}\nプログラマーがデータを並びかえたので強制的にペットのIDを０にします", PetID);
        PetID = Glow = 0;
    }
    m_PetModel->CreateModel(Consts::PETS_PATH_ARRAY[PetID][0], true);
}

void PetModelManager::FindNodes() {
    // Paths start at the breed's own root. A missing node gives an empty handle, and is logged
    // only when a complaint is passed.
    const auto find = [this](std::string_view path, std::string_view complaint = "") {
        const auto node = m_PetModel->GetTargetTranform(fmt::format("{}{}", Consts::PETS_PATH.at(PetID), path));
        if (!node && !complaint.empty()) Log::Line(complaint);
        return node;
    };
    m_WaisTransform = find("/waist", "ウエストってどこだぁああああ");
    m_TrunkTransform = find("/waist/trunk", "主要部どこだぁああああ");
    m_FaceAnglePartsOne = find("/waist/trunk/mune/neck");
    m_FaceAnglePartsTwo = find("/waist/trunk/mune/neck/neck_2");
    m_FaceAnglePartsThr =
        find("/waist/trunk/mune/neck/neck_2/face", "顔ポジションのノードが見つからないので口にします");
    m_BiteTransform =
        find("/waist/trunk/mune/neck/neck_2/face/mouth/nodo", "かみつきポジションのノードが見つからないので口にします");

    const Ref<Object> mouth = find("/waist/trunk/mune/neck/neck_2/face/mouth");
    if (!m_BiteTransform) m_BiteTransform = mouth;
    // This is the face node, or the mouth when the breed has no face node. The balloon follows it.
    m_NeckTransform = m_FaceAnglePartsThr ? m_FaceAnglePartsThr : mouth;
}

void PetModelManager::RebuildModel(bool isVisible) {
    BreakOffToyPlay();
    // Both members are emptied before SetupModel() runs, which logs a complaint when it finds a
    // pet still there.
    std::exchange(m_Shadow, {})->Discard();
    std::exchange(m_PetModel, {})->Discard();
    SetupModel();
    m_PetModel->SetIndifferenceMeshVisibleSet(isVisible);
    SetPetRotationY(kFacingPlayer);
}

void PetModelManager::SetPetModelVisible(bool isVisible, eROOM_TYPE room) {
    m_PetModel->SetIndifferenceMeshVisibleSet(isVisible);
    SetRoomModelVisible(isVisible, room);
    // Only hiding ends toy play; showing the pet leaves the toy as it is.
    if (isVisible) return;
    BreakOffToyPlay();
    m_FloarToyModel.SetWaitMode();
}

void PetModelManager::SetDefaultPositon() {
    BreakOffToyPlay();
    m_FloarToyModel.SetWaitMode();
    PlaceFacingPlayer(BASE_POSITION);
    Play({isIll() ? Clip::kSit : Clip::kStand});
    SetPetScale(1);
    // Starts the wait partway: 180 of the 340 ticks in which a waiting pet accepts a gesture count
    // as used.
    ActSpaceTime = kWaitedOnReturnTicks;
    ProductSeq = IdleStep::eWaitForPlayer;
}

void PetModelManager::SetEulerAngleAutoUpdate(bool isUpdate) {
    if (!isUpdate) m_Shadow->GetTransform()->SetAngles(Vec3(0));
}

void PetModelManager::PlaceFacingPlayer(Vec3 position) {
    m_PetModel->SetPosition(position);
    SetPetRotationY(kFacingPlayer);
}

void PetModelManager::TakeCentreStage() {
    AffectionBreak();
    PlaceFacingPlayer(BASE_POSITION);
}

void PetModelManager::PlayWithoutFade(const ClipList& clips) {
    m_PetModel->SetNoCrossMode(true);
    Play(clips);
    m_PetModel->SetNoCrossMode(false);
}

bool PetModelManager::isPlayingAny(std::initializer_list<std::string_view> clips) const {
    return std::ranges::any_of(clips, [this](std::string_view clip) { return CheckNowAction(clip); });
}

void PetModelManager::FollowWithShadow() {
    const Vec3 trunk = m_TrunkTransform->Position();
    // Takes only the trunk's place over the floor and its yaw, so the shadow stays flat when the
    // trunk rises or tilts.
    m_Shadow->SetPosition(Vec3(trunk.x, kShadowHeight, trunk.z));
    m_Shadow->GetTransform()->SetAngles({0, m_TrunkTransform->Angles().y, 0});
}

void PetModelManager::i_FaceOfGARO() {
    // Reading the wish also clears it, so it must be renewed before each call.
    const float change = std::exchange(isLookAtCamera, false) ? kFaceTurnSpeed : -kFaceTurnSpeed;
    // At 0.05 a call the face needs 20 calls to reach 1. After a stare long enough to reach 10, it
    // takes 180 calls to fall back to 1 and 20 more to reach 0.
    FacePercent = Clamp(FacePercent + change, 0, kLongestStare);
    if (FacePercent == 0) return;
    // Goes from the neck outward, since turning a part moves the ones below it.
    for (const Ref<Object>& part : {m_FaceAnglePartsOne, m_FaceAnglePartsTwo, m_FaceAnglePartsThr}) {
        part->SetRotation(Slerp(part->Rotation(), LookRotation(CameraPosition() - part->Position()), FacePercent));
    }
}

}  // namespace fluffin
