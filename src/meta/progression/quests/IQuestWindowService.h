#pragma once

namespace meta {

/// Opens the quest window.
class IQuestWindowService {
public:
    virtual ~IQuestWindowService() = default;
    virtual void Show() = 0;
};

} // namespace meta
