#pragma once

#include <string>

#include "app/Connection.h"

// What the device remembers of the last login. A password is only ever in the credential store.

namespace grumbleton {

namespace AccountKeys {
inline constexpr const char* kType = "PlayerAccountType";
inline constexpr const char* kId = "PlayerGameCenterAccounID";
inline constexpr const char* kName = "PlayerGameCenterAccountName";
inline constexpr const char* kEquipment = "PlayerEquipmentType";
inline constexpr const char* kEmailAddress = "PlayerGameEmailAddressDetailInfo";
inline constexpr const char* kLoggedOut = "PlayerCurrentWhetherIsLogoutOperateFlag";
inline constexpr const char* kFirstLogin = "isFirstLogin";
inline constexpr const char* kLoginTime = "PlayerLoginGameTime";

// Whether the first-visit guide of a mode's button is over.
inline constexpr const char* kTowerVisited = "ForcedGuidPlayerClickGameVarezoModeBtnFlag";
inline constexpr const char* k3V3Visited = "ForcedGuidPlayerClickGameAsynchronous3V3ModeBtnFlag";
inline constexpr const char* kMultiplayerVisited =
    "ForcedGuidPlayerClickGameMultiPlayerModeBtnFlag";
} // namespace AccountKeys

namespace AccountType {
inline constexpr const char* kGameCenter = "GameCenter";
inline constexpr const char* kFacebook = "FaceBook";
inline constexpr const char* kGooglePlus = "Google+";
inline constexpr const char* kGuest = "GuestMode";
inline constexpr const char* kEmail = "Email";
} // namespace AccountType

/// An e-mail account whose password has not been kept comes with an empty name.
AccountIdentity storedAccount();
/// After a successful login; ends the logged-out state.
void storeAccount(const AccountIdentity& account);

/// Whether the player logged out and `account` is another than the stored one.
bool isOtherAccountAfterLogout(const AccountIdentity& account);
/// The next login counts as this device's first.
void markFirstLogin();

} // namespace grumbleton
