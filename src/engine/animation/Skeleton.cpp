/*
 * Holds a figure's pose as six channel values per part and turns it into sprite placements.
 * `Apply` blends a clip into the pose already there, so calls build on each other until
 * `ResetPose`.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const FigureData> data) : _data(std::move(data)) {
    ResetPose();
}

void Skeleton::ResetPose() {
    _pose.assign(_data->Parts.size(), Rest);
}

void Skeleton::Apply(const FigureClip& clip, float seconds, float weight) {
    weight = math::Clamp01(weight);
    // Fading to rest and then adding the weighted distance from rest gives a blend toward the
    // clip. From a scale of 2 toward a key of 3 at weight 0.5, 2 fades to 1.5 and gains (3 - 1) *
    // 0.5, which makes 2.5.
    for (PartPose& pose : _pose) {
        for (size_t channel = 0; channel < Rest.size(); ++channel)
            pose[channel] = math::Lerp(pose[channel], Rest[channel], weight);
    }
    for (const FigureTrack& track : clip.Tracks) {
        const auto channel = static_cast<size_t>(track.Channel);
        _pose.at(track.PartIndex).at(channel) +=
            (track.Keys.Evaluate(seconds / clip.Duration) - Rest.at(channel)) * weight;
    }
}

PartPlacement Skeleton::Place(size_t partIndex) const {
    const FigurePart& own = _data->Parts.at(partIndex);
    PartPlacement placement{.Center = own.Center, .Right = {own.Scale, 0}, .Up = {0, own.Scale}};

    // Starts with the part's own pose and climbs to the root, so a parent's turn carries
    // everything below it.
    for (int index = static_cast<int>(partIndex); index >= 0;) {
        const FigurePart& part = _data->Parts[static_cast<size_t>(index)];
        const auto [x, y, degrees, scaleX, scaleY, alpha] = _pose[static_cast<size_t>(index)];
        const float cosine = std::cos(glm::radians(degrees));
        const float sine = std::sin(glm::radians(degrees));
        const glm::mat2 turn(cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY);

        placement.Center = part.Joint + Vector2(x, y) + turn * (placement.Center - part.Joint);
        placement.Right = turn * placement.Right;
        placement.Up = turn * placement.Up;
        placement.Alpha *= alpha;
        index = part.ParentIndex;
    }

    placement.Center.x *= ScaleX;
    placement.Right.x *= ScaleX;
    placement.Up.x *= ScaleX;
    return placement;
}

} // namespace engine
