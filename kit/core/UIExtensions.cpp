/*
 * Scans the canvases found for the highest sorting order. The search starts from 0, so orders -5
 * and -2 give 0, as does having no canvas.
 */
#include "kit/core/UIExtensions.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"  // Canvas.h needs it complete
#include "engine/ui/Canvas.h"

namespace TremoGameKit::Extensions {

int UIExtensions::GetLargerSortOrderInScene(const Component& /*element*/) {
    int largest = 0;
    for (const Canvas* canvas : FindObjectsOfType<Canvas>()) largest = std::max(largest, canvas->sortingOrder());
    return largest;
}

}  // namespace TremoGameKit::Extensions
