#pragma once

// The tags and z orders that more than one component relies on. The rest are private constants.

namespace grumbleton {

/// Children of the table.
namespace table_tag {
constexpr int kPickCardPopup = 1;
constexpr int kSpecialCardPopup = 4;
constexpr int kRoleBoard = 83;
constexpr int kBuffView = 200;
constexpr int kEquipmentTip = 100026;
constexpr int kRageTip = 100027;
constexpr int kSeatTip = 100028;
constexpr int kGuideBubble = 100031;
constexpr int kGuideFinger = 100032;
constexpr int kGuideLock = 100037;
constexpr int kNoticeTip = 100041; ///< Can't play, locked slot or roles; any card move closes it.
constexpr int kRoleMarkers = 100043;
constexpr int kSkillTip = 100046; ///< Also the tips of the hit points and of the deck.
} // namespace table_tag

/// Children of a card picture.
namespace card_tag {
constexpr int kJudgeGlow = 45;
constexpr int kStrongGlow = 46;
constexpr int kHitMark = 47;
constexpr int kChoiceMark = 100029; ///< The tick or the cross.
} // namespace card_tag

namespace table_z {
constexpr int kBackground = 1;
constexpr int kMasks = 2;
constexpr int kSeats = 4;
constexpr int kMessages = 460;
constexpr int kFlight = 500; ///< Cards on their way.
/// The seats while a role fan is open: over the cards in the centre, the hand and those in flight,
/// under the card description window, the tips and the popups.
constexpr int kSeatsWithOpenFan = 600;
constexpr int kPopup = 1000;
constexpr int kTip = 1000;
constexpr int kHistory = 1002;
constexpr int kMenu = 1100;
constexpr int kTopmost = 65535;
} // namespace table_z

/// Touch priorities.
namespace table_priority {
constexpr int kCard = 1;
constexpr int kItem = -5;
constexpr int kPopup = -20;
constexpr int kPopupItem = -21;
} // namespace table_priority

} // namespace grumbleton
