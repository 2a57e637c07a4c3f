#pragma once

// The run-wide device services of the boot scene: haptics and the frame-rate watch.
void BuildDeviceServices();

// What every playable scene adds for them: the quality profiles it applies and, in development
// builds, the frame-rate readout in a corner, on a screen of that sorting order.
void BuildDeviceRig(int fpsScreenOrder);
