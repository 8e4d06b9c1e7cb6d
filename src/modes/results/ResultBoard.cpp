/*
 * Supplies the pieces that result boards are assembled from: background, floodlights, rays, title,
 * role badges and buttons. Most pieces start invisible or at scale 0 and bring themselves in with
 * actions, so a board only has to add them and choose the timing. Buttons take two calls:
 * createResultButton or addReturnButton makes one that is hidden and dead to touch, and
 * popInResultButton later grows it and by default enables it.
 */
#include "modes/results/ResultBoard.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/touch/ClickableButtonSprite.h"

namespace grumbleton {

Sprite* addResultBackground(Node* board, float fadeSeconds) {
    Sprite* panel = addSprite(board, "ui_background_Scoreboard.png", winCenter(), {.scale = 2});
    panel->setRotation(90);
    panel->setOpacity(0);
    panel->runAction(fadeIn(fadeSeconds));
    return panel;
}

void addFloodlights(Node* board, bool won, float y, float fadeSeconds) {
    for (const bool isRight : {false, true}) {
        Sprite* light = Sprite::create(won ? "ui_Scoreboard_rpg_floodlight_yellow.png"
                                           : "ui_Scoreboard_rpg_floodlight_red.png");
        // Half the picture's width puts its outer edge on the screen's edge.
        const float inset = light->getContentSize().width / 2;
        addNode(board, light, {isRight ? winWidth() - inset : inset, y});
        // The negative x scale mirrors the right light, so one picture serves both sides; 35
        // stretches it upright.
        light->setScale(isRight ? -1 : 1, 35);
        light->setOpacity(0);
        light->runAction(fadeIn(fadeSeconds));
    }
}

// The rays come back already turning, once in six seconds, but at opacity 0. Nothing here fades
// them in, so the caller has to.
Sprite* addVictoryRays(Node* board, Point position) {
    // What lies below the turning rays, still once the board is in, is kept as one picture that
    // the rays and what lies above them are drawn over: an empty tree apart divides the scene.
    board->addChild(Node::create())->setDrawnApart(true);
    Sprite* rays = addSprite(board, "ui_label_quest_questcompletionbg.png", position, {.scale = 2});
    rays->setOpacity(0);
    rays->runAction(repeatForever(rotateBy(6, 360)));
    return rays;
}

std::string_view resultTitlePicture(bool won) {
    return won ? "ui_label_Scoreboard_youwin.png" : "ui_label_Scoreboard_youlose.png";
}

// Slams the title in: it waits unseen at scale 4, then shrinks to 1.5 in 0.1 seconds while fading
// in over 0.3. The last step waits for the longer of the two, so the title settles at 1.7 about
// 0.86 seconds after the call.
Sprite* addResultTitle(Node* board, bool won, Point position) {
    Sprite* title = addSprite(board, resultTitlePicture(won), position, {.scale = 4});
    title->setOpacity(0);
    title->runAction(
        sequence(delay(0.48F), spawn(scaleTo(0.1F, 1.5F), fadeIn(0.3F)), scaleTo(0.08F, 1.7F)));
    return title;
}

std::string_view getRoleSpriteFrameNameAsRole(GameRole role) {
    constexpr std::string_view kBadges[] = {
        "ui_Scoreboard_role_lord.png", "ui_Scoreboard_role_guard.png",
        "ui_Scoreboard_role_traitor.png", "ui_Scoreboard_role_invader.png"};
    // A negative role turns into a huge index here, so it gets the unknown badge like one past the
    // end.
    const auto index = static_cast<std::size_t>(role);
    return index < std::size(kBadges) ? kBadges[index] : "ui_Scoreboard_role_unknown.png";
}

// The button is left at scale 0 and untouchable, and stays so until popInResultButton or the
// caller changes both.
ClickableButtonSprite* createResultButton(std::string_view picture, ResultButtonText text,
                                          int priority, NodeCallback click) {
    const ClickableButtonLabelStyle caption{
        .text = languageText().getSettingLayerLabelInfo()[static_cast<int>(text)], .scale = 1.7F};
    auto* button = ClickableButtonSprite::create(picture, caption, "", priority, true, true);
    const Point centre = button->getContentCenter();
    button->setLabelPosition(centre.x, centre.y - 21);
    button->setOnClick(std::move(click));
    button->setIsCanTouch(false);
    button->setScale(0);
    return button;
}

ClickableButtonSprite* addReturnButton(Node* board, int priority, NodeCallback click) {
    ClickableButtonSprite* button = createResultButton(
        "ui_button_Scoreboard_return.png", ResultButtonText::Return, priority, std::move(click));
    return board->addChildAt(button, {winCenter().x, 30 + button->getContentCenter().y});
}

// A `whenIn` passed in replaces the default, so it must enable touch itself if the button is to
// work. It runs 0.29 seconds after `wait`, once the scale has settled at 1.1, which keeps the
// button from being pressed while it grows.
void popInResultButton(ClickableButtonSprite* button, float wait, NodeCallback whenIn) {
    if (!whenIn) {
        whenIn = {button, [button] { button->setIsCanTouch(true); }};
    }
    button->runAction(sequence(delay(wait), scaleTo(0.2F, 1.3F), scaleTo(0.05F, 1.15F),
                               scaleTo(0.04F, 1.1F), call(std::move(whenIn))));
}

} // namespace grumbleton
