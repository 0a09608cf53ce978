#pragma once

#include "ui/animation/AnimatorWrapper.h"
#include "ui/buttons/ButtonDefault.h"

namespace ui {

/// One tab. Its animator has a state named after each of its own.
class TabItem final : public Component {
public:
    enum class State { Inactive = 0, Unselected = 1, Locked = 2, Selected = 3 };

    static constexpr bool NeedsRect = true;

    void Init(Action onClick) { _button->SetClickAction(std::move(onClick)); }
    void SetActive(bool isActive);
    void SetPimpActive(bool isActive) { _button->SetPimpActive(isActive); }
    /// `CurrentState` changes at once.
    Task<> AnimateToState(State state);

    State CurrentState = State::Inactive;

private:
    Ref<ButtonDefault> _button;
    Ref<AnimatorWrapper> _animator;

    FIELDS(_button, _animator)
};

DESCRIBE_ENUM(TabItem::State, Inactive, Unselected, Locked, Selected)

/// A row of tabs of which one is selected. A window derives a class from it for its own key enumeration.
template <class TKey>
class TabGroup : public Component {
public:
    /// Gets the state that the clicked tab has afterwards, which tells a change from a refusal.
    using Callback = std::function<void(TKey, TabItem::State)>;

    static constexpr bool NeedsRect = true;

    std::vector<TKey> TabKeys() const { return _tabItems.Keys(); }

    void Init(Callback onTabClicked) {
        _onTabClicked = std::move(onTabClicked);
        for (const TKey key : TabKeys())
            Tab(key).Init([this, key] { OnTabClicked(key); });
    }

    /// Does not call back. It unselects locked tabs too, so lock them afterwards.
    Task<> SetSelectedTab(TKey key) {
        TabItem& selected = Tab(key);
        for (const auto& [other, tab] : _tabItems) {
            if (other != key)
                Launch(tab->AnimateToState(TabItem::State::Unselected));
        }
        _selectedKey = key;
        return selected.AnimateToState(TabItem::State::Selected);
    }

    void SetLockedTab(TKey key) { Launch(Tab(key).AnimateToState(TabItem::State::Locked)); }
    void SetTabActive(TKey key, bool isActive) { Tab(key).SetActive(isActive); }
    void SetPimpActive(TKey key, bool isActive) { Tab(key).SetPimpActive(isActive); }

    /// The group's own object when no tab has the key.
    SceneObject& GetTabTransform(TKey key) const { return _tabItems.contains(key) ? Tab(key).Object() : Object(); }

private:
    TabItem& Tab(TKey key) const { return *_tabItems.at(key); }

    void OnTabClicked(TKey key) {
        if (key == _selectedKey)
            return;
        if (Tab(key).CurrentState == TabItem::State::Unselected) {
            Launch(Tab(_selectedKey).AnimateToState(TabItem::State::Unselected));
            Launch(Tab(key).AnimateToState(TabItem::State::Selected));
            _selectedKey = key;
        }
        _onTabClicked(key, Tab(key).CurrentState);
    }

    OrderedMap<TKey, Ref<TabItem>> _tabItems;
    TKey _selectedKey{};
    Callback _onTabClicked;

    FIELDS(_tabItems)
};

} // namespace ui
