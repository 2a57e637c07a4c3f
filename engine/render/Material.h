#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

// What a material's shader does with its values.
//   Unlit      texture × colour.
//   Lit        texture × colour, shaded by the scene's directional and ambient light (cubes).
//   HeatBlend  texture × colour, blended towards "_HeatColor" by "_Factor" (0: own colour,
//              1: heat colour; values above 1 push past it into a brighter glow).
//   Particle   a soft round spot × colour (particles; ignores the texture unless one is set).
//   MetaballSplat    a smooth bump (1 − r²)³ over the quad, weighted by the colour's alpha, adding
//                    colour × weight and the weight itself: drawn with BlendMode::Accumulate into
//                    a render target, many splats make a density field.
//   MetaballSurface  reads such a field as its texture and draws where it is dense as a liquid:
//                    the splats' averaged colour, deeper where thick, a light rim along its top;
//                    × colour.
enum class ShaderKind : uint8_t { Unlit, Lit, HeatBlend, Particle, MetaballSplat, MetaballSurface };
// Accumulate adds colour and alpha as they are (sums, for fields drawn into render targets).
enum class BlendMode : uint8_t { Opaque, Alpha, Additive, Accumulate };

// A shader kind with its values: the main colour, named floats and colours, a texture. A
// material instance is data drawn in the batch (a colour and a few floats per instance), not a
// graphics object, so tens of thousands of them cost no more than their bytes.
// Copies (`Clone`, or `Renderer::material()`) are independent instances.
class Material final : public Object {
public:
    explicit Material(ShaderKind shader = ShaderKind::Unlit);
    Material(ShaderKind shader, BlendMode blend);
    static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Unlit);
    std::shared_ptr<Material> Clone() const;

    // The default material of sprites and quads (Unlit, alpha-blended) and of cubes (Lit, opaque).
    static const std::shared_ptr<Material>& defaultSprite();
    static const std::shared_ptr<Material>& defaultLit();
    static const std::shared_ptr<Material>& defaultParticle();

    ShaderKind shader() const { return _shader; }
    void SetShader(ShaderKind shader) { _shader = shader, Changed(); }
    BlendMode blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend, Changed(); }
    // Drawn after every material of a lower queue; within a queue by the renderer's sorting.
    int renderQueue() const { return _blend == BlendMode::Opaque ? 2000 : 3000; }

    Color color() const { return _color; }  // "_Color"
    void SetColor(Color color) { _color = color, Changed(); }
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 when never set
    bool HasProperty(std::string_view name) const;

    const std::shared_ptr<Texture2D>& mainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { _mainTexture = std::move(texture), Changed(); }

    // What the batch carries per instance.
    float factor() const { return _factor; }          // "_Factor"
    Color heatColor() const { return _heatColor; }    // "_HeatColor"

    // Renewed by every change of a value; what was drawn with an older stamp is stale.
    const uint64_t& changeStamp() const { return _changeStamp; }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    struct Value {
        std::string name;
        float number = 0.0f;
        Color color;
        bool isColor = false;
    };
    void Changed() { _changeStamp = ChangeStamp::Next(); }
    const Value* Find(std::string_view name) const;
    Value& Slot(std::string_view name);

    std::vector<Value> _values;  // few per material: a flat list beats a map
    std::shared_ptr<Texture2D> _mainTexture;
    std::string _name;
    Color _color = Color::white();
    Color _heatColor{1.0f, 0.36f, 0.05f, 1.0f};
    float _factor = 0.0f;
    uint64_t _changeStamp = ChangeStamp::Next();
    ShaderKind _shader;
    BlendMode _blend;
};
