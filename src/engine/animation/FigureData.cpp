/*
 * Loads figures and readies them for playing: parts get the index of their parent, clip sets are
 * merged into the figure's own clips, and tracks get the index of their part. `Load` adds the
 * folder and throws on a miss, while `Find` takes a full path and returns null. A finished figure
 * is kept by path and shared as const; one that fails a check throws before it is kept.
 */
#include "engine/animation/FigureData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

const std::string Folder = "Figures/";

struct LoadedFigures {
    std::unordered_map<std::string, std::shared_ptr<const FigureData>> ByPath;
};

struct ClipSet {
    std::vector<FigureClip> Clips;

    FIELDS(Clips)
};

int IndexOf(const std::vector<FigurePart>& parts, const std::string& name) {
    const auto part = std::ranges::find(parts, name, &FigurePart::Name);
    return part == parts.end() ? -1 : static_cast<int>(part - parts.begin());
}

void LinkParts(std::vector<FigurePart>& parts, const std::string& path) {
    for (FigurePart& part : parts) {
        if (part.Parent.empty())
            continue;
        part.ParentIndex = IndexOf(parts, part.Parent);
        if (part.ParentIndex < 0)
            Fail("{0}: part '{1}' hangs on the unknown part '{2}'", path, part.Name, part.Parent);
    }
    // A chain without a circle has fewer steps than there are parts, so more steps than parts
    // prove one. `Skeleton::Place` climbs the same chain and would never end in a circle.
    for (const FigurePart& part : parts) {
        size_t depth = 0;
        for (int above = part.ParentIndex; above >= 0; above = parts[static_cast<size_t>(above)].ParentIndex) {
            if (++depth > parts.size())
                Fail("{0}: the parents of part '{1}' form a circle", path, part.Name);
        }
    }
}

void GatherClips(FigureData& figure, const std::string& path) {
    // Goes from the last set to the first and adds a clip only while its name is free. The
    // figure's own clips therefore win over those of the sets.
    for (auto set = figure.ClipSets.rbegin(); set != figure.ClipSets.rend(); ++set) {
        for (FigureClip& clip : Resources::LoadData<ClipSet>(Folder + *set).Clips) {
            if (!figure.FindClip(clip.Name))
                figure.Clips.push_back(std::move(clip));
        }
    }
    for (FigureClip& clip : figure.Clips) {
        // `Skeleton::Apply` divides by the duration.
        if (clip.Duration <= 0)
            Fail("{0}: clip '{1}' has no length", path, clip.Name);
        // Must come before the indices are stored, as -1 would turn into a huge `size_t`.
        std::erase_if(clip.Tracks, [&](const FigureTrack& track) { return IndexOf(figure.Parts, track.Part) < 0; });
        for (FigureTrack& track : clip.Tracks)
            track.PartIndex = static_cast<size_t>(IndexOf(figure.Parts, track.Part));
    }
}

} // namespace

std::shared_ptr<const FigureData> FigureData::Find(const std::string& path) {
    auto& loaded = Local<LoadedFigures>().ByPath;
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;

    auto figure = std::make_shared<FigureData>();
    // A miss is not remembered, so the next call looks again.
    if (!Resources::TryLoadData(path, *figure))
        return nullptr;
    LinkParts(figure->Parts, path);
    GatherClips(*figure, path);
    return loaded[path] = figure;
}

std::shared_ptr<const FigureData> FigureData::Load(const std::string& name) {
    auto figure = Find(Folder + name);
    if (!figure)
        Fail("Missing asset '{0}{1}.json'", Folder, name);
    return figure;
}

const FigureClip* FigureData::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(Clips, name, &FigureClip::Name);
    return clip == Clips.end() ? nullptr : &*clip;
}

const FigureClip& FigureData::Clip(std::string_view name) const {
    const FigureClip* clip = FindClip(name);
    if (!clip)
        Fail("The figure has no clip '{0}'", name);
    return *clip;
}

} // namespace engine
