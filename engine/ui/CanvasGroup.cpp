/*
 * Climbs from an object to the top of its hierarchy on each query, folding the groups it meets
 * into one effect.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        // A disabled group is skipped whole, so its ignore flag does not stop the climb.
        if (!group || !group->enabled()) continue;
        effect.alpha *= group->_alpha;
        effect.interactable = effect.interactable && group->_interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->_blocksRaycasts;
        // Tested last, so this group still counts while those above it do not.
        if (group->_ignoreParentGroups) break;
    }
    return effect;
}
