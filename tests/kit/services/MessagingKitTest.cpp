/*
 * Covers how push messaging becomes active, both on a simulated Android device and off Android.
 * The fixture passes in a platform description whose functions stand in for the system's
 * permission dialog, so a test picks the version, the user's answer and any earlier grant.
 * Messaging needs a started FirebaseKit, so both objects are built together and a few frames are
 * run before the status is read. The rest checks that the registration token is stable, kept
 * private and absent from the logs, and that the version listing has a fixed layout.
 */
#include <sys/stat.h>

#include "ServicesFixture.h"
#include "kit/services/AndroidVersion.h"
#include "kit/services/FirebaseKit.h"
#include "kit/services/FirebaseMessaging.h"
#include "kit/services/MessagingKit.h"

namespace {

using namespace TremoGameKit::Firebase;

enum class Answer { Granted, Denied, DeniedForGood };

class MessagingKitTest : public ServicesTest {
protected:
    // A started back end and messaging on an Android device of `sdkInt`.
    MessagingKit* Start(int sdkInt, Answer answer, bool alreadyGranted = false) {
        MessagingPlatform platform{
            .isAndroid = true,
            .sdkInt = sdkInt,
            .hasUserAuthorizedPermission = [alreadyGranted](const std::string&) { return alreadyGranted; },
            .requestPermission =
                [this, answer](const std::string& permission, PermissionCallbacks callbacks) {
                    asked.push_back(permission);
                    if (answer == Answer::Granted) callbacks.granted(permission);
                    if (answer == Answer::Denied) callbacks.denied(permission);
                    if (answer == Answer::DeniedForGood) callbacks.deniedAndDontAskAgain(permission);
                }};
        MessagingKit* kit = nullptr;
        Build([&](Scene&) {
            GameObject::Create("FirebaseKit")->AddComponent<FirebaseKit>();
            kit = GameObject::Create("MessagingKit")->AddComponent<MessagingKit>(true, std::move(platform));
        });
        // Lets the back end's start-up and the permission step that follows it finish; the status
        // checked afterwards is the settled one.
        Frames(4);
        return kit;
    }

    std::vector<std::string> asked;
};

TEST_F(MessagingKitTest, Version33AsksForTheNotificationPermission_32DoesNot) {
    struct Case {
        int sdkInt;
        Answer answer;
        bool alreadyGranted;
        bool asks;
        MessagingStatus status;
        const char* line;
    };
    // Version 32 ends up active although the prepared answer is a denial, because nobody is asked
    // below 33. In the last row an earlier grant has the same effect on 33: the denial is never
    // used.
    const Case cases[] = {
        {32, Answer::Denied, false, false, MessagingStatus::ACTIVE, "PERMISSION: Version 32"},
        {33, Answer::Granted, false, true, MessagingStatus::ACTIVE, "PERMISSION: Request start"},
        {33, Answer::Denied, false, true, MessagingStatus::ANDROID_PERMISSION_DENIED, "PERMISSION: Request start"},
        {34, Answer::DeniedForGood, false, true, MessagingStatus::ANDROID_PERMISSION_DENIED_DONT_ASK_AGAIN,
         "PERMISSION: Request start"},
        {33, Answer::Denied, true, false, MessagingStatus::ACTIVE, "PERMISSION: permission has been granted."},
    };
    for (const Case& c : cases) {
        // The list belongs to the fixture and is shared by all cases, so requests from an earlier
        // case would spoil the count.
        asked.clear();
        LogCapture log;
        MessagingKit* kit = Start(c.sdkInt, c.answer, c.alreadyGranted);
        EXPECT_TRUE(log.Contains("PERMISSION: Version " + std::to_string(c.sdkInt))) << c.sdkInt;
        EXPECT_TRUE(log.Contains(c.line)) << c.sdkInt;
        EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.sdkInt;
        if (c.asks) {
            EXPECT_EQ(asked[0], "android.permission.POST_NOTIFICATIONS");
        }
        EXPECT_EQ(kit->Status().Value(), c.status) << c.sdkInt;
        Object::DestroyImmediate(&kit->gameObject());
        // The back end goes too, since Start creates both objects again for the next case.
        Object::DestroyImmediate(&FirebaseKit::Instance()->gameObject());
    }
}

TEST_F(MessagingKitTest, OffAndroidPushStartsAtVersion0WithAKeptTokenThatIsNeverLogged) {
    LogCapture log;
    MessagingKit* kit = nullptr;
    Build([&](Scene&) {
        GameObject::Create("FirebaseKit")->AddComponent<FirebaseKit>();
        kit = GameObject::Create("MessagingKit")->AddComponent<MessagingKit>();
    });
    // Read before any frame has run: activation waits for the back end, so the status cannot be
    // active yet.
    EXPECT_EQ(kit->Status().Value(), MessagingStatus::NOT_ACTIVE);
    Frames(4);
    EXPECT_TRUE(log.Contains("PERMISSION: Version 0"));
    EXPECT_EQ(kit->Status().Value(), MessagingStatus::ACTIVE);
    EXPECT_TRUE(log.Contains("MessagingKit - Received Registration Token"));

    const std::string token = FirebaseMessaging::RegistrationToken(dir);
    EXPECT_EQ(token.size(), 64u);
    // The second call must return the stored token; a fresh one would change the identity that
    // messages are addressed to.
    EXPECT_EQ(FirebaseMessaging::RegistrationToken(dir), token);  // made once
    // Searches the whole log for the token's text, since the line announcing it may say that it
    // arrived but not what it is.
    for (const std::string& message : log.messages()) EXPECT_EQ(message.find(token), std::string::npos) << message;
    struct stat info {};
    ASSERT_EQ(stat((dir / FirebaseMessaging::kTokenFile).c_str(), &info), 0);
    // The mask leaves the permission bits alone. The value 0600 means that the owner can read and
    // write the file and other accounts have no access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    FirebaseMessaging::Deliver({.From = "sender-7", .Data = {}});
    EXPECT_TRUE(log.Contains("Received a new message from: sender-7"));
}

TEST(AndroidVersionTest, AllVersionListsEveryFieldInOrder) {
    // Off Android the text fields are empty and the numeric ones 0, yet each name is still
    // printed. Lines are separated by a newline, with none after the last.
    EXPECT_EQ(AndroidVersion::ALL_VERSION(),
              "BASE_OS: \nCODENAME: \nINCREMENTAL: \nPREVIEW_SDK_INT: 0\nRELEASE: \nSDK: \nSDK_INT: 0\nSECURITY_PATCH: ");
}

}  // namespace
