#pragma once

// Everything that a screen needs of the engine's core.

#include "engine/actions/Actions.h"
#include "engine/core/Callback.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Menu.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
