#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/ParticleSystem.h"
#include "game/play/Blowtorch.h"
#include "game/play/Gun.h"
#include "game/play/WheelOfFire.h"
#include "game/settings/GameSettings.h"
#include "tests/game/play/PlaySceneFixture.h"

namespace {

class FlameTemplateTest : public PlaySceneTest {
protected:
    void ChooseWeapon(const std::string& id) {
        for (const auto& weapon : ObjectExtensions::GameSettings(nullptr).WeaponDatas)
            if (weapon->ID == id && !weapon->SkinDatas.empty()) Game()->OnSkinSelected(*weapon->SkinDatas.front());
        Frames(2);  // the old chain goes at the end of the frame; the new parts start in the next
    }
    std::vector<Gun*> Guns() const {
        if (auto* torch = dynamic_cast<Blowtorch*>(TheWeapon())) return {torch->gun()};
        if (auto* wheel = dynamic_cast<WheelOfFire*>(TheWeapon())) return wheel->guns();
        return {};
    }

    // Both flames of a gun, ordinary and strong, must blow along the segment its damage covers
    // and end about where it ends: fire that licks pixels it cannot melt looks broken.
    static void ExpectFlamesAlongDamage(const Gun& gun) {
        const glm::vec2 muzzle(gun.muzzleTransform()->position());
        const glm::vec2 end(gun.damageEndTransform()->position());
        const glm::vec2 axis = glm::normalize(end - glm::vec2(gun.damageStartTransform()->position()));
        const float reach = glm::dot(end - muzzle, axis);
        for (GameObject* flame : {gun.flameParticle(), gun.flameParticleDamage()}) {
            ASSERT_TRUE(flame);
            const auto* system = flame->GetComponentInChildren<ParticleSystem>();
            ASSERT_TRUE(system);
            ASSERT_GT(system->particleCount(), 10);
            ASSERT_EQ(system->main.simulationSpace, ParticleSystemSimulationSpace::Local);
            glm::vec2 sum(0.0f);
            std::vector<float> along;
            for (const Particle& p : system->particles()) {
                const glm::vec2 offset = glm::vec2(system->transform().TransformPoint(p.position)) - muzzle;
                sum += offset;
                along.push_back(glm::dot(offset, axis));
            }
            const float cosine = std::clamp(glm::dot(glm::normalize(sum), axis), -1.0f, 1.0f);
            EXPECT_LT(glm::degrees(std::acos(cosine)), 10.0f) << flame->name() << " blows off its damage axis";
            std::sort(along.begin(), along.end());
            const float tip = along[along.size() * 9 / 10];
            EXPECT_GT(tip, 0.55f * reach) << flame->name() << " stops short of its reach " << reach;
            EXPECT_LT(tip, 1.15f * reach) << flame->name() << " reaches past its damage " << reach;
        }
    }
    void ExpectEveryGunsFlamesAlongDamage() {
        const std::vector<Gun*> guns = Guns();
        ASSERT_FALSE(guns.empty());
        for (size_t i = 0; i < guns.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "gun " << i);
            ExpectFlamesAlongDamage(*guns[i]);
        }
    }
};

// The weapon turns with the stick and the arm bends under the aim point; through all of it the
// visible flame must stay where the melting happens.
TEST_F(FlameTemplateTest, FlamesBlowWhereTheyDoDamageForEveryWeaponAndAim) {
    struct Case {
        const char* weapon;
        size_t guns;
        bool bent;
    };
    const glm::vec2 sticks[] = {{0.0f, 1.0f}, {-1.0f, 0.3f}, {0.8f, -0.6f}, {-0.5f, -1.0f}};
    // Straight arms first: the bent arm's settings stay patched for the rest of the test.
    for (const Case& c : {Case{"blowtorch", 1, false}, Case{"wheeloffire", 4, false}, Case{"blowtorch", 1, true},
                          Case{"wheeloffire", 4, true}}) {
        SCOPED_TRACE(testing::Message() << c.weapon << (c.bent ? ", bent arm" : ", straight arm"));
        if (c.bent) {
            Patch("GameSettings", {{"PlayerStartWithArmsBent", true}, {"PlayerMinLengthToBent", 5}});
            Patch("perks/Perk_Length", {{"InitialValue", 6}});
        }
        LaunchWithPicture(8, 8);
        ChooseWeapon(c.weapon);
        ASSERT_EQ(Guns().size(), c.guns);
        Frames(20);
        {
            SCOPED_TRACE("menu");
            ExpectEveryGunsFlamesAlongDamage();
        }
        Game()->StartLevel();
        for (const glm::vec2 stick : sticks) {
            SCOPED_TRACE(testing::Message() << "stick " << stick.x << ", " << stick.y);
            Hold(stick);
            Seconds(1.0f);
            ExpectEveryGunsFlamesAlongDamage();
        }
        Release();
        engine.reset();
    }
}

}  // namespace
