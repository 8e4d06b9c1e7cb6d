/*
 * Reads values inside a parsed data file through a pointer that shares ownership of the whole
 * tree. Stepping into a dictionary or list makes a new row over the same tree, so no part of the
 * tree is copied. Numbers and flags are converted from resolved text, so a reference to a game
 * string is replaced before the conversion; `plainText` returns the stored text without that step.
 */
#include "data/DataRow.h"

#include "base/Plist.h"
#include "data/GameStringTable.h"

namespace grumbleton {

DataRow::DataRow() {
    // One empty value serves every default row, so `value_` is not null there and `plist()` can
    // dereference it without a check.
    static const auto nothing = std::make_shared<const Plist>();
    value_ = nothing;
}

DataRow::DataRow(Plist root, const GameStringTable& strings)
    : value_(std::make_shared<const Plist>(std::move(root))), strings_(&strings) {}

bool DataRow::has(std::string_view key) const {
    return value_->contains(key);
}

bool DataRow::empty() const {
    return value_->items().empty() && value_->text().empty();
}

std::string DataRow::readStringForPlistKey(std::string_view key) const {
    return resolve(plist()[key]);
}

std::vector<std::string> DataRow::readArrayForPlistKey(std::string_view key) const {
    std::vector<std::string> texts;
    if (const Plist& list = plist()[key]; list.isArray()) {
        for (const Plist& entry : list.items()) {
            texts.push_back(resolve(entry));
        }
    }
    return texts;
}

const std::string& DataRow::plainText(std::string_view key) const {
    return plist()[key].text();
}

float DataRow::real(std::string_view key) const {
    return toFloat(readStringForPlistKey(key));
}

bool DataRow::flag(std::string_view key) const {
    return toBool(readStringForPlistKey(key));
}

std::vector<float> DataRow::reals(std::string_view key) const {
    std::vector<float> numbers;
    for (const std::string& entry : readArrayForPlistKey(key)) {
        numbers.push_back(toFloat(entry));
    }
    return numbers;
}

DataRow DataRow::row(std::string_view key) const {
    return child(plist()[key]);
}

const std::vector<std::string>& DataRow::keys() const {
    return value_->keys();
}

std::vector<DataRow> DataRow::items() const {
    std::vector<DataRow> entries;
    if (value_->isArray()) {
        for (const Plist& entry : value_->items()) {
            entries.push_back(child(entry));
        }
    }
    return entries;
}

std::string DataRow::text() const {
    return resolve(*value_);
}

DataRow DataRow::child(const Plist& value) const {
    // Starting from a copy carries `strings_` over, so nested rows resolve references like their
    // parent.
    DataRow row = *this;
    row.value_ =
        std::shared_ptr<const Plist>(value_, &value); // Shares ownership of the whole file.
    return row;
}

std::string DataRow::resolve(const Plist& value) const {
    // Without a string table, as in a default row, the text is given as written.
    return strings_ != nullptr ? strings_->resolveReference(value.text()) : value.text();
}

} // namespace grumbleton
