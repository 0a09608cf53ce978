#pragma once

#include "app/menu/MainButtonFeatures.h"
#include "data/unlocks/IUnlock.h"

namespace data {
class CommonConstantsConfig;
class ResourceService;
} // namespace data

namespace app {

class MainWindow;

/// Shows, locks and badges the main window's feature buttons by the unlock tables and the features' own rules.
class MainButtonsPresenter final : public Owner {
public:
    INJECT(MainButtonsPresenter(MainWindow& window, const MainButtonFeatures& features,
                                data::CommonConstantsConfig& constants, data::ResourceService& resources));

    void UpdateAll();
    /// Does not apply the unlock tables again, which change only with a battle.
    void UpdateByOwnRules();
    void OnClicked(MainBottomButtonType type, SceneObject& button);

private:
    data::UnlockPtr GetMainButtonUnlock(MainBottomButtonType type) const;
    bool IsHiddenByShowTable(MainBottomButtonType type) const;
    void UpdateVisibility(MainBottomButtonType type);
    void UpdatePimpActive(MainBottomButtonType type);
    void OnResourceChanged(data::ResourceType resource);

    Ref<MainWindow> _window;
    OrderedMap<MainBottomButtonType, MainButtonFeature> _features;
    data::CommonConstantsConfig& _constants;
};

} // namespace app
