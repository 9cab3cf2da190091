#pragma once

// What nearly every screen needs of the host. Included where they are used:
//   graphics/Camera.h, Gui.h, Texture.h       models/Animation.h, MeshRenderer.h
//   sprites/CanvasButton.h, ParticleEmitter.h, Spline.h
//   physics/Body.h, Collider.h                input/Keyboard.h
//   core/Event.h, Resources.h, Strings.h      audio/, files/, net/, time/

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/AnimatedSprite.h"
#include "platform/sprites/ClipSprite.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/TextSprite.h"
