#pragma once

#include "data/prefabs/PrefabFactory.h"

namespace ui {

/// The base of a presenter that keeps a list of pooled item views under one container.
template <class T>
class BaseCollectionPresenter : public Owner, public virtual IDisposable {
public:
    /// Gives every item back to the pool. The presenter can be used again afterwards.
    void Dispose() override {
        for (const Ref<T>& item : std::exchange(_items, {})) {
            if (item)
                _prefabFactory.Release<T>(*item);
        }
    }

protected:
    BaseCollectionPresenter(SceneObject& container, data::IPrefabFactory& prefabFactory)
        : _container(container), _prefabFactory(prefabFactory) {}

    T& CreateItem() { return *_items.emplace_back(_prefabFactory.Get<T>(&*_container)); }

    Ref<SceneObject> _container;
    data::IPrefabFactory& _prefabFactory;
    std::vector<Ref<T>> _items;
};

} // namespace ui
