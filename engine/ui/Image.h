#pragma once

#include <memory>

#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

// A sprite (or plain colour) over its rectangle: stretched (`Simple`), 9-sliced by the sprite's
// borders (`Sliced`), or partly shown by `fillAmount` (`Filled`: from one side, or sweeping
// round the centre). Without a sprite it draws its colour, with rounded corners if asked.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial: Bottom, Right, Top, Left.
    enum class Origin { Left = 0, Bottom = 0, Right = 1, Top = 1 };

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to [0, 1]
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius > 0.0f ? radius : 0.0f; }
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // The part of the rectangle the picture covers (smaller than the rectangle with
    // `preserveAspect`), in local units.
    Rect DrawnRect() const;

    void DrawScreen(UiDrawList& list, const UiPaint& paint) override;
    void DrawWorld(RenderQueue& queue, const Renderer& owner, const UiPaint& paint) override;

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    float _cornerRadius = 0.0f;
    float _pixelsPerUnitMultiplier = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    bool _warnedWorldRadial = false;
};
