/*
 * Shows the data of a quest card and passes clicks on. Init connects the buttons and the window
 * once the view is taken from its pool; Setup then runs at each redraw and replaces the texts, the
 * look and the click handler.
 */
#include "meta/progression/quests/QuestCardView.h"

#include "meta/progression/quests/QuestWindowPresenter.h"

namespace meta {

REGISTER_COMPONENT(QuestCardView)

void QuestCardView::Init(QuestWindowPresenter& questWindowPresenter, Action onAnyButtonClicked) {
    _questWindowPresenter = questWindowPresenter;
    _onAnyButtonClicked = std::move(onAnyButtonClicked);
    // Both buttons share one handler, since Setup shows just one of them at a time.
    _goToButton->SetClickAction([this] { OnClicked(); });
    _adButton->SetClickAction([this] { OnClicked(); });
}

void QuestCardView::Setup(const QuestCardViewData& data, ClickHandler onClicked) {
    _onClicked = std::move(onClicked);
    _buttonState = data.ButtonState;

    _infoText->SetText(data.InfoText);
    _amountText->SetText(fmt::format("{0}/{1}", data.Value, data.TargetValue));
    // 3 of 10 fills 0.3 of the bar; a target of 0 is divided as 1.
    _amountFill->SetFillAmount(static_cast<float>(data.Value) / static_cast<float>(std::max(data.TargetValue, 1)));
    _icon->SetSprite(data.Icon);

    const bool isAd = data.ViewState == QuestCardButtonViewState::Ad;
    // An ad button shows its icon in place of the text until the quest can be claimed; then the
    // text takes over, as claiming needs no ad.
    const bool showsAdIcon = isAd && _buttonState != QuestCardButtonState::Complete;
    _goToButton->SetActive(!isAd);
    _adButton->SetActive(isAd);
    _adButton->SetAdIconActive(showsAdIcon);
    ui::ButtonDefault& button = isAd ? *_adButton : *_goToButton;
    button.SetSprite(_buttonSprites.at(_buttonState));
    button.Text().SetText(showsAdIcon ? std::string() : data.ButtonText);

    _completedEffect->SetActive(_buttonState == QuestCardButtonState::Complete);
    _doneEffect->SetActive(_buttonState == QuestCardButtonState::Done);
}

void QuestCardView::OnClicked() const {
    _onAnyButtonClicked();
    // A copy, since the click may set the view up anew.
    const ClickHandler onClicked = _onClicked;
    onClicked(_buttonState, *_questWindowPresenter);
}

} // namespace meta
