/*
 * Shows a story's star rewards as a sideways-scrolling chain of cards under a hanging headline.
 * init() starts the backdrop animation, then adds the header, the chain and the footer, which have
 * their own entrances. Closing sends these parts out again, and the end of the header's action
 * removes the layer, so the other exits have to be shorter than the header's.
 */
#include "modes/story/map/RPGRewardShowLayer.h"

#include <fmt/core.h>

#include "data/StoryTable.h"
#include "data/UnitTexts.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/story/StoryLayout.h"

namespace grumbleton {
namespace {

constexpr const char* kBackgroundRow = "knkchrwnfy";
constexpr const char* kLeftChainRow = "bcsapccvh";
constexpr const char* kRightChainRow = "rhkizkhee";
constexpr const char* kHeadlineRow = "mlltirffpc";
constexpr const char* kHeadlineTextRow = "cyhvkhyrql";
constexpr const char* kCardRow = "npsywaoyls";
constexpr const char* kLockRow = "knmjkhbgb";
constexpr const char* kLitLinkRow = "rjnemgqoez";
constexpr const char* kUnlitLinkRow = "fnkcvmuqwa";
constexpr const char* kBackButtonRow = "cbcidaorow";
constexpr const char* kTitleRow = "ufsmjetzoc";
constexpr const char* kTitleTextRow = "xiufmgxqkk";

constexpr int kPriority = -1;
constexpr float kCardOverlap = 25;
constexpr Color kDark{115, 115, 115};

// Greys a card and its direct children and makes hidden ones visible, which is how the lock that
// addCard() hides comes to show. It reaches what is already on the card, so it is called after the
// last child is added.
void setNodeShowDark(Node* card) {
    card->setColor(kDark);
    for (Node* child : card->getChildren()) {
        child->setColor(kDark);
        child->setVisible(true);
    }
}

void addAmount(Node* card, const RPGUnlockRewardInfo& milestone) {
    const auto [width, height] = card->getContentSize();
    // The second branch below tests a range, so it depends on the order of the enum's values
    // between Diamonds and Experience. A type that neither branch matches gets no figure.
    const GameRewardType type = milestone.getRPGRewardType();
    if (type == GameRewardType::SpeedUpItem) {
        const int minutes = milestone.getRPGRewardID();
        const std::string text = speedUpText(minutes);
        Node* label = addLabel(card, text, {},
                               {.font = kFontAmount, .scale = 1.25F, .color = {255, 247, 90}});
        label->setPosition(width - label->getWidth() / 2 - 35,
                           height - label->getHeight() / 2 - 20);
    } else if (type >= GameRewardType::Diamonds && type <= GameRewardType::Experience &&
               !milestone.getRPGRewardValue().empty()) {
        addLabel(card, std::to_string(milestone.firstRewardValue()), {width / 2, height / 2 - 13},
                 {.font = kFontAmount, .scale = 1.25F, .fitWidth = width});
    }
}

/// The cards alternate between an upper and a lower row.
Node* addCard(Node* chain, const RPGUnlockRewardInfo& milestone, int index) {
    const auto [width, height] = pictureSize(rowPicture(kCardRow));
    const Point center{width / 2, height / 2};
    const bool isUpper = index % 2 == 0;
    const bool isReached = milestone.getRewardOrUnlockCompleteFlag();
    // Neighbours overlap by 25 both ways. With cards 200 by 240, indexes 0, 1 and 2 are given x
    // 100, 275 and 450, and y 335, 120 and 335.
    Sprite* card = addRowSprite(chain, kCardRow,
                                center + Point{static_cast<float>(index) * (width - kCardOverlap),
                                               isUpper ? height - kCardOverlap : 0});

    Sprite* lock = addRowSprite(card, kLockRow, center, 10);
    lock->setScale(1.8F);
    lock->setVisible(false);
    if (isReached) {
        addParticles(card, "particle_ui_rpg_starlist_01.plist", center + Point{0, 30}, 0, 1.4F);
    }
    addLabel(card, fmt::format("x{}", milestone.getRPGStarNumber()), center + Point{12, -62},
             {.font = kFontAmount, .color = kYellow});
    addSprite(card, milestone.getRPGRewardImage(), center + Point{0, 30},
              {.scale = milestone.getRPGRewardImageScale()});
    addAmount(card, milestone);
    // The link joins a card to the one before it, so the first has none. Whether it is lit depends
    // on the later card of the two.
    if (index > 0) {
        addSprite(card, rowPicture(isReached ? kLitLinkRow : kUnlitLinkRow),
                  isUpper ? Point{-10, 50} : Point{35, height + 25})
            ->setFlipX(isUpper);
    }
    if (!isReached) {
        setNodeShowDark(card);
        card->allowLayout(engine::LayoutLicence::Greyed,
                          "a reward not reached yet is shaded, with its figures");
    }
    return card;
}

} // namespace

RPGRewardShowLayer::RPGRewardShowLayer(GameType gameType)
    : DialogLayer(kPriority), gameType_(gameType) {}

RPGRewardShowLayer::~RPGRewardShowLayer() {
    removeArmatureFileInfo(armatureFile_);
}

bool RPGRewardShowLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    const std::string background = rowPicture(kBackgroundRow);
    armatureFile_ = background + ".ExportJson";
    // The map and its dimming below the backdrop, which moves on every frame, are kept as one
    // picture that the backdrop and the chain are drawn over: an empty tree apart divides them.
    addChild(Node::create())->setDrawnApart(true);
    addByRow(this, Armature::create(background), kBackgroundRow, winCenter())->playByIndex(0);
    addHeader();
    addChain();
    addFooter();
    playSound(sounds::kCloseWindow);
    return true;
}

