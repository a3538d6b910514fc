/*
 * Runs the start-up scene up to the store, once as a desktop and twice as an Android device whose
 * plug-in is a scripted bridge. On the desktop, time alone leads on to the store. On Android the
 * gate waits for messages to the PermissionGranter object, and the tests play the plug-in's part
 * by sending them. The bridge gets its answers before Restart, and the scenes are registered again
 * after it.
 */
#include "engine/application.h"
#include "engine/platform/plugin_messages.h"
#include "foundation/prefs/prefs.h"
#include "store/permission_granter.h"
#include "store_test.h"
#include "support/scripted_bridge.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char PLUGIN[] = "com.quenchlowsoft.vexelplugins.PermissionGranter";

class StartUpGateTest : public StoreTest {
protected:
    static bool StoreLoaded() { return Hub() != nullptr; }

    /// What the plug-in was asked, without the activity that comes first.
    std::vector<std::string> PluginCalls() const {
        std::vector<std::string> asked;
        for (const std::string& call : bridge->Calls()) {
            // sizeof counts the closing null of PLUGIN, which makes up for the dot between class
            // and method, so a call to showDialog is kept as text that begins with "showDialog".
            if (call.starts_with(PLUGIN)) asked.push_back(call.substr(sizeof(PLUGIN)));
        }
        return asked;
    }

    void Send(const std::string& method, const std::string& text) {
        Service<Platform>().Messages().Send("PermissionGranter", method, text);
        Step(2);
    }

    ScriptedBridge* bridge = nullptr;
};

TEST_F(StartUpGateTest, OnADesktopTheStoreFollowsASecondAfterTheSplash) {
    Service<Scenes>().Load("startup");
    Step(3);
    EXPECT_TRUE(device.keptAwake);
    EXPECT_TRUE(FindObject("Canvas/Splash")->GetComponent<Ui::RawImage>()->GetTexture()) << "the English splash";
    Run(0.8s);
    EXPECT_FALSE(StoreLoaded());
    // The two runs straddle one second: at 0.8 s the store is not there yet, and at 1.2 s it is.
    Run(0.4s);
    EXPECT_TRUE(StoreLoaded());
    EXPECT_EQ(FindObject("PermissionGranter"), nullptr) << "the store has replaced the gate";
}

TEST_F(StartUpGateTest, OnAndroidConsentIsAskedOnceAndRefusalsLeadToTheSettings) {
    bridge = &device.BecomeAndroid();
    bridge->Answer(std::string(PLUGIN) + ".showUrlDialog");
    bridge->Answer(std::string(PLUGIN) + ".showDialog");
    bridge->Answer(std::string(PLUGIN) + ".grantPermission");
    bridge->Answer(std::string(PLUGIN) + ".shouldShowRequestPermission", false);
    Restart({1024, 768});
    RegisterScenes(Service<Scenes>());
    Service<Configuration>().privacyUrl = "https://example.org";
    Service<Scenes>().Load("startup");
    Run(1.5s);
    // 1.5 s is longer than the desktop needs, so a single call and no store show that the gate is
    // waiting for consent.
    ASSERT_EQ(PluginCalls().size(), 1u);
    EXPECT_THAT(PluginCalls()[0], HasSubstr("https://example.org/policy_en.php/"));
    EXPECT_FALSE(StoreLoaded());

    // The first refusal is remembered, the second, after GrantPermission, leads to the settings,
    // and the third quits.
    Send("permissionRequestCallbackInternal", "PERMISSION_DENIED");
    EXPECT_TRUE(Prefs::Get("first_permission_dialog_showed", false));
    Send("GrantPermission", "WRITE_EXTERNAL_STORAGE");
    Send("permissionRequestCallbackInternal", "PERMISSION_DENIED");
    EXPECT_THAT(PluginCalls().back(), HasSubstr("OpenSettings"));
    Send("permissionRequestCallbackInternal", "PERMISSION_DENIED");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(StartUpGateTest, OnAndroidGivenConsentGoesStraightOn) {
    bridge = &device.BecomeAndroid();
    bridge->Answer(std::string(PLUGIN) + ".showUrlDialog");
    Restart({1024, 768});
    RegisterScenes(Service<Scenes>());
    Service<Scenes>().Load("startup");
    Step(2);
    Send("GdprOk", "");
    EXPECT_TRUE(Prefs::Get("gdpr_dialog_shown", false));
    Run(1.2s);
    EXPECT_TRUE(StoreLoaded());
}

}  // namespace
