#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton {

/// A property-list value: nothing, a text, an array, or a dictionary that keeps its key order.
/// Numbers and truth values are texts. Reading never fails: a missing key, an index outside an
/// array or a value of another kind reads as nothing, which is empty, zero and false.
class Plist {
public:
    enum class Kind { Null, Text, Array, Dictionary };

    Plist() = default;
    Plist(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Plist(const char* text) : Plist(std::string(text)) {}
    static Plist array(std::vector<Plist> items = {});
    static Plist dictionary();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }

    const std::string& text() const { return text_; }
    int toInt() const;
    float toFloat() const;
    bool toBool() const;

    /// The items of an array, or the values of a dictionary in the order of `keys()`.
    const std::vector<Plist>& items() const { return items_; }
    const std::vector<std::string>& keys() const { return keys_; }
    int count() const { return static_cast<int>(items_.size()); }
    const Plist& at(int index) const;
    const Plist& operator[](std::string_view key) const;
    bool contains(std::string_view key) const { return places_.contains(key); }

    /// Appends to an array; any other value becomes one first.
    Plist& add(Plist item);

    /// Sets a key of a dictionary; any other value becomes one first. Returns the stored value.
    Plist& set(std::string_view key, Plist value);
    void erase(std::string_view key);

    bool operator==(const Plist& other) const = default;

private:
    void become(Kind kind);

    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<Plist> items_;
    std::vector<std::string> keys_;
    std::map<std::string, std::size_t, std::less<>> places_;
};

/// Reads the XML form; nothing when it is malformed.
std::optional<Plist> parsePlist(std::string_view xml);
/// Leaves out the character 0 of keys and texts, which XML cannot hold: the rest stays readable.
std::string writePlist(const Plist& value);

/// A file that is unreadable or malformed is logged by name and reads as nothing.
Plist readPlistFile(const std::filesystem::path& path);

} // namespace grumbleton
