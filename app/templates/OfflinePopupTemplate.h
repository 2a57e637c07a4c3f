#pragma once

#include "engine/core/GameObject.h"

// The offline popup: a full-screen shade that takes every press, a card saying the game needs
// the internet, and a retry button.
Template<GameObject> OfflinePopupTemplate();
