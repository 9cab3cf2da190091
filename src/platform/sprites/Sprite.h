#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/sprites/Actions.h"

namespace fluffin {

class SpriteBatch;
class Texture;
struct Picture;
struct Sheet;
struct Value;

/// The point of a sprite that lies at its position, in fractions from the bottom left.
namespace Pivot {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Pivot

/// A rectangle that shows a picture, a frame of a sheet, or nothing. Position, size and rotation are the world's,
/// and children follow them. Depth, tint and alpha are its own.
class Sprite : public Component {
public:
    Sprite();
    ~Sprite() override;

    Vec2 Position() const { return Owner().Position(); }
    void SetPosition(Vec2 position) { Owner().SetPosition(position); }
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    void Move(Vec2 offset) { SetPosition(Position() + offset); }
    /// From its parent, in the units of the template.
    Vec2 LocalPosition() const { return Owner().LocalPosition(); }
    void SetLocalPosition(Vec2 position) { Owner().SetLocalPosition({position, Owner().LocalPosition().z}); }

    Vec2 Size() const { return m_BaseSize * Vec2(Owner().Scale()); }
    void SetSize(Vec2 size);
    /// The size that the template gave it.
    Vec2 BaseSize() const { return m_BaseSize; }
    /// Reshapes it as if the template had given it this size; its children keep theirs.
    void SetBaseSize(Vec2 size) { m_BaseSize = size; }
    /// The size that its present picture was drawn for.
    Vec2 PictureSize() const;
    /// Sizes it as a factor of `BaseSize`, whatever its parent's size.
    void SetScale(float scale) { Owner().SetLocalScale({scale, scale, 1}); }

    /// Degrees counter-clockwise, in 0..360.
    float Rotation() const { return Owner().Angles().z; }
    void SetRotation(float degrees);
    void SetPivot(Vec2 pivot) { m_Pivot.fraction = pivot; }
    void SetFlipX(bool isFlipped) { m_isFlippedX = isFlipped; }
    void SetFlipY(bool isFlipped) { m_isFlippedY = isFlipped; }

    /// Where it lies, were it not rotated. Visibility, alpha and clipping play no part.
    Rect WorldRect() const;
    bool Contains(Vec2 point) const { return WorldRect().Contains(point); }

    /// Lower is in front.
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    /// Sets its depth and moves the sprites below it by as much.
    void SetDepthWithChildren(float depth);

    /// Its own switch, which hides its children too.
    bool isVisible() const { return m_isVisible; }
    void SetVisible(bool isVisible) { m_isVisible = isVisible; }
    /// Active, and neither it nor a parent is hidden.
    bool isShown() const;
    /// Hides only its own picture.
    void SetPictureVisible(bool isVisible) { SetEnabled(isVisible); }

    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }
    /// Apart from the tint's, by which it is multiplied. Clamped when drawn.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    void SetAlphaWithChildren(float alpha);

    /// A change of picture keeps the size. Showing a frame that the sheet lacks is a fault.
    int Frame() const { return m_Frame; }
    void SetFrame(int frame);
    void SetSheet(std::string_view name, int frame);
    void SetPicture(std::string_view name);
    /// Shows a downloaded or captured picture; null shows nothing.
    void SetTexture(std::shared_ptr<Texture> texture);

    /// Keeps the placement in the world. None makes it a root.
    void SetParent(Ref<Sprite> parent) { Owner().SetParent(parent ? &parent->Owner() : nullptr); }

    /// An action set of its own.
    ActionSet& Actions();

    // For the renderer and the driver.

    virtual void Draw(SpriteBatch& batch) const;
    const Picture* CurrentPicture() const;
    const Sheet* CurrentSheet() const { return m_Sheet; }
    bool isAdditive() const { return m_isAdditive; }

protected:
    void Bind(Fields& fields) override;
    void OnLoaded() override;
    void OnLateUpdate() override;

    /// Binds what pictures and texts have in common.
    void BindLook(Fields& fields);
    /// Its rectangle about its position, before scale and rotation.
    virtual Rect LocalRect() const;
    /// Draws a part of its rectangle, given in fractions from the bottom left.
    void DrawPart(SpriteBatch& batch, Rect part) const;
    Color FinalColor() const { return m_Tint.WithAlpha(Clamp01(m_Tint.a * m_Alpha)); }
    Vec2 PivotFraction() const { return m_Pivot.fraction; }

private:
    struct NamedPivot {
        Vec2 fraction = Pivot::kCenter;
    };
    friend void ReadField(NamedPivot& field, const Value& value, Object& owner);

    const Picture* m_Picture = nullptr;
    const Sheet* m_Sheet = nullptr;
    std::shared_ptr<Picture> m_LoosePicture;
    int m_Frame = 0;
    bool m_isFrameUnchecked = false;
    Vec2 m_BaseSize{0};
    NamedPivot m_Pivot;
    float m_Depth = 0;
    Color m_Tint;
    float m_Alpha = 1;
    bool m_isVisible = true;
    bool m_isFlippedX = false;
    bool m_isFlippedY = false;
    bool m_isAdditive = false;
    bool m_isFitted = false;
    std::unique_ptr<ActionSet> m_Actions;
};

void ReadField(const Picture*& field, const Value& value, Object& owner);
void ReadField(const Sheet*& field, const Value& value, Object& owner);

}  // namespace fluffin
