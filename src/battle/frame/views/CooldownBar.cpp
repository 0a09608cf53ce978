/*
 * Passes a share to a sprite progress bar whose maximum OnStart sets to 1, and reports ready once
 * both that has run and the bar itself is initialised.
 */
#include "battle/frame/views/CooldownBar.h"

#include "battle/frame/views/Registrars.h"
#include "ui/bars/ProgressBar.h"

namespace battle {

REGISTER_COMPONENT(CooldownBar)
DEFINE_REGISTRAR(CooldownBarRegistrar, CooldownBar, CooldownBar, _cooldownBar)

bool CooldownBar::IsInitialized() const {
    return _isInitialized && _spriteProgressBar->IsInitialized();
}

void CooldownBar::SetValue(float value) {
    // A share computed as 0 / 0 is NaN; the bar then keeps its last value.
    if (!std::isnan(value))
        _spriteProgressBar->SetValue(value, false);
}

void CooldownBar::OnStart() {
    _spriteProgressBar->SetMax(1);
    _isInitialized = true;
}

} // namespace battle
