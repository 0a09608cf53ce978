#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace battle {

class FxContainer;

/// Draws short-lived straight lines from an attacker through its targets. The lines do not follow them.
class ChainView : public Component {
public:
    int TargetsCount() const { return static_cast<int>(_targets.size()); }
    void AddTarget(FxContainer& target);
    /// Removes the last `count` points.
    void RemoveTargets(int count);
    /// Lines already drawn are left to expire.
    void Clear() { _targets.clear(); }

    void SetLaserData(Material material) { _lightningMaterial = std::move(material); }
    void CreateEffect() const;

private:
    virtual float LineSeconds() const = 0;

    std::vector<Ref<FxContainer>> _targets;
    Material _lightningMaterial;
    float _lineWidth = 0.2f;
    float _yOffset = 0;

    FIELDS(_lightningMaterial, _lineWidth, _yOffset)
};

class LaserView final : public ChainView {
public:
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Vfx/LaserView"};

private:
    /// In milliseconds.
    static constexpr int LightningDelay = 100;

    float LineSeconds() const override { return LightningDelay / 1000.0f; }
};

class LightningView final : public ChainView {
public:
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Vfx/LightningView"};

private:
    float LineSeconds() const override { return _lightningDuration; }

    float _lightningDuration = 0.5f;

    FIELDS_WITH_BASE(ChainView, _lightningDuration)
};

} // namespace battle
