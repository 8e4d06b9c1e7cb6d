/*
 * Loads the player's sound and language choices and packs them into one number for the settings
 * store. Plist defaults are applied first and stored choices then overwrite them, so the order of
 * the two steps matters. Reading and writing share the same bit layout and must change together.
 */
#include "data/Settings.h"

#include "base/SettingsStore.h"
#include "data/DataSource.h"

namespace grumbleton {
namespace {

// The stored text is one number and a colon.
constexpr int kEffectsBit = 1;
constexpr int kMusicBit = 2;
constexpr int kLanguageShift = 2;
constexpr int kLanguageMask = 0x3fff;

} // namespace

void SettingInfo::readSettingInfoByPlist(const DataSource& source) {
    const DataRow file = source.dictionary("SettingInfo.plist");
    // A missing key counts as on, here and for the effects.
    SoundStatus = !file.has("SoundStatus") || file.flag("SoundStatus");
    SoundEffectStatus = !file.has("SoundEffectStatus") || file.flag("SoundEffectStatus");
    CurrentLanguageType = file.integer("CurrentLanguageType");
    if (source.store() != nullptr) {
        readSettingLayerStatusByXml(*source.store());
    }
}

void SettingInfo::readSettingLayerStatusByXml(const SettingsStore& store) {
    const std::string stored = store.getStringForKey(kStoreKey);
    // Nothing stored yet: going on would overwrite the defaults just loaded.
    if (stored.empty()) {
        return;
    }
    const int packed = toInt(stored);
    CurrentLanguageType = (packed >> kLanguageShift) & kLanguageMask;
    SoundStatus = (packed & kMusicBit) != 0;
    SoundEffectStatus = (packed & kEffectsBit) != 0;
}

void SettingInfo::writeSettingLayerStatusByXml(SettingsStore& store) const {
    // German (4) with music on and effects off packs to 4 << 2 | 2 = 18, stored as "18:".
    const auto packed = static_cast<std::uint8_t>(CurrentLanguageType << kLanguageShift |
                                                  (SoundStatus ? kMusicBit : 0) |
                                                  (SoundEffectStatus ? kEffectsBit : 0));
    store.setStringForKey(kStoreKey, std::to_string(packed) + ':');
    store.flush();
}

} // namespace grumbleton
