/*
 * Registers the two clipping sprites and adds one optional template field to what `Sprite` binds
 * for each.
 */
#include "platform/sprites/ClipSprite.h"

#include "platform/scene/Fields.h"

namespace fluffin {

REGISTER_COMPONENT(ClipSprite);
REGISTER_COMPONENT(ClipArea);

void ClipSprite::Bind(Fields& fields) {
    Sprite::Bind(fields);
    fields.Optional("clip", m_Clip);
}

void ClipArea::Bind(Fields& fields) {
    Sprite::Bind(fields);
    fields.Optional("clipLayer", m_ClipLayer);
}

}  // namespace fluffin
