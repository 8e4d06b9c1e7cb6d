#pragma once

#include "bake/core/Source.h"

#include <map>
#include <string_view>
#include <vector>

namespace grumbleton::bake {

/// The value that several sources build together. It points into them, so they must outlive it.
class MergedValue {
public:
    /// Maps merge by key, sequences are appended, and a map tagged !list fills a sequence by index.
    /// Throws when two sources disagree about a text or about the kind of a value.
    void merge(const Source& source);

    /// Lays a translation over this value: texts are replaced, and sequences are matched by
    /// position. Throws when its shape differs.
    void translate(const MergedValue& translation);

    /// The faults of a translation of this value into `language`: a text it lacks (unless the
    /// text has no letters, and so reads the same everywhere), a key this value lacks, and a text
    /// whose placeholders differ from this one's.
    std::vector<BakeError> translationFaults(const MergedValue& translation,
                                             std::string_view language) const;

    /// Indices that no source filled become empty values.
    Source result() const;

private:
    enum class Shape { Unset, Text, Sequence, IndexedList, Map };

    void adopt(Shape shape, const Source& source);
    bool isList() const { return shape_ == Shape::Sequence || shape_ == Shape::IndexedList; }
    MergedValue& child(const std::string& key);
    void collectFaults(const MergedValue* translation, std::string_view language,
                       const std::string& path, std::vector<BakeError>& faults) const;

    Shape shape_ = Shape::Unset;
    const Source* origin_ = nullptr;
    /// A list's children are keyed by their index.
    std::map<std::string, MergedValue> children_;
    std::vector<std::string> keyOrder_;
};

} // namespace grumbleton::bake
