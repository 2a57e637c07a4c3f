#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kit/core/Observer.h"

class DrawItBridgeColorContainer;
class DrawItBridgeSettings;
class FluidParticle;
class NormalizedColorData;
class ResourceConverter;

// Builds one colour container per enabled colour, in a row, and sends every drop the coin
// converter catches to the container of the colour of the pixel it was melted from.
class DrawItBridgeResourceConverter final : public Component {
public:
    struct Parts {
        Transform* containersRootTransform = nullptr;
        Template<DrawItBridgeColorContainer> colorContainerTemplate;
        std::shared_ptr<const DrawItBridgeSettings> settings;
        ResourceConverter* resourceConverter = nullptr;
    };
    void SetParts(Parts parts);

    const std::vector<Ref<DrawItBridgeColorContainer>>& ColorContainers() const { return _colorContainers; }

    void Start() override;
    void OnDestroy() override;

private:
    void BuildContainers();
    void OnFluidParticleGathered(const FluidParticle& fluid);

    Ref<Transform> _containersRootTransform;
    Template<DrawItBridgeColorContainer> _colorContainerTemplate;
    std::shared_ptr<const DrawItBridgeSettings> _settings;
    Ref<ResourceConverter> _resourceConverter;
    std::shared_ptr<TremoGameKit::Core::Observer<FluidParticle*>> _fluidParticleGatheredObserver;
    std::vector<Ref<DrawItBridgeColorContainer>> _colorContainers;
    std::vector<std::shared_ptr<const NormalizedColorData>> _availableColors;
};
