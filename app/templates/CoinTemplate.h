#pragma once

#include "engine/core/GameObject.h"

class Coin;

// A coin that hops up out of the converter and spins as it goes.
Template<Coin> CoinTemplate();
