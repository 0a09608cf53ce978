#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// What a track of a clip changes. Positions and rotations add to the rest pose; scales and alpha multiply it.
enum class FigureChannel { X, Y, Rotation, ScaleX, ScaleY, Alpha };
DESCRIBE_ENUM(FigureChannel, X, Y, Rotation, ScaleX, ScaleY, Alpha)

/// One cut-out piece. `Joint` and `Center` are in units from the figure's feet, y up, at rest.
struct FigurePart {
    std::string Name;
    std::string Parent;
    /// The point it turns and scales about.
    Vector2 Joint;
    /// None for a part that only carries others.
    engine::Sprite Sprite;
    Vector2 Center;
    float Scale = 1;
    /// False keeps the figure's added colour off it, as for a shadow.
    bool Flashes = true;
    int ParentIndex = -1;

    FIELDS(Name, Parent, Joint, Sprite, Center, Scale, Flashes)
};

struct FigureTrack {
    std::string Part;
    FigureChannel Channel = FigureChannel::X;
    /// Over the fraction of the clip.
    Curve Keys;
    size_t PartIndex = 0;

    FIELDS(Part, Channel, Keys)
};

struct FigureClip {
    std::string Name;
    float Duration = 1;
    std::vector<AnimationEvent> Events;
    std::vector<FigureTrack> Tracks;

    FIELDS(Name, Duration, Events, Tracks)
};

/// The rig of a cut-out figure and its clips. Figures share clips by naming the same sets: a later set replaces the
/// clips of an earlier one, and tracks for parts that the figure lacks are dropped.
struct FigureData {
    /// Resource paths below "Figures/".
    std::vector<std::string> ClipSets;
    /// In drawing order.
    std::vector<FigurePart> Parts;
    std::vector<FigureClip> Clips;

    /// The figure at a full resource path, loaded once; null when there is none.
    static std::shared_ptr<const FigureData> Find(const std::string& path);
    /// The figure of that name below "Figures/"; throws when there is none.
    static std::shared_ptr<const FigureData> Load(const std::string& name);

    const FigureClip* FindClip(std::string_view name) const;
    const FigureClip& Clip(std::string_view name) const;

    FIELDS(ClipSets, Parts, Clips)
};

} // namespace engine
