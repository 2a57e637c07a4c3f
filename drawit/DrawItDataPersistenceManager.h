#pragma once

#include "engine/core/Component.h"

// Keeps the partly built DrawIt boards in save files.
//
// Board saves do not exist yet; the melting scene's lookup can already find this manager.
class DrawItDataPersistenceManager : public Component {};
