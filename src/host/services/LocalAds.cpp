/*
 * Plays the part of an advert network inside the process: requests are launched as tasks, and
 * their outcomes come back as events. A load sets the one readiness flag, a show uses it up and
 * puts a timed placeholder on screen, and how that ended decides whether a reward is announced.
 * The flag is shared by all ad units, so each show needs a load before it.
 */
#include "host/services/LocalAds.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "host/services/Overlay.h"
#include "host/services/ServiceFaults.h"

namespace host {

using namespace engine;

namespace {

/// What the player sees in place of an advert.
class AdPlaceholder final : public Component {
public:
    /// True when it was watched to the end.
    Task<bool> Play() {
        for (float watched = 0; watched < _seconds; watched += Time::UnscaledDeltaTime()) {
            if (_closeButton->WasTapped())
                co_return false;
            _bar->SetFillAmount(watched / _seconds);
            // Rounded up: with 2.1 of 3 seconds watched it shows 1, and it never shows 0 while the
            // loop runs.
            _countdown->SetText(std::to_string(math::CeilToInt(_seconds - watched)));
            co_await NextFrame();
        }
        co_return true;
    }

private:
    float _seconds = 3;
    Ref<Image> _bar;
    Ref<Label> _countdown;
    Ref<OverlayButton> _closeButton;

    FIELDS(_seconds, _bar, _countdown, _closeButton)
};

REGISTER_COMPONENT(AdPlaceholder)

} // namespace

void LocalAds::Initialize(const std::string& /*sdkKey*/) {
    Launch(Start());
}

bool LocalAds::IsRewardedAdReady(const std::string& /*adUnitId*/) const {
    return _isReady;
}

void LocalAds::LoadRewardedAd(const std::string& /*adUnitId*/) {
    Launch(Load());
}

void LocalAds::ShowRewardedAd(const std::string& /*adUnitId*/) {
    Launch(Show());
}

Task<> LocalAds::Start() {
    co_await NextFrame();
    Initialized.Invoke();
}

Task<> LocalAds::Load() {
    co_await NextFrame();
    _isReady = !Local<ServiceFaults>().AdLoadFails;
    (_isReady ? Loaded : LoadFailed).Invoke();
}

Task<> LocalAds::Show() {
    Ref<AdPlaceholder> advert;
    // The flag is cleared before the fault is looked at, so a show that fails uses up the load
    // too.
    if (std::exchange(_isReady, false) && !Local<ServiceFaults>().AdDisplayFails)
        Log::Guard([&] { advert = ShowOverlay("Host/AdPlaceholder").RequireComponent<AdPlaceholder>(); });
    if (!advert) {
        DisplayFailed.Invoke();
        co_return;
    }

    const bool isWatched = co_await advert->Play();
    advert->Object().Destroy();
    if (isWatched)
        RewardReceived.Invoke();
    // Raised last, whether watched or closed early, so that a reward comes before it.
    Hidden.Invoke();
}

} // namespace host
