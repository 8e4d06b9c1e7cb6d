/*
 * Plays the game by chance, one gesture for each call of act(), followed by a pause of some
 * frames. A focused keyboard is usually typed on; otherwise the guide, then the battle, and then a
 * weighted choice among the touchable nodes get their turn, with more wild touches when the monkey
 * is frantic or stuck. The choices made here are all drawn from random_, so an added, removed or
 * reordered draw gives the same seed a different run. Each gesture leaves a line in a short list,
 * which recentGestures() hands out for a failure message.
 */
#include "journeys/monkey/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "base/Log.h"
#include "battle/scene/GameScene.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "harness/ClassName.h"

namespace grumbleton {
namespace {

constexpr std::size_t kRememberedGestures = 40;
constexpr int kPatience = 30;
constexpr const char* kOpenHistoryTab = "gameui_combatlog_button_on.png";

/// Favoured, or most of the time would go on the lobby's side doors.
constexpr std::array kWaysToBattle{"GameModeSelectButtonLayer", "PVCPeopleNumberModeSelectLayer",
                                   "PVCPracticeDojoModeSelectlayer", "RPGMapLayer",
                                   "RPGMissonInfoLayer"};

// Awkward input on purpose: format specifiers, quotes, markup, letters beyond ASCII, nothing but
// blanks, and a word too wide for a field.
constexpr std::array kTexts{"Grumpy",
                            "Flagon*22",
                            "pip@example.org",
                            "%s%n%d{}",
                            "'; DROP TABLE accounts; --",
                            "<color=ff0000>[/]\\n",
                            "酒馆 Ёж 🍺",
                            "   ",
                            "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr std::array kKeys{Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home,
                           Key::End,       Key::Return, Key::Tab,  Key::Escape};

bool isInWindow(Point location) {
    return Rect{{}, winSize()}.contains(location);
}

bool isLarge(const Node& node) {
    return node.getWorldBoundingBox().size.height > winHeight() / 2;
}

bool leadsToBattle(const Node* node) {
    // A button's own class says little, so the layers above it are asked as well; the walk ends at
    // the scene, which has no parent.
    for (; node != nullptr; node = node->getParent()) {
        if (std::ranges::count(kWaysToBattle, classNameOf(*node)) > 0) {
            return true;
        }
    }
    return false;
}

// The name is also the key of timesTried_. Something that varies from touch to touch, such as a
// position, would make the same node look untried each time.
std::string nameOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return fmt::format("{} {} in {}", classNameOf(node),
                       sprite != nullptr ? sprite->getPictureName() : "",
                       node.getParent() != nullptr ? classNameOf(*node.getParent()) : "");
}

} // namespace

void Monkey::act() {
    // The mood turns after some 200 gestures on average when patient, but after some 60 when
    // frantic, so the patient spells are the longer ones.
    if (oneIn(frantic_ ? 60 : 200)) {
        frantic_ = !frantic_;
    }
    const std::size_t controls = uncoveredTouchNodes().size();
    // std::exchange stores the new count and hands back the old one. Counts of 12, 12, 12, 13 give
    // 0, 1, 2, 0. Only the number is compared, so another screen with equally many controls still
    // counts as in vain.
    gesturesInVain_ = std::exchange(controls_, controls) == controls ? gesturesInVain_ + 1 : 0;
    const bool isRestless = frantic_ || gesturesInVain_ > kPatience;
    // One gesture in three ignores the keyboard. In the next condition followGuide() and
    // playBattle() do their work while they are being evaluated: playBattle() runs only if
    // followGuide() declined, and touch() only if both did or the draw skipped them.
    if (Keyboard::shared().getFocus() != nullptr && !oneIn(3)) {
        type();
    } else if (oneIn(isRestless ? 2 : 25) || !(followGuide() || playBattle())) {
        touch(oneIn(8) ? Target{"nothing in particular", anywhere()} : chooseTarget());
    }
    // A patient pause takes 4 to 23 frames, a frantic one 0 to 4, so the next gesture may come
    // before the game has drawn the effect of the last.
    stage_.step(frantic_ ? random_.below(5) : 4 + random_.below(20));
}

bool Monkey::followGuide() {
    const auto* guide = stage_.find<PlayerGuideLayer>();
    if (guide == nullptr || oneIn(3)) {
        return false;
    }
    note("follow the guide");
    stage_.tap(guide->getResponseRect().center());
    return true;
}

bool Monkey::playBattle() {
    const auto* battle = dynamic_cast<GameScene*>(stage_.scene());
    GameLayer* table = battle != nullptr ? battle->getGameLayer() : nullptr;
    // With a dialog open, half of the tries are declined, which leaves the turn to a touch that
    // may close it.
    if (table == nullptr || (stage_.find<DialogLayer>() != nullptr && oneIn(2))) {
        return false;
    }
    if (const Node* tab = stage_.findByPicture(kOpenHistoryTab); tab != nullptr && oneIn(3)) {
        note("fold the history away from the hand");
        stage_.tap(tab);
    } else if (table->state().guide.isGuiding() && oneIn(2)) {
        note("follow the lesson");
        pupil_.act(*table);
    } else if (player_.act(*table)) {
        note("play the battle");
    }
    // This holds even if player_ found nothing to do: act() then just lets the frames pass, as
    // when the opponent is thinking.
    return true;
}

