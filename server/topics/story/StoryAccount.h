#pragma once

#include <cstdint>
#include <string>

namespace grumbleton::server {

class Document;

/// The story's part of the account. The stars of the main story are the account's own, since they
/// open the other modes.
struct StoryAccount {
    std::string festivalProgress;
    /// The number of the last result applied, of either story; 0 before any that had one.
    std::uint32_t lastResultNumber = 0;
};

void describe(Document& field, StoryAccount& story);

} // namespace grumbleton::server
