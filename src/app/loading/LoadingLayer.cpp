/*
 * Covers the window while a scene loads, with a plain picture or with a hero, his story and a tip
 * over a backdrop. init() decides what to show from the material, and the destructor drops the
 * pictures from the caches again. When loading ends, the owner swaps the ring for a prompt, and
 * the next touch then reaches the registered callback.
 */
#include "app/loading/LoadingLayer.h"

#include <chrono>
#include <vector>

#include "app/loading/ContinuePrompt.h"
#include "base/Clock.h"
#include "base/Memory.h"
#include "base/Random48.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/TextTables.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"

namespace grumbleton {
namespace {

constexpr int kRingTag = 2323;
constexpr int kContentZ = 2;
constexpr Point kHeroPosition{272, 437};
constexpr Color kStoryColor{200, 191, 155};
constexpr float kTextLeft = 520;
constexpr float kTextGap = 37;
/// The story stays clear of the name above it and of the tip's band below.
constexpr float kStoryMaxHeight = 400;
constexpr std::string_view kSkinPictureEnding = "cardbig.png";

/// Null when there is no hero to show. The last of several is never drawn.
const HeroCardInfo* drawHero(Random48& random) {
    std::vector<const HeroCardInfo*> eligible;
    for (const HeroCardInfo* hero : gameData().heroes().getAllHeroDetailInfo()) {
        if (hero->getHeroPurchaseCountRequireValue() != HeroCardInfo::kUnobtainable) {
            eligible.push_back(hero);
        }
    }
    // Four eligible heroes give scaledBelow(3). The empty case is caught first, because the bound
    // would be -1.
    return eligible.empty() ? nullptr
                            : eligible[random.scaledBelow(static_cast<int>(eligible.size()) - 1)];
}

} // namespace

LoadingLayer::LoadingLayer(LoadingLayerInitializeMaterial material)
    : DialogLayer(kPopupPriority), material_(std::move(material)) {}

LoadingLayer::~LoadingLayer() {
    // The frame goes along with its texture, since a cached sprite frame keeps a reference to the
    // texture that it is cut from.
    SpriteFrameCache::shared().removeSpriteFrameByName(material_.backgroundImageName);
    TextureCache::shared().removeTextureForKey(material_.backgroundImageName);
    // Empty unless addHero() has loaded a hero's sheet, so a plain screen has nothing more to
    // drop.
    if (!heroSheet_.empty()) {
        SpriteFrameCache::shared().removeSpriteFramesFromFile(heroSheet_ + ".plist");
        TextureCache::shared().removeTextureForKey(heroSheet_ + ".png");
    }
    // The screen it covered is built: what building it freed among what it keeps goes back now.
    if (Director::shared().hasWindow()) {
        returnFreeMemory();
    }
}

bool LoadingLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    Sprite* background =
        addSprite(this, material_.backgroundImageName, winCenter(), {.z = kContentZ});
    // The plain picture gets neither hero nor tip, only the ring.
    if (material_.backgroundImageName != LoadingLayerInitializeMaterial::kPlainBackground) {
        // Half its width puts the picture's left edge on the window's; a picture wider than the
        // window is cut on the right only.
        background->setPositionX(background->getWidth() / 2);
        const auto now = Clock::current().calendarTime();
        // One generator serves both the hero and the tip, so drawing a hero moves on the sequence
        // that the tip is taken from.
        Random48 random(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
        // heroID packs two numbers: the hero in the low 16 bits and the skin in the next 16. For
        // example, 196626 is 3 * 65536 + 18, which is hero 18 with skin 3.
        const auto heroId = static_cast<std::uint16_t>(material_.heroID);
        const auto skinId = static_cast<std::uint16_t>(material_.heroID >> 16);
        const HeroCardInfo* hero =
            heroId != 0 ? gameData().heroes().getSingleHeroDetailInfo(heroId) : drawHero(random);
        if (hero != nullptr) {
            // A skin counts only together with its hero. When the hero was drawn by chance, his
            // default skin is used, as the given one would belong to someone else.
            addHero(*hero, heroId != 0 && skinId != 0 ? skinId : hero->getHeroDefaultSkinID());
        }
        addTip(random.scaledBelow(static_cast<int>(gameData().texts().loadingTipCount())));
    }
    addSprite(this, "loading_ring.png", {winWidth() - 64, 70}, {.z = kContentZ, .tag = kRingTag})
        ->runAction(repeatForever(rotateBy(2.5F, 360)));
    return true;
}

void LoadingLayer::addHero(const HeroCardInfo& hero, std::uint16_t skinId) {
    const HeroSkinInfo* skin = gameData().heroes().getHeroSingleSkinInfo(skinId);
    // The length check keeps the subtraction below from wrapping around. A name "axe_cardbig.png"
    // loses its 11 last characters and becomes the sheet "axe_hdpic". Without a usable name the
    // texts still appear, just without a picture.
    if (skin != nullptr && skin->getHeroSkinImageName().size() > kSkinPictureEnding.size()) {
        const std::string& picture = skin->getHeroSkinImageName();
        heroSheet_ = picture.substr(0, picture.size() - kSkinPictureEnding.size()) + "hdpic";
        SpriteFrameCache::shared().addSpriteFramesWithFile(heroSheet_ + ".plist");
        addSprite(this, heroSheet_ + ".png", kHeroPosition, {.scale = 1.25F, .z = kContentZ});
    }

    const float textWidth = winWidth() - 560;
    Node* name = addLabel(this, hero.getHeroCardName(), {},
                          {.font = kFontTitle,
                           .scale = 1.5F,
                           .color = kStoryColor,
                           .anchor = kAnchorTopLeft,
                           .fitWidth = textWidth,
                           .z = kContentZ});
    ColorLabelBMFont* story =
        addColorLabel(this, hero.getHeroCardBackgroundInfo(), {},
                      {.font = kFontBody,
                       .scale = (winWidth() * 0.4F / winHeight() + 0.85F) / 1.4F,
                       .color = kStoryColor,
                       .anchor = kAnchorTopLeft,
                       .width = textWidth,
                       .fitHeight = kStoryMaxHeight,
                       .z = kContentZ});
    // The labels are made first and placed afterwards, because their heights depend on the text.
    // With a name 50 high and a story of 276, top is 437 + (74 + 50 + 276) / 2 = 637, and the
    // story starts at 637 - 50 - 37 = 550.
    const float nameHeight = name->getBoundingBox().size.height;
    const float top =
        kHeroPosition.y + (2 * kTextGap + nameHeight + story->getContentSize().height) / 2;
    name->setPosition(kTextLeft, top);
    story->setPosition(kTextLeft, top - nameHeight - kTextGap);
}

void LoadingLayer::addTip(int index) {
    // init() draws an index even from an empty table, so this check must come before the lookup.
    if (gameData().texts().loadingTipCount() == 0) {
        return;
    }
    addColorLabel(this, gameData().texts().loadingTip(index), {90, 145},
                  {.font = kFontBody,
                   .scale = 1.5F / 1.4F,
                   .anchor = kAnchorTopLeft,
                   .width = 0.83F * winWidth(),
                   .z = kContentZ});
}

void LoadingLayer::showClickScreenContinueLableWhenLoadingFinish() {
    // The ring doubles as the flag: once it is gone, a second call finds nothing and adds no
    // second prompt.
    if (Node* ring = getChildByTag(kRingTag)) {
        ring->removeFromParent();
        addChild(ContinuePrompt::create(ContinuePrompt::Look::Green), kPopupZ);
    }
}

bool LoadingLayer::onTouchBegan(const Touch&) {
    if (onTouched_ && !touched_) {
        // Set before the call, because the callback may remove this layer; nothing of the layer is
        // read afterwards. A touch that comes before a callback is registered does not use up the
        // one report.
        touched_ = true;
        onTouched_(this);
    }
    return true;
}

} // namespace grumbleton
