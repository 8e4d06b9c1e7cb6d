#pragma once

#include <initializer_list>

#include "foundation/Engine.h"

namespace grumbleton {

/// The line band under a chooser's title stands at this scale, and widens back to it as it fades.
constexpr float kChooserLineScale = 1.45F;
/// How long a chooser's parts take to fade out.
constexpr float kChooserFadeSeconds = 0.35F;

/// How a mode chooser leaves: touches are blocked and the small close sound plays at once, the
/// line band and `fading` fade out, and after `removeAfter` seconds the top bar's shade goes and
/// the chooser is removed. Lit particles and banners are the caller's to remove first.
void closeModeChooser(Node& chooser, Node& line, std::initializer_list<Node*> fading,
                      float removeAfter);

} // namespace grumbleton
