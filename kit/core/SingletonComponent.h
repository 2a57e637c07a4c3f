#pragma once

#include "kit/core/SingletonComponentBase.h"

namespace TremoGameKit::Core {

// A run-wide manager: its object survives scene loads; a second one destroys its own object at
// wake-up. `class AdsKit : public SingletonComponent<AdsKit>`.
template <class T>
class SingletonComponent : public SingletonComponentBase<T, true> {};

}  // namespace TremoGameKit::Core
