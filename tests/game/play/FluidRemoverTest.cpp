/*
 * Checks that a RemoverOnEnter zone destroys an object entering on a layer in its mask and leaves
 * one on another layer alone.
 */
#include <gtest/gtest.h>

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "game/play/RemoverOnEnter.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

class RemoverOnEnterTest : public EngineTest {};

TEST_F(RemoverOnEnterTest, RemovesWhatEntersOnTheGivenLayersOnly) {
    LoadScene([](Scene&) {});
    GameObject* zone = GameObject::Create("zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    zone->AddComponent<RemoverOnEnter>(LayerMask(1u << 9));

    // Both bodies start at x = -5, outside the box that reaches from -1 to 1, and differ only in
    // layer, so the mask alone decides which is removed. Ref is used because it tests false once
    // its object is destroyed.
    const auto mover = [](const char* name, int layer) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition({-5, 0, 0});
        object->AddComponent<Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<SphereCollider>()->SetRadius(0.3f);
        return Ref<GameObject>(object);
    };
    Ref<GameObject> removed = mover("removed", 9);
    Ref<GameObject> kept = mover("kept", 8);
    // Lets the bodies exist outside the zone first, so that the move counts as an entry.
    Frames(1);
    for (GameObject* object : {removed.get(), kept.get()}) object->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Frames(3);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(kept);
}

}  // namespace
