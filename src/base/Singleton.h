#pragma once

namespace grumbleton {

/// One process-wide instance of a type, made on first use. It is never destroyed, so it can still
/// be used while other statics are torn down.
template <typename T>
class Singleton {
public:
    static T* getInstance() {
        static T* const instance = new T();
        return instance;
    }
};

} // namespace grumbleton
