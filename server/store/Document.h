#pragma once

#include <json/value.h>

#include <concepts>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace grumbleton::server {

/// Carries a record to or from a JSON object by one list of its fields, written as
///
///     void describe(Document& field, Hero& hero) { field("level", hero.level); ... }
///
/// A field that the object lacks keeps its initial value, so fields can be added without a
/// migration. A value of the wrong kind or size throws Json::Exception; a name that one object is
/// given twice throws std::logic_error.
class Document {
public:
    template <class T>
    static Json::Value write(const T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            return value;
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            return static_cast<Json::Int64>(value);
        } else if constexpr (requires { value.first; }) {
            Json::Value pair;
            pair.append(write(value.first));
            pair.append(write(value.second));
            return pair;
        } else if constexpr (requires { value.begin(); }) {
            Json::Value list(Json::arrayValue);
            for (const auto& item : value) {
                list.append(write(item));
            }
            return list;
        } else {
            Document document(Json::objectValue, false);
            describe(document, const_cast<T&>(value)); // Writing changes nothing.
            return std::move(document.object_);
        }
    }

    template <class T>
    static T read(const Json::Value& json) {
        if constexpr (std::same_as<T, bool>) {
            return json.asBool();
        } else if constexpr (std::same_as<T, std::string>) {
            return json.asString();
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            const auto number = static_cast<T>(json.asInt64());
            require(static_cast<Json::Int64>(number) == json.asInt64());
            return number;
        } else if constexpr (requires { typename T::first_type; }) {
            return {read<std::remove_const_t<typename T::first_type>>(json[0]),
                    read<typename T::second_type>(json[1])};
        } else if constexpr (requires { typename T::value_type; }) {
            return readCollection<T>(json);
        } else {
            require(json.isObject());
            T record{};
            Document document(json, true);
            describe(document, record);
            return record;
        }
    }

    /// The fields of a record among those of an object that holds others too.
    template <class T>
    static void writeFields(const T& value, Json::Value& object) {
        Document document(std::move(object), false);
        describe(document, const_cast<T&>(value));
        object = std::move(document.object_);
    }
    template <class T>
    static void readFields(const Json::Value& object, T& value) {
        require(object.isObject());
        Document document(object, true);
        describe(document, value);
    }

    /// Whether a record is being read, so that a field which is nearly always empty can be left
    /// out of what is written and documents from before it stay as they were.
    bool isReading() const { return reading_; }

    template <class T>
    void operator()(const char* name, T& field) {
        if (!reading_) {
            if (object_.isMember(name)) {
                throw std::logic_error(std::string("two fields are named ") + name);
            }
            object_[name] = write(field);
        } else if (object_.isMember(name)) {
            field = read<T>(object_[name]);
        }
    }

private:
    Document(Json::Value object, bool reading) : object_(std::move(object)), reading_(reading) {}

    static void require(bool holds) {
        if (!holds) {
            Json::throwRuntimeError("a value does not fit its field");
        }
    }

    template <class Collection>
    static Collection readCollection(const Json::Value& json) {
        require(json.isArray());
        Collection collection;
        for (const Json::Value& entry : json) {
            auto item = read<typename Collection::value_type>(entry);
            if constexpr (requires { collection.add(item); }) {
                collection.add(std::move(item));
            } else {
                collection.insert(collection.end(), std::move(item));
            }
        }
        return collection;
    }

    Json::Value object_;
    bool reading_;
};

} // namespace grumbleton::server
