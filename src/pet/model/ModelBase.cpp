/*
 * Loads a model from a template and moves, hides, tints and animates it. The clip requests meet in
 * Start, which notes the name in m_AnimName and then plays, fades or falls back to the idle. The
 * end test, the seek calls and FinishFade read that name back through CurrentClip, so a clip
 * started past Start would go unnoticed. A model made without clips leaves m_Animation empty, and
 * requests for a clip then do nothing.
 */
#include "pet/model/ModelBase.h"

#include "frame/consts/Pets.h"
#include "pet/model/Clip.h"
#include "platform/Host.h"
#include "platform/core/Math.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Texture.h"
#include "platform/models/MeshRenderer.h"

namespace fluffin {
namespace {

constexpr float kCrossFadeSeconds = 0.3f;

void ShowMesh(const Object& node, bool isVisible) {
    // Switches only the renderer, not the node, so children and clips carry on. A node without a
    // renderer is passed over.
    if (const auto renderer = node.Get<MeshRenderer>()) renderer->SetEnabled(isVisible);
}

/// The material with the eyes on it is the first of the skin's that has a 2 in its name.
Material* FaceMaterial(const Object& model) {
    for (const Ref<MeshRenderer>& renderer : model.GetAllBelow<MeshRenderer>()) {
        if (!renderer->isSkinned()) continue;
        for (Material& material : renderer->Materials()) {
            if (Strings::Contains(material.name, "2")) return &material;
        }
        // Only the first skinned renderer counts: if none of its materials has a 2, the search
        // ends with null.
        break;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(ModelBase);

Ref<ModelBase> ModelBase::Create(std::string name, std::string_view path, bool isAnimModel) {
    const auto holder = Object::Create(std::move(name))->Add<ModelBase>();
    holder->CreateModel(path, isAnimModel);
    return holder;
}

void ModelBase::CreateModel(std::string_view path, bool isAnimModel) {
    try {
        model = Templates::Instantiate(path);
        LastPath = Strings::Split(path, '/').back();
        if (!isAnimModel) return;
        m_Animation = model->Get<Animation>();
        if (!m_Animation) throw DataError(fmt::format("{} has no clips", path));
    } catch (const std::exception& error) {
        Log::Line("ModelBaseERROR:{}", error.what());
        Log::Line(path);
        // Cleaning up before the rethrow leaves no half-made model behind, for instance one that
        // loaded but lacks its clips.
        DestroyModel();
        throw;
    }
}

void ModelBase::DestroyModel() {
    m_Animation = {};
    model.Destroy();
}

void ModelBase::Discard() {
    DestroyModel();
    Destroy();
}

Ref<Object> ModelBase::GetHeadTransform() const {
    return model->Children().empty() ? model : Ref<Object>(model->Children().front());
}

void ModelBase::SetPosition(Vec3 position) {
    if (model) model->SetPosition(position);
}

void ModelBase::SetLateChangePosition(Ref<Object> node, Vec3 position) {
    m_LateTargetTransform = node;
    m_LateChangeTransformPosition = position;
}

void ModelBase::OnLateUpdate() {
    // Emptying the target while reading it makes the move happen once. A second request before the
    // late update replaces the first.
    if (const auto node = std::exchange(m_LateTargetTransform, {})) node->SetPosition(m_LateChangeTransformPosition);
}

void ModelBase::SetRotateX(int degrees) {
    const Vec3 angles = model->Angles();
    SetRotate(Vec3(degrees % 360, angles.y, angles.z));
}

void ModelBase::SetRotateY(int degrees) {
    const Vec3 angles = model->Angles();
    // The remainder keeps the sign: 450 becomes 90 and -450 becomes -90.
    SetRotate(Vec3(angles.x, degrees % 360, angles.z));
}

void ModelBase::SetRotateQuaternionTowars(Vec3 direction, float maxDegrees) {
    model->SetRotation(RotateTowards(model->Rotation(), LookRotation(direction), maxDegrees));
}

void ModelBase::SetVisible(bool isVisible) {
    if (model) model->SetActive(isVisible);
}

void ModelBase::SetIndifferenceMeshVisibleSet(bool isVisible) {
    for (const Object* child : model->Children()) {
        ShowMesh(*child, isVisible);
        for (const Object* grandchild : child->Children()) ShowMesh(*grandchild, isVisible);
    }
}

void ModelBase::SetMeshVisibleSet(std::string_view meshName, bool isVisible) {
    const Ref<Object> node = model->FindDescendant(meshName);
    if (!node) return Log::Line("なんでみつかんないんや ちな、名前は{}", meshName);
    ShowMesh(*node, isVisible);
}

void ModelBase::SetAlpha(std::string_view meshName, float alpha) {
    if (!model) return Log::Line("んなもんねえよ");
    Log::Line(model->Name());
    const Ref<Object> node = model->FindDescendant(meshName);
    if (!node) return Log::Line("なんでみつかんないんや");
    const auto renderer = node->Get<MeshRenderer>();
    if (!renderer) return Log::Line("取得失敗");
    // Replaces the whole colour by a default one with this alpha, so an earlier tint is lost.
    for (Material& material : renderer->Materials()) material.color = Color().WithAlpha(alpha);
}

// A path such as "A/B/C/Body" leads to "A/B/C/Textures/" plus the pet's entry and the ending.
// Fewer than three parts or a pet outside the table throws, whereas a texture that fails to load
// is logged and the old one stays.
void ModelBase::SetSkin(std::string_view modelPath, int petId, std::string_view ending) {
    Material* face = FaceMaterial(*model);
    if (!face) return;
    const std::vector<std::string> parts = Strings::Split(modelPath, '/');
    const std::string path = fmt::format("{}/{}/{}/Textures/{}{}", parts.at(0), parts.at(1), parts.at(2),
                                         Consts::PETS_SLEEP_TEX_PATH.at(petId), ending);
    try {
        face->texture = Texture::Load(path);
    } catch (const std::exception& error) {
        Log::Line("{}\n{}", face->name, error.what());
        Log::Line(path);
    }
}

void ModelBase::AllDefaultWrapModeAnimationChange(WrapMode mode) {
    m_isCrossActionMode = mode == WrapMode::ClampForever;
    if (!m_Animation) return;
    for (ClipState& state : m_Animation->States()) {
        if (state.wrapMode != WrapMode::Loop) state.wrapMode = mode;
    }
}

void ModelBase::SetAction(std::string_view clip) {
    if (m_Animation && !m_Animation->isPlaying(clip)) Start(clip, isFading());
}

void ModelBase::SetActionNormalPlay(std::string_view clip) {
    if (m_Animation && !m_Animation->isPlaying(clip)) Start(clip, false);
}

void ModelBase::ReturnTo(std::string_view clip) {
    // Compares with the clip last asked for instead of asking what plays: during a fade the
    // outgoing clip still counts as playing, so SetAction would ignore a request to go back to it.
    if (m_Animation && m_AnimName != clip) Start(clip, isFading());
}

void ModelBase::FinishFade() {
    if (CurrentClip()) m_Animation->Play(m_AnimName);
}

void ModelBase::Start(std::string_view clip, bool isFaded) {
    m_AnimName = clip;
    if (!m_Animation->Has(clip)) {
        Log::Line("Action Error : {}", clip);
        // The test stops the recursion when the idle itself is missing.
        if (clip != Clip::kStand) SetAction(Clip::kStand);
    } else if (isFaded) {
        m_Animation->CrossFade(clip, kCrossFadeSeconds);
    } else {
        m_Animation->Play(clip);
    }
}

ClipState* ModelBase::CurrentClip() const {
    return m_Animation && m_Animation->Has(m_AnimName) ? &m_Animation->State(m_AnimName) : nullptr;
}

bool ModelBase::isAnimationEnd() const {
    const ClipState* clip = CurrentClip();
    // Having no known clip counts as ended, so a queue waiting on it moves on. The last test
    // catches clips that stop instead of holding their last frame.
    return !clip || clip->time >= clip->length || !m_Animation->isPlaying();
}

float ModelBase::NowSeekAnimation() const {
    const ClipState* clip = CurrentClip();
    // A clip of length 0 gives 1 instead of dividing by zero; 0.6 s into a clip of 2 s gives 0.3.
    return clip && clip->length > 0 ? clip->time / clip->length : 1;
}

void ModelBase::SeekAnimation(float fraction) {
    if (ClipState* clip = CurrentClip()) clip->time = fraction * clip->length;
}

}  // namespace fluffin
