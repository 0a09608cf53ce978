#pragma once

namespace meta {

/// Opens the rune stones' window, and says which badge its button needs.
class IRuneStonesWindowService {
public:
    virtual ~IRuneStonesWindowService() = default;

    virtual bool HasNewRunes() const = 0;
    virtual bool HasRunesToMerge() const = 0;
    virtual void Show() = 0;
};

} // namespace meta
