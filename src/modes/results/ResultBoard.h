#pragma once

#include <string_view>

#include "foundation/Engine.h"
#include "model/GameEnums.h"

// The pieces that the result boards of all modes are made of.

namespace grumbleton {

class ClickableButtonSprite;

/// The captions of a board's buttons, as entries of the settings' labels.
enum class ResultButtonText { Return = 10, Again = 11, Next = 12 };

/// The dark panel in the middle of the screen, fading in.
Sprite* addResultBackground(Node* board, float fadeSeconds);

/// A light along each side of the screen, yellow or red, centred at `y` and fading in.
void addFloodlights(Node* board, bool won, float y, float fadeSeconds);

/// The rays behind a victory, turning for ever. They are transparent until the board fades them in.
/// What lies below them is kept as pictures that they are drawn over (an empty tree apart).
Sprite* addVictoryRays(Node* board, Point position);

std::string_view resultTitlePicture(bool won);
/// The title, stamped onto the board after about half a second.
Sprite* addResultTitle(Node* board, bool won, Point position);

/// The role's badge; a question mark for anything that is no role at the table.
std::string_view getRoleSpriteFrameNameAsRole(GameRole role);

/// A round button with its caption, untouchable and at scale 0 until it pops in.
ClickableButtonSprite* createResultButton(std::string_view picture, ResultButtonText text,
                                          int priority, NodeCallback click);
/// The one that leaves the battle, at the bottom of the screen.
ClickableButtonSprite* addReturnButton(Node* board, int priority, NodeCallback click);

/// Pops the button in after `wait`. Then it becomes touchable, or else `whenIn` decides.
void popInResultButton(ClickableButtonSprite* button, float wait, NodeCallback whenIn = {});

} // namespace grumbleton
