/*
 * Maps the story fields to a Document; a zero result number is left out except when reading.
 */
#include "server/topics/story/StoryAccount.h"

#include "server/store/Document.h"

namespace grumbleton::server {

void describe(Document& field, StoryAccount& story) {
    field("festivalProgress", story.festivalProgress);
    if (field.isReading() || story.lastResultNumber != 0) {
        field("storyResultNumber", story.lastResultNumber);
    }
}

} // namespace grumbleton::server