void RPGRewardShowLayer::addHeader() {
    header_ = addChildAt(Node::create(), {winWidth() / 2, winHeight() + 250});
    const Point hanging{0, -pictureSize(rowPicture(kLeftChainRow)).height / 2};
    addRowSprite(header_, kLeftChainRow, hanging);
    addRowSprite(header_, kRightChainRow, hanging);
    Sprite* headline = addByRow(header_, Sprite::create("ui_headline.png"), kHeadlineRow, {});
    const GameNodeInfo text = layoutRow(kHeadlineTextRow);
    setNodeAttribute(headline->getContentCenter(), text,
                     addLabel(headline, text.LabelValue, {},
                              {.color = kYellow, .fitWidth = headline->getWidth() * 0.7F}));

    // The moves add up to -220 - 40 + 10 - 10 + 10 = -250, which brings the header from 250 above
    // the window's top down to it. A change to one move has to be balanced by another.
    const Action rise = moveBy(0.08F, {0, 10});
    header_->runAction(sequence(delay(0.1F), spawn(moveBy(0, {0, -220}), scaleTo(0, 1, 0.9F)),
                                spawn(moveBy(0.15F, {0, -40}), scaleTo(0.15F, 1)), rise,
                                moveBy(0.08F, {0, -10}), rise));
}

void RPGRewardShowLayer::addChain() {
    Layer* chain = Layer::create();
    int count = 0;
    float progressX = 0;
    bool allReached = true;
    for (const auto& [stars, milestone] : gameData().story().milestones(gameType_)) {
        const Node* card = addCard(chain, milestone, count++);
        // After the first unreached reward progressX stays put: with cards 0, 1 and 3 reached it
        // is the x of card 1. It stays 0 when card 0 is unreached or there are no cards.
        allReached = allReached && milestone.getRewardOrUnlockCompleteFlag();
        progressX = allReached ? card->getPositionX() : progressX;
    }

    const auto [cardWidth, cardHeight] = pictureSize(rowPicture(kCardRow));
    // The steps count one overlap too few, which is added back: three cards 200 wide give 25 + 3 *
    // 175 = 550.
    const Size size{kCardOverlap + static_cast<float>(count) * (cardWidth - kCardOverlap),
                    2 * cardHeight - kCardOverlap};
    scrollView_ =
        addChildAt(ExtScrollView::create({winWidth(), size.height}, chain, getButtonPriority()),
                   {0, winCenter().y - 200});
    scrollView_->setDirection(ScrollDirection::Horizontal);
    scrollView_->setContentSize(size);
    // The chain starts a window's width to the right, out of view, and slides in at 0.3 seconds
    // per window width. For a width of 1000 and an offset of -700 that is 1.7 * 0.3 = 0.51
    // seconds.
    scrollView_->setContentOffset({winWidth(), 0});
    const float offset = offsetShowing(progressX, size.width, winWidth());
    scrollView_->setContentOffsetInDuration({offset, 0}, (1 - offset / winWidth()) * 0.3F);
}

