#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace grumbleton::engine {

/// Something that a WeakRef can remember and a Callback or a notice can be aimed at. Derive a
/// plain component (held by value or unique_ptr) from this; nodes have it already.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    /// A flag that is true for as long as this object lives.
    std::shared_ptr<const bool> lifeFlag() const;

protected:
    /// Makes every weak reference empty, ahead of the destructors.
    void expire();

private:
    mutable std::shared_ptr<bool> alive_;
};

/// A reference-counted object of the main thread. It is made by `create` and lives to the end of
/// the frame unless a Ref (or a parent node) takes it.
class Object : public Trackable {
public:
    /// Runs after the constructor, when virtual calls work. False makes `create` return null.
    virtual bool init() { return true; }

    /// True when only one Ref holds the object.
    bool hasSingleOwner() const { return references_ == 1; }
    void keepUntilEndOfFrame();
    /// Drops the holds of `create` and `keepUntilEndOfFrame`. The frame loop calls this.
    static void releaseFrameObjects();

    /// The second half of `create`: hands a fresh object to the frame and runs its `init`.
    template <class T>
    static T* adopt(T* object) {
        return static_cast<Object*>(object)->finishCreation() ? object : nullptr;
    }

private:
    friend class ObjectHold;

    bool finishCreation();
    void release();

    int references_ = 1;
};

/// Constructs a T, runs its `init` and returns it, or null when that fails.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    return Object::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Gives a class `static Class* create(constructor arguments...)`. Put it in the public section;
/// the constructor may be private. Arguments need a type: `create(Point{1, 2})`, not `{1, 2}`.
#define CREATABLE(Class)                                             \
    template <class... CreateArguments>                              \
    static Class* create(CreateArguments&&... arguments) {           \
        return ::grumbleton::engine::Object::adopt(                  \
            new Class(std::forward<CreateArguments>(arguments)...)); \
    }                                                                \
    static_assert(true)

/// The untyped part of Ref.
class ObjectHold {
public:
    ObjectHold() = default;
    explicit ObjectHold(Object* object) : object_(object) {
        if (object_ != nullptr) {
            ++object_->references_;
        }
    }
    ObjectHold(const ObjectHold& other) : ObjectHold(other.object_) {}
    ObjectHold(ObjectHold&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ObjectHold& operator=(ObjectHold other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ObjectHold() {
        if (object_ != nullptr) {
            object_->release();
        }
    }

    Object* object() const { return object_; }

private:
    Object* object_ = nullptr;
};

/// Owns an Object and converts to and from a plain pointer. As a member it needs only a forward
/// declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : hold_(object) {}

    T* get() const { return static_cast<T*>(hold_.object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    // Not `hold_ = {}`: clang 14 builds that, inside a template, without destroying the parameter
    // of ObjectHold's assignment, and so never lets go of the object.
    void reset() { hold_ = ObjectHold(); }

private:
    ObjectHold hold_;
};

/// Remembers a Trackable and reads as null once it is destroyed. A removed node is destroyed at
/// the end of the frame. Converts to and from a plain pointer.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object)
        : object_(object), alive_(object != nullptr ? object->lifeFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { alive_.reset(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace grumbleton::engine
