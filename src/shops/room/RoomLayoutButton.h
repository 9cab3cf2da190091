#pragma once

#include "platform/Host.h"

namespace fluffin {

struct FurnitureInfo;

/// A piece of furniture in one of the layout window's lists.
class RoomLayoutButton : public Component {
public:
    enum class Touch { eNone = -1, eLocked, eChosen };

    /// It places `piece`, but shows `look`: the two differ during a special release.
    void SetPiece(const FurnitureInfo& piece, const FurnitureInfo& look);
    void SetCategoryName(std::string_view series) { m_FunitureCategoryText->SetText(series); }
    /// In its list.
    void SetPosition(Vec2 position) { m_RayoutButton->SetLocalPosition(position); }
    void SetCheckMarkVisible(bool isVisible) { m_FurnitureCheckMark->SetVisible(isVisible || isLock); }
    /// For a piece that the player does not own. Nothing undoes it.
    void SetLockMode();

    Touch TouchButton();
    void DefaultColorButton();

    int PieceId() const { return m_PieceId; }
    int GetImageIndex() const { return m_FurnitureImage->Frame(); }
    int GetLayoutPointNum() const { return m_LayoutPointNum; }
    const std::string& GetModelPath() const { return m_ModelPath; }

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_RayoutButton, m_FurnitureImage, m_FurnitureCheckMark;
    Ref<TextSprite> m_RayoutButtonText, m_FunitureCategoryText;
    std::string m_ModelPath;
    int m_PieceId = 0;
    int m_LayoutPointNum = 0;
    bool isLock = false;
};

}  // namespace fluffin
