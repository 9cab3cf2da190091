/*
 * Draws a picture as a rectangle in the world, cut into up to nine quads so that its borders are
 * not distorted. `OnLoaded` settles frame, picture and base size from the template, and the
 * setters later swap picture and sheet. The size on screen is the base size times the owner's
 * scale, which is what `SetSize` changes. A frame that the sheet lacks leaves no picture and sets
 * a flag, which `OnLateUpdate` turns into an exception once the sprite would be seen.
 */
#include "platform/sprites/Sprite.h"

#include <fmt/format.h>

#include "platform/graphics/SpriteBatch.h"
#include "platform/scene/Fields.h"
#include "platform/sprites/Pictures.h"

namespace fluffin {
namespace {

constexpr std::pair<std::string_view, Vec2> kPivotNames[] = {
    {"top-left", Pivot::kTopLeft},        {"top", Pivot::kTop},
    {"top-right", Pivot::kTopRight},      {"left", Pivot::kLeft},
    {"center", Pivot::kCenter},           {"right", Pivot::kRight},
    {"bottom-left", Pivot::kBottomLeft},  {"bottom", Pivot::kBottom},
    {"bottom-right", Pivot::kBottomRight}};

/// A stretch of one axis of a sprite, and the stretch of the picture that it shows, both in fractions.
struct Band {
    float from, to;
    float pictureFrom, pictureTo;
    /// The middle between two borders, which is made to be stretched.
    bool isStretched = false;

    float PictureAt(float at) const { return std::lerp(pictureFrom, pictureTo, (at - from) / (to - from)); }
};

/// The two borders and the middle, cut to `low`..`high`. `borders` are shares of the picture, and `stretch` is how
/// many times its own length the picture is drawn.
std::vector<Band> Bands(Vec2 borders, float stretch, float low, float high) {
    // Borders of 0.25 each on a picture drawn at 4 times its length take 0.0625 of the sprite
    // each. If the sprite is too short for both, the `max` shrinks them until they meet: at a
    // stretch of 0.25 each takes half.
    const Vec2 drawn = borders / std::max(stretch, borders.x + borders.y);
    const Band whole[] = {{0, drawn.x, 0, borders.x},
                          {drawn.x, 1 - drawn.y, borders.x, 1 - borders.y, borders.x + borders.y > 0},
                          {1 - drawn.y, 1, 1 - borders.y, 1}};
    std::vector<Band> bands;
    for (const Band& band : whole) {
        const float from = std::max(band.from, low);
        const float to = std::min(band.to, high);
        // Empty bands are dropped, such as the outer two of a picture without borders. This also
        // keeps `PictureAt` from dividing by a length of 0.
        if (from < to) bands.push_back({from, to, band.PictureAt(from), band.PictureAt(to), band.isStretched});
    }
    return bands;
}

}  // namespace

REGISTER_COMPONENT(Sprite);

void ReadField(const Picture*& field, const Value& value, Object&) {
    // Keeping the address is sound because catalogue entries stay where they are.
    field = &Picture::Named(value.Text());
}

void ReadField(const Sheet*& field, const Value& value, Object&) {
    field = &Sheet::Named(value.Text());
}

void ReadField(Sprite::NamedPivot& field, const Value& value, Object& owner) {
    if (value.isList()) return ReadField(field.fraction, value, owner);
    const auto named = std::ranges::find(kPivotNames, value.Text(), &std::pair<std::string_view, Vec2>::first);
    if (named == std::end(kPivotNames)) value.Fail("expected top-left, top, top-right, left, center and so on");
    field.fraction = named->second;
}

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::Bind(Fields& fields) {
    BindLook(fields);
    fields.Optional("picture, sheet, frame, size, fit", m_Picture, m_Sheet, m_Frame, m_BaseSize, m_isFitted);
    fields.Optional("flipX, flipY, additive", m_isFlippedX, m_isFlippedY, m_isAdditive);
    fields.Carry(m_LoosePicture);
}

void Sprite::BindLook(Fields& fields) {
    fields.Optional("pivot, depth, tint, alpha, visible", m_Pivot, m_Depth, m_Tint, m_Alpha, m_isVisible);
}

void Sprite::OnLoaded() {
    if (m_Sheet) {
        // A template that names no frame starts at the sheet's first.
        if (m_Frame == 0 && !m_Sheet->frames.empty()) m_Frame = m_Sheet->frames.begin()->first;
        m_Picture = &m_Sheet->Frame(m_Frame);
    }
    // A size from the template wins over the picture's own; with neither, the sprite is one unit
    // square.
    if (m_BaseSize == Vec2(0)) m_BaseSize = m_Picture ? m_Picture->size : Vec2(1);
}

void Sprite::OnLateUpdate() {
    // The game may pass through a frame that the sheet lacks, as long as it is not shown.
    if (!m_isFrameUnchecked || !isShown() || FinalColor().a <= 0) return;
    // Cleared before the throw, so that one missing frame is reported once and not in every
    // update.
    m_isFrameUnchecked = false;
    throw std::out_of_range(
        fmt::format("{} shows frame {}, which the sheet {} lacks", Owner().Name(), m_Frame, m_Sheet->name));
}

void Sprite::SetSize(Vec2 size) {
    if (m_BaseSize == Vec2(0)) m_BaseSize = Vec2(1);
    // A base of 100 by 50 set to 200 by 50 gets a scale of 2 and 1. The lower bound avoids a
    // division by 0 when one side of the base is 0.
    Owner().SetScale({size / glm::max(m_BaseSize, Vec2(1e-6f)), Owner().Scale().z});
}

Vec2 Sprite::PictureSize() const {
    return m_Picture ? m_Picture->size : Vec2(0);
}

void Sprite::SetRotation(float degrees) {
    Owner().SetAngles({Vec2(Owner().Angles()), degrees});
}

Rect Sprite::LocalRect() const {
    const Vec2 corner = -m_Pivot.fraction * m_BaseSize;
    return {corner.x, corner.y, m_BaseSize.x, m_BaseSize.y};
}

Rect Sprite::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 scale = Owner().Scale();
    // The owner's rotation plays no part here. `abs` keeps the size positive for a mirrored scale,
    // while the centre moves to the mirrored side.
    return Rect::Around(Position() + local.Centre() * scale, glm::abs(local.Size() * scale));
}

