#pragma once

#include "engine/core/GameObject.h"

class Bomb;

// A bomb: its parts (a pixel block each, flying apart when it goes off) come from the bomb
// texture, its pointer shows on screen while it is out of view.
Template<Bomb> BombTemplate();
