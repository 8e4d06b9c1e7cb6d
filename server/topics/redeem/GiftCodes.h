#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/ArrayList.h"
#include "model/MailRecords.h"
#include "server/topics/mail/MailState.h"

namespace grumbleton::server {

class Document;

/// The codes that this account has redeemed, in capitals.
struct RedeemedCodes {
    std::set<std::string> codes;
};

void describe(Document& field, RedeemedCodes& redeemed);

/// A gift code as the server's file describes it:
///
///     {"codes": [{"code": "TAVERN01", "attachments": [{"kind": 2, "amount": 500}],
///                 "from": 1767225600, "until": 1769904000, "level": 3,
///                 "mail": {"en": {"title": "A round on the house", "body": ["Cheers!"]}}}]}
///
/// `from`, `until` (seconds since 1970, until excluded) and `level` may be left out. Attachments
/// are those of a reward mail: kind 1 diamonds, 2 gold, 3 experience. The mail's words are by
/// language
/// ("en", "ch", "fra", "it", "de", "es", "ned", "ru"); without them the gift comes in the tavern's
/// usual words.
struct GiftCode {
    std::string code; ///< In capitals: a code is the same whatever case it is typed in.
    ArrayList<SingleEmailRewardInfo> attachments;
    std::int64_t from = 0;
    std::int64_t until = 0; ///< 0 for no end.
    std::uint8_t level = 0;
    std::map<std::int32_t, MailText> texts;
};

/// A file that cannot be read as codes.
struct GiftCodeFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The codes by their capitals. No file gives none; a damaged one throws GiftCodeFileError.
std::map<std::string, GiftCode> readGiftCodes(const std::filesystem::path& file);

/// One to eight digits and ASCII letters.
bool isWellFormedGiftCode(std::string_view code);
std::string capitalsOf(std::string_view code);

/// The words of a gift's mail when its code has none of its own.
std::map<std::int32_t, MailText> usualGiftTexts();

} // namespace grumbleton::server
