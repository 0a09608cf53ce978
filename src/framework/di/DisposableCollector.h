#pragma once

#include "framework/Prelude.h"

namespace framework {

/// Disposes what it was given, in that order and once.
class DisposableCollector : public IDisposable {
public:
    void Dispose() override {
        for (const auto& disposable : std::exchange(_disposables, {}))
            disposable->Dispose();
    }

protected:
    void AddDisposable(std::shared_ptr<IDisposable> disposable) { _disposables.push_back(std::move(disposable)); }

private:
    std::vector<std::shared_ptr<IDisposable>> _disposables;
};

/// A disposable object, optionally made with arguments that it keeps.
template <class TArgs = void>
class LatticeObject : public DisposableCollector {
public:
    explicit LatticeObject(TArgs args) : Args(std::move(args)) {}

    TArgs Args;
};

template <>
class LatticeObject<void> : public DisposableCollector {};

} // namespace framework
