/*
 * Builds the UI objects an ad is drawn with. Make creates a root, Place and Fill create child
 * rects under a parent, and Shape, Picture and Label add a visible component to a rect that
 * already exists, so a caller lays out first and decorates after.
 */
#include "kit/ads/sdk/AdCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace AdNetworkSdk {

Canvas* AdCanvas::Make(const std::string& name, int sortingOrder, float referenceWidth) {
    GameObject* object = GameObject::Create(name);
    DontDestroyOnLoad(object);
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetIgnoresReservedArea(true);
    auto* scaler = object->AddComponent<CanvasScaler>();
    // The reference height follows from the width at 16:9 portrait: a width of 1080 gives 1080 *
    // 16 / 9 = 1920. A width of 0 or less selects constant pixel size.
    if (referenceWidth > 0.0f) scaler->SetScaleWithScreenSize({referenceWidth, referenceWidth * 16.0f / 9.0f}, 0.5f);
    else scaler->SetConstantPixelSize(1.0f);
    return canvas;
}

RectTransform* AdCanvas::Place(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    // The pivot equals the anchor, so `position` is the offset between the same point of child and
    // parent: with anchor (1, 1) and position (0, 0) the two corners meet.
    rect->SetPivot(anchor);
    rect->Place(anchor, size, position);
    return rect;
}

RectTransform* AdCanvas::Fill(const std::string& name, Transform& parent, float inset) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->Stretch(inset);
    return rect;
}

Image* AdCanvas::Shape(RectTransform& rect, Color color, float cornerRadius) {
    auto* image = rect.gameObject().AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

Image* AdCanvas::Picture(RectTransform& rect, const std::string& texture) {
    auto* image = rect.gameObject().AddComponent<Image>();
    auto pixels = Texture2D::LoadResource(texture);
    const Rect whole(0, 0, static_cast<float>(pixels->width()), static_cast<float>(pixels->height()));
    image->SetSprite(Sprite::Create(pixels, whole, {0.5f, 0.5f}, 100.0f));
    image->SetPreserveAspect(true);
    // Pictures and labels are no raycast targets, so they do not take the taps meant for what lies
    // under them; Shape leaves that setting alone.
    image->SetRaycastTarget(false);
    return image;
}

Text* AdCanvas::Label(RectTransform& rect, const std::string& text, float size, Color color) {
    auto* label = rect.gameObject().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Best fit gets half the requested size as its limit: a label of size 40 passes 20.
    label->SetBestFit(true, size * 0.5f);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace AdNetworkSdk
