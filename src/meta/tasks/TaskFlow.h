#pragma once

#include "lobby/LobbyFlow.h"
#include "meta/tasks/TaskDesk.h"

namespace grumbleton {

/// The daily tasks' button: locked until the level clock opens the tasks, with a badge that counts
/// the rewards waiting. It opens the task dialog (TaskDesk.h).
class TaskFlow : public LobbyFlow {
public:
    explicit TaskFlow(MainMenuScene& lobby);

    TaskDesk& desk() { return desk_; }

private:
    TaskDesk desk_;
};

} // namespace grumbleton
