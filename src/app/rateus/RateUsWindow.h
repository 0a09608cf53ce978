#pragma once

#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace ui {
class InfoPushService;
}

namespace app {

/// Asks for a rating, and shows where to write to.
class IRateUsWindowService {
public:
    virtual ~IRateUsWindowService() = default;

    /// True when the player tapped a star, false when they closed the window.
    virtual Task<bool> Show() = 0;
    virtual void ShowContactUsWindow() = 0;
};

class IRateUsWindowEventReceiver {
public:
    virtual ~IRateUsWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A row of stars to choose from.
class StarsContainer final : public Component {
public:
    void Clear() { HighlightStars(0); }
    void HighlightStars(int count);
    /// The number, from 1, of the star that the object belongs to.
    std::optional<int> ContainStars(const SceneObject& object) const;

    std::vector<Ref<SceneObject>> DisabledStars;
    std::vector<Ref<SceneObject>> EnabledStars;

    FIELDS(DisabledStars, EnabledStars)
};

class RateUsWindow final : public ui::BaseWindow, public IPointerClickHandler {
public:
    void Init(IRateUsWindowEventReceiver& receiver);
    void OnPointerClick(const PointerEvent& event) override { _receiver->OnPointerClick(event); }

    Ref<app::StarsContainer> StarsContainer;

private:
    std::vector<Ref<ui::ButtonDefault>> _closeButtons;
    IRateUsWindowEventReceiver* _receiver = nullptr;

    FIELDS_WITH_BASE(BaseWindow, StarsContainer, _closeButtons)
};

/// Sends a pleased player to the store's review prompt, and any other to support.
class RateUsWindowPresenter final : public ui::BasePresenter<RateUsWindow>,
                                    public IRateUsWindowService,
                                    public IRateUsWindowEventReceiver {
public:
    INJECT(RateUsWindowPresenter(ui::InfoPushService& infoPush)) : _infoPush(infoPush) {}

    Task<bool> Show() override;
    void ShowContactUsWindow() override;
    void OnCloseClicked() override { Finish(false); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnWindowLoaded(RateUsWindow& window) override { window.Init(*this); }
    void Finish(bool isRated);

    ui::InfoPushService& _infoPush;
    CompletionSource<bool> _answer;
};

} // namespace app
