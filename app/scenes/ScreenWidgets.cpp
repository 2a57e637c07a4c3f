/*
 * Makes the basic widgets that the scenes' screens are put together from. Place and Fill create
 * child rectangles, the Add functions put one visual on a given rectangle, and the Make functions
 * combine these into screens, buttons and panels. Sprites come through a shared cache. The widgets
 * belong to their game objects, and the returned pointers serve for further setup.
 */
#include "app/scenes/ScreenWidgets.h"

#include <map>

#include "app/scenes/FontTheme.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/device/VerticalBackgroundGradient.h"
#include "game/device/GameSounds.h"

// The border is part of the key because it is built into the sprite: one picture with borders 0
// and 24 gives two sprites. The cache holds weak pointers, so a sprite lives as long as something
// uses it and is loaded anew after that. It has no lock, so calls must come from one thread.
std::shared_ptr<Sprite> ScreenWidgets::LoadSprite(const std::string& name, float border) {
    static std::map<std::pair<std::string, float>, std::weak_ptr<Sprite>> cache;
    // Creates an empty slot for a new key, whose lock() gives null, just as an expired one does.
    // Map elements do not move, so the reference stays good until the slot is filled below.
    auto& slot = cache[{name, border}];
    if (auto kept = slot.lock()) return kept;
    auto texture = Texture2D::LoadResource(name);
    const Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f, glm::vec4(border));
    slot = sprite;
    return sprite;
}

Canvas* ScreenWidgets::MakeScreen(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Halfway between matching width and height keeps tall phones and squarer windows readable.
    object->AddComponent<CanvasScaler>()->SetScaleWithScreenSize({1080.0f, 1920.0f}, 0.5f);
    return canvas;
}

// The pivot is set to the anchor, so `position` runs from a point of the parent to the same point
// of the child. With topRight and {-24, -24} the child's corner lies 24 units inside the parent's;
// left anchors need a positive x to move inwards.
RectTransform* ScreenWidgets::Place(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 size,
                     glm::vec2 position) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->SetPivot(anchor);
    rect->Place(anchor, size, position);
    return rect;
}

// Follows the parent's size, less the inset on all four sides: 14 inside a 260 by 120 button
// leaves 232 by 92.
RectTransform* ScreenWidgets::Fill(const std::string& name, Transform& parent, float inset) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->Stretch(inset);
    return rect;
}

Image* ScreenWidgets::AddImage(RectTransform& rect, const std::string& sprite, Color color, float border) {
    auto* image = rect.gameObject().AddComponent<Image>();
    image->SetSprite(LoadSprite(sprite, border));
    image->SetColor(color);
    // A border means the picture may stretch in the middle while its corners keep their shape.
    // Without one it is an icon and keeps its proportions inside the rectangle.
    if (border > 0.0f) image->SetType(Image::Type::Sliced);
    else image->SetPreserveAspect(true);
    return image;
}

// The colours go to the gradient component, not to the image; the image is added first so that it
// is there when the gradient arrives.
RawImage* ScreenWidgets::AddGradient(RectTransform& rect, Color top, Color bottom) {
    auto* image = rect.gameObject().AddComponent<RawImage>();
    rect.gameObject().AddComponent<VerticalBackgroundGradient>(top, bottom);
    return image;
}

