/*
 * Ties the cheats window to the presenters of its tabs and switches its pages. Loading creates the
 * tab presenters from the window's views and hooks up the tab group. From then on Show and a press
 * on a tab both go through ShowPage, which remembers the page, so the window reopens on the page
 * last viewed.
 */
#include "app/cheats/CheatsWindow.h"

#include "framework/di/DiWrapper.h"
#include "framework/time/DebugUtils.h"
#include "ui/tutorial/TutorialOrder.h"

namespace app {

REGISTER_COMPONENT(CheatsTabGroup)
REGISTER_COMPONENT(CheatsWindow)

void CheatsWindow::Init(ICheatsWindowEventReceiver& receiver) {
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

void CheatsWindowPresenter::OnWindowLoaded(CheatsWindow& window) {
    window.Init(*this);
    _tabs = {.Common = DiWrapper::Create<CommonCheatsPresenter>(window.CommonCheatsView),
             .Resources = DiWrapper::Create<ResourceCheatsPresenter>(window.ResourceCheatsView),
             .Time = DiWrapper::Create<TimeCheatsPresenter>(window.TimeCheatsView),
             .Units = DiWrapper::Create<UnitCheatsPresenter>(window.UnitCheatsView),
             .RuneStones = DiWrapper::Create<RuneStoneCheatsPresenter>(window.RuneStoneCheatsView)};
    window.TabGroup->Init([this](CheatPageType page, ui::TabItem::State) { ShowPage(page); });
}

void CheatsWindowPresenter::Show() {
    if (!DebugUtils::IsDebug())
        return;
    Launch(Window().Show());
    Window().SetOrder(ui::OrderAboveTutorials);
    _tabs.Units->Show();
    ShowPage(_currentPage);
    Launch(Window().TabGroup->SetSelectedTab(_currentPage));
}

void CheatsWindowPresenter::ShowPage(CheatPageType page) {
    _currentPage = page;
    // A page stays active only if its key matches, so a type without an entry in TabPages leaves
    // them all hidden.
    for (const auto& [type, object] : Window().TabPages)
        object->SetActive(type == page);
}

} // namespace app
