#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "model/MailRecords.h"

namespace grumbleton::server {

class Document;

/// A mail's words in one language.
struct MailText {
    std::string title;
    std::vector<std::string> paragraphs;
};

/// A mail as the server keeps it.
struct StoredMail {
    std::uint32_t id = 0;
    std::uint8_t kind = kNoticeEmailKind;
    bool isRead = false;
    bool isTaken = false;
    std::uint32_t sentAt = 0; ///< Seconds since 1970.
    /// By the client's language code (data/Settings.h); English stands in for a missing one.
    std::map<std::int32_t, MailText> texts;
    ArrayList<SingleEmailRewardInfo> attachments;
};

/// The player's mail box, oldest first.
struct MailState {
    std::uint32_t lastID = 0;
    std::uint8_t language = 0; ///< That of the last list, for the mails read after it.
    std::vector<StoredMail> mails;
};

void describe(Document& field, MailText& text);
void describe(Document& field, SingleEmailRewardInfo& attachment);
void describe(Document& field, StoredMail& mail);
void describe(Document& field, MailState& state);

} // namespace grumbleton::server
