#pragma once

#include "engine/core/Fields.h"

namespace engine {

class SceneObject;

/// Resolves the names in authored data: palette colours, template paths and, inside a tree, "@" references.
class AssetNames final : public IAssetNames {
public:
    explicit AssetNames(SceneObject* origin = nullptr) : _origin(origin) {}

    bool OfferObject(const std::string& reference, const std::function<bool(Tracked&)>& accept) override;
    std::optional<Color> FindColor(std::string_view name) override;

private:
    SceneObject& FindNearest(std::string_view path) const;

    SceneObject* _origin;
};

/// Builds `path`.xml (see docs/object-trees.md) under `Scene::Templates`. A fault is an `Error` that names the
/// file, line and field, and leaves nothing behind.
SceneObject& BuildObjectTree(const std::string& path);

} // namespace engine
