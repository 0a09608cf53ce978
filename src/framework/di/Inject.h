#pragma once

/// Declares the constructor through which the container builds a class:
///
///     INJECT(GoldMiner(ITimeService& time, BuildingsConfig& buildings));
///
/// Services are taken by reference. Any other parameter is an explicit argument of `DiWrapper::Create`.
/// A class without it is default-constructed.
#define INJECT(...)                                                                                                    \
    using Inject = __VA_ARGS__;                                                                                        \
    explicit __VA_ARGS__

namespace framework {

/// Something to wind up while the services it uses still exist. The container calls `Dispose` on its own services;
/// whoever creates any other object disposes it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace framework
