/*
 * Builds the board's objects in code and packs the pictures they use into one texture. BuildGlyphs
 * goes first: it fills a grid of atlas cells, one per colour and two more for a white square and
 * an arrow, and the templates that show pictures capture its result. Each template is a closure
 * that makes a fresh object tree when built: small helpers create cubes, flat pictures, labels and
 * trigger boxes, then the game component, where there is one, goes on the root and is handed its
 * parts.
 */
#include "app/templates/DrawItTemplates.h"

#include <glm/gtc/quaternion.hpp>

#include "app/scenes/DrawItScene/DrawItSceneLayout.h"
#include "app/scenes/FontTheme.h"
#include "bridge/DrawItBridgeSettings.h"
#include "bridge/NormalizedColorData.h"
#include "drawit/Cargo.h"
#include "drawit/DirectionHint.h"
#include "drawit/DrawItGlyphs.h"
#include "drawit/Floor.h"
#include "drawit/ResourceObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "game/play/Tags.h"

namespace {

using L = DrawItSceneLayout;
using P = DrawItSceneLayout::Palette;

// Four pixels of margin on each side leave 64 by 96 usable pixels in a cell; Pack crops anything
// larger instead of shrinking it.
constexpr int kCellWidth = 72, kCellHeight = 104, kInset = 4;

// Lying on the ground, facing up, the picture's up pointing away from the camera.
glm::quat Flat() { return glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)); }

GameObject* Child(const char* name, Transform& parent, glm::vec3 position = glm::vec3(0.0f)) {
    GameObject* object = GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(position);
    return object;
}

MeshRenderer* Cube(const char* name, Transform& parent, glm::vec3 position, glm::vec3 size, Color color) {
    GameObject* object = Child(name, parent, position);
    object->transform().SetLocalScale(size);
    auto* renderer = object->AddComponent<MeshRenderer>(MeshKind::Cube);
    renderer->material().SetColor(color);
    return renderer;
}

SpriteRenderer* Picture(const char* name, Transform& parent, glm::vec3 position, float size,
                        const std::shared_ptr<Sprite>& sprite, Color color, glm::quat rotation = Flat()) {
    GameObject* object = Child(name, parent, position);
    object->transform().SetLocalRotation(rotation);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->color = color;
    renderer->sortingOrder = L::BoardPictureOrder;
    // The picture keeps its proportions and its longer side becomes `size`. Without a sprite there
    // is nothing to measure and the scale stays as it was, which is why callers that pass nullptr
    // set a scale by hand.
    if (sprite) object->transform().SetLocalScale(glm::vec3(size / std::max(sprite->size().x, sprite->size().y)));
    return renderer;
}

TextMesh* Label(const char* name, Transform& parent, glm::vec3 position, float size, Color color) {
    GameObject* object = Child(name, parent, position);
    object->transform().SetLocalRotation(Flat());
    auto* text = object->AddComponent<TextMesh>();
    text->font = &FontTheme::For(TextRole::Display);
    text->fontSize = size;
    text->color = color;
    text->sortingOrder = L::BoardTextOrder;
    return text;
}

BoxCollider* Trigger(GameObject& object, glm::vec3 size) {
    auto* collider = object.AddComponent<BoxCollider>();
    collider->SetSize(size);
    // The centre is raised by half the height so that the box stands on its object's origin: a
    // height of 1.2 gives a centre at 0.6 and a box from 0 to 1.2.
    collider->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    collider->SetIsTrigger(true);
    return collider;
}

// Copies `rect` of `source` (the whole of it when the rect is empty) into the atlas cell `cell`
// and returns the sprite over it; without a source the cell is a white square.
std::shared_ptr<Sprite> Pack(Texture2D& atlas, const std::shared_ptr<Texture2D>& atlasHandle, int cell,
                             const Texture2D* source, Rect rect = {}) {
    if (source && rect.width <= 0.0f) rect = Rect(0, 0, static_cast<float>(source->width()), static_cast<float>(source->height()));
    // Cells are numbered along rows of four. Cell 9 is column 1, row 2, so its picture starts at
    // (72 + 4, 208 + 4) = (76, 212).
    const int ox = (cell % 4) * kCellWidth + kInset, oy = (cell / 4) * kCellHeight + kInset;
    const int sx = static_cast<int>(rect.x), sy = static_cast<int>(rect.y);
    const int w = source ? std::min(static_cast<int>(rect.width), kCellWidth - 2 * kInset) : kCellWidth - 2 * kInset;
    // The white cell uses the width here too, which makes it a 64 by 64 square instead of 64 by
    // 96.
    const int h = source ? std::min(static_cast<int>(rect.height), kCellHeight - 2 * kInset) : kCellWidth - 2 * kInset;
    for (int y = -kInset; y < h + kInset; ++y)
        for (int x = -kInset; x < w + kInset; ++x) {
            // The white square fills its margin too, so that filtering never reaches a neighbour.
            const bool inside = x >= 0 && y >= 0 && x < w && y < h;
            // A picture's margin keeps the transparent pixels the atlas was cleared to.
            if (source && !inside) continue;
            atlas.SetPixel(ox + x, oy + y, source ? source->GetPixel(sx + x, sy + y) : Color::white());
        }
    return Sprite::Create(atlasHandle, Rect(static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(w),
                                            static_cast<float>(h)),
                          {0.5f, 0.5f}, 64.0f);
}

}  // namespace

