#pragma once

class Component;

namespace TremoGameKit::Extensions {

class UIExtensions {
public:
    // The largest sorting order among the active canvases of the loaded scenes, never below 0.
    // `element` is the asker; its own canvas counts too.
    static int GetLargerSortOrderInScene(const Component& element);
};

}  // namespace TremoGameKit::Extensions
