/*
 * Keeps a configuration and a running state in memory, where start has to come before pause and
 * resume count.
 */
#pragma once

#include <string>

namespace grumbleton {

/// Stands in for the install-attribution service. It records its state and reports nothing to
/// anybody.
class AttributionService {
public:
    enum class Environment { Sandbox, Production };
    enum class State { NotStarted, Running, Paused };

    struct Configuration {
        std::string appToken;
        Environment environment = Environment::Production;
    };

    // A second call replaces the configuration and also ends a pause.
    void start(Configuration configuration) {
        configuration_ = std::move(configuration);
        state_ = State::Running;
    }
    void pause() { changeOnceStarted(State::Paused); }
    void resume() { changeOnceStarted(State::Running); }

    State getState() const { return state_; }
    const Configuration& getConfiguration() const { return configuration_; }

private:
    // Before start the state stays NotStarted, so an early resume cannot make the service look as
    // if it were running.
    void changeOnceStarted(State state) { state_ = state_ == State::NotStarted ? state_ : state; }

    Configuration configuration_;
    State state_ = State::NotStarted;
};

} // namespace grumbleton
