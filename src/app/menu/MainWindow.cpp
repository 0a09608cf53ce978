/*
 * Wires the window's buttons to the event receiver and switches the parts that differ between
 * castle and city.
 */
#include "app/menu/MainWindow.h"

namespace app {

REGISTER_COMPONENT(MainWindow)

void MainWindow::Init(IMainWindowEventReceiver& receiver, const ButtonInitAction& onButtonInit) {
    _eventReceiver = &receiver;
    CheatsButton->SetClickAction([&receiver] { receiver.OnCheatsClicked(); });
    for (const auto& [type, button] : _buttons) {
        // The type and button are copied for each handler, but the receiver is held by reference
        // and must outlive the clicks.
        button->SetClickAction([&receiver, type, button] { receiver.OnButtonClicked(type, button->Object()); });
        onButtonInit(type, button->Object());
    }
}

void MainWindow::UpdateWindow(WorldType world) {
    _castleBg->SetActive(world == WorldType::Castle);
    _castleBottomPanel->SetActive(world == WorldType::Castle);
    _cityBottomPanel->SetActive(world == WorldType::City);
}

} // namespace app
