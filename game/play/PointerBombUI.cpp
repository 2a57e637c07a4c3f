/*
 * Each frame decides whether the arrow is shown, turns its rotating part towards the bomb and
 * clamps its root into the safe area. Start fetches the main camera; SetParts and Setup supply the
 * rest. While the bomb or the camera is missing, the arrow stays hidden.
 */
#include "game/play/PointerBombUI.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

float PointerBombUI::SignedAngle(glm::vec2 from, glm::vec2 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN, hence the clamp. acos gives
    // just the size of the angle; the cross product adds the side: from (1, 0) to (0, -1) it is
    // -1, so the result is -90.
    const float unsignedAngle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    const float cross = from.x * to.y - from.y * to.x;
    return cross >= 0.0f ? unsignedAngle : -unsignedAngle;
}

void PointerBombUI::SetParts(RectTransform* pointerRoot, RectTransform* pointerRotating) {
    _pointerRootTransform = pointerRoot;
    _pointerRotatingTransform = pointerRotating;
}

void PointerBombUI::Start() { _mainCamera = Camera::main(); }

bool PointerBombUI::BombOffScreen() const {
    const glm::vec3 viewport = _mainCamera->WorldToViewportPoint(_bombTransform->position());
    // A bomb exactly on an edge counts as off screen.
    const bool inside = viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
    return !inside;
}

float PointerBombUI::CanvasScale() const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

void PointerBombUI::Update() {
    if (!_pointerRootTransform) return;
    GameObject& root = _pointerRootTransform->gameObject();
    const GameManager* game = ObjectExtensions::GameManager(this);
    // The null checks must stay ahead of BombOffScreen, which dereferences both the bomb and the
    // camera.
    const bool shown = game && game->GameState() == GameState::Game && _bombTransform &&
                       _bombTransform->gameObject().activeInHierarchy() && _mainCamera && BombOffScreen();
    root.SetActive(shown);
    if (!shown) return;

    const glm::vec2 bomb(_mainCamera->WorldToScreenPoint(_bombTransform->position()));
    if (_pointerRotatingTransform) {
        const glm::vec2 pointer(_pointerRootTransform->transform().position());
        const float angle = SignedAngle({1.0f, 0.0f}, bomb - pointer);
        _pointerRotatingTransform->transform().SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    }
    const float scale = CanvasScale();
    // Clamping works in screen pixels, while the root's size and anchored position are in canvas
    // units. At scale 2 a size of 100 gives a half of 100 pixels, and a clamped x of 100 pixels
    // becomes 50 units.
    const glm::vec2 half = _pointerRootTransform->size() * scale * 0.5f;
    const Rect safe = Screen::safeArea();
    // std::clamp needs low <= high. With a safe area of 0 to 80 and a half of 50 the upper bound
    // would be 30, so it is raised to 50.
    const glm::vec2 clamped(std::clamp(bomb.x, safe.xMin() + half.x, std::max(safe.xMin() + half.x, safe.xMax() - half.x)),
                            std::clamp(bomb.y, safe.yMin() + half.y, std::max(safe.yMin() + half.y, safe.yMax() - half.y)));
    _pointerRootTransform->SetAnchoredPosition(clamped / scale);
}
