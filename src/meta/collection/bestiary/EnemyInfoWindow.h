/*
 * Declares the page of one monster, split into a window that holds the widgets and a presenter
 * that decides what they show. Callers open a page through `IEnemyInfoService`, and the window
 * reports clicks back through `IEnemyInfoEventReceiver`; the presenter implements both. The preset
 * supplies the rotation and scale at which the monster is rendered for the picture.
 */
#pragma once

#include "data/presets/BasePreset.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace battle {
class EnemyInfoDataService;
class MonstersConfig;
struct EnemyVisualData;
} // namespace battle
namespace data {
class CommonConstantsConfig;
class RewardClaimer;
} // namespace data
namespace engine {
class RawImage;
class RenderTexture;
} // namespace engine
namespace ui {
class CameraTextureService;
class ImageWrapper;
} // namespace ui

namespace meta {

class DamageModifierCollectionPresenter;
class EnemyLibraryModel;

/// How each monster poses for its live picture, by the name of its visual.
class EnemyBestiaryPreset : public data::BasePreset<EnemyBestiaryPreset> {
public:
    // The initial values hold for a field that is set nowhere else: a turn of 30, 200, 0 at the
    // plain scale of 1.
    struct Data {
        Vector3 Rotation{30, 200, 0};
        float Scale = 1;

        FIELDS(Rotation, Scale)
    };

    // A visual without an entry of its own gets `_default`, so a new monster can be shown before
    // it has been given a pose.
    Data GetData(const std::string& name) const { return _dict.GetOr(name, _default); }

private:
    Data _default;
    OrderedMap<std::string, Data> _dict;

    FIELDS(_default, _dict)
};

// Keeps the window free of any knowledge of the presenter's type.
class IEnemyInfoEventReceiver {
public:
    virtual ~IEnemyInfoEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnClaimClicked() = 0;
};

/// A monster's page in the bestiary.
class EnemyInfoWindow final : public ui::BaseWindow {
public:
    // Must run before the buttons can report anything. Their actions keep a reference to the
    // receiver, which therefore has to outlive them. The close button and the fade button both
    // report a close.
    void Init(IEnemyInfoEventReceiver& receiver);
    void Setup(const battle::EnemyVisualData& enemy, int kills);
    void SetClaimButtonActive(bool isActive) { _claimButton->SetActive(isActive); }
    /// Null for none.
    void SetEnemyTexture(RenderTexture* texture);

    // Public, as the presenter builds the list of damage modifiers inside it.
    Ref<SceneObject> ModifiersContainer;

private:
    Ref<ui::ButtonDefault> _closeButton;
    Ref<ui::ButtonDefault> _fadeButton;
    Ref<ui::ButtonDefault> _claimButton;
    Ref<data::TextWrapper> _name;
    Ref<data::TextWrapper> _descr;
    Ref<data::TextWrapper> _killsCount;
    Ref<ui::ImageWrapper> _portrait;
    Ref<RawImage> _enemyRawImage;

    FIELDS_WITH_BASE(BaseWindow, ModifiersContainer, _closeButton, _fadeButton, _claimButton, _name, _descr,
                     _killsCount, _portrait, _enemyRawImage)
};

class IEnemyInfoService {
public:
    virtual ~IEnemyInfoService() = default;

    virtual void Show(int enemyId) = 0;
};

/// Shows a monster's page, and pays once for reading it.
class EnemyInfoPresenter final : public ui::BasePresenter<EnemyInfoWindow>,
                                 public IEnemyInfoService,
                                 public IEnemyInfoEventReceiver {
public:
    INJECT(EnemyInfoPresenter(battle::MonstersConfig& monsters, battle::EnemyInfoDataService& enemyData,
                              EnemyLibraryModel& model, ui::CameraTextureService& cameraTexture,
                              data::CommonConstantsConfig& constants, data::RewardClaimer& claimer))
        : _monsters(monsters),
          _enemyData(enemyData),
          _model(model),
          _cameraTexture(cameraTexture),
          _constants(constants),
          _claimer(claimer) {}

    void Show(int enemyId) override;
    // Starts the closing without waiting for its end, so the page can be opened again while
    // `Close` is still under way.
    void OnCloseClicked() override { Launch(Close()); }
    void OnClaimClicked() override;

private:
    void OnWindowLoaded(EnemyInfoWindow& window) override;
    // True for a monster that has a defeat record whose reward was not yet claimed.
    bool HasReward() const;
    Task<> Close();

    battle::MonstersConfig& _monsters;
    battle::EnemyInfoDataService& _enemyData;
    EnemyLibraryModel& _model;
    ui::CameraTextureService& _cameraTexture;
    data::CommonConstantsConfig& _constants;
    data::RewardClaimer& _claimer;
    std::shared_ptr<DamageModifierCollectionPresenter> _modifiers;
    // The monster last shown. It is kept after closing, and is replaced by the next `Show`.
    int _enemyId = 0;
};

} // namespace meta
