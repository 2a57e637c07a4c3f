/*
 * Moves a content rectangle inside a viewport by dragging, then lets it glide or spring back. Drag
 * events record a start point and place the content relative to it; LateUpdate measures speed
 * during a drag and hands over to Coast after it. Limits come from CalculateOffset, which compares
 * the content's bounds with the view, both in the viewport's local space. LateUpdate also compares
 * positions from frame to frame to tell listeners about movement.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

// Past the edge the content follows the finger less and less, as a rubber band would.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows ever more slowly and stays below the view size: pulling 100 past the edge
    // of a 200 view gives about 43. The sign of the pull is kept.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the standard game-maths smooth damp).
constexpr float kEdgeSnap = 0.01f;  // pixels

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step has reached or passed the target; it then lands there and the speed
    // becomes 0, so the spring does not swing back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    // Without a viewport of its own, the component's own rectangle serves as the view.
    if (RectTransform* viewport = _viewport.get()) return viewport;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetDecelerationRate(float rate) { _decelerationRate = std::clamp(rate, 0.0f, 1.0f); }

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport();
    return view ? view->rect() : Rect();
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    const RectTransform* content = _content.get();
    const RectTransform* view = viewport();
    if (!content || !view) return {};
    // Inverted infinities let the first corner set both limits.
    Bounds2 b{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec2 local(view->transform().InverseTransformPoint(corner));
        b.min = glm::min(b.min, local);
        b.max = glm::max(b.max, local);
    }
    const Rect v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = v.size()[axis] - b.size()[axis];
        if (excess <= 0.0f) continue;
        // Content smaller than the view is treated as view-sized, grown away from its pivot. With
        // a view of 300, content of 100 and pivot 1, the centre drops by 100, so the top edge
        // stays put and the extra 200 lies below.
        const float centre = (b.min[axis] + b.max[axis]) * 0.5f - excess * (content->pivot()[axis] - 0.5f);
        b.min[axis] = centre - v.size()[axis] * 0.5f;
        b.max[axis] = centre + v.size()[axis] * 0.5f;
    }
    return b;
}

// Returns the correction that closes any gap between content and view edges after a trial move by
// `delta`. If the content's left edge would sit 20 inside the view, the result is -20. Locked axes
// and unrestricted movement give 0.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (_movementType == MovementType::Unrestricted) return offset;
    const Rect v = ViewBounds();
    const Bounds2 c = ContentBounds();
    const glm::vec2 min = c.min + delta, max = c.max + delta;
    const bool axes[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        if (min[axis] > v.min()[axis]) offset[axis] = v.min()[axis] - min[axis];
        else if (max[axis] < v.max()[axis]) offset[axis] = v.max()[axis] - max[axis];
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Rect v = ViewBounds();
    const Bounds2 c = ContentBounds();
    const float hidden = c.size()[axis] - v.size()[axis];
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (hidden <= 0.001f) return v.min()[axis] > c.min[axis] + 0.001f ? 1.0f : 0.0f;
    // 0 shows the left or bottom end and 1 the right or top: content of 500 in a view of 200,
    // starting 150 before it, gives 150 / 300 = 0.5.
    return (v.min()[axis] - c.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.get();
    if (!content) return;
    const Rect v = ViewBounds();
    const Bounds2 c = ContentBounds();
    const float hidden = c.size()[axis] - v.size()[axis];
    // Solves NormalizedPosition for the content's lower edge; the value is not clamped.
    const float shift = v.min()[axis] - value * hidden - c.min[axis];
    if (std::abs(shift) <= 0.01f) return;
    glm::vec2 position = content->anchoredPosition();
    position[axis] += shift;
    content->SetAnchoredPosition(position);
    // Stops any glide on this axis, which would otherwise carry the content away from the place
    // just set.
    _velocity[axis] = 0.0f;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* content = _content.get();
    if (!content) return;
    const glm::vec2 now = content->anchoredPosition();
    // A locked axis keeps its current value, whatever the caller worked out.
    if (!_horizontal) position.x = now.x;
    if (!_vertical) position.y = now.y;
    if (position != now) content->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(glm::vec2 screen, glm::vec2& local) const {
    const RectTransform* view = viewport();
    return view && view->ScreenPointToLocal(screen, UiSystem::EventCameraFor(gameObject()), local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    // From the press point, so the content stays under the finger once the drag threshold is passed.
    if (!_content || !LocalCursor(event.pressPosition, _pointerStart)) return;
    // Catching gliding content drops its leftover speed. A failed start returns before this and
    // leaves the earlier state alone.
    _velocity = glm::vec2(0.0f);
    _contentStart = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    glm::vec2 cursor;
    if (!_dragging || !_content || !LocalCursor(event.position, cursor)) return;
    // Measured from the start of the drag and not added up event by event, so errors do not build
    // up.
    glm::vec2 position = _contentStart + (cursor - _pointerStart);
    const glm::vec2 offset = CalculateOffset(position - _content->anchoredPosition());
    position += offset;
    // The offset has already put the content back on the edge; Elastic gives part of the pull
    // back, so 100 past the edge of a 200 view shows as about 43.
    if (_movementType == MovementType::Elastic) {
        const glm::vec2 view = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view[axis]);
    }
    SetContentPosition(position);
}

// The measured velocity is kept, for Coast to continue from.
void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

// One step of free movement. The caller must make sure that the content exists and dt is above 0.
void ScrollRect::Coast(float dt) {
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (offset == glm::vec2(0.0f) && _velocity == glm::vec2(0.0f)) return;
    const glm::vec2 start = _content->anchoredPosition();
    glm::vec2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
            // A copy, because SmoothDamp changes the speed in place and a remainder below 1 is
            // stored as a full stop.
            float speed = _velocity[axis];
            const float edge = start[axis] + offset[axis];
            position[axis] = SmoothDamp(start[axis], edge, speed, _elasticity, dt);
            _velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            // The spring only nears the edge; land on it, so "at the end" reads exactly 1.
            if (std::abs(position[axis] - edge) < kEdgeSnap && _velocity[axis] == 0.0f) position[axis] = edge;
        } else if (_inertia) {
            // The rate is the share of speed left after one second, whatever the frame rate: at
            // 0.25, half a second leaves 0.5 of it.
            _velocity[axis] *= std::pow(_decelerationRate, dt);
            if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
            position[axis] += _velocity[axis] * dt;
        } else {
            _velocity[axis] = 0.0f;
        }
    }
    // Corrected before it is written, so clamped content does not show past the edge even for a
    // frame.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - start);
    SetContentPosition(position);
}

void ScrollRect::Start() {
    // Without this, the first LateUpdate could take the starting position for a movement.
    if (_content) _previousPosition = _content->anchoredPosition();
}

void ScrollRect::LateUpdate() {
    if (!_content) return;
    const float dt = Time::unscaledDeltaTime();
    // Skips frames without elapsed time, since the speed below is divided by dt.
    if (dt <= 0.0f) return;
    if (!_dragging) Coast(dt);
    const glm::vec2 position = _content->anchoredPosition();
    if (_dragging && _inertia) {
        const glm::vec2 measured = (position - _previousPosition) / dt;
        // Smooths the speed over several frames: at dt 0.02 it moves 20% towards the new reading.
        // The cap at 1 stops long frames from overshooting it.
        _velocity += (measured - _velocity) * std::min(1.0f, dt * 10.0f);
    }
    if (position != _previousPosition) {
        // Stored before the call, so if a listener moves the content, the next LateUpdate still
        // sees that as a change.
        _previousPosition = position;
        _onValueChanged.Invoke(normalizedPosition());
    }
}