// Colour sprites are stored by the numeric value of their type, which is also their atlas cell, so
// those values must stay below 8, where the white square sits.
std::shared_ptr<const DrawItGlyphs> DrawItTemplates::BuildGlyphs(const DrawItBridgeSettings& settings) {
    auto atlas = std::make_shared<Texture2D>(4 * kCellWidth, 3 * kCellHeight);
    atlas->SetPixels(std::vector<Color>(static_cast<size_t>(atlas->width() * atlas->height()), Color::clear()));
    auto glyphs = std::make_shared<DrawItGlyphs>();
    for (NormalizedColorType type : kAllNormalizedColorTypes) {
        std::shared_ptr<const NormalizedColorData> record;
        // The scan doesn't stop at a match, so the last record of a type wins. A type with no
        // record, glyph or texture ends up with a null sprite.
        for (const auto& each : settings.AvailableNormalizedColors())
            if (each->GetNormalizedColorType() == type) record = each;
        const auto& glyph = record ? record->Glyph() : nullptr;
        const Texture2D* texture = glyph ? glyph->texture().get() : nullptr;
        glyphs->glyphs[static_cast<size_t>(type)] =
            texture ? Pack(*atlas, atlas, static_cast<int>(type), texture, glyph->rect()) : nullptr;
    }
    glyphs->white = Pack(*atlas, atlas, 8, nullptr);
    const auto arrow = Texture2D::LoadResource("ui/arrow_right");
    // If the arrow's handle is null, Pack puts a white square in its place.
    glyphs->arrow = Pack(*atlas, atlas, 9, arrow.get());
    atlas->Apply();
    return glyphs;
}

Template<Floor> DrawItTemplates::FloorTile(std::shared_ptr<const DrawItGlyphs> glyphs) {
    return Template<Floor>([glyphs] {
        GameObject* root = GameObject::Create("Floor");
        root->SetTag(Tags::FLOOR);
        Trigger(*root, {0.9f, 1.0f, 0.9f});
        Transform& t = root->transform();
        Floor::Parts parts;
        parts.glyphs = glyphs;
        GameObject* locked = Child("Locked", t);
        Cube("Edge", locked->transform(), {0.0f, 0.035f, 0.0f}, {0.96f, 0.07f, 0.96f}, P::tileEdge);
        // The edge's top is at 0.07 and the tile's at 0.05 + 0.04 = 0.09, and the tile is
        // narrower, so the edge shows as a border 0.04 wide. The mark, shape and number lie at
        // 0.092, 0.095 and 0.097, each a little above the last, so that no two flat surfaces share
        // a height.
        Cube("Tile", locked->transform(), {0.0f, 0.05f, 0.0f}, {0.88f, 0.08f, 0.88f}, P::tile);
        parts.numberImage = Picture("Mark", locked->transform(), {0.0f, 0.092f, 0.0f}, 0.88f, glyphs->white, Floor::NoMark);
        parts.glyphImage = Picture("Shape", locked->transform(), {0.22f, 0.095f, 0.2f}, 0.34f, nullptr, Color::white());
        parts.glyphImage->transform().SetLocalScale(glm::vec3(0.34f));
        parts.colorNumber = Label("Number", locked->transform(), {-0.12f, 0.097f, -0.08f}, 0.5f, P::tileText);
        parts.lockedObject = locked;
        GameObject* unlocked = Child("Unlocked", t);
        parts.voxelRenderer = Cube("Voxel", unlocked->transform(), {0.0f, 0.21f, 0.0f}, {0.96f, 0.42f, 0.96f}, Color::white());
        // A new tile starts locked: this half is hidden while its sibling stays active, and Floor
        // receives both objects.
        unlocked->SetActive(false);
        parts.unlockedObject = unlocked;
        auto* floor = root->AddComponent<Floor>();
        floor->SetParts(parts);
        return floor;
    });
}

