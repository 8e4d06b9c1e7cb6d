#pragma once

#include <cstdint>

namespace grumbleton {

class DataSource;
class SettingsStore;

/// The language codes of SettingInfo. Any other code is shown in English.
namespace LanguageCode {
enum : std::int32_t { kEnglish, kChinese, kFrench, kItalian, kGerman, kSpanish, kDutch, kRussian };
}

/// The player's choices. Whoever changes one calls
/// `GameConfigDataManage::writeSettingLayerStatusByXml`.
struct SettingInfo {
    /// The settings-store key of the choices; absent until they are first written.
    static constexpr const char* kStoreKey = "settingLayerStatusInfoString";

    bool SoundStatus = true; ///< Music.
    bool SoundEffectStatus = true;
    std::int32_t CurrentLanguageType = LanguageCode::kEnglish;

    /// Takes the defaults from "SettingInfo.plist", then the stored choices.
    void readSettingInfoByPlist(const DataSource& source);
    void readSettingLayerStatusByXml(const SettingsStore& store);
    void writeSettingLayerStatusByXml(SettingsStore& store) const;
};

} // namespace grumbleton
