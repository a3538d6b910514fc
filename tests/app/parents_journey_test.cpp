#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/scenes/store/widgets.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/localization.h"
#include "engine/io/request.h"
#include "foundation/codecs/json.h"
#include "samples/server/account_server.h"
#include "samples/server/certificate.h"
#include "store/account/account_manager.h"
#include "store/analytics.h"
#include "store/preferences.h"
#include "store_test.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// A language's texts, term by term, as the translation files hold them.
std::map<std::string, std::string> TermsOf(const std::string& code) {
    std::map<std::string, std::string> terms;
    const std::string folder = Assets::Path("translations/" + code);
    for (const std::string& name : Files::List(folder)) {
        for (const Table::Entry& entry : Json::Decode(Files::ReadText(folder + "/" + name)).As<Table>()) {
            terms[std::string(entry.key.Text())] = std::string(entry.value.Text());
        }
    }
    return terms;
}

/// A parent's way through the settings: signing in over the account service and changing the language.
class ParentsJourneyTest : public StoreTest, public Tracked {
protected:
    ParentsJourneyTest() {
        certificate.Write(site.Path("ca.pem"));
        Request::SetCaFile(site.Path("ca.pem"));
        Service<Configuration>().accountUrl = accounts.Url();
        accounts.AddAccount("mum@example.com", PASSWORD);
        BookStore::Analytics::SetReportEnabled(true);
    }

    void SignIn(std::string_view password) {
        TapAndSettle("SettingsPopup/Panel/account/Forms/SignIn");
        TapObject("SignIn/Email");
        Type("mum@example.com");
        TapObject("SignIn/Password");
        Type(std::string(password));
        TapObject("SignIn/Send");
    }

    /// Every file under the home folder that holds `secret`.
    std::vector<std::string> FilesHolding(std::string_view secret) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(device.home.Path())) {
            if (!entry.is_regular_file()) continue;
            if (AsText(Files::Read(entry.path())).find(secret) != std::string_view::npos) found.push_back(entry.path());
        }
        return found;
    }

    std::vector<std::string> LinesHolding(std::string_view secret) {
        std::vector<std::string> found;
        for (const LogCapture::Line& line : log.Lines()) {
            if (line.text.find(secret) != std::string::npos) found.push_back(line.text);
        }
        for (const char* sink : {"service", "engine"}) {
            for (const std::string& event : device.Analytics(sink)) {
                if (event.find(secret) != std::string::npos) found.push_back(event);
            }
        }
        return found;
    }

    /// Leaves the program and starts it again on the same folders.
    void StartAgain() {
        Restart({1024, 768});
        Service<Configuration>().contentUrl = server.Url();
        Service<Configuration>().storeId = "test";
        Service<Configuration>().accountUrl = accounts.Url();
        RegisterScenes(Service<Scenes>());
    }

    static constexpr const char* PASSWORD = "Sunny day 7";
    SampleServer::Certificate certificate;
    SampleServer::AccountServer accounts{certificate};
};

TEST_F(ParentsJourneyTest, AfterASignInNeitherThePasswordNorTheKeyIsInTheLogsOrOnDisk) {
    OpenSettings();
    SignIn("Sunny day 8");
    ASSERT_TRUE(
        RunUntil([] { return !FindObject("SignIn/Error/Label")->GetComponent<Ui::Text>()->GetText().empty(); }));
    // A server that cannot prove itself is refused, and its error is logged.
    const SampleServer::Certificate stranger;
    SampleServer::AccountServer impostor(stranger);
    const std::string realUrl = Hub()->accountManager->url;
    Hub()->accountManager->url = impostor.Url();
    TapObject("SignIn/Password");
    PressKey(Keystroke::Key::Backspace);
    Type("7");
    TapObject("SignIn/Send");
    ASSERT_TRUE(RunUntil([this] { return Logged("Error: ") > 0; }));
    EXPECT_THAT(impostor.TakeCalls(), IsEmpty());
    Hub()->accountManager->url = realUrl;
    TapObject("SignIn/Send");
    ASSERT_TRUE(RunUntil([] { return Hub()->accountManager->IsAuthorized(); }));
    Run(1s);
    ASSERT_EQ(accounts.TakeCalls().back().fields.at("password"), PASSWORD) << "the right one went to the service";

    // The password as typed and as it travels in the address, the wrong one, and the key the service gave.
    for (const char* secret :
         {"Sunny day 7", "Sunny%20day%207", "Sunny+day+7", "Sunny day 8", "Sunny%20day%208", "key-1"}) {
        EXPECT_THAT(LinesHolding(secret), IsEmpty()) << secret;
        EXPECT_THAT(FilesHolding(secret), IsEmpty()) << secret;
    }
    StartAgain();
    Open("store");
    EXPECT_TRUE(Hub()->accountManager->IsAuthorized()) << "the key waits in the keyring";
    EXPECT_THAT(FilesHolding("key-1"), IsEmpty());
}

