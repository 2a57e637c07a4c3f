#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/UiSystem.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

// The UI system is installed at start-up, never on first use (a canvas waking, say): without it
// the lookup says which install call start-up is missing.
TEST_F(EngineTest, TheUiSystemLookupNamesTheMissingInstallCall) {
    EXPECT_EQ(UiSystem::Find(), nullptr);
    try {
        UiSystem::Get();
        FAIL() << "a UI system was handed out without being installed";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("UiSystem is not installed: call engine.AddSystem<UiSystem>()"), std::string::npos)
            << message;
    }
    EXPECT_EQ(UiSystem::Find(), nullptr) << "the failed lookup added one";
}

}  // namespace
