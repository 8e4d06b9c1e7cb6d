/*
 * Gathers jobs, frames, errors and notes behind one mutex and turns exceptions from single steps
 * into recorded messages.
 */
#include "bake/core/Plan.h"

namespace grumbleton::bake {

void Plan::add(Job job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
}

void Plan::addFrame(const std::string& frame, const std::string& frameList, const Location& where) {
    const std::scoped_lock lock(mutex_);
    // emplace leaves the first entry untouched, so the error can name both places.
    const auto [entry, added] = frames_.emplace(frame, Frame{frameList, where});
    if (!added) {
        throw duplicateName(frame, where, entry->second.where);
    }
}

bool Plan::attempt(const Location& where, const std::function<void()>& step) {
    std::string message;
    try {
        // Runs unlocked, since the step may itself call add or addFrame and the mutex is not
        // recursive.
        step();
        return true;
    } catch (const BakeError& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = BakeError(where, error.what()).what();
    }
    const std::scoped_lock lock(mutex_);
    // Errors form a set, so equal messages are kept once.
    errors_.insert(std::move(message));
    return false;
}

void Plan::note(std::string line) {
    const std::scoped_lock lock(mutex_);
    notes_.push_back(std::move(line));
}

BakeError duplicateName(const std::string& name, const Location& second, const Location& first) {
    return {second, "duplicate name '" + name + "', also at " + first.text()};
}

} // namespace grumbleton::bake
