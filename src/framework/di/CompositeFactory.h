/*
 * Puts several factories behind one. The base holds plain pointers to them, so the factories must
 * outlive it, and its Create turns a failed TryCreate into an error. The derived templates decide
 * how the answers combine: one stops at the first factory that accepts the source, the other runs
 * them all and concatenates what they made.
 */
#pragma once

#include "framework/di/ClassInfo.h"

namespace framework {

/// A factory that handles only some sources.
template <class TSource, class TTarget>
class IConcreteFactory {
public:
    virtual ~IConcreteFactory() = default;
    virtual bool TryCreate(const TSource& source, TTarget& target) = 0;
};

template <class TSource, class TTarget, class TFactory>
class CompositeFactoryBase {
public:
    explicit CompositeFactoryBase(const DependencyCollection<TFactory>& factories)
        : _factories(factories.Collection()) {}
    virtual ~CompositeFactoryBase() = default;

    virtual bool TryCreate(const TSource& source, TTarget& target) = 0;

    TTarget Create(const TSource& source) {
        TTarget target{};
        if (!TryCreate(source, target))
            Fail("Can't find factory for {0}", GetExceptionString(source));
        return target;
    }

protected:
    virtual std::string GetExceptionString(const TSource& source) const { return ShortTypeName(typeid(source)); }

    std::vector<TFactory*> _factories;
};

/// Asks the registered factories in order and takes the first answer.
template <class TSource, class TTarget, class TFactory>
class CompositeFactory : public CompositeFactoryBase<TSource, TTarget, TFactory> {
public:
    using CompositeFactoryBase<TSource, TTarget, TFactory>::CompositeFactoryBase;

    bool TryCreate(const TSource& source, TTarget& target) override {
        if (std::ranges::any_of(this->_factories,
                                [&](TFactory* factory) { return factory->TryCreate(source, target); }))
            return true;
        // A factory that refused may still have written to the target, so a failed call hands back
        // a default value.
        target = TTarget{};
        return false;
    }
};

/// Asks every registered factory and joins their lists.
template <class TSource, class TTarget, class TFactory>
class MultiCompositeFactory : public CompositeFactoryBase<TSource, std::vector<TTarget>, TFactory> {
public:
    using CompositeFactoryBase<TSource, std::vector<TTarget>, TFactory>::CompositeFactoryBase;

    bool TryCreate(const TSource& source, std::vector<TTarget>& targets) override {
        targets.clear();
        for (TFactory* factory : this->_factories) {
            // Each factory gets a fresh list, since a nested MultiCompositeFactory clears the one
            // it is given. Whatever a refusing factory wrote is dropped.
            if (std::vector<TTarget> made; factory->TryCreate(source, made))
                std::ranges::move(made, std::back_inserter(targets));
        }
        // Empty lists count as no answer: if two factories both return true with nothing in them,
        // this is false and Create fails.
        return !targets.empty();
    }
};

} // namespace framework
