/*
 * Draws a line as a ribbon in screen pixels. Draw has Trace project the points and add the kinks
 * once, then sets the widths and calls DrawRibbon, twice when there is a halo, so glow and core
 * share their kinks.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer)

namespace {

constexpr float KinksPerUnit = 1.5f;
constexpr int MostKinks = 64;
constexpr double CracklesPerSecond = 18;

/// The points on the screen, with kinks added between them when there is jitter.
std::vector<RibbonPoint> Trace(const std::vector<Vector3>& positions, const Projection& view, float jitter) {
    std::vector<RibbonPoint> ribbon{{.Position = view(positions.front())}};
    for (size_t index = 1; index < positions.size(); ++index) {
        const Vector2 from = ribbon.back().Position;
        const Vector2 to = view(positions[index]);
        const float length = glm::distance(positions[index - 1], positions[index]);
        // A segment of 4 units gets ceil(4 * 1.5) = 6 kinks; a very long one stops at 64.
        const int kinks = jitter > 0 ? std::min(math::CeilToInt(length * KinksPerUnit), MostKinks) : 0;
        // At right angles to the segment and one world unit long, so jitter counts in units at any
        // zoom.
        const Vector2 across = math::Normalized(Vector2(from.y - to.y, to.x - from.x)) * view.PixelsPerUnit;

        // The seed changes 18 times a second, so at 60 frames a second a shape lasts about three
        // frames.
        RandomStream random(static_cast<uint64_t>(Time::Elapsed() * CracklesPerSecond) * 7919 +
                            static_cast<uint64_t>(math::FloorToInt(length * 1000)));
        for (int kink = 1; kink <= kinks; ++kink) {
            // Three kinks lie at 1/4, 1/2 and 3/4, so the given points themselves stay put.
            const Vector2 straight = math::Lerp(from, to, static_cast<float>(kink) / static_cast<float>(kinks + 1));
            ribbon.push_back({.Position = straight + across * random.Range(-jitter, jitter)});
        }
        ribbon.push_back({.Position = to});
    }
    return ribbon;
}

} // namespace

void LineRenderer::Draw(Painter& painter) const {
    if (_positions.size() < 2)
        return;
    const Material& material = GetMaterial();
    std::vector<RibbonPoint> ribbon = Trace(_positions, painter.View(), material.GetFloat("_Jitter"));
    const auto drawAt = [&](float width, const Paint& paint) {
        for (RibbonPoint& point : ribbon)
            point.Width = width * painter.View().PixelsPerUnit;
        DrawRibbon(painter, material.Texture, ribbon, paint);
    };

    const Paint paint = CurrentPaint();
    // The glow goes first, with the core over it: width 0.2 and a halo of 4 draw 0.8, then 0.2.
    drawAt(_width * material.GetFloat("_Halo", 1), paint);
    if (material.HasProperty("_Halo"))
        drawAt(_width, {.Tint = Color::White().WithAlpha(paint.Tint.A)});
}

} // namespace engine
