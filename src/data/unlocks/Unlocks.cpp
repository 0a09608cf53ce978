/*
 * Implements the conditions that keep things locked. A SimpleUnlock gets its test as a function
 * and its texts from localization; a CompositeUnlock joins other unlocks by a logical expression.
 * Its constructor works out whether the expression uses just one operator, and IsLocked then asks
 * the conditions directly or, for a mixture, has RPN calculate the expression.
 */
#include "data/unlocks/Unlocks.h"

#include "data/unlocks/RPN.h"

namespace data {

SimpleUnlock::SimpleUnlock(std::string name, std::function<bool()> isLocked, Replacers descriptionReplacers)
    : _name(std::move(name)), _isLocked(std::move(isLocked)), _descriptionReplacers(std::move(descriptionReplacers)) {}

std::string SimpleUnlock::GetDescription() const {
    return LocalizationService::Localize(GetLockKey() + "_descr", _descriptionReplacers);
}

std::string SimpleUnlock::GetShortDescription() const {
    return LocalizationService::Localize(GetLockKey() + "_descr_short", _descriptionReplacers);
}

Empty::Empty() : SimpleUnlock("Empty", [] { return false; }) {}

CompositeUnlock::CompositeUnlock(std::vector<UnlockPtr> conditions, std::vector<std::string> operands)
    : _conditions(std::move(conditions)), _operands(std::move(operands)) {
    // Treats each condition as unlocked, since only the operators matter here; no condition is
    // tested.
    const std::string expression = Expression([](const UnlockPtr&) { return false; });
    if (!strings::Contains(expression, "|"))
        _logic = LogicType::AndOnly;
    else if (!strings::Contains(expression, "&"))
        _logic = LogicType::OrOnly;
    else
        RPN::Calculate(expression); // So that a faulty text stops the load instead of a later test.
}

bool CompositeUnlock::IsLocked() const {
    // Without this, the test for "|" would report an empty list as locked, because all_of is true
    // for an empty range.
    if (_conditions.empty())
        return false;
    // Joined by "&", one locked condition locks the whole; joined by "|", all of them must be
    // locked. Both searches stop as soon as the answer is known.
    if (_logic == LogicType::AndOnly)
        return std::ranges::any_of(_conditions, &IUnlock::IsLocked);
    if (_logic == LogicType::OrOnly)
        return std::ranges::all_of(_conditions, &IUnlock::IsLocked);
    // An unlocked condition counts as 1, so a result of 0 means locked. With the first of three
    // locked, "(a|b)&c" becomes "(0|1)&1", which is 1 and so unlocked.
    return RPN::Calculate(Expression(&IUnlock::IsLocked)) < 0.01;
}

// The operands are the pieces of text around the conditions, one more than there are conditions:
// "(", "|", ")&" and an empty piece make "(a|b)&c". If there are too few, at() throws.
std::string CompositeUnlock::Expression(const std::function<bool(const UnlockPtr&)>& isLocked) const {
    std::string expression = _operands.at(0);
    for (size_t i = 0; i < _conditions.size(); ++i)
        expression += (isLocked(_conditions[i]) ? "0" : "1") + _operands.at(i + 1);
    return expression;
}

// Picks the condition that speaks for the whole: the first locked one, or the first of the list
// when none is locked. The list must not be empty, and the reference lasts only as long as the
// condition does.
const IUnlock& CompositeUnlock::Describing() const {
    const auto locked = std::ranges::find_if(_conditions, &IUnlock::IsLocked);
    return locked != _conditions.end() ? **locked : *_conditions.at(0);
}

} // namespace data
