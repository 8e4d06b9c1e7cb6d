/*
 * Plays by drawing one weighted gesture at random from those the table offers at that moment. A
 * role page is closed first; then explanation pages, buff prompts and a running popup each hide
 * all that lies behind them, and only without these do seats, cards and buttons count. The chosen
 * gesture's name joins a short queue, which serves the failure messages and lowers the weight of
 * repeats. The order in which options are gathered, together with the seed, decides which gesture
 * a draw picks, so reordering them changes seeded games.
 */
#include "support/battle/TouchPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "battle/panels/HeroLayer.h"
#include "battle/panels/PlayerRoleDemonstrationInfoLayer.h"
#include "battle/panels/SelectItem.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/SeatTargeting.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/talk/BattleWords.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/CardSprite.h"
#include "widgets/GamePlayExplainLayer.h"

namespace grumbleton {
namespace {

constexpr std::size_t kRememberedGestures = 8;
// Must exceed the fifty points above the touch at which a hand card is picked up.
constexpr float kLift = 80;

// How much each kind of gesture is favoured.
constexpr int kEagerly = 24;
constexpr int kOften = 10;
constexpr int kSometimes = 3;
constexpr int kSeldom = 1;

/// A point at which the card lies on top of its row.
Point exposedPoint(const CardSprite& card, const CardSprites& row) {
    const Rect box = card.getWorldBoundingBox();
    const float y = Harness::centerOf(&card).y;
    const auto isCovered = [&](Point point) {
        // A neighbour at the same z order counts as covering too, so a point shared by two such
        // cards is used for neither.
        return std::ranges::any_of(row, [&](const CardSprite* other) {
            return other != &card && other->getZOrder() >= card.getZOrder() &&
                   other->getWorldBoundingBox().contains(point);
        });
    };
    std::vector<Point> exposed;
    // Probes every second point across the box at the height of the card's centre: a box 10 wide
    // is tried at 1, 3, 5, 7 and 9 from its left edge. The card's own test is needed as well,
    // since the box of a tilted card is larger than the card.
    for (float across = 1; across < box.size.width; across += 2) {
        const Point point{box.origin.x + across, y};
        if (card.containsWorldPoint(point) && !isCovered(point)) {
            exposed.push_back(point);
        }
    }
    // Takes the middle of the points found, the fifth of nine for example, to stay clear of the
    // edges. A wholly covered card falls back to its centre, where the touch may reach another
    // card.
    return exposed.empty() ? Harness::centerOf(&card) : exposed[exposed.size() / 2];
}

// Null is allowed and counts as not touchable, because the cast of a null pointer gives null.
bool isTouchable(const Node* node) {
    const auto* sprite = dynamic_cast<const TouchSprite*>(node);
    return sprite != nullptr && sprite->getIsCanTouch() && sprite->isVisibleInTree();
}

} // namespace

bool TouchPlayer::closeRolePage(GameLayer& table) {
    const bool isOpen = std::ranges::any_of(table.getChildren(), [](const Node* child) {
        return dynamic_cast<const PlayerRoleDemonstrationInfoLayer*>(child) != nullptr;
    });
    if (isOpen) {
        stage_.tap(winCenter());
    }
    // Tells whether the page was there before the tap, not whether it has gone since.
    return isOpen;
}

bool TouchPlayer::act(GameLayer& table) {
    if (closeRolePage(table)) {
        return true;
    }
    const Options options = optionsOn(table);
    // Draws below the sum of the weights and subtracts them in turn until the number turns
    // negative. With weights 10, 3 and 1 the draw is 0 to 13: 9 picks the first option, 10 to 12
    // the second and 13 the third. Without options the loop does not run and the answer is false.
    int draw = random_.below(std::transform_reduce(options.begin(), options.end(), 0, std::plus(),
                                                   std::mem_fn(&Option::weight)));
    for (const Option& option : options) {
        draw -= option.weight;
        if (draw < 0) {
            // Noted before it is performed, so that a gesture that fails is itself among the
            // recent ones.
            gestures_.push_back(option.name);
            if (gestures_.size() > kRememberedGestures) {
                gestures_.pop_front();
            }
            option.perform();
            return true;
        }
    }
    return false;
}

void TouchPlayer::fidget(GameLayer& table) {
    const CardSprites& hand = table.zones().hand();
    const int choice = random_.below(3);
    // With an empty hand this choice falls through to the tap on the table. Whether the card can
    // be played is deliberately not asked.
    if (choice == 0 && !hand.empty()) {
        playCard(table, *hand[random_.below(hand.count())]);
    } else if (choice == 1) {
        const HeroLayer* panel = table.panels()[random_.below(table.panels().count())];
        const Point nearby{random_.between(-70, 70), random_.between(-70, 70)};
        // The hold lasts up to 1.3 seconds, so it covers both short touches and long presses.
        stage_.hold(panel->getPosition() + nearby, random_.between(0, 1.3F));
    } else {
        stage_.tap({random_.between(100, winWidth()), random_.between(0, winHeight())});
    }
}

void TouchPlayer::playCard(GameLayer& table, const CardSprite& card, bool strengthened) {
    const Point grip = exposedPoint(card, table.zones().hand());
    stage_.press(grip);
    // Straight up first: sliding sideways would pass the grip on to a neighbour.
    stage_.slideTo(grip + Point{0, kLift});
    stage_.slideTo(winCenter() + Point{0, strengthened ? 100.0F : -20.0F});
    // Lets a frame pass at the drop point before the finger is lifted.
    stage_.step();
    stage_.release();
}

// The panel must carry its target highlight, which is what is touched; optionsOn checks for it
// before offering the seat.
void TouchPlayer::tapSeat(const HeroLayer& panel) {
    stage_.tap(panel.getChildByTag(HeroLayer::kTargetHighlightTag));
}

void TouchPlayer::tapTwice(const Node* node) {
    // Found once and kept, since the first tap may move or remove the node.
    const Point location = Harness::centerOf(node);
    stage_.tap(location);
    stage_.step(4);
    stage_.tap(location);
}

std::string TouchPlayer::recentGestures() const {
    return fmt::format("{}", fmt::join(gestures_, ", "));
}

// The node is kept as a bare pointer and located only when the option is performed, so it must
// live until then. act performs an option in the same call that gathers it.
TouchPlayer::Option TouchPlayer::tapOn(int weight, std::string name, const Node* node) {
    return {weight, std::move(name), [this, node] { stage_.tap(node); }};
}

TouchPlayer::Options TouchPlayer::optionsOn(GameLayer& table) {
    if (auto* pages = stage_.find<GamePlayExplainLayer>(&table)) {
        return {tapOn(kOften, "read on",
                      stage_.findByTag(GamePlayExplainLayer::kRightButtonTag, pages))};
    }
    Options options;
    if (Node* buffs = table.getChildByTag(table_tag::kBuffView)) {
        for (const Node* button : stage_.findAll<ClickableButtonSprite>(buffs)) {
            options.push_back(tapOn(kOften, "answer the buffs", button));
        }
        return options;
    }
    // A popup that is running but hidden offers nothing, so act returns false and the table behind
    // it is left alone. One that is not running is ignored.
    Node* popup = table.getTempInterface();
    if (popup != nullptr && popup->isRunning()) {
        if (popup->isVisible()) {
            addPopupOptions(table, *popup, options);
        }
        return options;
    }
    for (const HeroLayer* panel : table.targeting().selectableTargets()) {
        if (panel->getChildByTag(HeroLayer::kTargetHighlightTag) == nullptr) {
            continue; // A lesson has narrowed the choice.
        }
        // With two seats to aim at, a confirm and a cancel button, 48 of the 61 parts of the draw
        // go on aiming.
        options.push_back({kEagerly, fmt::format("aim at seat {}", panel->getSeat()),
                           [this, panel] { tapSeat(*panel); }});
    }
    addHandOptions(table, options);
    addButtonOptions(table, options);
    return options;
}

void TouchPlayer::addPopupOptions(GameLayer& table, Node& popup, Options& options) {
    const auto choose = [&](int weight, std::string name, const Node* node) {
        options.push_back({weight, "choose " + name, [this, node] { tapTwice(node); }});
    };
    for (const HeroSelectIcon* hero : stage_.findAll<HeroSelectIcon>(&popup)) {
        // A hero that cannot be chosen stays on offer at the least weight, so touches that should
        // have no effect are made now and then too.
        const bool free = hero->getCurrentHeroWhetherCanSelectedFlag();
        choose(free ? kEagerly : kSeldom, heroNameById(hero->getHeroId()), hero);
    }
    for (const RageAbilityIcon* skill : stage_.findAll<RageAbilityIcon>(&popup)) {
        choose(skill->getIsOpen() ? kEagerly : kSeldom,
               fmt::format("rage skill {}", skill->getRageId()), skill);
    }
    // The cards of the start hand are the table's own.
    for (const CardSprite* card : stage_.findAll<CardSprite>(&table)) {
        // The search runs over the whole table, so the state is what keeps hand cards and laid
        // cards out.
        if (card->getTempState() == HandCardOrOther::Popup && card->getIsCanTouch()) {
            choose(kSometimes, fmt::format("card {}", card->getCardId()), card);
        }
    }
    if (const Node* confirm = table.buttons().confirmButton(); isTouchable(confirm)) {
        options.push_back(tapOn(kOften, "confirm", confirm));
    }
    if (popup.getTag() == table_tag::kSpecialCardPopup) {
        options.push_back({kOften, "close the special cards", [this] { stage_.tap({20, 400}); }});
    }
}

int TouchPlayer::lessIfRepeated(int weight, const std::string& name) const {
    if (!tiresOfRepeats_) {
        return weight;
    }
    const auto repeats = std::ranges::count(gestures_, name);
    // A weight of 10 becomes 5, 2 and 1 after one, two and three repeats and then stays at 1, so a
    // tired gesture can still be drawn. The limit of 8 keeps the shift well within the width of an
    // int.
    return std::max(kSeldom, weight >> std::min<std::ptrdiff_t>(repeats, 8));
}

void TouchPlayer::addHandOptions(GameLayer& table, Options& options) {
    for (const CardSprite* card : table.zones().hand()) {
        if (!card->getIsCanPlay() || !card->getIsCanTouch()) {
            continue;
        }
        const std::string name = cdNameById(card->getCardId());
        // Repeats are counted by this exact text, so two cards of the same name tire together,
        // while playing and enhancing tire apart.
        const std::string play = "play " + name;
        options.push_back(
            {lessIfRepeated(kOften, play), play, [&, card] { playCard(table, *card); }});
        // Such a card has two options and is therefore drawn about twice as often.
        if (card->getIsCanStrong()) {
            const std::string enhance = "enhance " + name;
            options.push_back({lessIfRepeated(kOften, enhance), enhance,
                               [&, card] { playCard(table, *card, true); }});
        }
    }
    for (const CardSprite* card : table.zones().temporary()) {
        const Point grip = exposedPoint(*card, table.zones().temporary());
        options.push_back({kSeldom, "take back " + cdNameById(card->getCardId()),
                           [this, grip] { stage_.tap(grip); }});
    }
}

void TouchPlayer::addButtonOptions(GameLayer& table, Options& options) {
    const auto offer = [&](int weight, const char* name, const Node* button) {
        if (isTouchable(button)) {
            options.push_back(tapOn(weight, name, button));
        }
    };
    offer(kOften, "confirm", table.buttons().confirmButton());
    offer(kSometimes, "cancel", table.buttons().cancelButton());
    offer(kSeldom, "end the turn", table.buttons().discardButton());
    if (opensSpecialCards_) {
        offer(kSeldom, "open the special cards", table.specialCards().button());
    }
    // The skill needs both the panel's consent here and a touchable button in offer.
    if (table.localPanel().isAbilityButtonAvailable()) {
        offer(kSometimes, "use the skill", table.localPanel().getAbilityButtonInstance());
    }
}

} // namespace grumbleton