// Needs no sprite. A radius of half the side turns a square into a circle, as the icon buttons do.
Image* ScreenWidgets::AddShape(RectTransform& rect, Color color, float cornerRadius) {
    auto* image = rect.gameObject().AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

Text* ScreenWidgets::AddText(RectTransform& rect, const std::string& text, float size, Color color, TextAnchor alignment,
                             TextRole role) {
    auto* label = rect.gameObject().AddComponent<Text>();
    label->SetFont(&FontTheme::For(role));
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Text that does not fit shrinks to no less than half its size, so 50 may go down to 25.
    label->SetBestFit(true, size * 0.5f);
    // Labels lie over buttons and would otherwise take the press meant for them.
    label->SetRaycastTarget(false);
    return label;
}

// Returns the inner fill, not the frame, as the fill is the part that shows progress.
Image* ScreenWidgets::AddBar(RectTransform& rect, Color fill) {
    auto* frame = AddImage(rect, "ui/progress_frame", Color::white(), 24.0f);
    frame->SetRaycastTarget(false);
    auto* inside = Fill("Fill", rect.transform(), 9.0f);
    auto* bar = AddImage(*inside, "ui/progress_fill", fill, 16.0f);
    // Must come after AddImage, which picks the sliced type for any border above zero.
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetRaycastTarget(false);
    return bar;
}

// An empty label adds no text object, which leaves the button free for the caller's own contents.
// `clickSound` turns off the press sound but not the one for a refused click.
Button* ScreenWidgets::MakeButton(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                   Color color, const std::string& label, float fontSize, bool clickSound) {
    RectTransform* rect = Place(name, parent, anchor, size, position);
    AddImage(*rect, "ui/button", color, 32.0f);
    auto* button = rect->gameObject().AddComponent<Button>();
    // Dimmed but opaque when it cannot be used: a see-through fill would wash out its label.
    Selectable::ColorBlock colors = button->colors();
    colors.disabled = {0.62f, 0.62f, 0.62f, 1.0f};
    button->SetColors(colors);
    AddSounds(*button, clickSound);
    if (!label.empty()) {
        Text* text = AddText(*Fill("Label", rect->transform(), 14.0f), label, fontSize);
        text->SetShadow({0, 0, 0, 0.25f}, {0.0f, -4.0f});
    }
    return button;
}

Button* ScreenWidgets::MakeIconButton(const std::string& name, Transform& parent, glm::vec2 anchor, float size, glm::vec2 position,
                       const std::string& icon, Color background) {
    RectTransform* rect = Place(name, parent, anchor, {size, size}, position);
    // The round shape is the press area, and the icon on top ignores presses. At size 110 the icon
    // is inset by 17.6 on each side.
    AddShape(*rect, background, size * 0.5f);
    auto* button = rect->gameObject().AddComponent<Button>();
    AddSounds(*button);
    AddImage(*Fill("Icon", rect->transform(), size * 0.16f), icon)->SetRaycastTarget(false);
    return button;
}

Button* ScreenWidgets::MakeCornerButton(const std::string& name, Transform& parent, const std::string& icon) {
    return MakeIconButton(name, parent, Anchor::topLeft, 116, {28, -170}, icon, {0.0f, 0.0f, 0.0f, 0.35f});
}

// The close button comes with sounds but no action; the caller has to connect it through the
// returned Panel. A larger title inset moves the heading further down from the top edge.
ScreenWidgets::Panel ScreenWidgets::MakePanel(const std::string& name, Transform& parent, glm::vec2 anchor,
                                              glm::vec2 size, glm::vec2 position, const PanelTitle& title) {
    Panel panel;
    panel.rect = Place(name, parent, anchor, size, position);
    AddImage(*panel.rect, "ui/panel", Palette::paper, 44.0f);
    Transform& t = panel.rect->transform();
    RectTransform* heading = Place("Title", t, Anchor::top, {700, 110}, {0, -title.inset});
    AddText(*heading, title.text, title.size, Palette::ink)->SetBold(true);
    // The background is fully transparent, so just the icon is seen while the whole circle can
    // still be pressed.
    panel.close = MakeIconButton("CloseButton", t, Anchor::topRight, 110, {-24, -24}, "ui/icon_close",
                                 {0.0f, 0.0f, 0.0f, 0.0f});
    return panel;
}

void ScreenWidgets::GreyWhenUnusable(Button& button, Color fill) {
    // The state colours tint the image, so the fill moves from the image to the normal state. Left
    // on the image, it would also colour the grey of the disabled state.
    if (auto* image = button.GetComponent<Image>()) image->SetColor(Color::white());
    Selectable::ColorBlock colors = button.colors();
    colors.normal = fill;
    // Darkens the fill to 78 percent and forces it opaque: a channel of 0.5 becomes 0.39.
    colors.pressed = {fill.r * 0.78f, fill.g * 0.78f, fill.b * 0.78f, 1.0f};
    colors.disabled = Palette::muted;
    button.SetColors(colors);
}

// Adds handlers without removing earlier ones, so a second call on the same button would play its
// sounds twice.
void ScreenWidgets::AddSounds(Button& button, bool clickSound) {
    if (clickSound) button.onClick().Add([] { GameSounds::Play(GameSounds::Button); });
    button.onRefusedClick().Add([] { GameSounds::Play(GameSounds::Cant); });
}
