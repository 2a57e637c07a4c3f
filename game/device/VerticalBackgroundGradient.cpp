/*
 * Start paints the constructor's colours through SetColor, which can also be called later, or
 * earlier, to change them.
 */
#include "game/device/VerticalBackgroundGradient.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

void VerticalBackgroundGradient::Start() { SetColor(_colorTop, _colorBottom); }

void VerticalBackgroundGradient::SetColor(Color colorTop, Color colorBottom) {
    if (!_rawImage) _rawImage = GetComponent<RawImage>();
    if (!_rawImage) {
        Debug::LogError("VerticalBackgroundGradient - no RawImage on '" + gameObject().name() + "'; nothing is painted");
        return;
    }
    // The texture is made once; later calls only replace its two pixels.
    if (!_backgroundTexture) {
        _backgroundTexture = std::make_shared<Texture2D>(1, 2);
        _backgroundTexture->SetName("VerticalBackgroundGradient");
        // With a repeating texture, bilinear filtering would mix the top colour into the bottom
        // edge and the reverse.
        _backgroundTexture->wrapMode = TextureWrapMode::Clamp;
        _backgroundTexture->filterMode = FilterMode::Bilinear;
    }
    // Remembered so that a SetColor before Start is not undone when Start paints.
    _colorTop = colorTop;
    _colorBottom = colorBottom;
    _backgroundTexture->SetPixels({colorBottom, colorTop});  // row 0 is the bottom
    _backgroundTexture->Apply();
    _rawImage->SetTexture(_backgroundTexture);
}
