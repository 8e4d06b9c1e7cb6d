/*
 * Lays out one tile for each basic, spell and equipment card and moves a highlight between them.
 * The gallery reads the deck from gameData(), makes a GeneralCardSprite for each matching record
 * and keeps weak references to the tiles in section order. A press on a tile comes back to the
 * gallery, which moves the highlight, clears the badge and its mark in the card record, and then
 * hands the tile to the registered callback. That callback has to be registered before a tile can
 * be pressed.
 */
#include "meta/manual/CardGallery.h"

#include <algorithm>
#include <cmath>

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"

namespace grumbleton {
namespace {

constexpr float kTileScale = 0.7F;
constexpr Color kSectionColor{122, 62, 20};
/// The content is this much taller than the view.
constexpr float kContentFactor = 3.68F;

// The values are compared with getGeneralCardtype(), so they have to match the deck data; a card
// of another type gets no tile.
enum CardType : std::uint32_t { kBasic = 1, kSpell = 2, kEquipment = 3 };

} // namespace

bool GeneralCardSprite::init() {
    if (card_ == nullptr || !TouchSprite::init()) {
        return false;
    }
    const float w = getWidth();
    const float h = getHeight();
    // The name is placed twice because its height is known only once the sprite exists; its top
    // edge then meets the top edge of the tile.
    Sprite* name = addSprite(this, card_->getGeneralCardNameImage(), {w / 2, h}, {.z = 15});
    name->setPositionY(h - name->getHeight() / 2);
    addSprite(this, card_->getGeneralCardImageName(), {w / 2, h / 2}, {.z = 14});
    addSprite(this, "ui_background_manual_cardshadow.png", {w / 2 + 8, h / 2 - 8}, {.z = -1});
    if (card_->getMarkCurrentGeneralCardWhetherFirstEnhancedFlag() == 1) {
        addSprite(this, "ui_icon_push_exclamation.png", {w * 0.18F - 10, h * 0.75F + 40},
                  {.z = 15, .tag = kBadgeTag});
    }
    if (card_->getGeneralCardEnhanceStatusInfoNeum() == GeneralCardEnhanceStatusNeum{2}) {
        showGeneralCardEnhancedParticleSystem();
    }
    highlight_ = addSprite(this, "ui_frame_card_skin.png", {w / 2, h / 2}, {.z = 14});
    highlight_->setVisible(false);
    return true;
}

void GeneralCardSprite::setGeneralCardHighLight(bool on) {
    highlight_->setVisible(on);
}

bool GeneralCardSprite::isHighlighted() const {
    return highlight_ && highlight_->isVisible();
}

// The mark in the card record is cleared whatever `visible` is, so a tile made later from the same
// record starts without a badge unless the mark is set again.
void GeneralCardSprite::setBtnBandageNumberSpriteVisibleOnGeneralCardSprite(bool visible) {
    card_->setMarkCurrentGeneralCardWhetherFirstEnhancedFlag(0);
    if (Node* badge = getChildByTag(kBadgeTag)) {
        badge->setVisible(visible);
    }
}

void GeneralCardSprite::showGeneralCardEnhancedParticleSystem() {
    burstParticles(this, "particle_manual_ragecard_unlock_01.plist", getContentCenter(), 14, 1.25F);
}

bool GeneralCardImageLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const float height = kViewSize.height * kContentFactor;
    // This sprite is made only to be measured. The tiles use the same picture at 0.7 of its size
    // and stand 0.75 of it apart, which leaves a narrow gap between columns; rows get 10 more.
    const Size tile = Sprite::create("ui_background_manual_cardshadow.png")->getContentSize();
    const float step = 0.75F * tile.height;
    float top = height - 265;
    const GameManualLanguageTextInfo& texts = languageText();
    const struct {
        CardType type;
        const char* line;
        std::string name;
    } sections[] = {
        {kBasic, "ui_label_manual_card_line_Base Cards.png", texts.getUIStringManualCardBaseCard()},
        {kSpell, "ui_label_manual_card_line_Spell Cards.png",
         texts.getUIStringManualCardSpellCard()},
        {kEquipment, "ui_label_manual_card_line_Equip Card.png",
         texts.getUIStringManualCardEquipCard()}};
    for (const auto& [type, line, name] : sections) {
        Sprite* label = addSprite(this, line, {0, 0});
        addLabel(label, name, label->getContentCenter(),
                 {.font = kFontTitle, .color = kSectionColor, .fitWidth = label->getWidth() - 60});
        label->setPosition({label->getWidth() / 2 - 5, std::floor(top - label->getHeight() / 2)});
        float rowTop = top - label->getHeight() - 40;
        int column = 0;
        int rows = 0;
        for (GeneralCardInfo* card : gameData().cards().getAllGeneralCardDetailInfo()) {
            if (card->getGeneralCardtype() != type) {
                continue;
            }
            // A row is counted at its first tile, so four cards give 2 rows and seven give 3. A
            // section without cards keeps 0 and takes up only the space of its line.
            if (column == 0) {
                ++rows;
            }
            auto* sprite = GeneralCardSprite::create(card);
            sprite->setGeneralCardID(card->getGeneralCardID());
            sprite->setOnClick(
                {this,
                 &GeneralCardImageLayer::clickedGeneralCardSpriteResponseOnGeneralCardImageLayer});
            const float x = 0.375F * tile.width + 0.75F * tile.width * static_cast<float>(column);
            const float y =
                std::floor(rowTop - step / 2 - static_cast<float>(rows - 1) * (10 + step));
            addNode(this, sprite, {x, y}, {.scale = kTileScale});
            tiles_.emplace_back(sprite);
            column = (column + 1) % 3;
        }
        top = rowTop - static_cast<float>(rows) * (10 + step) - 20;
    }
    // The fixed height holds the whole deck; a larger deck makes it taller.
    const float fixed = height - 260;
    // `top` falls below zero when the sections need more room than the fixed height. If it ends at
    // -100, the content grows by 100 and each child moves up by 100; if it ends at zero or above,
    // nothing moves.
    const float content = std::max(fixed, fixed - top);
    for (Node* child : getChildren()) {
        child->setPositionY(child->getPositionY() + content - fixed);
    }
    setContentSize({kViewSize.width, content});
    if (GeneralCardSprite* first = getFirstCreatedGeneralCardSprite()) {
        first->setGeneralCardHighLight(true);
    }
    return true;
}

GeneralCardSprite* GeneralCardImageLayer::getFirstCreatedGeneralCardSprite() const {
    return tiles_.empty() ? nullptr : tiles_.front().get();
}

void GeneralCardImageLayer::clickedGeneralCardSpriteResponseOnGeneralCardImageLayer(Node* tile) {
    auto* card = dynamic_cast<GeneralCardSprite*>(tile);
    if (card == nullptr) {
        return;
    }
    const float y = card->getCurrentClickedPointCoordinate().y;
    const float middle = winHeight() * 0.5F;
    // Presses outside this band of the window are dropped, whichever tile they hit. In a window
    // 768 high the band runs from 83 to 625.
    if (y < middle - 274 - 27 || y > middle + 274 - 33) {
        return;
    }
    playSound(sounds::kSelection);
    // The pressed tile is switched off here along with the others, so its own highlight has to
    // come after the loop.
    for (const WeakRef<GeneralCardSprite>& other : tiles_) {
        other->setGeneralCardHighLight(false);
    }
    card->setGeneralCardHighLight(true);
    card->setBtnBandageNumberSpriteVisibleOnGeneralCardSprite(false);
    onClick_(card);
}

} // namespace grumbleton
