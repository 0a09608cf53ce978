/*
 * Sizes the container to its lines first, then anchors, sizes and places each child by its index.
 */
#include "ui/widgets/AutoGrid.h"

namespace ui {

REGISTER_COMPONENT(AutoGrid)

void AutoGrid::SetElementsPerLine(int perLine) {
    if (perLine < 1)
        Fail("A line of '{0}' cannot hold {1} elements", Object().Path(), perLine);
    SceneObject& container = Container();
    const std::vector<SceneObject*>& children = container.Children();
    const int count = static_cast<int>(children.size());
    const float width = container.Size().x;
    // One margin is added because the last cell has none after it: width 580, margin 20 and 3 per
    // line give a step of 200 and cells of 180.
    const float step = (width + _margins.x) / static_cast<float>(perLine);
    const float cellWidth = step - _margins.x;
    const int fullLines = (count + perLine - 1) / perLine;
    const auto lines = static_cast<float>(fullLines);
    container.SetSize({width, count == 0 ? 0 : (children.front()->Size().y + _margins.y) * lines - _margins.y});

    for (int i = 0; i < count; ++i) {
        SceneObject& child = *children.at(static_cast<size_t>(i));
        const int line = i / perLine;
        // Each empty cell shifts the line by half a step: with 5 children and 3 per line, the last
        // two take columns 0.5 and 1.5.
        const int emptyCells = std::max((line + 1) * perLine - count, 0);
        const float column = static_cast<float>(i % perLine) + static_cast<float>(emptyCells) / 2;
        const float height = child.Size().y;
        child.SetAnchors({0, 1}, {0, 1});
        child.SetPivot({0.5f, 1});
        child.SetSize({cellWidth, height});
        child.SetAnchoredPosition({cellWidth / 2 + step * column, -(height + _margins.y) * static_cast<float>(line)});
    }
}

} // namespace ui
