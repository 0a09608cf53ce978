#pragma once

#include "framework/Prelude.h"

namespace data {

/// A switch in the scene that makes every lookup give its key, in cyan, instead of its text.
class LocalizationDebugger final : public Component {
public:
    /// The one that woke last, or null.
    static LocalizationDebugger* Instance();

    bool ShowLocKeys = false;

private:
    void OnAwake() override;

    FIELDS(ShowLocKeys)
};

} // namespace data