void Sprite::SetDepthWithChildren(float depth) {
    // Adding a difference keeps the sprites' order among themselves: going from 2 to 5 moves a
    // child at 3 to 6.
    const float shift = depth - m_Depth;
    for (const Ref<Sprite>& sprite : Owner().GetAllBelow<Sprite>()) sprite->m_Depth += shift;
}

void Sprite::SetAlphaWithChildren(float alpha) {
    for (const Ref<Sprite>& sprite : Owner().GetAllBelow<Sprite>()) sprite->m_Alpha = alpha;
}

bool Sprite::isShown() const {
    // An invisible sprite hides all that lies below it, so the walk climbs through every parent;
    // objects without a sprite are passed over.
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        const Ref<Sprite> sprite = object->Get<Sprite>();
        if (sprite && !sprite->m_isVisible) return false;
    }
    return isActive();
}

void Sprite::SetFrame(int frame) {
    if (frame == m_Frame && m_Picture) return;
    m_Frame = frame;
    if (!m_Sheet) return;
    m_isFrameUnchecked = !m_Sheet->frames.contains(frame);
    m_Picture = m_isFrameUnchecked ? nullptr : &m_Sheet->Frame(frame);
}

void Sprite::SetSheet(std::string_view name, int frame) {
    m_Sheet = &Sheet::Named(name);
    // Without this, `SetFrame` would return early when the new sheet is asked for the number
    // already set.
    m_Picture = nullptr;
    SetFrame(frame);
    // A base size that is already set stays, so a change of picture does not change the size on
    // screen.
    if (m_BaseSize == Vec2(0)) m_BaseSize = PictureSize();
}

