/*
 * Keeps one toy model on the floor of the room and passes show, move and clip requests on to it.
 * CreateInitialize builds a toy from its table row and lays it down, while Initialize followed by
 * SetToyModel takes over a toy made elsewhere. That order matters, because SetToyModel reads the
 * permission that Initialize stored.
 */
#include "pet/model/FloarObjectToys.h"

#include "frame/data/CommonPetData.h"

namespace fluffin {
namespace {

constexpr int kRestYaw = 180;

}  // namespace

void FloarObjectToys::Initialize(bool canStay, int itemCategory, int itemIndex) {
    isCanCopy = canStay;
    m_Itemcategory = itemCategory;
    m_Itemindex = itemIndex;
}

void FloarObjectToys::SetToyModel(Ref<ModelBase> toy, bool isCat) {
    // An empty reference leaves the present toy in place, and a refused model is destroyed before
    // any field changes.
    if (!toy) return;
    if (!isCanCopy) return toy->DestroyModel();
    m_VisibleStorker = true;
    m_isCat = isCat;
    m_FloarToy = toy;
    SetWaitMode();
}

void FloarObjectToys::CreateInitialize(int index, bool isCat) {
    DestroyToyModel();
    Initialize(true, CommonPetData::getInstance().m_ItemToysData.At(index).m_Category, index);
    SetToyModel(MakeToy(index), isCat);
    DefaultPosition();
}

Ref<ModelBase> FloarObjectToys::MakeToy(int index) {
    const ToyInfo& row = CommonPetData::getInstance().m_ItemToysData.At(index);
    const auto toy = ModelBase::Create("CreateToy", "3DModel/Toy/" + row.m_ModelPath, row.m_isAnim);
    toy->SetParent(toy->Owner());
    toy->SetRotateY(kRestYaw);
    toy->AllDefaultWrapModeAnimationChange(WrapMode::Default);
    return toy;
}

void FloarObjectToys::DestroyToyModel() {
    if (m_FloarToy) m_FloarToy->Discard();
    m_FloarToy = {};
}

void FloarObjectToys::SetVisible(bool isVisible) {
    if (!m_FloarToy) return;
    m_FloarToy->SetIndifferenceMeshVisibleSet(isVisible);
    m_VisibleStorker = isVisible;
}

// Leaves m_VisibleStorker alone, so FastestUpdate can undo a hide for one frame, but a toy hidden
// through SetVisible stays hidden.
void FloarObjectToys::SetPrinaryVisible(bool isVisible) {
    if (m_FloarToy && m_VisibleStorker) m_FloarToy->SetIndifferenceMeshVisibleSet(isVisible);
}

void FloarObjectToys::SetToyAlpha(float alpha) {
    if (!m_FloarToy) return;
    m_FloarToy->SetAlpha(CommonPetData::getInstance().m_ItemToysData.At(m_Itemindex).m_MeshObjectName, alpha);
}

void FloarObjectToys::SetFloarToyAction(std::string_view clip) {
    if (m_FloarToy) m_FloarToy->SetAction(clip);
}

void FloarObjectToys::SetFloarObjectParentSet(Ref<Object> carrier) {
    if (m_FloarToy) m_FloarToy->SetParent(carrier);
}

void FloarObjectToys::PutDown() {
    if (!m_FloarToy) return;
    // Detaching keeps the world placement, so scale and tilt taken on from the carrier must be
    // reset by hand. The rotation is zeroed first because SetRotateY in DefaultPosition changes
    // only the yaw and would keep a tilt.
    m_FloarToy->SetParent({});
    m_FloarToy->SetScale(1);
    m_FloarToy->SetRotate(Vec3(0));
    DefaultPosition();
}

void FloarObjectToys::SetPosition(Vec3 position) {
    if (m_FloarToy) m_FloarToy->SetPosition(position);
}

void FloarObjectToys::SetDirectTransformPosition(Vec3 position) {
    if (m_FloarToy) m_FloarToy->GetHeadTransform()->SetPosition(position);
}

void FloarObjectToys::DefaultPosition() {
    if (!m_FloarToy) return;
    SetPosition(RestPosition(m_Itemcategory));
    m_FloarToy->SetRotateY(kRestYaw);
}

}  // namespace fluffin
