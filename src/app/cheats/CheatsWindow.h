/*
 * Declares the cheats window, its page types and the presenter that drives it. The window only
 * holds references to scene objects and passes the close click on through a receiver interface.
 * The presenter implements both that interface and the service that opens the window, and owns the
 * tab presenters between loading and disposal.
 */
#pragma once

#include "app/cheats/CommonCheats.h"
#include "app/cheats/ICheatsWindowService.h"
#include "app/cheats/ResourceCheats.h"
#include "app/cheats/RuneStoneCheats.h"
#include "app/cheats/TimeCheats.h"
#include "app/cheats/UnitCheats.h"
#include "ui/buttons/TabGroup.h"
#include "ui/windows/BasePresenter.h"

namespace app {

// Three page types serve five views, so a page type does not stand for one tab presenter.
enum class CheatPageType { Common = 0, Champions = 1, Stones = 2 };
DESCRIBE_ENUM(CheatPageType, Common, Champions, Stones)

class CheatsTabGroup final : public ui::TabGroup<CheatPageType> {};

class ICheatsWindowEventReceiver {
public:
    virtual ~ICheatsWindowEventReceiver() = default;
    virtual void OnCloseClicked() = 0;
};

/// A developer's window that edits the progress and the running game.
class CheatsWindow final : public ui::BaseWindow {
public:
    void Init(ICheatsWindowEventReceiver& receiver);

    Ref<app::CommonCheatsView> CommonCheatsView;
    Ref<app::ResourceCheatsView> ResourceCheatsView;
    Ref<app::TimeCheatsView> TimeCheatsView;
    Ref<app::UnitCheatsView> UnitCheatsView;
    Ref<app::RuneStoneCheatsView> RuneStoneCheatsView;
    Ref<CheatsTabGroup> TabGroup;
    // ShowPage walks this map, so an object has to be listed here to be shown or hidden with the
    // tabs.
    OrderedMap<CheatPageType, Ref<SceneObject>> TabPages;

private:
    Ref<ui::ButtonListener> _closeButton;

    FIELDS_WITH_BASE(BaseWindow, CommonCheatsView, ResourceCheatsView, TimeCheatsView, UnitCheatsView,
                     RuneStoneCheatsView, TabGroup, TabPages, _closeButton)
};

class CheatsWindowPresenter final : public ui::BasePresenter<CheatsWindow>,
                                    public ICheatsWindowService,
                                    public ICheatsWindowEventReceiver {
public:
    void Show() override;
    void OnCloseClicked() override { Launch(Window().Hide()); }

private:
    struct Tabs {
        std::shared_ptr<CommonCheatsPresenter> Common;
        std::shared_ptr<ResourceCheatsPresenter> Resources;
        std::shared_ptr<TimeCheatsPresenter> Time;
        std::shared_ptr<UnitCheatsPresenter> Units;
        std::shared_ptr<RuneStoneCheatsPresenter> RuneStones;
    };

    void OnWindowLoaded(CheatsWindow& window) override;
    // Assigning an empty struct gives up this presenter's share of every tab presenter at once.
    void OnDisposed() override { _tabs = {}; }
    void ShowPage(CheatPageType page);

    Tabs _tabs;
    // Kept while the window is hidden, which is how Show finds the page to return to.
    CheatPageType _currentPage = CheatPageType::Common;
};

} // namespace app
