/*
 * Turns path data and rounded rectangles into contours made of straight lines, and contours into
 * the outlines of their strokes. Curves and arcs are cut into lines that all pass through
 * `LineTo`, which converts them with `_toPixels`. So `_pen` and `_start` are in the shape's units
 * while stored points are in pixels, and the tolerances hold at whatever scale is drawn. `Stroked`
 * relies on `LineTo` and `Close` to keep neighbouring points apart.
 */
#include "engine/svg/Outline.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <charconv>
#include <numbers>
#include <utility>

namespace engine::svg {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;
/// How far, in pixels, a line may stray from the curve that it stands for.
constexpr float Tolerance = 0.08f;
/// Points closer than this are one, since the line between them would have no reliable direction.
constexpr float ShortestLine = 0.02f;
constexpr float MostLinesInCurve = 256;

int LineCount(float wanted) {
    // Rounds up, so 3.2 gives 4, and returns at least 1 because callers divide by it. The cap is
    // applied before the cast, which keeps huge values within an `int`.
    return wanted > 1 ? static_cast<int>(std::min(wanted, MostLinesInCurve)) + 1 : 1;
}

int LinesInArc(float radius, float turn) {
    // A chord over angle a strays from its arc by about radius * a * a / 8. At radius 64 the root
    // is 10, so half a turn wants 31.4 lines and gets 32.
    return LineCount(std::abs(turn) * std::sqrt(radius / (8 * Tolerance)));
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float AngleBetween(Vector2 from, Vector2 to) {
    return std::atan2(Cross(from, to), glm::dot(from, to));
}

glm::mat2 Rotation(float angle) {
    // glm takes the columns in turn, so a positive angle turns x towards y.
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
}

/// Adds the pen's edge on one side of the way from `before` over `corner` to `after`. Turning right back makes a cap.
void AddJoin(std::vector<Vector2>& edge, Vector2 before, Vector2 corner, Vector2 after, float radius) {
    const float lengthIn = glm::distance(before, corner);
    const float lengthOut = glm::distance(corner, after);
    // Neither length may be zero, hence the need for neighbouring points that differ.
    const Vector2 in = (corner - before) / lengthIn;
    const Vector2 out = (after - corner) / lengthOut;
    Vector2 side = Vector2(in.y, -in.x) * radius;
    const Vector2 sideOut = Vector2(out.y, -out.x) * radius;
    const float sine = Cross(in, out);
    const float cosine = glm::dot(in, out);

    // A negative sine is a turn towards the side being drawn. When the way turns right back the
    // sine is just rounding noise, so that case is kept out and gets its cap.
    const bool isInside = sine < 0 && before != after;
    // On the inside the edges meet radius * sine / (1 + cosine) from the corner, which must be
    // under half the shorter line; it is multiplied out to avoid dividing by zero. Radius 2 at a
    // right angle passes if that line is longer than 4. On the outside only a slight bend may do
    // without an arc.
    const bool edgesMeet = isInside ? radius * -sine < (1 + cosine) * std::min(lengthIn, lengthOut) / 2
                                    : cosine > 0 && radius * (1 - cosine) < 2 * Tolerance;
    if (edgesMeet) {
        // The crossing of the two shifted lines. Going along x and then along -y with radius r, it
        // lies at (-r, -r) from the corner.
        edge.push_back(corner + (side + sideOut) / (1 + cosine));
        return;
    }
    edge.push_back(corner + side);
    if (isInside) {
        // The lines are too short for their edges to meet, so the edge passes through the corner
        // itself.
        edge.push_back(corner);
    } else {
        // Turning right back may give plus or minus half a turn; the positive one leads round the
        // tip.
        const float turn = std::abs(AngleBetween(in, out));
        const int lines = LinesInArc(radius, turn);
        const glm::mat2 step = Rotation(turn / static_cast<float>(lines));
        for (int i = 1; i < lines; ++i)
            edge.push_back(corner + (side = step * side));
    }
    // Taken from `sideOut` rather than the last step, so rounding in the rotations does not reach
    // the end point.
    edge.push_back(corner + sideOut);
}

Contour EdgeAround(const std::vector<Vector2>& loop, float radius) {
    Contour edge{.IsClosed = true};
    const size_t count = loop.size();
    edge.Points.reserve(2 * count);
    for (size_t i = 0; i < count; ++i)
        AddJoin(edge.Points, loop[i > 0 ? i - 1 : count - 1], loop[i], loop[i + 1 < count ? i + 1 : 0], radius);
    return edge;
}

} // namespace

char Scanner::Peek() {
    // A zero character in the data is skipped as well, so a result of '\0' means the end.
    while (!_rest.empty() && (_rest.front() <= ' ' || _rest.front() == ','))
        _rest.remove_prefix(1);
    return _rest.empty() ? '\0' : _rest.front();
}

char Scanner::Take() {
    const char next = Peek();
    _rest.remove_prefix(next != 0 ? 1 : 0);
    return next;
}

bool Scanner::IsAtNumber() {
    const char next = Peek();
    return (next >= '0' && next <= '9') || next == '-' || next == '.';
}

float Scanner::Number() {
    Peek();
    float number = 0;
    // Stops at the first character that cannot continue the number, so "10-5" reads as 10 and -5
    // without a separator.
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
    if (error != std::errc())
        Fail("a number is missing before '{0}'", _rest.substr(0, 20));
    _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
    return number;
}

void Outline::AddPath(std::string_view data) {
    Scanner text(data);
    // The last control point of the curve before, which a smooth curve mirrors.
    Vector2 control;
    for (char command = 0; text.Peek() != 0;) {
        // Without a letter the last command repeats with the new numbers.
        if (!text.IsAtNumber())
            command = text.Take();
        const bool isRelative = command >= 'a';
        const char kind = isRelative ? static_cast<char>(command - 'a' + 'A') : command;
        const Vector2 origin = isRelative ? _pen : Vector2();
        const auto point = [&] { return origin + text.Point(); };
        // After a command other than a curve `control` equals the pen, and so does this. With the
        // pen at 10 and `control` at 8 it is 12.
        const Vector2 mirrored = 2.0f * _pen - control;
        switch (kind) {
        case 'M':
            MoveTo(point());
            // Further pairs after a move are lines: "M0 0 10 0" draws one to (10, 0).
            command = isRelative ? 'l' : 'L';
            break;
        case 'L': LineTo(point()); break;
        case 'H': LineTo({origin.x + text.Number(), _pen.y}); break;
        case 'V': LineTo({_pen.x, origin.y + text.Number()}); break;
        case 'C':
        case 'S': {
            // Points are read in separate statements, since the order in which arguments are
            // evaluated is not fixed.
            const Vector2 first = kind == 'C' ? point() : mirrored;
            control = point();
            CurveTo(first, control, point());
            // Skips the reset of `control` below, so that a following smooth curve can mirror it.
            continue;
        }
        case 'Q':
        case 'T': {
            control = kind == 'Q' ? point() : mirrored;
            const Vector2 end = point();
            // The same curve as a cubic, its control points two thirds of the way to the single
            // one: 0, 3, 6 becomes 0, 2, 4, 6.
            CurveTo(glm::mix(_pen, control, 2.0f / 3), glm::mix(end, control, 2.0f / 3), end);
            continue;
        }
        case 'A': {
            const Vector2 radii = text.Point();
            const float degrees = text.Number();
            // Flags are read as single characters because they may stand together: "01" is two
            // flags, not a number.
            const bool isLarge = text.Take() == '1';
            const bool isClockwise = text.Take() == '1';
            ArcTo(glm::abs(radii), degrees, isLarge, isClockwise, point());
            break;
        }
        case 'Z':
            Close();
            // Closing reads no numbers, so repeating it on a number would loop forever. Zero makes
            // a number here fail as an unknown command.
            command = 0;
            break;
        default: Fail("a path has an unknown command: '{0}'", data.substr(0, 40));
        }
        control = _pen;
    }
}

void Outline::AddRoundedRect(Vector2 corner, Vector2 size, Vector2 radii) {
    if (size.x <= 0 || size.y <= 0)
        return;
    // At most half the size: radii of 3 on a 10 by 4 rectangle become 3 and 2.
    radii = glm::clamp(radii, Vector2(), size / 2.0f);
    const Vector2 min = corner + radii;
    const Vector2 max = corner + size - radii;
    MoveTo({corner.x + size.x, max.y});
    float angle = 0;
    // Four quarter turns starting from the right side. The line to the start of the next arc draws
    // the straight side between them.
    for (const Vector2& center : {max, Vector2(min.x, max.y), min, Vector2(max.x, min.y)})
        AddArc(center, {radii.x, 0, 0, radii.y}, std::exchange(angle, angle + HalfTurn / 2), HalfTurn / 2);
    Close();
}

Rect Outline::Bounds() const {
    const Transform toShape = glm::inverse(_toPixels);
    // Starts inside out so that the first point sets both corners; without points it is returned
    // that way.
    Rect bounds{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Contour& contour : _contours) {
        for (const Vector2& pixel : contour.Points) {
            const Vector2 point = Apply(toShape, pixel);
            bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
        }
    }
    return bounds;
}

float Outline::Scale() const {
    // The mean of both axes: 2 across and 4 down count as 3.
    return (glm::length(Vector2(_toPixels[0])) + glm::length(Vector2(_toPixels[1]))) / 2;
}

std::vector<Contour> Outline::Stroked(float width) const {
    const float radius = width * Scale() / 2;
    std::vector<Contour> edges;
    for (const Contour& contour : _contours) {
        std::vector<Vector2> loop = contour.Points;
        if (loop.size() < 2)
            continue;
        if (contour.IsClosed && loop.size() > 2) {
            edges.push_back(EdgeAround(loop, radius));
            // `EdgeAround` draws one side of the way, so walking the loop backwards gives the
            // other.
            std::ranges::reverse(loop);
        } else {
            // There and back again.
            loop.insert(loop.end(), contour.Points.rbegin() + 1, contour.Points.rend() - 1);
        }
        edges.push_back(EdgeAround(loop, radius));
    }
    return edges;
}

void Outline::MoveTo(Vector2 point) {
    _contours.push_back({{Apply(_toPixels, point)}});
    _start = _pen = point;
}

void Outline::LineTo(Vector2 point) {
    // After `Close` the pen is at the contour's start, so drawing on opens a new contour from
    // there.
    if (_contours.empty() || _contours.back().IsClosed)
        MoveTo(_pen);
    std::vector<Vector2>& points = _contours.back().Points;
    if (const Vector2 pixel = Apply(_toPixels, point); glm::distance(pixel, points.back()) > ShortestLine)
        points.push_back(pixel);
    // Moves even if the point was dropped, and the next distance is taken from the last stored
    // point, so tiny steps add up instead of getting lost.
    _pen = point;
}

void Outline::CurveTo(Vector2 first, Vector2 second, Vector2 end) {
    const Vector2 start = _pen;
    const float bend = std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
    // The error of n equal steps is at most 0.75 * bend / (n * n). A bend of 10 pixels wants 9.7
    // lines and gets 10; evenly spaced control points on a straight line need one.
    const int lines = LineCount(std::sqrt(0.75f * bend * Scale() / Tolerance));
    for (int i = 1; i <= lines; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(lines);
        const float u = 1 - t;
        LineTo(u * u * (u * start + 3 * t * first) + t * t * (3 * u * second + t * end));
    }
}

void Outline::ArcTo(Vector2 radii, float degrees, bool isLarge, bool isClockwise, Vector2 end) {
    if (radii.x > 0 && radii.y > 0 && end != _pen) {
        // Measured along these axes, the ellipse is a circle of radius one. It grows if it cannot span the chord.
        glm::mat2 axes = Rotation(glm::radians(degrees)) * glm::mat2(radii.x, 0, 0, radii.y);
        Vector2 halfChord = glm::inverse(axes) * (end - _pen) / 2.0f;
        // Radii of 5 across a chord of 20 give a half chord of 2, so the axes double and the half
        // chord shrinks to 1.
        const float growth = std::max(glm::length(halfChord), 1.0f);
        axes *= growth;
        halfChord /= growth;

        // Rounding may leave it just above 1, which the root and the arcsine below cannot take.
        const float length = std::min(glm::length(halfChord), 1.0f);
        // Two circles pass through both ends, with centers on either side of the chord; the flags
        // choose the sign. A half chord of 0.6 puts the center 0.8 away.
        const float toCenter = std::sqrt(1 - length * length) / length * (isLarge == isClockwise ? -1.0f : 1.0f);
        const Vector2 center = Vector2(-halfChord.y, halfChord.x) * toCenter;
        const float shortTurn = 2 * std::asin(length);
        const float turn = isLarge ? 2 * HalfTurn - shortTurn : shortTurn;
        // The middle of the chord is the origin here, so this angle points from the center to the
        // start.
        AddArc((_pen + end) / 2.0f + axes * center, axes, AngleBetween({1, 0}, -halfChord - center),
               isClockwise ? turn : -turn);
    }
    // Lands exactly on the end after the rounding of the arc, and is the whole result when a
    // radius is zero.
    LineTo(end);
}

void Outline::AddArc(Vector2 center, const glm::mat2& axes, float from, float turn) {
    // The longer axis bends over the greatest distance, so it sets the number of lines.
    const int lines = LinesInArc(std::max(glm::length(axes[0]), glm::length(axes[1])) * Scale(), turn);
    const glm::mat2 step = Rotation(turn / static_cast<float>(lines));
    Vector2 direction(std::cos(from), std::sin(from));
    // Starts at 0, so a line joins the pen to the beginning of the arc.
    for (int i = 0; i <= lines; ++i, direction = step * direction)
        LineTo(center + axes * direction);
}

void Outline::Close() {
    if (_contours.empty())
        return;
    Contour& contour = _contours.back();
    // Closing adds the line from last to first, which must not be too short to have a direction.
    // One point is kept in any case.
    while (contour.Points.size() > 1 && glm::distance(contour.Points.front(), contour.Points.back()) <= ShortestLine)
        contour.Points.pop_back();
    contour.IsClosed = true;
    _pen = _start;
}

} // namespace engine::svg
