#pragma once

#include "pet/model/ModelBase.h"

namespace fluffin {

/// How the pet plays with a toy: the toy table's category.
struct ToyCategory {
    enum : int { eBall, eDisc, eChew, eKit, eRollingChew, eChewBall };
};

/// The toy that stays lying in the room after play. Without one, its operations do nothing.
class FloarObjectToys {
public:
    /// Notes what the next toy is, and whether it may stay.
    void Initialize(bool canStay, int itemCategory, int itemIndex);
    /// Takes a toy over, or destroys it if it may not stay.
    void SetToyModel(Ref<ModelBase> toy, bool isCat);
    /// Lays a toy down without any play.
    void CreateInitialize(int index, bool isCat);
    void DestroyToyModel();
    bool CheckSettingFloarObject() const { return static_cast<bool>(m_FloarToy); }
    int ItemCategory() const { return m_Itemcategory; }
    Ref<ModelBase> Model() const { return m_FloarToy; }

    void FastestUpdate() { SetPrinaryVisible(true); }
    void SetVisible(bool isVisible);
    /// For this frame only.
    void SetPrinaryVisible(bool isVisible);
    void SetToyAlpha(float alpha);

    void SetFloarToyAction(std::string_view clip);
    void SetWaitMode() { SetFloarToyAction(m_isCat ? "Bind_Cat" : "Bind_Dog"); }
    /// Makes the toy move with `carrier` from where it is.
    void SetFloarObjectParentSet(Ref<Object> carrier);
    /// Lets go of the toy, which lies in its place again.
    void PutDown();
    void DefaultPosition();
    void SetPosition(Vec3 position);
    /// Moves the toy's head node alone.
    void SetDirectTransformPosition(Vec3 position);

    /// A new model of the toy in that row of the table.
    static Ref<ModelBase> MakeToy(int index);
    /// Where a toy of that category lies.
    static Vec3 RestPosition(int category) { return {0, 0, category == ToyCategory::eKit ? -1.5f : 0}; }

private:
    Ref<ModelBase> m_FloarToy;
    bool m_isCat = false;
    bool isCanCopy = false;
    int m_Itemcategory = 0;
    int m_Itemindex = 0;
    bool m_VisibleStorker = false;  ///< Whether it is meant to be seen.
};

}  // namespace fluffin
