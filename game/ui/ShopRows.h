#pragma once

class Transform;

// What both shop panels do with the rows under their parent.
class ShopRows {
public:
    // Removes the rows left in the scene, so that only the offered records show.
    static void DestroyPlaceholders(Transform& parent);
};
