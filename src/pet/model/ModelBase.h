#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/models/Animation.h"
#include "platform/scene/Component.h"

namespace fluffin {

/// Holds one 3D model and plays its clips. It works on an object of its own or standing alone, as a plain member.
/// The model lives until `DestroyModel`; most operations need one.
class ModelBase : public Component {
public:
    /// A holder on a new object, with its model.
    static Ref<ModelBase> Create(std::string name, std::string_view path, bool isAnimModel);

    /// Throws when the model is missing, or has no clips although `isAnimModel`.
    void CreateModel(std::string_view path, bool isAnimModel);
    void DestroyModel();
    /// Destroys the model and the holder's own object.
    void Discard();

    /// The model's top object.
    Ref<Object> GetTransform() const { return model; }
    /// The node at a path such as "Shiba/waist", or none.
    Ref<Object> GetTargetTranform(std::string_view path) const { return model->Find(path); }
    Ref<Object> GetHeadTransform() const;
    /// Keeps the placement in the world.
    void SetParent(Ref<Object> parent) { model->SetParent(parent); }

    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position) { model->SetPosition(position); }
    Vec3 GetPosition() const { return model->Position(); }
    Vec3 GetLocalPosition() const { return model->LocalPosition(); }
    /// Moves a node once, after the clips have posed it. Only a holder on an object of its own can do that.
    void SetLateChangePosition(Ref<Object> node, Vec3 position);
    void SetScale(float scale) { SetScale(Vec3(scale)); }
    void SetScale(Vec3 scale) { model->SetLocalScale(scale); }
    Vec3 GetScale() const { return model->LocalScale(); }
    /// In 0..360.
    float GetRotateY() const { return model->Angles().y; }
    void SetRotateX(int degrees);
    void SetRotateY(int degrees);
    void SetRotate(Vec3 degrees) { model->SetAngles(degrees); }
    void SetRotate(Quat rotation) { model->SetRotation(rotation); }
    /// Looks along `direction`.
    void SetRotateQuaternion(Vec3 direction) { SetRotate(LookRotation(direction)); }
    void SetRotateQuaternionTowars(Vec3 direction, float maxDegrees);

    /// Switches the whole model, its clips included.
    void SetVisible(bool isVisible);
    bool isVisible() const { return model->isActive(); }
    /// Shows or hides the meshes one and two levels below the top object; the clips play on.
    void SetIndifferenceMeshVisibleSet(bool isVisible);
    void SetMeshVisibleSet(std::string_view meshName, bool isVisible);
    void SetAlpha(std::string_view meshName, float alpha);
    /// For the mesh that is named like the model's file.
    void SetAlpha(float alpha) { SetAlpha(LastPath, alpha); }
    void SetSleepTexture(std::string_view modelPath, int petId) { SetSkin(modelPath, petId, "_2B"); }
    void SetWakeUpTexture(std::string_view modelPath, int petId) { SetSkin(modelPath, petId, "_2"); }

    /// Gives every clip that does not loop this wrap mode. Clips that hold their last frame also cross-fade.
    void AllDefaultWrapModeAnimationChange(WrapMode mode);
    void SetNoCrossMode(bool isOn) { m_NoCrossFade = isOn; }
    /// Changes to a clip, unless it is playing. For one that the model lacks it stands idle.
    void SetAction(std::string_view clip);
    /// The same, but never with a cross-fade.
    void SetActionNormalPlay(std::string_view clip);
    /// Cuts a running cross-fade short.
    void FinishFade();
    const std::string& GetNowAction() const { return m_AnimName; }
    bool CheckNowAction(std::string_view clip) const { return m_AnimName == clip; }
    /// A looping clip has ended after its first cycle.
    bool isAnimationEnd() const;
    /// Times are fractions of the current clip's length.
    bool isNowAnimationOverTimeCheck(float fraction) const { return NowSeekAnimation() >= fraction; }
    float NowSeekAnimation() const;
    void SeekAnimation(float fraction);
    void SetAnimationMasterSpeed(std::string_view clip, float speed) { m_Animation->State(clip).speed = speed; }

protected:
    /// As `SetAction`, but a clip that is still fading out comes back.
    void ReturnTo(std::string_view clip);

private:
    void OnLateUpdate() override;
    void Start(std::string_view clip, bool isFaded);
    bool isFading() const { return m_isCrossActionMode && !m_NoCrossFade; }
    ClipState* CurrentClip() const;
    void SetSkin(std::string_view modelPath, int petId, std::string_view ending);

    Ref<Object> model;
    Ref<Animation> m_Animation;
    std::string m_AnimName;  ///< The clip last asked for.
    bool m_isCrossActionMode = false;
    bool m_NoCrossFade = false;
    Ref<Object> m_LateTargetTransform;
    Vec3 m_LateChangeTransformPosition{0};
    std::string LastPath;  ///< The last part of the model's path.
};

}  // namespace fluffin
