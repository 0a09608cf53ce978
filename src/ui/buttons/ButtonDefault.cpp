/*
 * Forwards the settings of the standard, price and advert buttons to the components they are built
 * from. The setters return the button itself so that calls can be chained. Clicks travel from the
 * listener through a wrapper that adds the sound.
 */
#include "ui/buttons/ButtonDefault.h"

#include "services/audio/AudioPlayer.h"
#include "ui/buttons/ButtonPrice.h"

namespace ui {

REGISTER_COMPONENT(ButtonDefault)
REGISTER_COMPONENT(ButtonPrice)
REGISTER_COMPONENT(QuestAdButton)

ButtonDefault& ButtonDefault::SetClickAction(Action action) {
    _button->SetClickAction([action = std::move(action)] {
        // An empty action is allowed and still gives the click sound, which is played after the
        // action has run.
        if (action)
            action();
        services::AudioPlayer::Play("ButtonClick");
    });
    return *this;
}

ButtonDefault& ButtonDefault::Localize(std::string key) {
    _textWrapper->Localize(std::move(key));
    return *this;
}

ButtonDefault& ButtonDefault::SetSprite(Sprite sprite) {
    _image->SetSprite(std::move(sprite));
    return *this;
}

ButtonDefault& ButtonDefault::SetPimpActive(bool isActive) {
    _pimp->SetActive(isActive);
    return *this;
}

ButtonDefault& ButtonDefault::SetLocked(bool isLocked) {
    // The false leaves the listener's interactable flag untouched.
    _button->SetLocked(isLocked, false);
    return *this;
}

ButtonPrice& ButtonPrice::SetPrice(std::string text) {
    _priceText->SetText(std::move(text));
    return *this;
}

ButtonPrice& ButtonPrice::SetPrice(const data::PriceData& price) {
    _priceWidget->Setup(price);
    return *this;
}

} // namespace ui
