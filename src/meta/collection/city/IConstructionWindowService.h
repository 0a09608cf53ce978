#pragma once

namespace meta {

/// Opens the list of the city's buildings.
class IConstructionWindowService {
public:
    virtual ~IConstructionWindowService() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace meta