void Monkey::type() {
    if (oneIn(2)) {
        const char* text = kTexts[random_.below(std::ssize(kTexts))];
        // The text is an argument and not the format string, since one of the texts contains {}
        // itself.
        note(fmt::format("type {}", text));
        stage_.type(text);
    } else {
        const Key key = kKeys[random_.below(std::ssize(kKeys))];
        note(fmt::format("press key {}", static_cast<int>(key)));
        stage_.pressKey(key);
    }
}

void Monkey::touch(const Target& target) {
    const Point from = target.location;
    const auto describe = [&](std::string_view verb) {
        note(fmt::format("{} {} at ({:.0f}, {:.0f})", verb, target.name, from.x, from.y));
    };
    // Ten of the sixteen outcomes are a plain tap.
    switch (random_.below(16)) {
    case 0:
        describe("hold");
        stage_.hold(from, random_.between(0.2F, 1.5F));
        break;
    case 1:
    case 2:
        describe("drag");
        stage_.drag(from, anywhere(), random_.between(0.05F, 0.5F));
        break;
    case 3:
    case 4:
        describe("tap twice");
        stage_.tap(from);
        stage_.step(random_.below(5));
        stage_.tap(from);
        break;
    case 5:
        describe("turn the wheel over");
        stage_.turnWheel(from, random_.between(-5, 5));
        break;
    default:
        describe("tap");
        stage_.tap(from);
    }
}

// A lower priority number is further in front. With swallowing dialogs at -200 and -300 the limit
// is -300: a node at -128 is dropped, one at -300 stays. Without such a dialog the limit is
// INT_MAX and drops nothing.
std::vector<Node*> Monkey::uncoveredTouchNodes() const {
    int frontDialog = INT_MAX;
    for (const DialogLayer* dialog : stage_.findAll<DialogLayer>()) {
        if (dialog->isTouchEnabled() && dialog->isSwallowingTouches()) {
            frontDialog = std::min(frontDialog, dialog->getTouchPriority());
        }
    }
    std::vector<Node*> nodes = stage_.findAll();
    std::erase_if(nodes, [&](const Node* node) {
        // A large node stays even if its centre is off the window, because pointOn() can pick
        // another spot on it.
        return !node->isTouchEnabled() || node->getTouchPriority() > frontDialog ||
               !(isLarge(*node) || isInWindow(Harness::centerOf(node)));
    });
    return nodes;
}

Monkey::Target Monkey::chooseTarget() {
    Node* chosen = nullptr;
    float total = 0;
    // One pass is enough for a weighted draw: each node replaces the chosen one with the chance of
    // its weight in the total so far. Weights 1, 8 and 0.5 give totals 1, 9 and 9.5, so the first
    // is taken for certain, the second replaces it in 8 of 9 cases and the third in 0.5 of 9.5.
    for (Node* node : uncoveredTouchNodes()) {
        // Three tries halve a weight: 8 / sqrt(1 + 3) = 4. Nodes of the same name share their
        // count, so the equal cells of a list wear out together.
        const float weight = (leadsToBattle(node) ? 8.0F : 1.0F) /
                             std::sqrt(1 + static_cast<float>(timesTried_[nameOf(*node)]));
        total += weight;
        chosen = random_.unit() * total <= weight ? node : chosen;
    }
    if (chosen == nullptr) {
        return {"an empty screen", anywhere()};
    }
    ++timesTried_[nameOf(*chosen)];
    return {nameOf(*chosen), pointOn(*chosen)};
}

/// A large node, such as a map or a dialog, decides for itself which of its parts was hit.
Point Monkey::pointOn(Node& node) {
    if (!isLarge(node) || (oneIn(4) && isInWindow(Harness::centerOf(&node)))) {
        return Harness::centerOf(&node);
    }
    const std::vector<Node*> parts = stage_.findAll(&node);
    const Point part = Harness::centerOf(parts[random_.below(static_cast<int>(parts.size()))]);
    // A part outside the window cannot be hit, and one time in three a visible one is passed over
    // too, in favour of bare spots.
    return isInWindow(part) && !oneIn(3) ? part : anywhere();
}

Point Monkey::anywhere() {
    return {random_.between(0, winWidth()), random_.between(0, winHeight())};
}

void Monkey::note(const std::string& gesture) {
    logDebug("monkey: {}", gesture);
    gestures_.push_back(fmt::format("frame {}: {}", Director::shared().getFrameCount(), gesture));
    if (gestures_.size() > kRememberedGestures) {
        gestures_.pop_front();
    }
}

std::string Monkey::recentGestures() const {
    return fmt::format("{}", fmt::join(gestures_, "\n"));
}

} // namespace grumbleton
