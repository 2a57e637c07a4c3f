#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

// One pointer press as the UI sees it. Positions are screen pixels, bottom-left origin.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of this press
    uint32_t pressId = 0;
};

// What a UI component answers to, mixed into a Component. The event system walks up from the
// graphic under the press to the first enabled component that takes presses (and, separately,
// the first that takes drags). A click is a release over the widget that took the press, with
// no drag in between; a drag that begins cancels the press.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }

    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};
