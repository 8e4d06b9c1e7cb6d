#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace grumbleton {

/// A list that keeps its first `kInline` elements in itself, so that a short one costs no trip to
/// the heap; longer ones spill over to it. For lists taken on the stack in hot paths.
template <typename T, std::size_t kInline>
class SmallList {
public:
    SmallList() = default;
    template <typename Range>
    explicit SmallList(const Range& from) {
        for (const auto& element : from) {
            push_back(element);
        }
    }
    SmallList(const SmallList&) = delete;
    SmallList& operator=(const SmallList&) = delete;

    void push_back(const T& element) {
        if (size_ < kInline) {
            inline_[size_] = element;
        } else {
            if (spilled_.empty()) {
                spilled_.assign(inline_.begin(), inline_.end());
            }
            spilled_.push_back(element);
        }
        ++size_;
    }

    /// Makes it `count` long, its elements left unset, and hands them over for writing.
    std::span<T> reset(std::size_t count) {
        size_ = count;
        if (count <= kInline) {
            return {inline_.data(), count};
        }
        spilled_.resize(count);
        return spilled_;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& front() const { return view().front(); }
    std::span<const T> view() const {
        return size_ <= kInline ? std::span<const T>(inline_.data(), size_)
                                : std::span<const T>(spilled_);
    }
    std::span<T> edit() {
        return size_ <= kInline ? std::span<T>(inline_.data(), size_) : spilled_;
    }
    auto begin() const { return view().begin(); }
    auto end() const { return view().end(); }

private:
    // Left unset: only the first `size_` are ever read.
    std::array<T, kInline> inline_;
    std::size_t size_ = 0;
    std::vector<T> spilled_;
};

} // namespace grumbleton
