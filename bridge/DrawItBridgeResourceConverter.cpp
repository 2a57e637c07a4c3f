/*
 * Sorts gathered drops into colour containers. Start subscribes to the coin converter, takes the
 * enabled colours from the settings once and builds the row from them; each later drop is matched
 * to the nearest of those colours and adds to its container. Using one list for both steps keeps
 * the matching in line with the containers on screen.
 */
#include "bridge/DrawItBridgeResourceConverter.h"

#include "bridge/DrawItBridgeColorContainer.h"
#include "bridge/DrawItBridgeColorUtils.h"
#include "bridge/DrawItBridgeSettings.h"
#include "bridge/NormalizedColorData.h"
#include "engine/core/Debug.h"
#include "game/play/FluidParticle.h"
#include "game/play/ResourceConverter.h"

// Call this before Start, which reads the settings and the converter only once.
void DrawItBridgeResourceConverter::SetParts(Parts parts) {
    _containersRootTransform = parts.containersRootTransform;
    _colorContainerTemplate = std::move(parts.colorContainerTemplate);
    _settings = std::move(parts.settings);
    _resourceConverter = parts.resourceConverter;
}

void DrawItBridgeResourceConverter::Start() {
    // The callback holds a bare this pointer, so the subscription must not outlive the object;
    // OnDestroy ends it.
    if (_resourceConverter)
        _fluidParticleGatheredObserver = _resourceConverter->FluidParticleGatheredSubject().Subscribe(
            [this](FluidParticle* const& fluid) {
                if (fluid) OnFluidParticleGathered(*fluid);
            });
    // The settings are read-only at run time: the colours in play are the same for every drop.
    if (_settings) _availableColors = _settings->AvailableNormalizedColors();
    BuildContainers();
}

void DrawItBridgeResourceConverter::OnDestroy() {
    if (_fluidParticleGatheredObserver) _fluidParticleGatheredObserver->Dispose();
    _fluidParticleGatheredObserver.reset();
}

void DrawItBridgeResourceConverter::BuildContainers() {
    if (!_containersRootTransform || !_settings) return;
    // The loop runs over a copy of the child list, so destroying children can't disturb the
    // iteration.
    for (Transform* child : std::vector<Transform*>(_containersRootTransform->children()))
        Object::Destroy(&child->gameObject());
    for (size_t i = 0; i < _availableColors.size(); ++i) {
        DrawItBridgeColorContainer* container = Instantiate(_colorContainerTemplate, _containersRootTransform.get());
        if (!container) continue;
        container->Setup(_availableColors[i]);
        Transform& transform = container->transform();
        // The offset is added to the position the template gave. At a distance of 1.2 the first
        // three containers are shifted by 0, 1.2 and 2.4; one that could not be created leaves its
        // place empty.
        transform.SetLocalPosition(transform.localPosition() +
                                   glm::vec3(static_cast<float>(i) * _settings->DistanceBetweenColorContainers(), 0, 0));
        _colorContainers.emplace_back(container);
    }
}

void DrawItBridgeResourceConverter::OnFluidParticleGathered(const FluidParticle& fluid) {
    const NormalizedColorType type =
        DrawItBridgeColorUtils::GetNormalizedColorType(fluid.TargetOriginalColor(), _availableColors);
    // A colour listed twice is gathered by its later container.
    DrawItBridgeColorContainer* found = nullptr;
    for (const auto& container : _colorContainers)
        if (container && container->ColorData() && container->ColorData()->GetNormalizedColorType() == type)
            found = container.get();
    // With no colours in play the search answers WHITE and no container matches, so the drop is
    // logged and not counted.
    if (!found) {
        Debug::LogError("DrawItBridgeResourceConverter - Cannot find color container for current fluid color");
        return;
    }
    found->IncrementQuantity();
}
