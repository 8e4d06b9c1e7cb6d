/*
 * Turns single looks at the scene into durations. now_ counts the frames handed to look(); the
 * checks remember the frame at which something was first seen or last in order, and report it once
 * that lies too far back. changeScene() has to run before survey(): it takes all living nodes in
 * sightings_ for leftovers of the old scene, and survey() adds those of the new one.
 */
#include "journeys/monkey/Watchman.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/loading/LoadingLayer.h"
#include "battle/scene/GameScene.h"
#include "foundation/dialogs/NetTransLayer.h"
#include "foundation/dialogs/Popups.h"
#include "harness/ClassName.h"
#include "lobby/MainMenuScene.h"
#include "rules/game/LocalGame.h"
#include "rules/hosts/LocalGameServer.h"

namespace grumbleton {
namespace {

/// Enough for a reconnection and a request that times out.
constexpr float kLongestOverlay = 30;
// These are seconds of played frames, so a clock that is moved ahead while the window is minimised
// uses none of them up.
constexpr float kLongestStandstill = 180;
constexpr float kLongestAnswer = 600;
constexpr float kLongestBareBackdrop = 3;
constexpr int kBackdropOpacity = 200;

bool isOverlay(const Node& node) {
    return dynamic_cast<const NetTransLayer*>(&node) != nullptr ||
           (dynamic_cast<const LoadingLayer*>(&node) != nullptr && node.getZOrder() > 0) ||
           node.getTag() == kCurtainTag;
}

/// As BackdropStack makes them, on the scene or on the lobby's top bar.
bool isBackdrop(const Node* node) {
    const Node* parent = node->getParent();
    // typeid leaves out classes derived from ColorLayer, which a dynamic_cast would let through.
    // It also stands before the use of the parent, which a scene does not have.
    return typeid(*node) == typeid(ColorLayer) && node->getOpacity() == kBackdropOpacity &&
           (parent->getParent() == nullptr || parent->getTag() == MainMenuScene::kTopBarTag);
}

} // namespace

std::string Watchman::look(int frames) {
    now_ += frames;
    framesByScene_[classNameOf(*stage_.scene())] += frames;
    // All four checks run, from left to right, before the loop reads the first result. So each
    // keeps its records up to date even if an earlier one has found something, and the earliest
    // finding is the one returned.
    for (const std::string& problem :
         {changeScene(), survey(*stage_.scene()), checkBackdrops(), checkBattle()}) {
        if (!problem.empty()) {
            return problem;
        }
    }
    return hasLasted(lastNewControl_, kLongestStandstill) ? "no touch leads anywhere" : "";
}

std::string Watchman::changeScene() {
    // Dead nodes go at every look, not just at a change of scene. Otherwise a new node at a reused
    // address would inherit the age of the old one.
    std::erase_if(sightings_, [](const auto& entry) { return !entry.second.node; });
    if (scene_ == stage_.scene()) {
        return {};
    }
    scene_ = stage_.scene();
    // Time in the lobby does not move this mark, so without the reset a battle after a long stay
    // there would be reported at once.
    lastBattleProgress_ = now_;
    std::set<std::string> survivors;
    for (const auto& [address, sighting] : sightings_) {
        survivors.insert(classNameOf(*sighting.node));
    }
    return survivors.empty() ? ""
                             : fmt::format("outlived their scene: {}", fmt::join(survivors, ", "));
}

std::string Watchman::survey(Node& node) {
    // try_emplace leaves an existing entry alone, so since stays the frame of the first sighting.
    const auto [entry, isNew] = sightings_.try_emplace(&node, Sighting{&node, now_});
    // A touchable node not seen before is the sign that touches still lead somewhere.
    if (isNew && node.isTouchEnabled()) {
        lastNewControl_ = now_;
    }
    if (isNew && dynamic_cast<const Layer*>(&node) != nullptr) {
        reached_.insert(classNameOf(node));
    }
    if (hasLasted(entry->second.since, kLongestOverlay) && isOverlay(node)) {
        return fmt::format("{} (tag {}) never goes", classNameOf(node), node.getTag());
    }
    for (Node* child : node.getChildren()) {
        if (std::string problem = survey(*child); !problem.empty()) {
            return problem;
        }
    }
    return {};
}

std::string Watchman::checkBackdrops() {
    const std::vector<Node*> layers = stage_.findAll();
    const auto backdrops = std::ranges::count_if(layers, isBackdrop);
    const auto dialogs = std::ranges::count_if(layers, [](const Node* node) {
        return node->isSwallowingTouches() && dynamic_cast<const Layer*>(node) != nullptr;
    });
    // Only the numbers are compared, not which popup belongs to which backdrop. Two backdrops over
    // one dialog are accepted for three seconds, which covers a popup that is just coming or
    // going.
    if (backdrops <= dialogs) {
        backdropsLastExplained_ = now_;
    }
    return hasLasted(backdropsLastExplained_, kLongestBareBackdrop) ? "a backdrop has no popup"
                                                                    : "";
}

std::string Watchman::checkBattle() {
    auto* battle = dynamic_cast<GameScene*>(stage_.scene());
    const auto* host = battle ? dynamic_cast<LocalGameServer*>(battle->getGameServer()) : nullptr;
    const LocalGame* game = host != nullptr ? host->getGame() : nullptr;
    if (game == nullptr) {
        return {};
    }
    // A finished game no longer moves the mark, so the time runs from the last progress before its
    // end.
    if (game->getIsGameFinished()) {
        return hasLasted(lastBattleProgress_, kLongestAnswer) ? "no way out of the battle" : "";
    }
    const unsigned prompts = game->getMailbox().getPromptCount();
    // The exchange stands first so that prompts_ is updated in any case. Only one and the same
    // prompt, left waiting throughout, lets the time run out.
    if (std::exchange(prompts_, prompts) != prompts || !game->getMailbox().isWaiting()) {
        lastBattleProgress_ = now_;
    }
    return hasLasted(lastBattleProgress_, kLongestAnswer) ? "no way to answer the game" : "";
}

bool Watchman::hasLasted(std::int64_t since, float seconds) const {
    return static_cast<float>(now_ - since) * kFrameSeconds > seconds;
}

std::string Watchman::report() const {
    std::string lines;
    for (const auto& [scene, frames] : framesByScene_) {
        lines += fmt::format("{:>9} frames in {}\n", frames, scene);
    }
    return lines + fmt::format("Reached {}: {}\n", reached_.size(), fmt::join(reached_, " "));
}

} // namespace grumbleton
