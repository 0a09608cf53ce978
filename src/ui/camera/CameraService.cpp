/*
 * Registers CameraService as a component; its behaviour is in the header.
 */
#include "ui/camera/CameraService.h"

#include "engine/render/Camera.h"

namespace ui {

REGISTER_COMPONENT(CameraService)

} // namespace ui
