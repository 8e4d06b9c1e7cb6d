#pragma once

#include <cstdint>
#include <string>

#include "foundation/Engine.h"

namespace grumbleton {

class HeroCardInfo;
class TouchSprite;

/// One hero card of the academy's list: the small picture in a frame, the academy level and its
/// experience bar, and a plate when the hero is at the top level, practising or not owned. A press
/// asks to select the hero, unless it is practising or at the top; holding it for 0.1 s shows the
/// hero's tip, which the release hides. Without callbacks it is only a picture.
class GameAcademyHeroSprite : public Node {
public:
    static constexpr int kLevelTag = 10;
    static constexpr int kBarTag = 11;
    static constexpr int kPractisingPlateTag = 12;
    static constexpr int kBarBackgroundTag = 14;
    static constexpr int kPicturePriority = -10;

    CREATABLE(GameAcademyHeroSprite);
    /// Borrows the record, which the tables own.
    explicit GameAcademyHeroSprite(HeroCardInfo* hero) : hero_(hero) {}

    bool init() override;

    /// Rebuilds the card from the hero's record as it is now.
    void updateCurrentHero();
    void registPlayerImageClickDelegate(NodeCallback select, NodeCallback showTip,
                                        NodeCallback hideTip);
    HeroCardInfo* getHeroCardInfo() const { return hero_; }

    void createHeroStatusSprite(const std::string& text, int tag = kNoTag);
    /// True adds the practising plate once; false removes it.
    void updateHeroPraticeStatus(bool practising);
    /// False hides the experience bar, when there is one.
    void setProgerssBarUnvisible(bool visible);
    void showCurrentSelectedParticleSystem(bool show);

    unsigned getSelectItemClickedTimes() const { return clickedTimes_; }
    void setSelectItemClickedTimes(unsigned times) { clickedTimes_ = times; }
    Sprite* getFrame() const { return frame_.get(); }
    TouchSprite* getPicture() const { return picture_.get(); }

private:
    /// Practising, or finished and not yet collected: either way its slot holds it.
    bool isAtTheAcademy() const;
    void responseHeroCardClickedBegain(Node* sender);
    void responseHeroCardClickedEnd(Node* sender);
    void delayShowHeroClickTip();

    HeroCardInfo* hero_;
    WeakRef<Sprite> frame_;
    WeakRef<TouchSprite> picture_;
    WeakRef<ParticleSystem> selection_;
    NodeCallback select_;
    NodeCallback showTip_;
    NodeCallback hideTip_;
    unsigned clickedTimes_ = 0;
};

} // namespace grumbleton
