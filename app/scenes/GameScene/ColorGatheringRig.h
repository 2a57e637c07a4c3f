#pragma once

class DrawItBridgeResourceConverter;
class ResourceConverter;

// The colour bridge of the melting scene: the row of colour containers, their drops and the
// camera that shows them, and the converter that routes every caught drop to its container.
DrawItBridgeResourceConverter* BuildColorGatheringRig(ResourceConverter* resourceConverter);