float RPGRewardShowLayer::offsetShowing(float x, float chainWidth, float viewWidth) {
    // A chain of 3000 in a view of 1000 may move between -2000 and 0: x 1200 gives -700, x 200
    // gives 0 and x 2900 gives -2000. For a chain narrower than the view, std::min makes both
    // bounds 0, since std::clamp needs the lower one not to exceed the upper.
    return std::clamp(viewWidth / 2 - x, std::min(viewWidth - chainWidth, 0.0F), 0.0F);
}

void RPGRewardShowLayer::addFooter() {
    auto* back = GameBtnSpriteEffect::create(rowPicture(kBackButtonRow), "", false,
                                             getButtonPriority(), true);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate({this, &RPGRewardShowLayer::backButtonClickedFunc});
    backButton_ = addByRow(this, back, kBackButtonRow, {winWidth(), 0});

    title_ = addRowSprite(this, kTitleRow, {winWidth() / 2, 0});
    title_->setScale(1.45F);
    const GameNodeInfo text = layoutRow(kTitleTextRow);
    setNodeAttribute(
        title_->getContentCenter(), text,
        addColorLabel(title_, text.LabelValue, {},
                      {.width = title_->getWidth(), .alignment = TextAlignment::Center}));

    for (Node* node : {backButton_.get(), title_.get()}) {
        // The title's label is a child, so it follows the fade here and on closing only if opacity
        // cascades.
        node->setCascadeOpacityEnabled(true);
        node->setOpacity(0);
        node->runAction(fadeTo(0.2F, 255));
    }
}

void RPGRewardShowLayer::backButtonClickedFunc() {
    playSound(sounds::kButton);
    playAnimiateWhenCloseCurrentLayer();
}

void RPGRewardShowLayer::playAnimiateWhenCloseCurrentLayer() {
    // A second request to close does nothing, so the exit and the removal are started once.
    if (std::exchange(isLeaving_, true)) {
        return;
    }
    playSound(sounds::kCloseWindow);
    // This takes 0.15 + 0.15 + 0.3 = 0.6 seconds, which outlasts the slide of 0.15 and the fades
    // of 0.25 started below.
    header_->runAction(sequence(
        easeExponentialIn(moveBy(0.15F, {0, -40})), easeExponentialIn(moveBy(0.15F, {0, 748})),
        delay(0.3F), call(this, &RPGRewardShowLayer::removeThisLayerWhenClickCloseButtonCallBack)));
    scrollView_->setTouchEnabled(false);
    scrollView_->setContentOffsetInDuration({winWidth(), 0}, 0.15F);
    backButton_->runAction(fadeTo(0.25F, 0));
    title_->runAction(fadeTo(0.25F, 0));
}

void RPGRewardShowLayer::removeThisLayerWhenClickCloseButtonCallBack() {
    // The backdrop goes first, since getParent() no longer finds the parent after
    // removeFromParent().
    if (auto* layer = dynamic_cast<CommonDisplayrLayer*>(getParent())) {
        layer->deleteBlackBackImageOnCommonLayer();
    }
    removeFromParent();
}

} // namespace grumbleton