Template<ResourceObject> DrawItTemplates::Voxel(std::shared_ptr<const DrawItGlyphs> glyphs) {
    return Template<ResourceObject>([glyphs] {
        GameObject* root = GameObject::Create("Voxel");
        // The cube is centred at half its 0.44 edge, so it rests on the root's origin, and the
        // shape lies 0.005 above its top face.
        MeshRenderer* cube = Cube("Cube", root->transform(), {0.0f, 0.22f, 0.0f}, glm::vec3(0.44f), Color::white());
        SpriteRenderer* shape = Picture("Shape", root->transform(), {0.0f, 0.445f, 0.0f}, 0.3f, nullptr, Color::white());
        shape->transform().SetLocalScale(glm::vec3(0.3f));
        auto* voxel = root->AddComponent<ResourceObject>();
        voxel->SetParts(cube, shape, glyphs);
        return voxel;
    });
}

Template<Cargo> DrawItTemplates::CargoArea(std::shared_ptr<const DrawItGlyphs> glyphs) {
    Template<ResourceObject> voxel = Voxel(glyphs);
    return Template<Cargo>([glyphs, voxel] {
        GameObject* root = GameObject::Create("Cargo");
        root->SetTag(Tags::CARGO);
        Trigger(*root, {2.3f, 1.2f, 1.9f});
        Transform& t = root->transform();
        Cargo::Parts parts;
        parts.voxelTemplate = voxel;
        parts.glyphs = glyphs;
        parts.rim = Cube("Rim", t, {0.0f, 0.04f, 0.0f}, {2.2f, 0.08f, 1.8f}, Color::white());
        // The pad is shorter than the rim and shifted back: it covers z from -0.67 to 0.83 and
        // leaves a strip of rim in front, down to -0.9. The number and shape lie there at a height
        // of 0.09, above the rim's top at 0.08 but below the pad's at 0.10.
        Cube("Pad", t, {0.0f, 0.06f, 0.08f}, {2.0f, 0.08f, 1.5f}, P::pad);
        parts.resourcesSpawnPoint = &Child("SpawnPoint", t, {-0.5f, 0.1f, 0.45f})->transform();
        parts.colorNumber = Label("Number", t, {-0.35f, 0.09f, -0.78f}, 0.42f, P::tileText);
        parts.glyphImage = Picture("Shape", t, {0.35f, 0.09f, -0.8f}, 0.3f, nullptr, Color::white());
        parts.glyphImage->transform().SetLocalScale(glm::vec3(0.3f));
        auto* cargo = root->AddComponent<Cargo>();
        cargo->SetParts(std::move(parts));
        return cargo;
    });
}

Template<Transform> DrawItTemplates::GroundSlab(Color color) {
    return Template<Transform>([color] {
        GameObject* root = GameObject::Create("Ground");
        // The slab is a child of an unscaled root, so scaling the root in x and z stretches the
        // ground while its top stays at the root's height.
        Cube("Slab", root->transform(), {0.0f, -0.15f, 0.0f}, {1.0f, 0.3f, 1.0f}, color);
        return &root->transform();
    });
}

Template<Transform> DrawItTemplates::BorderPiece(Color color) {
    return Template<Transform>([color] {
        GameObject* root = GameObject::Create("Border");
        // Unlike the slab, the plank is centred on its root, so half of its height lies below the
        // position it is given.
        Cube("Plank", root->transform(), glm::vec3(0.0f), L::BorderSize, color);
        return &root->transform();
    });
}

Template<DirectionHint> DrawItTemplates::Hint(std::shared_ptr<const DrawItGlyphs> glyphs) {
    return Template<DirectionHint>([glyphs] {
        GameObject* root = GameObject::Create("DirectionHint");
        GameObject* bob = Child("Bob", root->transform());
        // The arrow's picture points right; turned to point along +z, lying flat.
        const glm::quat along = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)) * Flat();
        // The arrow sits HintRadius along +z and points the same way, so turning the root about Y
        // swings it around the centre while it keeps pointing outward.
        SpriteRenderer* arrow = Picture("Arrow", bob->transform(), {0.0f, 0.0f, L::HintRadius}, 0.7f, glyphs->arrow,
                                        Color::white(), along);
        auto* hint = root->AddComponent<DirectionHint>();
        hint->SetDirectionImage(arrow);
        return hint;
    });
}
