#pragma once

#include <string>

#include "foundation/Engine.h"

// What several of the table's effects are made of.

namespace grumbleton {

class HeroLayer;

/// A named frame animation of that description file, which is loaded if the scene has not done so.
Action battleFrames(const std::string& file, const std::string& name);

/// Where the middle of a seat's portrait is on the table.
Point portraitPosition(const HeroLayer& panel);
/// Particles in the middle of one of a panel's pictures, as its child; nothing without the picture.
void burstOn(Node* picture, std::string_view file, int z, Point offset = {});

/// A holder for a card's name, which fades away with its children after two seconds.
Node* addWordHolder(Node* parent, Point position, int z);
/// A card's name that pops up and then floats and wobbles.
void addFloatingWord(Node* parent, std::string_view picture, Point position);

} // namespace grumbleton
