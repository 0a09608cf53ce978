#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Prelude.h"

namespace ui {

/// A value against a maximum.
class AbstractProgressBar : public Component {
public:
    float Max() const { return _max; }
    float Current() const { return _current; }
    /// 0 while there is no maximum.
    float Progress() const { return _max != 0 ? _current / _max : 0; }

    /// Shows with the next value.
    void SetMax(float max) { _max = max; }
    void SetValue(float value, bool canOverflow = false);
    void ApplyDelta(float delta) { SetValue(_current + delta); }

    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }

protected:
    virtual void UpdateVisuals() {}

private:
    float _max = 0;
    float _current = 0;
};

/// A bar of the interface: a filled image with an optional caption.
class UiProgressBar : public AbstractProgressBar {
public:
    static constexpr bool NeedsRect = true;

    /// A caption with the placeholders "%cur%" and "%max%"; with an empty one the caption is left alone.
    void SetPattern(std::string pattern) { _textPattern = std::move(pattern); }
    void SetText(std::string text) { _text->SetText(std::move(text)); }

protected:
    void UpdateVisuals() override;

private:
    Ref<Image> _image;
    OptionalRef<Label> _text;
    /// These ride on the upper edge of a vertical fill.
    std::vector<Ref<SceneObject>> _edgeObjects;
    std::string _textPattern;

    FIELDS(_image, _text, _edgeObjects, _textPattern)
};

/// A bar in the world, whose sprite (one unit wide at scale 1) shrinks towards its left end.
class SpriteProgressBar : public AbstractProgressBar {
public:
    bool IsInitialized() const { return _defaultWidth.has_value(); }

protected:
    void OnAwake() override;
    void UpdateVisuals() override;

private:
    Ref<SpriteRenderer> _sprite;
    std::optional<float> _defaultWidth;

    FIELDS(_sprite)
};

} // namespace ui
