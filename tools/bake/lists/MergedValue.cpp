#include "bake/lists/MergedValue.h"

#include <algorithm>

namespace grumbleton::bake {
namespace {

constexpr int kLargestIndex = 99999;

std::string indexKey(const std::string& key, const Location& where) {
    const int index = Source(key, where).integer();
    if (index < 0 || index > kLargestIndex) {
        throw BakeError(where, "index " + key + " is out of range");
    }
    return std::to_string(index);
}

} // namespace

void MergedValue::merge(const Source& source) {
    if (source.isText()) {
        adopt(Shape::Text, source);
        if (source.text().find("$(") != std::string::npos) {
            source.fail("no series defines the variable in '" + source.text() + "'");
        }
        if (origin_->text() != source.text()) {
            source.fail("'" + source.text() + "' contradicts '" + origin_->text() + "' at " +
                        origin_->where().text());
        }
    } else if (source.isSequence()) {
        adopt(Shape::Sequence, source);
        for (const Source& item : source.items()) {
            child(std::to_string(children_.size())).merge(item);
        }
    } else {
        const bool indexed = source.tag() == "!list";
        adopt(indexed ? Shape::IndexedList : Shape::Map, source);
        if (!indexed && !source.tag().empty()) {
            source.fail("unknown tag " + source.tag());
        }
        for (const auto& [key, value] : source.entries()) {
            child(indexed ? indexKey(key, value.where()) : key).merge(value);
        }
    }
}

void MergedValue::translate(const MergedValue& translation) {
    if (!isList() || !translation.isList()) {
        adopt(translation.shape_, *translation.origin_);
    }
    origin_ = translation.origin_;
    for (const std::string& key : translation.keyOrder_) {
        child(key).translate(translation.children_.at(key));
    }
}

int MergedValue::countUntranslated(const MergedValue* translation) const {
    int count = static_cast<int>(shape_ == Shape::Text && translation == nullptr);
    for (const auto& [key, value] : children_) {
        const bool present = translation != nullptr && translation->children_.contains(key);
        count += value.countUntranslated(present ? &translation->children_.at(key) : nullptr);
    }
    return count;
}

Source MergedValue::result() const {
    if (shape_ == Shape::Text) {
        return *origin_;
    }
    Source whole(isList() ? Source::Kind::Sequence : Source::Kind::Map, origin_->where());
    if (!isList()) {
        for (const std::string& key : keyOrder_) {
            whole.append(key, children_.at(key).result());
        }
        return whole;
    }
    std::map<std::size_t, Source> items;
    for (const auto& [key, value] : children_) {
        items[std::stoul(key)] = value.result();
    }
    for (auto& [index, item] : items) {
        while (whole.items().size() < index) {
            whole.append(Source(item.kind(), item.where()));
        }
        whole.append(std::move(item));
    }
    return whole;
}

void MergedValue::adopt(Shape shape, const Source& source) {
    constexpr const char* kShapeNames[] = {"nothing", "a text", "a sequence", "a !list", "a map"};
    if (shape_ == Shape::Unset) {
        shape_ = shape;
        origin_ = &source;
    } else if (shape_ != shape) {
        source.fail(std::string(kShapeNames[static_cast<int>(shape)]) + " here, but " +
                    kShapeNames[static_cast<int>(shape_)] + " at " + origin_->where().text());
    }
}

MergedValue& MergedValue::child(const std::string& key) {
    const auto [entry, added] = children_.try_emplace(key);
    if (added) {
        keyOrder_.push_back(key);
    }
    return entry->second;
}

} // namespace grumbleton::bake
