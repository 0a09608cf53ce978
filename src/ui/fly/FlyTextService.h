#pragma once

#include "data/resources/ResourceType.h"
#include "framework/Prelude.h"

namespace data {
class IPrefabFactory;
}

namespace ui {

class FlyText;
class ICameraService;

struct FlyTextSettings {
    /// Also where the text starts, unless `WorldPosition` is given.
    Ref<SceneObject> Parent;
    /// A text or a localization key.
    std::string Text;
    std::optional<Vector3> WorldPosition;
    /// Added to the start; 70 up by default.
    std::optional<Vector3> Shift;
    /// How far it travels; 50 up by default.
    std::optional<Vector3> FlyOffset;
    std::optional<engine::Color> Color;
    std::optional<float> Time;
    bool IgnoreTimescale = false;
    bool IsShowBg = true;
    /// It replaces the unique text before it, so that notices never pile up.
    bool IsUnique = true;
    float Scale = 1;
    bool IsBattleFlyText = false;
};

/// Shows floating texts: notices, resource gains and damage numbers.
class FlyTextService final : public Owner, public IDisposable {
public:
    /// How far above its parent's canvas a text is drawn.
    static constexpr int SortingOrderOffset = 5;

    INJECT(FlyTextService(data::IPrefabFactory& prefabFactory, ICameraService& cameraService));

    /// Until this is called, the static calls show nothing.
    static void SetInstance(FlyTextService& service);
    static void Create(SceneObject& parent, std::string text);
    static void CreateForResourceReward(data::ResourceType resource, int quantity, SceneObject& parent);
    static void Create(const FlyTextSettings& settings);

    void DisposeAllFlyTexts();
    void Dispose() override { DisposeAllFlyTexts(); }

private:
    void Show(const FlyTextSettings& settings);
    FlyText& Prepare(const FlyTextSettings& settings);
    void Release(Ref<FlyText> text);

    data::IPrefabFactory& _prefabFactory;
    ICameraService& _cameraService;
    /// Every text in flight, the unique one included.
    std::vector<Ref<FlyText>> _activeFlyTexts;
    Ref<FlyText> _uniqueFlyText;
};

} // namespace ui
