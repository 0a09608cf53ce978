/*
 * Wraps each launched task in a coroutine that logs its failure, and owns the wrapper until it
 * finishes or the scope stops. Forgotten tasks share a scope that is stopped when the engine tears
 * down.
 */
#include "engine/tasks/TaskScope.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Task<> LogFailureOf(Task<> task) {
    try {
        co_await task;
    } catch (const OperationCanceled&) {
        co_return;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

struct ForgottenTasks {
    TaskScope Scope;
    Subscription OnTearingDown = Engine::Current().TearingDown.Subscribe([this] { Scope.StopAll(); });
};

} // namespace

TaskScope::TaskScope() = default;

TaskScope::~TaskScope() {
    StopAll();
}

void TaskScope::Launch(Task<> task) {
    Task<> watched = LogFailureOf(std::move(task));
    // A task that never had to wait is over by now, its failure logged, and needs no keeping.
    if (watched.IsDone())
        return;
    // Finished tasks are swept only when the list is about to grow, which spares a scan on every
    // launch.
    if (_tasks.size() == _tasks.capacity())
        std::erase_if(_tasks, [](const Task<>& kept) { return kept.IsDone(); });
    _tasks.push_back(std::move(watched));
}

void TaskScope::StopAll() {
    // Moved out first, because unwinding a task may launch another.
    const std::vector<Task<>> stopped = std::exchange(_tasks, {});
}

void Forget(Task<> task) {
    Local<ForgottenTasks>().Scope.Launch(std::move(task));
}

} // namespace engine
