/*
 * Declares a tile that refers to its scene parts, shares its colour data and glyphs with other
 * holders, and publishes its filled state through a subject. The state is readable from
 * construction on, while place, id and colour data mean nothing until SetData has run.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Color.h"
#include "kit/core/BehaviorSubject.h"

class GameObject;
class NormalizedColorData;
class Renderer;
class ResourceContainer;
class SpriteRenderer;
class TextMesh;
struct DrawItGlyphs;

// One floor tile of the picture: unfilled it shows its colour's number and shape, filled it
// shows a voxel in the picture's own colour.
class Floor : public Component {
public:
    // Invisible: the colour of a mark that is off.
    static constexpr Color NoMark{1.0f, 1.0f, 1.0f, 0.0f};

    // Any part may stay null: the methods test each one before use and skip what is absent.
    struct Parts {
        GameObject* lockedObject = nullptr;
        GameObject* unlockedObject = nullptr;
        TextMesh* colorNumber = nullptr;
        Renderer* voxelRenderer = nullptr;
        SpriteRenderer* numberImage = nullptr;
        SpriteRenderer* glyphImage = nullptr;
        std::shared_ptr<const DrawItGlyphs> glyphs;
    };
    void SetParts(Parts parts);

    // Null until SetData supplies it.
    const std::shared_ptr<const NormalizedColorData>& GetNormalizedColorData() const { return _normalizedColorData; }
    bool IsUnlocked() const { return _isUnlocked->Value(); }
    // The reference carries no share in the subject's ownership, so it must not be kept longer
    // than the tile.
    TremoGameKit::Core::IBehaviorSubject<bool>& IsUnlockedSubject() { return *_isUnlocked; }
    const std::string& Id() const { return _id; }
    int X() const { return _x; }
    int Y() const { return _y; }
    // Gives NoMark when the tile has no number image.
    Color MarkColor() const;

    void SetData(int x, int y, Color color, std::shared_ptr<const NormalizedColorData> normalizedColorData);
    void ActivateVoxel(bool animate);
    bool IsValidTransaction(const ResourceContainer& container) const;
    void Highlight();
    void RemoveHighlight();

    void Start() override;

private:
    void ShowState();

    Ref<GameObject> _lockedObject;
    Ref<GameObject> _unlockedObject;
    Ref<TextMesh> _colorNumber;
    Ref<Renderer> _voxelRenderer;
    Ref<SpriteRenderer> _numberImage;
    Ref<SpriteRenderer> _glyphImage;
    std::shared_ptr<const DrawItGlyphs> _glyphs;
    // Column and row joined by an underscore, which keeps 1, 12 ("1_12") apart from 11, 2
    // ("11_2").
    std::string _id;
    int _x = 0;
    int _y = 0;
    std::shared_ptr<const NormalizedColorData> _normalizedColorData;
    // Created with the tile, so IsUnlocked never meets a null subject.
    std::shared_ptr<TremoGameKit::Core::BehaviorSubject<bool>> _isUnlocked =
        std::make_shared<TremoGameKit::Core::BehaviorSubject<bool>>(false);
};
