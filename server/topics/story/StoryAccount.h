#pragma once

#include <string>

namespace grumbleton::server {

class Document;

/// The story's part of the account. The stars of the main story are the account's own, since they
/// open the other modes.
struct StoryAccount {
    std::string festivalProgress;
};

void describe(Document& field, StoryAccount& story);

} // namespace grumbleton::server
