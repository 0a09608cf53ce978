/*
 * Shows short floating texts and gives them back to the prefab factory when their flight ends. The
 * Create calls build settings and pass them to the registered service, where Show prepares a text,
 * records it and starts it. Release is the common end for a finished, interrupted or disposed
 * text, and keeps _activeFlyTexts and _uniqueFlyText in step.
 */
#include "ui/fly/FlyTextService.h"

#include "data/localization/LocalizationService.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/resources/ResourceUtils.h"
#include "ui/camera/CameraService.h"
#include "ui/fly/FlyText.h"

namespace ui {
namespace {

/// The order of the nearest canvas that sorts by itself.
int SortingOrderAt(const SceneObject* object) {
    // A canvas that does not override sorting gives way to one further up. Orders 3 without
    // override and then 20 with it give 20; if none overrides, the outermost canvas counts, and
    // without a canvas or an object the result is 0.
    int order = 0;
    for (; object; object = object->Parent()) {
        if (const Canvas* canvas = object->GetComponent<Canvas>()) {
            order = canvas->SortingOrder();
            if (canvas->OverridesSorting())
                break;
        }
    }
    return order;
}

} // namespace

FlyTextService::FlyTextService(data::IPrefabFactory& prefabFactory, ICameraService& cameraService)
    : _prefabFactory(prefabFactory), _cameraService(cameraService) {}

void FlyTextService::SetInstance(FlyTextService& service) {
    Hooks::Set(service);
}

void FlyTextService::Create(SceneObject& parent, std::string text) {
    FlyTextSettings settings;
    settings.Parent = parent;
    settings.Text = std::move(text);
    Create(settings);
}

void FlyTextService::CreateForResourceReward(data::ResourceType resource, int quantity, SceneObject& parent) {
    FlyTextSettings settings;
    settings.Parent = parent;
    settings.Text = data::ResourceUtils::GetColoredDelta(resource, quantity, true, true);
    settings.Scale = 2;
    Create(settings);
}

void FlyTextService::Create(const FlyTextSettings& settings) {
    // Without a registered instance the request is dropped silently.
    if (auto* instance = Hooks::Find<FlyTextService>())
        instance->Show(settings);
}

void FlyTextService::DisposeAllFlyTexts() {
    // The list is emptied before the loop, because Release erases from _activeFlyTexts and would
    // otherwise change the list being walked.
    for (const Ref<FlyText>& text : std::exchange(_activeFlyTexts, {})) {
        if (text)
            Release(text);
    }
}

void FlyTextService::Show(const FlyTextSettings& settings) {
    // Interrupt runs the old text's end action, which releases it and clears _uniqueFlyText. This
    // has to happen before Prepare, so that the old text is fully put away before a new one is
    // taken.
    if (settings.IsUnique && _uniqueFlyText)
        _uniqueFlyText->Interrupt();
    const Ref<FlyText> text = Prepare(settings);
    // Recorded before the flight starts, so that Release finds it in the list whenever the end
    // comes.
    _activeFlyTexts.push_back(text);
    if (settings.IsUnique)
        _uniqueFlyText = text;
    // The end action holds this, so the service must outlive its running texts or dispose of them
    // first.
    text->StartFly(settings.Time, settings.IgnoreTimescale, [this, text] { Release(text); });
}

FlyText& FlyTextService::Prepare(const FlyTextSettings& settings) {
    SceneObject* parent = settings.Parent.Get();
    const Camera& camera = _cameraService.MainCamera();
    FlyText& text =
        settings.IsBattleFlyText ? _prefabFactory.Get<BattleFlyText>(parent) : _prefabFactory.Get<FlyText>(parent);
    text.SetParent(parent, camera);
    // An explicit world position replaces the one SetParent took from the parent, and the shift
    // below is then added to it.
    if (settings.WorldPosition)
        text.SetWorldPosition(*settings.WorldPosition, camera);
    text.SetFlyOffset(settings.FlyOffset);
    text.SetShift(settings.Shift);
    text.SetScale(settings.Scale);
    text.SetColor(settings.Color);
    text.SetText(data::LocalizationService::Localize(settings.Text));
    text.SetBgActive(settings.IsShowBg);
    if (!settings.IsBattleFlyText) {
        text.SetSortingOrder(SortingOrderAt(parent) + SortingOrderOffset);
        // Comes last, since it measures the laid-out text and allows for the fly offset. Changing
        // the text, scale or position afterwards could push it over the edge again, and StartFly
        // takes the result as its starting point.
        text.KeepInside();
    }
    return text;
}

void FlyTextService::Release(Ref<FlyText> text) {
    // Killing the tween drops its end action. Otherwise a text released in mid-flight would be
    // released a second time, at the latest when StartFly completes the old tween on its next use.
    text->Stop();
    // Also sweeps out references whose text has been destroyed elsewhere.
    std::erase_if(_activeFlyTexts, [&](const Ref<FlyText>& active) { return !active || active == text; });
    if (text == _uniqueFlyText)
        _uniqueFlyText = nullptr;
    // The text was taken from the factory as its exact type, so it is returned as that type and
    // not as the base.
    if (auto* battleText = dynamic_cast<BattleFlyText*>(text.Get()))
        _prefabFactory.Release(*battleText);
    else
        _prefabFactory.Release(*text);
}

} // namespace ui
