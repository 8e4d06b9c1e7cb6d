/*
 * Loads the sheets, pictures, fonts and sounds named in the lists below into their shared stores,
 * so that a table finds them ready; another resource of these kinds needs only an entry in its
 * list.
 */
#include "battle/scene/TablePreload.h"

#include <array>

#include "base/Memory.h"
#include "battle/table/show/BattleSounds.h"
#include "engine/text/BitmapFont.h"
#include "foundation/Sheets.h"
#include "foundation/labels/Fonts.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"

namespace grumbleton {
namespace {

using namespace battle_sound;

// The length of each array comes from its entries, so there is no count to keep in step.
constexpr std::array kSheets{"cards",       "cards_print", "buffs",         "fx",
                             "hero_skills", "hero_frames", "panels",        "buttons",
                             "widgets",     "currencies",  "cards_special", "special_card_uses"};
constexpr std::array kPictures{"icon_equipsmall_num.png"};
// `GameScene::loadingDataResource` has already made a label with `kFontCaption` by the time this
// list is loaded.
constexpr std::array kFonts{kFontCaption, kFontAmount, kFontBody, kFontTitle, kFontBadge};
constexpr std::array kSounds{
    kAdrenaline,     kBash,         kCounterSpell, kCurse,       kDamaged,      kDamagedTwice,
    kDamagedHeavily, kDefeated,     kDiscard,      kDodge,       kDraw,         kEnhancedBash,
    kEnhancedDodge,  kEnhancedHeal, kEquip,        kExoskeleton, kGreaterSpell, kHeal,
    kJudgeStart,     kLesserSpell,  kNo,           kRainOfLife,  kYes};

} // namespace

void preloadForTable() {
    if (!Director::shared().hasWindow()) {
        return;
    }
    for (const char* sheet : kSheets) {
        loadSheet(sheet);
    }
    for (const char* picture : kPictures) {
        TextureCache::shared().addImage(picture);
    }
    for (const char* font : kFonts) {
        BitmapFont::load(font);
    }
    for (const char* sound : kSounds) {
        audio().preloadEffect(sound);
    }
    // Has to stay after the loops: before them the decoders would have nothing to give back.
    returnFreeMemory(); // What the decoders used; a battle is the game's peak.
}

} // namespace grumbleton
