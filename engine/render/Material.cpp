/*
 * Stores a material's values in two places: a list searched by name, and plain members for the
 * main colour, heat colour and factor that drawing reads per instance. The named setters write
 * both and then renew the change stamp, while the getters answer those three names from the
 * members and search the list for others. The shared default materials are built on first request.
 */
#include "engine/render/Material.h"

namespace {

// Kinds other than Lit get Alpha, so a splat material needs Accumulate set explicitly.
BlendMode DefaultBlend(ShaderKind shader) {
    return shader == ShaderKind::Lit ? BlendMode::Opaque : BlendMode::Alpha;
}

}  // namespace

Material::Material(ShaderKind shader) : Material(shader, DefaultBlend(shader)) {}

Material::Material(ShaderKind shader, BlendMode blend) : _shader(shader), _blend(blend) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader) { return std::make_shared<Material>(shader); }

// Passing the blend keeps one changed by SetBlend. The texture stays shared, and the copy has a
// change stamp of its own.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_shader, _blend);
    copy->_values = _values;
    copy->_mainTexture = _mainTexture;
    copy->_name = _name;
    copy->_color = _color;
    copy->_heatColor = _heatColor;
    copy->_factor = _factor;
    return copy;
}

// One instance serves every caller, so changing it changes everything drawn with it; Clone it
// first.
const std::shared_ptr<Material>& Material::defaultSprite() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Create(ShaderKind::Unlit);
        made->SetName("Sprites-Default");
        return made;
    }();
    return material;
}

const std::shared_ptr<Material>& Material::defaultLit() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Create(ShaderKind::Lit);
        made->SetName("Lit-Default");
        return made;
    }();
    return material;
}

const std::shared_ptr<Material>& Material::defaultParticle() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Create(ShaderKind::Particle);
        made->SetName("Particles-Default");
        return made;
    }();
    return material;
}

const Material::Value* Material::Find(std::string_view name) const {
    for (const Value& value : _values)
        if (value.name == name) return &value;
    return nullptr;
}

// Adds the name when absent, which may move the list: use the reference before the next call.
Material::Value& Material::Slot(std::string_view name) {
    for (Value& value : _values)
        if (value.name == name) return value;
    _values.push_back(Value{std::string(name), 0.0f, Color(), false});
    return _values.back();
}

void Material::SetColor(std::string_view name, Color value) {
    if (name == "_Color") _color = value;
    if (name == "_HeatColor") _heatColor = value;
    Value& slot = Slot(name);
    slot.color = value;
    slot.isColor = true;
    Changed();
}

// The members come first because SetColor without a name skips the list, and "_HeatColor" has a
// default before being set.
Color Material::GetColor(std::string_view name) const {
    if (name == "_Color") return _color;
    if (name == "_HeatColor") return _heatColor;
    const Value* value = Find(name);
    return value && value->isColor ? value->color : Color::clear();
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == "_Factor") _factor = value;
    Slot(name).number = value;
    Changed();
}

float Material::GetFloat(std::string_view name) const {
    if (name == "_Factor") return _factor;
    const Value* value = Find(name);
    return value && !value->isColor ? value->number : 0.0f;
}

bool Material::HasProperty(std::string_view name) const {
    return name == "_Color" || name == "_HeatColor" || name == "_Factor" || Find(name) != nullptr;
}
