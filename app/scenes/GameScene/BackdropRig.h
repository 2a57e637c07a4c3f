#pragma once

// The scenery behind the melting picture: a dusk sky that fills the view, a glow on the horizon,
// stars, and two ranges of hills. Each layer trails the camera by less the nearer it is, so the
// picture seems to stand in front of a landscape. All of it draws in the picture's backdrop call
// (atlas textures at the sorting orders just behind it). Build it after the camera rig.
void BuildBackdropRig();
