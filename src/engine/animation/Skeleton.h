#pragma once

#include "engine/animation/FigureData.h"

#include <array>

namespace engine {

/// Where a part's sprite lies: its middle and its two axes, in units from the figure's feet.
struct PartPlacement {
    Vector2 Center;
    Vector2 Right{1, 0};
    Vector2 Up{0, 1};
    float Alpha = 1;
};

/// The present pose of one figure.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const FigureData> data);

    const FigureData& Data() const { return *_data; }

    void ResetPose();
    /// Moves the pose toward the clip's at that time: all the way at weight 1. Parts without a track go to rest.
    void Apply(const FigureClip& clip, float seconds, float weight = 1);
    PartPlacement Place(size_t partIndex) const;

    /// -1 mirrors the figure.
    float ScaleX = 1;

private:
    /// Indexed by `FigureChannel`.
    using PartPose = std::array<float, 6>;
    static constexpr PartPose Rest{0, 0, 0, 1, 1, 1};

    std::shared_ptr<const FigureData> _data;
    std::vector<PartPose> _pose;
};

} // namespace engine
