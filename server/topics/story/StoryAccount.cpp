#include "server/topics/story/StoryAccount.h"

#include "server/store/Document.h"

namespace grumbleton::server {

void describe(Document& field, StoryAccount& story) {
    field("festivalProgress", story.festivalProgress);
}

} // namespace grumbleton::server
