#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;

namespace AdNetworkSdk {

// The few widgets the network draws its ads with.
class AdCanvas {
public:
    // A root canvas that survives scene loads; `referenceWidth` 0 means one unit per pixel.
    static Canvas* Make(const std::string& name, int sortingOrder, float referenceWidth);
    static RectTransform* Place(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 position = {0, 0});
    static RectTransform* Fill(const std::string& name, Transform& parent, float inset = 0.0f);
    static Image* Shape(RectTransform& rect, Color color, float cornerRadius);
    // The creative's texture; a missing one shows the network's flat colour instead.
    static Image* Picture(RectTransform& rect, const std::string& texture);
    static Text* Label(RectTransform& rect, const std::string& text, float size, Color color = Color::white());
};

}  // namespace AdNetworkSdk
