#pragma once

#include <utility>

/// Declares one field of a plain record, value-initialised, with its getter and setter:
/// `PROPERTY(int, Level)` gives `getLevel()`, `setLevel(value)` and the private member `Level_`.
/// An optional third argument is the initial value. What follows the macro is public.
// clang-format off
#define PROPERTY(Type, Name, ...)                                \
private:                                                         \
    Type Name##_{__VA_ARGS__};                                   \
public:                                                          \
    Type const& get##Name() const { return Name##_; }            \
    Type& get##Name() { return Name##_; }                        \
    void set##Name(Type value) { Name##_ = std::move(value); }
// clang-format on
