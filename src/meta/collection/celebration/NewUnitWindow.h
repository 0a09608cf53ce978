/*
 * Declares the window for a newly gained unit and its presenter. The window only displays and
 * forwards clicks and focus through INewUnitEventReceiver, while the presenter implements that
 * interface together with the service that callers await. Init has to run before the first click
 * or focus, because both go through _receiver.
 */
#pragma once

#include "meta/collection/celebration/INewUnitWindowService.h"
#include "meta/collection/units/UnitInfoCard.h"
#include "meta/collection/units/UnitStage.h"
#include "ui/windows/BasePresenter.h"

namespace ui {
class PushWindowService;
}

namespace meta {

class UnitInfoDataService;

class INewUnitEventReceiver {
public:
    virtual ~INewUnitEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnWindowFocusing() = 0;
};

/// A unit that has just joined the collection.
class NewUnitWindow final : public ui::BaseWindow {
public:
    void Init(INewUnitEventReceiver& receiver);
    void SetUnit(const UnitInfoData& unit);
    // The card holds the unit's data and the window keeps no second copy, so this is meaningful
    // only after SetUnit.
    const UnitInfoData& Unit() const { return _card->Data(); }

    std::string ShowSound() const override { return "NewUnit"; }
    void OnFocusing() override { _receiver->OnWindowFocusing(); }

private:
    Ref<ui::ButtonDefault> _closeButton;
    Ref<UnitInfoCard> _card;
    Ref<UnitStage> _stage;
    Ref<ui::ImageWrapper> _backgroundPortrait;
    Ref<data::TextWrapper> _titleLabel;
    Ref<data::TextWrapper> _nameLabel;
    // Set by Init and absent from FIELDS below, since it is a presenter and not a part of the
    // window.
    Ref<INewUnitEventReceiver> _receiver;

    FIELDS_WITH_BASE(BaseWindow, _closeButton, _card, _stage, _backgroundPortrait, _titleLabel, _nameLabel)
};

class NewUnitWindowPresenter final : public ui::BasePresenter<NewUnitWindow>,
                                     public INewUnitWindowService,
                                     public INewUnitEventReceiver {
public:
    // Blocking and unblocking must use the same key, or the block would not be lifted.
    static constexpr const char* BlockKey = "NewUnitWindow";

    INJECT(NewUnitWindowPresenter(ui::PushWindowService& pushWindows, UnitInfoDataService& units))
        : _pushWindows(pushWindows), _units(units) {}

    Task<> ShowAsync(UnitInfoData unitInfoData) override;
    /// During the show animation it only skips to the end.
    void OnCloseClicked() override;
    /// The unit may have been levelled from its card.
    void OnWindowFocusing() override;

private:
    // Connects the window to this presenter as soon as it is loaded, ahead of its first use.
    void OnWindowLoaded(NewUnitWindow& window) override { window.Init(*this); }
    Task<> Close();

    ui::PushWindowService& _pushWindows;
    UnitInfoDataService& _units;
    // Completed by the close click. While it is pending, a further ShowAsync shares it, so one
    // close releases both callers.
    CompletionSource<> _closed;
};

} // namespace meta
