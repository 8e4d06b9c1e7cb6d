#pragma once

#include "bake/core/Source.h"

#include <map>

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

    /// The number of texts here for which the translation has none.
    int countUntranslated(const MergedValue* translation) const;

    /// Indices that no source filled become empty values.
    Source result() const;

private:
    enum class Shape { Unset, Text, Sequence, IndexedList, Map };

    void adopt(Shape shape, const Source& source);
    bool isList() const { return shape_ == Shape::Sequence || shape_ == Shape::IndexedList; }
    MergedValue& child(const std::string& key);

    Shape shape_ = Shape::Unset;
    const Source* origin_ = nullptr;
    /// A list's children are keyed by their index.
    std::map<std::string, MergedValue> children_;
    std::vector<std::string> keyOrder_;
};

} // namespace grumbleton::bake
