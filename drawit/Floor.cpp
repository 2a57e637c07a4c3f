/*
 * Takes one tile from set-up to filled. SetParts hands over the scene objects, SetData gives the
 * place and colour, and ActivateVoxel turns the state in _isUnlocked to true. SetData writes only
 * into parts already present, so SetParts has to come first. The hint mark is independent of that
 * state: Highlight and RemoveHighlight touch nothing but _numberImage.
 */
#include "drawit/Floor.h"

#include "bridge/NormalizedColorData.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItGlyphs.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/FloorData.h"
#include "drawit/ResourceContainer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

// Defined here because FloorData.h only forward-declares Floor and cannot call its methods.
FloorData::FloorData(const Floor& floor) : IsUnlocked(floor.IsUnlocked()) {}

void Floor::SetParts(Parts parts) {
    _lockedObject = parts.lockedObject;
    _unlockedObject = parts.unlockedObject;
    _colorNumber = parts.colorNumber;
    _voxelRenderer = parts.voxelRenderer;
    _numberImage = parts.numberImage;
    _glyphImage = parts.glyphImage;
    _glyphs = std::move(parts.glyphs);
}

void Floor::SetData(int x, int y, Color color, std::shared_ptr<const NormalizedColorData> normalizedColorData) {
    _x = x;
    _y = y;
    _id = std::to_string(x) + "_" + std::to_string(y);
    _normalizedColorData = std::move(normalizedColorData);
    // Without a level manager the number's text is left as it was.
    const DrawItLevelManager* levelManager = DrawItDependencies::LevelManager();
    if (_colorNumber && levelManager) _colorNumber->text = std::to_string(levelManager->GetColorIndex(*_normalizedColorData));
    if (_voxelRenderer) _voxelRenderer->material().SetColor(color);
    if (_glyphImage && _glyphs) {
        _glyphImage->SetSprite(_glyphs->Glyph(_normalizedColorData->GetNormalizedColorType()));
        _glyphImage->color = _normalizedColorData->GetColor();
    }
}

void Floor::ActivateVoxel(bool animate) {
    if (_lockedObject) _lockedObject->SetActive(false);
    if (_unlockedObject) _unlockedObject->SetActive(true);
    _isUnlocked->Submit(true);
    if (!animate || !_unlockedObject) return;
    Transform& voxel = _unlockedObject->transform();
    // Read before the scale is zeroed, since it is the size to grow back to: a scale of 0.5 grows
    // from 0 in 0.2 s, then punches by 0.3 for 0.5 s.
    const glm::vec3 scale = voxel.localScale();
    voxel.SetLocalScale(glm::vec3(0.0f));
    Sequence::Create().Append(Tweens::Scale(voxel, scale, 0.2f)).Append(Tweens::PunchScale(voxel, scale * 0.6f, 0.5f, 10, 1.0f));
}

bool Floor::IsValidTransaction(const ResourceContainer& container) const {
    // The colour data is tested before it is dereferenced, so a tile without data accepts nothing.
    return !IsUnlocked() && container.Count() > 0 && _normalizedColorData &&
           container.ContainsResourceWithColor(*_normalizedColorData);
}

void Floor::Highlight() {
    if (!_numberImage || !_normalizedColorData) return;
    Color mark = _normalizedColorData->GetColor();
    // Only the opacity comes from the settings; the hue stays the tile's own.
    mark.a = DrawItDependencies::GameSettings().FloorHintOpacity;
    _numberImage->color = mark;
    _numberImage->SetEnabled(true);
}

// An invisible mark is not drawn at all: a board has thousands.
void Floor::RemoveHighlight() {
    if (!_numberImage) return;
    _numberImage->color = NoMark;
    _numberImage->SetEnabled(false);
}

Color Floor::MarkColor() const { return _numberImage ? _numberImage->color : NoMark; }

void Floor::Start() {
    // Reads the current state instead of assuming unfilled, so a tile filled before Start keeps
    // its voxel.
    ShowState();
    RemoveHighlight();
}

void Floor::ShowState() {
    if (_lockedObject) _lockedObject->SetActive(!IsUnlocked());
    if (_unlockedObject) _unlockedObject->SetActive(IsUnlocked());
}
