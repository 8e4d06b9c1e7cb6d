/*
 * Wraps a std::vector behind int indices. Access, insertion and removal by index pass through
 * checked(), which throws before the vector is touched, while the iterators and elements() give
 * direct access without that check.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/Random48.h"

namespace grumbleton {

/// An ordered list with signed, checked indices. It never owns what pointer elements point to.
template <typename T>
class ArrayList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    ArrayList() = default;
    ArrayList(std::initializer_list<T> values) : elements_(values) {}
    // Not explicit, so a vector can be passed where a list is expected; a temporary one is moved,
    // not copied.
    ArrayList(std::vector<T> values) : elements_(std::move(values)) {}

    int count() const { return static_cast<int>(elements_.size()); }
    std::size_t size() const { return elements_.size(); }
    bool empty() const { return elements_.empty(); }
    bool hasIndex(int index) const { return index >= 0 && index < count(); }

    /// Throws std::out_of_range for an index outside the list.
    decltype(auto) at(int index) { return elements_[checked(index, count())]; }
    // decltype(auto) passes on just what the vector returns: a reference for ordinary elements,
    // but a proxy or a plain bool for ArrayList<bool>, where no reference to an element exists.
    decltype(auto) at(int index) const { return elements_[checked(index, count())]; }
    decltype(auto) operator[](int index) { return at(index); }
    decltype(auto) operator[](int index) const { return at(index); }
    decltype(auto) front() { return at(0); }
    decltype(auto) front() const { return at(0); }
    // On an empty list this asks for index -1, and so throws as at() does.
    decltype(auto) back() { return at(count() - 1); }
    decltype(auto) back() const { return at(count() - 1); }

    void add(T value) { elements_.push_back(std::move(value)); }
    void addAll(const ArrayList& other) { elements_.insert(end(), other.begin(), other.end()); }

    /// The value becomes element `index`, which may be `count()`.
    void insert(T value, int index) {
        // The limit is one more than for reading, so that index 3 of a three-element list appends.
        elements_.insert(begin() + checked(index, count() + 1), std::move(value));
    }

    /// Removes the first equal element, and tells whether there was one.
    bool remove(const T& value) {
        const int index = indexOf(value);
        if (index >= 0) {
            removeAt(index);
        }
        return index >= 0;
    }

    void removeAt(int index) { elements_.erase(begin() + checked(index, count())); }

    template <typename Predicate>
    void removeIf(Predicate predicate) {
        // Keeps the order of the elements that stay.
        std::erase_if(elements_, predicate);
    }

    void clear() { elements_.clear(); }
    bool contains(const T& value) const { return indexOf(value) >= 0; }

    /// The place of the first equal element, or -1.
    int indexOf(const T& value) const {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// Shuffles by trying two random swaps per element.
    void reloadPosition(Random48& random = Random48::shared()) {
        // A list of 5 makes 10 attempts. An empty list makes none, so no random number below 0 is
        // asked for.
        for (int attempt = 0; attempt < 2 * count(); ++attempt) {
            const int first = random.scaledBelow(count());
            const int second = random.scaledBelow(count());
            // A draw of the same place twice still uses up an attempt.
            if (first != second) {
                std::iter_swap(begin() + first, begin() + second);
            }
        }
    }

    iterator begin() { return elements_.begin(); }
    iterator end() { return elements_.end(); }
    const_iterator begin() const { return elements_.begin(); }
    const_iterator end() const { return elements_.end(); }
    // Changes made through this reference change the list itself, and one that makes it grow can
    // invalidate iterators.
    std::vector<T>& elements() { return elements_; }
    const std::vector<T>& elements() const { return elements_; }

    bool operator==(const ArrayList& other) const { return elements_ == other.elements_; }

private:
    static int checked(int index, int limit) {
        // The sign is tested on the int, before a negative index could turn into a huge unsigned
        // one.
        if (index < 0 || index >= limit) {
            throw std::out_of_range("vector");
        }
        return index;
    }

    std::vector<T> elements_;
};

} // namespace grumbleton
