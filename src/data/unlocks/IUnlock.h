#pragma once

#include <memory>
#include <string>

namespace data {

/// A condition on the player's progress that keeps something locked. It is tested afresh on every call.
class IUnlock {
public:
    virtual ~IUnlock() = default;

    virtual bool IsLocked() const = 0;
    /// What is still missing, localized.
    virtual std::string GetDescription() const = 0;
    virtual std::string GetShortDescription() const = 0;
};

using UnlockPtr = std::shared_ptr<const IUnlock>;

} // namespace data
