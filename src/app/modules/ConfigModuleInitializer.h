#pragma once

#include "framework/di/ModuleInitializer.h"

namespace app {

/// Registers the table loader, the parser of unlock conditions, and every table.
class ConfigModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;

private:
    /// Makes the table a service and adds it to the loader's list.
    template <class Table>
    void RegisterConfig();

    void RegisterConfigsForManualLoading();
};

} // namespace app