TEST_F(ParentsJourneyTest, ALanguageChangesEveryVisibleTextAndSurvivesARestart) {
    const auto english = TermsOf("en"), russian = TermsOf("ru");
    // The English texts that read differently in Russian, and so must go.
    std::set<std::string> englishOnly;
    for (const auto& [term, text] : english) {
        if (russian.contains(term) && russian.at(term) != text) englishOnly.insert(text);
    }
    const auto englishShown = [&] {
        std::vector<std::string> shown;
        for (const std::string& text : VisibleTexts()) {
            if (englishOnly.contains(text)) shown.push_back(text);
        }
        return shown;
    };
    OpenSettings();
    ASSERT_GT(englishShown().size(), 8u) << "the page and the shelf behind it speak English";
    TapAndSettle("SettingsPopup/Panel/Language");
    TapAndSettle("LanguagesPopup/Panel/ru");
    TapAndSettle("LanguagesPopup/Panel/Close");
    EXPECT_THAT(englishShown(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), Contains(russian.at("account")));

    StartAgain();
    OpenSettings();
    EXPECT_EQ(BookStore::Preferences::Language(), "ru");
    EXPECT_THAT(englishShown(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), Contains(russian.at("music")));
    EXPECT_THAT(VisibleTexts(), Contains(russian.at("search")));
}

}  // namespace

/// The terms that the store's code and screens name, from its source and from the scenes as they are built.
class StoreTermsTest : public StoreTest {
protected:
    /// Each string in the store's code that either language knows as a term, and each that the code surely uses as
    /// one: what it translates, shows in a popup or gives a label.
    static std::pair<std::set<std::string>, std::set<std::string>> TermsInSource(
        const std::map<std::string, std::string>& english, const std::map<std::string, std::string>& russian) {
        std::set<std::string> known, surely;
        const std::regex literal(R"re("([a-z][a-z0-9_]*)")re");
        // The strings that open the call, up to its first argument of another kind.
        const std::regex termUse(R"re((?:Translate\(|\bterm = |->Show\()((?:\s*"[a-z0-9_]*"\s*,?)+))re");
        for (const char* folder : {"store", "app/scenes/store"}) {
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(std::string(SOURCE_FOLDER) + "/" + folder)) {
                if (!entry.is_regular_file()) continue;
                const std::string code = Files::ReadText(entry.path());
                for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                    const std::string word = (*it)[1];
                    if (english.contains(word) || russian.contains(word)) known.insert(word);
                }
                for (std::sregex_iterator it(code.begin(), code.end(), termUse), end; it != end; ++it) {
                    const std::string arguments = (*it)[1];
                    for (std::sregex_iterator word(arguments.begin(), arguments.end(), literal); word != end; ++word)
                        surely.insert((*word)[1]);
                }
            }
        }
        return {known, surely};
    }

    /// The terms of every label of the scene, shown or not.
    static std::set<std::string> TermsOnLabels() {
        std::set<std::string> terms;
        SceneObject* root = Hub()->Object().Parent();
        for (const StoreUi::TermLabel* label : root->GetComponentsInChildren<StoreUi::TermLabel>(true)) {
            terms.insert(label->term);
        }
        return terms;
    }
};

TEST_F(StoreTermsTest, BothLanguagesHaveEveryTermInUse) {
    const auto english = TermsOf("en"), russian = TermsOf("ru");
    auto [terms, surely] = TermsInSource(english, russian);
    EXPECT_GT(surely.size(), 20u) << "the source is read";
    terms.insert(surely.begin(), surely.end());
    for (const char* scene : {"store", "BookStore_XJ_ZU"}) {
        Open(scene);
        const std::set<std::string> labels = TermsOnLabels();
        EXPECT_GT(labels.size(), 25u) << scene;
        terms.insert(labels.begin(), labels.end());
    }
    for (const std::string& term : terms) {
        EXPECT_TRUE(english.contains(term)) << term << " has no English";
        EXPECT_TRUE(russian.contains(term)) << term << " has no Russian";
    }
}
