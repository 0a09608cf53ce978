#pragma once

#include "framework/Prelude.h"

namespace data {

/// Development switches, set in the start-up scene.
class CommonDebugger final : public Component {
public:
    /// Null when the scene holds none.
    static CommonDebugger* Instance();

    /// Whether the progress is read from, and mirrored to, a text file. Only in debug runs.
    bool UseTxtFileProgress() const;
    void LogCreatedObjectsInfo() const;

    bool ShowBattleCardDrawWeights = false;

private:
    bool _useTxtFileProgress = false;

    FIELDS(_useTxtFileProgress, ShowBattleCardDrawWeights)
};

} // namespace data
