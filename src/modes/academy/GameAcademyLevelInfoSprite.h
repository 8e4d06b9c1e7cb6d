#pragma once

#include "base/ArrayList.h"
#include "data/HeroLevelTable.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

class GameCardTipInfoLayer;
class GameUiTip;

/// The strip under a chosen hero: the next academy level that brings anything, and one button per
/// thing it brings. Holding a button explains it in a tip beside the strip; releasing hides it.
class GameAcademyLevelInfoSprite : public TouchSprite {
public:
    static constexpr int kPriority = -12;
    static constexpr int kButtonPriority = -13;

    CREATABLE(GameAcademyLevelInfoSprite);
    /// All entries are of one hero and one level; an empty list gives an empty strip.
    explicit GameAcademyLevelInfoSprite(ArrayList<GameSingleHeroSingleLevelUnlockInfo> unlocks)
        : TouchSprite("u_bg_magicacademy_txt1.png", kPriority, false),
          unlocks_(std::move(unlocks)) {}

    bool init() override;
    void onExit() override;

    void onResponseHeroTalentsNodeCLickedBegin(Node* button);
    void onResponseHeroTalentsNodeCLickedEnd(Node* button);

    GameUiTip* getTip() const { return tip_.get(); }
    GameCardTipInfoLayer* getCardTip() const { return cardTip_.get(); }

private:
    void addUnlockIcon(Node* button, const GameSingleHeroSingleLevelUnlockInfo& unlock) const;
    GameUiTip* createTip(const GameSingleHeroSingleLevelUnlockInfo& unlock) const;

    ArrayList<GameSingleHeroSingleLevelUnlockInfo> unlocks_;
    WeakRef<GameCardTipInfoLayer> cardTip_;
    WeakRef<GameUiTip> tip_;
};

/// The strengthen icon of an enhanced card, made from its name picture.
std::string strengthenIconOf(std::string nameImage);

} // namespace grumbleton
