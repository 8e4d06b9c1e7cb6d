#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/ArrayList.h"

namespace grumbleton {

inline constexpr std::uint8_t kNoticeEmailKind = 0;
inline constexpr std::uint8_t kRewardEmailKind = 1;

/// One row of the mail box.
struct ServerSingleEmailSummaryInfo {
    std::uint8_t emailKind = kNoticeEmailKind;
    std::uint8_t emailReadFlag = 0;
    std::uint8_t emailRewardTakenFlag = 0;
    std::uint32_t emailID = 0;
    std::uint32_t emailSendTime = 0; ///< Seconds since 1970.
    std::string emailFirstText;      ///< Not shown in the list.
    std::string emailListText;       ///< The row's title.
};

/// One reward attached to a mail.
struct SingleEmailRewardInfo {
    static constexpr std::uint8_t kMedal = 4;        ///< Comes with the date it was won.
    static constexpr std::uint8_t kSpeedUpItem = 15; ///< Comes with its extra value.

    std::uint8_t kind = 0;
    std::uint16_t extraValue = 0; ///< That of the latest speed-up item so far, 0 before any.
    std::uint32_t amount = 0;
};

/// The content of one mail.
struct ServerSingleEmailDetailInfo {
    std::uint8_t emailRewardTakenFlag = 0;
    std::string emailBody; ///< A JSON array of objects, each with a "paragraph" string.
    ArrayList<SingleEmailRewardInfo> emailRewardList;
    /// The dates of the medal rewards, as in "2016/03/09", by the reward's amount.
    std::map<std::uint32_t, std::string> emailRewardDateText;
};

} // namespace grumbleton
