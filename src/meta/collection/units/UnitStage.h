#pragma once

#include "engine/animation/Figure.h"
#include "meta/collection/units/UnitInfoData.h"
#include "ui/widgets/ImageWrapper.h"

namespace meta {

/// Shows a unit alive: its figure, or the floating emblem of a unit that has none.
class UnitStage final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Show(const UnitInfoData& unit);
    /// The figure attacks once.
    void Cheer();

private:
    Ref<Figure> _figure;
    Ref<ui::ImageWrapper> _emblem;

    FIELDS(_figure, _emblem)
};

} // namespace meta
