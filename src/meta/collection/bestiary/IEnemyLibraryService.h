#pragma once

namespace meta {

/// Opens the bestiary.
class IEnemyLibraryService {
public:
    virtual ~IEnemyLibraryService() = default;

    virtual bool HasRewardToClaim() const = 0;
    virtual void Show() = 0;
};

} // namespace meta
