/*
 * Connects the close button to the window's receiver, held by reference, and registers the
 * presenter and the service in the module.
 */
#include "ui/windows/MvpTemplate.h"

namespace ui {

REGISTER_COMPONENT(MvpTemplate_Window)

void MvpTemplate_Window::Init(IMvpTemplate_EventReceiver& receiver) {
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

void MvpTemplate_ModuleInitializer::Initialize() {
    Register<MvpTemplate_Presenter>();
    Register<IMvpTemplate_WindowService, MvpTemplate_WindowService>();
}

} // namespace ui
