#pragma once

#include "engine/tasks/Task.h"

#include <vector>

namespace engine {

/// Keeps tasks that nobody awaits, logs their failures, and stops them when it goes.
class TaskScope {
public:
    TaskScope();
    ~TaskScope();

    void Launch(Task<> task);
    void StopAll();

private:
    std::vector<Task<>> _tasks;
};

/// Launches a task that lives as long as the engine: one with no owner, or one that may destroy its owner.
void Forget(Task<> task);

} // namespace engine
