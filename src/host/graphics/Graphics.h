#pragma once

namespace host {

/// Gives the current engine run fonts and a display that needs no screen. That display starts only if it is drawn on.
void InstallHeadlessGraphics();

} // namespace host
