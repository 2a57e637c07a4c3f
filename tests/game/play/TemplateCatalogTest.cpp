/*
 * Checks what TemplateCatalog gives for a name or component it cannot supply: an empty result and,
 * except for an optional empty name, one exact error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/play/TemplateCatalog.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

class TemplateCatalogTest : public EngineTest {
protected:
    TemplateCatalogTest() {
        // The listener captures this fixture, so the destructor has to remove it before the error
        // list goes away. The catalog is static as well; clearing it keeps "Plain" out of later
        // tests.
        listener = Debug::AddListener([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error) errors.push_back(message);
        });
        LoadScene([](Scene&) {});
        TemplateCatalog::Register("Plain", [] { return GameObject::Create("Plain"); });
    }
    ~TemplateCatalogTest() override {
        Debug::RemoveListener(listener);
        TemplateCatalog::Clear();
    }

    int listener = -1;
    std::vector<std::string> errors;
};

TEST_F(TemplateCatalogTest, ATemplateWithoutTheAskedComponentNamesTheTypeAsWritten) {
    auto sprite = TemplateCatalog::Get<SpriteRenderer>("Plain");
    EXPECT_EQ(Instantiate(sprite), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Template 'Plain' has no SpriteRenderer on its root");
}

TEST_F(TemplateCatalogTest, AnUnknownNameIsAnErrorAndAnEmptyOneIsNone) {
    EXPECT_FALSE(TemplateCatalog::Get<GameObject>("Nowhere"));
    EXPECT_FALSE(TemplateCatalog::GetOptional<GameObject>(""));
    // Comparing the whole list also proves that the optional lookup of an empty name logged
    // nothing.
    EXPECT_EQ(errors, (std::vector<std::string>{"Missing template 'Nowhere'; nothing is made"}));
}

}  // namespace
