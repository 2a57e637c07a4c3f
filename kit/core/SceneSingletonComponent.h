#pragma once

#include "kit/core/SingletonComponentBase.h"

namespace TremoGameKit::Core {

// A per-scene hub: dies with its scene, and the next scene's instance registers.
template <class T>
class SceneSingletonComponent : public SingletonComponentBase<T, false> {};

}  // namespace TremoGameKit::Core
