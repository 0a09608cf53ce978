#pragma once

#include "data/localization/LocalizationService.h"
#include "data/unlocks/IUnlock.h"

namespace data {

/// One named test. Its descriptions are the texts "#unlock_`name`_descr" and "#unlock_`name`_descr_short".
class SimpleUnlock : public IUnlock {
public:
    SimpleUnlock(std::string name, std::function<bool()> isLocked, Replacers descriptionReplacers = {});

    bool IsLocked() const override { return _isLocked(); }
    std::string GetDescription() const override;
    std::string GetShortDescription() const override;

    std::string GetLockKey() const { return "#unlock_" + _name; }

private:
    std::string _name;
    std::function<bool()> _isLocked;
    Replacers _descriptionReplacers;
};

/// The condition of an empty cell, which is always open.
class Empty final : public SimpleUnlock {
public:
    Empty();

    static bool Is(const UnlockPtr& unlock) { return dynamic_cast<const Empty*>(unlock.get()) != nullptr; }
};

/// Conditions joined by "&", "|" and parentheses. It describes itself by its first locked condition.
class CompositeUnlock final : public IUnlock {
public:
    /// `operands` are the operator texts before each condition and after the last. An ill-formed whole is an error.
    CompositeUnlock(std::vector<UnlockPtr> conditions, std::vector<std::string> operands);

    bool IsLocked() const override;
    std::string GetDescription() const override { return Describing().GetDescription(); }
    std::string GetShortDescription() const override { return Describing().GetShortDescription(); }

private:
    enum class LogicType { AndOnly, OrOnly, Mixed };

    /// The text with 1 for each open condition and 0 for each locked one.
    std::string Expression(const std::function<bool(const UnlockPtr&)>& isLocked) const;
    const IUnlock& Describing() const;

    std::vector<UnlockPtr> _conditions;
    std::vector<std::string> _operands;
    LogicType _logic = LogicType::Mixed;
};

} // namespace data