void Sprite::SetPicture(std::string_view name) {
    m_Picture = &Picture::Named(name);
    m_Sheet = nullptr;
    // The flag must go together with the sheet, because `OnLateUpdate` reads the sheet's name when
    // it is set.
    m_isFrameUnchecked = false;
    if (m_BaseSize == Vec2(0)) m_BaseSize = PictureSize();
}

void Sprite::SetTexture(std::shared_ptr<Texture> texture) {
    m_LoosePicture =
        texture ? std::make_shared<Picture>(Picture{.texture = texture, .size = texture->Size()}) : nullptr;
    // `m_Picture` points into the picture that this sprite holds, so it has to be renewed whenever
    // `m_LoosePicture` is replaced.
    m_Picture = m_LoosePicture.get();
    m_Sheet = nullptr;
    m_isFrameUnchecked = false;
    if (m_BaseSize == Vec2(0)) m_BaseSize = PictureSize();
}

ActionSet& Sprite::Actions() {
    if (!m_Actions) m_Actions = std::make_unique<ActionSet>(this);
    return *m_Actions;
}

const Picture* Sprite::CurrentPicture() const {
    return m_Picture;
}

void Sprite::Draw(SpriteBatch& batch) const {
    DrawPart(batch, {0, 0, 1, 1});
}

void Sprite::DrawPart(SpriteBatch& batch, Rect part) const {
    const Color color = FinalColor();
    const Vec2 scale = Owner().Scale();
    // A scale of 0 would also make `borderScale` 0, by which the stretch is divided.
    if (!m_Picture || color.a <= 0 || scale.x == 0 || scale.y == 0) return;

    Rect rect = LocalRect();
    if (m_isFitted) {
        // A picture of 200 by 100 in a square of 100 has room for 0.5 and 1; the smaller wins,
        // giving 100 by 50 in the middle.
        const Vec2 room = rect.Size() / m_Picture->size;
        rect = Rect::Around(rect.Centre(), m_Picture->size * std::min(room.x, room.y));
    }
    // Borders grow with a sprite that grows on both axes, and stay as they are when it is stretched along one.
    const float borderScale = std::min(std::abs(scale.x), std::abs(scale.y));
    // A sprite of its picture's own size, scaled by 3 and 2, has a border scale of 2 and so
    // stretches of 1.5 and 1.
    const Vec2 stretch = glm::abs(rect.Size() * scale) / (m_Picture->size * borderScale);
    const glm::vec4 slice = m_Picture->slice;
    const std::vector<Band> columns =
        Bands(Vec2(slice.x, slice.z) / m_Picture->size.x, stretch.x, part.Left(), part.Right());
    // Rows run from the bottom up, so the bottom border comes before the top one.
    const std::vector<Band> rows =
        Bands(Vec2(slice.w, slice.y) / m_Picture->size.y, stretch.y, part.Bottom(), part.Top());

    const Rect& area = m_Picture->area;
    const auto paint = SpriteBatch::Paint::Of(*m_Picture->texture, m_isAdditive);
    const Vec2 flip(m_isFlippedX ? -1 : 1, m_isFlippedY ? -1 : 1);
    // A flip is a negative size, which mirrors borders and clipped parts along with the picture.
    batch.SetPlacement(Owner().ToWorld({rect.Centre(), 0}), Owner().Rotation(), scale * rect.Size() * flip);
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            // The quads lie in a unit square around the origin, hence the -0.5. Texture areas
            // count from the top, so a row showing 0.75 to 1 of the picture starts at 0 there.
            batch.Add(
                paint, {column.from - 0.5f, row.from - 0.5f, column.to - column.from, row.to - row.from},
                {area.x + area.width * column.pictureFrom, area.y + area.height * (1 - row.pictureTo),
                 area.width * (column.pictureTo - column.pictureFrom), area.height * (row.pictureTo - row.pictureFrom)},
                color, {m_Picture->isUniform || column.isStretched, m_Picture->isUniform || row.isStretched});
        }
    }
}

}  // namespace fluffin
