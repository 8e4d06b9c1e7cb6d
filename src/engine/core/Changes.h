#pragma once

#include <cstdint>

namespace grumbleton::engine {

/// Whether anything that is drawn may look different since the frame loop last drew. Whatever
/// changes how a node, a texture or the window shows calls `markChanged`; the frame loop draws only
/// when something has, and otherwise lets the last picture stand. Main thread only.
class Changes {
public:
    static void markChanged() {
        pending_ = true;
        ++unattributed_;
    }
    /// A change that a node marks for itself and its ancestors (Node::markChanged): the notes of
    /// the trees that did not change still stand.
    static void markNodeChanged() { pending_ = true; }
    /// Something that the notes of trees keep was learned without any change to what shows (how
    /// much of a texture is opaque, once its pixels are read): every tree is noted again at the
    /// next walk, with nothing drawn for it.
    static void markNotesStale() { ++unattributed_; }
    /// Counts the changes not marked by a node: after one, every tree must be noted again.
    static std::uint64_t getUnattributedCount() { return unattributed_; }
    static bool isPending() { return pending_; }
    /// True when something changed since the last call.
    static bool take() {
        const bool pending = pending_;
        pending_ = false;
        return pending;
    }

    /// Pixels of some texture were replaced or are read again. Cached drawings compare this.
    static void markTextureChanged() {
        ++textureGeneration_;
        pending_ = true;
    }
    static std::uint64_t getTextureGeneration() { return textureGeneration_; }

private:
    static inline bool pending_ = true;
    static inline std::uint64_t textureGeneration_ = 0;
    static inline std::uint64_t unattributed_ = 0;
};

} // namespace grumbleton::engine
