/*
 * Sends requests to local test servers and to files on disk, and checks bodies, headers, errors,
 * certificates, cancelling and decoding. A Request is a handle whose work goes on while frames
 * run, so most tests call Fetch or Finish, which step the application until it is done.
 * ServeInTwoParts holds a reply halfway until Resume, which makes progress, timeouts and quitting
 * in the middle repeatable.
 */
#include "engine/io/request.h"

#include <zip.h>

#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/io/media.h"
#include "engine/render/image/image_codec.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class RequestTest : public EngineTest {
protected:
    Request Finish(Request request) {
        // Keeps stepping frames until the request is done; one that never ends fails here.
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request;
    }
    Request Fetch(RequestOptions options) { return Finish(Request::Send(std::move(options))); }

    static void Redirect(TestServer& from, const std::string& path, std::string to) {
        from.Routes().Get(path, [to](auto&, auto& reply) {
            // Marks the redirecting reply, so a test can tell whether its headers leak into the
            // final answer.
            reply.set_header("X-Old", "1");
            reply.set_redirect(to);
        });
    }

    /// Promises eight bytes, sends two, and then stalls; afterwards it sends the rest or hangs up.
    void ServeInTwoParts(const std::string& path, bool finish) {
        server.Routes().Get(path, [this, finish](auto&, httplib::Response& reply) {
            // The provider runs after the route handler has returned, so it captures finish by
            // value.
            reply.set_content_provider(8, "text/plain", [this, finish](size_t, size_t, httplib::DataSink& sink) {
                sink.write("ab", 2);
                server.Stall();
                // Returning false ends the reply after two of the eight promised bytes, which the
                // client must treat as a failure.
                return finish && sink.write("cdefgh", 6);
            });
        });
    }

    Bytes Zip(const std::map<std::string, Bytes>& members) {
        zip_t* archive = zip_open(home.Path("made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : members) {
            // The archive borrows these bytes and reads them in zip_close, so the members must
            // stay alive until then.
            const auto source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            // Stored without compression, so the members' bytes appear unchanged in the archive,
            // where a test can find and damage them.
            zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_STORE, 0);
        }
        zip_close(archive);
        return Files::Read(home.Path("made.zip"));
    }

    TempFolder home;
    TestServer server;
};

TEST_F(RequestTest, GetsHeadsAndPosts) {
    server.Serve("/old owl", "0123456789");
    server.Routes().Post("/form", [](const httplib::Request& asked, httplib::Response& reply) {
        // The reply starts with a UTF-8 byte order mark, which Text() must drop.
        reply.body = "\xEF\xBB\xBF" + asked.get_param_value("who") + "|" + asked.get_param_value("a&b");
    });

    const Request part = Fetch({.url = server.Url("/old owl"), .headers = {{"Range", "bytes=2-4"}}});
    EXPECT_FALSE(part.Failed());
    EXPECT_EQ(part.Status(), 206);
    EXPECT_EQ(part.Text(), "234");
    // Header names match whatever their case.
    EXPECT_EQ(part.Header("CONTENT-RANGE"), "bytes 2-4/10");

    const Request head = Finish(Request::Head(server.Url("/old owl")));
    EXPECT_EQ(head.Header("content-length"), "10");
    EXPECT_TRUE(head.Body().empty());

    // The space, plus sign, ampersand, equals sign and Cyrillic letters have a special meaning or
    // need escaping in a form, so they show that names and values are encoded.
    EXPECT_EQ(Finish(Request::Post(server.Url("/form"), {{"who", "Зоя +1"}, {"a&b", "="}})).Text(), "Зоя +1|=");
}

TEST_F(RequestTest, FailuresAreReportedWithoutTheAddress) {
    server.Serve("/big", std::string(100, 'x'));
    Files::WriteText(home.Path("secret"), std::string(100, 'x'));
    Redirect(server, "/to-file", "file://" + home.Path("secret"));
    Redirect(server, "/loop", "/loop?secret");
    ServeInTwoParts("/cut", false);
    // Resumed beforehand, so the cut reply breaks off at once instead of stalling.
    server.Resume();
    // The word "secret" stands in the address, the file path or the redirect target, so an error
    // that quotes one of them is caught below. The file and the page hold 100 bytes, one more than
    // the limit of 99.
    const RequestOptions cases[] = {
        {.url = server.Url("/missing?secret")},
        {.url = server.Url("/big?secret"), .maxBytes = 99},
        {.url = server.Url("/big?secret"), .httpsOnly = true},
        {.url = server.Url("/to-file")},
        {.url = server.Url("/loop")},
        {.url = server.Url("/cut?secret")},
        {.url = "http://127.0.0.1:1/secret"},
        {.url = "gopher://127.0.0.1/secret"},
        {.url = "FILE://" + home.Path("secret")},
        {.url = ""},
        {.url = home.Path("no-secret")},
        {.url = home.Path("secret"), .maxBytes = 99},
        {.url = home.Path("secret"), .httpsOnly = true},
    };
    for (const RequestOptions& options : cases) {
        const Request request = Fetch(options);
        EXPECT_TRUE(request.Failed()) << options.url;
        EXPECT_TRUE(request.Body().empty()) << options.url;
        EXPECT_THAT(request.Error(), Not(HasSubstr("secret")));
    }
}

TEST_F(RequestTest, ChecksCertificatesAndKeepsSecretsOffPlainHttp) {
    TestServer secure(home.Path("ca.pem")), impostor(home.Path("other.pem"), "10.1.2.3");
    for (TestServer* each : {&server, &secure, &impostor}) each->Serve("/a", "A");
    Redirect(secure, "/down", server.Url("/a"));
    // No authority has been set for the test certificate yet, so the connection is refused.
    EXPECT_TRUE(Fetch({secure.Url("/a")}).Failed());

    Request::SetCaFile(home.Path("ca.pem"));
    EXPECT_EQ(Fetch({.url = secure.Url("/a"), .httpsOnly = true}).Text(), "A");
    // The redirect leads to plain HTTP, which httpsOnly forbids even though the first address was
    // HTTPS.
    EXPECT_TRUE(Fetch({.url = secure.Url("/down"), .httpsOnly = true}).Failed());
    const Request followed = Fetch({secure.Url("/down")});
    EXPECT_EQ(followed.Text(), "A");
    // Only the last reply's headers are kept.
    EXPECT_FALSE(followed.Header("X-Old"));

    Request::SetCaFile(home.Path("other.pem"));
    EXPECT_TRUE(Fetch({impostor.Url("/a")}).Failed());
}

TEST_F(RequestTest, ShowsProgressAndGivesUpOnAStall) {
    ServeInTwoParts("/slow", true);
    const Request patient = Request::Get(server.Url("/slow"));
    const Request hasty = Request::Send({.url = server.Url("/slow"), .stallTimeout = 1});
    // Two of eight bytes have arrived: 2 / 8 = 0.25.
    ASSERT_TRUE(RunUntil([&] { return patient.Progress() == 0.25f && hasty.Progress() == 0.25f; }));
    Run(0.5s);
    EXPECT_FALSE(hasty.IsDone());
    // That makes 1.1 s without data, past the limit of one second; at 0.5 s the request was still
    // waiting.
    Run(0.6s);
    EXPECT_TRUE(hasty.Failed());

    server.Resume();
    // Wait finishes the request without stepping frames.
    patient.Wait();
    EXPECT_EQ(patient.Text(), "abcdefgh");
}

TEST_F(RequestTest, ACallbackKeepsARequestGoingUntilItsOwnerGoes) {
    server.Serve("/a", "A");
    Files::WriteText(home.Path("50%20 #1?"), "B");
    Tracked stays;
    auto goes = std::make_unique<Tracked>();
    std::string heard;
    const auto note = [&](const Request& request) { heard += request.Text(); };
    // The handle is dropped at once; the callback alone keeps the request going.
    Request::Get(server.Url("/a")).OnDone(Bind(&stays, note));
    Request::Get("file://" + home.Path("50%20 #1?")).OnDone(Bind(&stays, note));
    Request::Get(server.Url("/a")).OnDone(Bind(goes.get(), note));
    const Request cancelled = Request::Get(server.Url("/a"));
    cancelled.OnDone(Bind(&stays, [&] { heard += "!"; }));
    cancelled.Cancel();
    goes.reset();
    EXPECT_TRUE(RunUntil([&] { return heard.size() >= 2; }));
    // Two more frames give the cancelled request and the one whose owner is gone a chance to
    // report wrongly.
    Step(2);
    EXPECT_THAT(heard, testing::UnorderedElementsAre('A', 'B'));
}

TEST_F(RequestTest, QuittingInTheMiddleIsClean) {
    ServeInTwoParts("/slow", true);
    const Request request = Request::Get(server.Url("/slow"));
    // The callback holds a handle to its own request, so dropping handles would not end it.
    // Quitting must fail the request without calling back.
    request.OnDone(Unowned([request] { ADD_FAILURE(); }));
    Step();
    application.reset();
    EXPECT_TRUE(request.Failed());
}

TEST_F(RequestTest, QuittingWhilePicturesDecodeIsClean) {
    const Bytes png = EncodePng(Bitmap({512, 512}, Colors::RED));
    Files::Write(home.Path("big.png"), png);
    // Quitting after no, one or two frames catches the decoding at different stages.
    for (const int frames : {0, 1, 2}) {
        Restart({32, 24});
        std::vector<Request> requests;
        for (int i = 0; i < 8; ++i) {
            Media::DecodeTexture(png, Unowned([](TexturePtr) {}));
            requests.push_back(Request::Get(home.Path("big.png"), DecodeAs::Texture));
        }
        Step(frames);
        application.reset();
    }
    // Leaves the fixture with a running application again, as the loop ends without one.
    Restart({32, 24});
}

TEST_F(RequestTest, DecodesPicturesSoundsAndBundles) {
    const Bytes png = EncodePng(Bitmap({3, 2}, Colors::RED));
    server.Serve("/owl.png", std::string(AsText(png)));
    Files::Write(home.Path("hoot.ogg"), ToneFile(440, 0.5f, SoundFileKind::Ogg));
    Files::Write(home.Path("a.bundle"), Zip({{"assets/files/Owl.png", png}, {"hoot.wav", ToneFile(440, 0.25f)}}));

    EXPECT_EQ(Finish(Request::Get(server.Url("/owl.png"), DecodeAs::Texture)).GetTexture()->Size(), IntVec2(3, 2));
    EXPECT_FLOAT_EQ(Finish(Request::Get(home.Path("hoot.ogg"), DecodeAs::Clip)).GetClip()->Length(), 0.5f);
    const auto bundle = Finish(Request::Get(home.Path("a.bundle"), DecodeAs::Bundle)).GetBundle();
    // The member was stored as Owl.png, so names in a bundle are matched without regard to case.
    EXPECT_EQ(bundle->LoadTexture("assets/files/owl.png")->Width(), 3);
    EXPECT_FLOAT_EQ(bundle->LoadClip("hoot.wav")->Length(), 0.25f);
    // A member of another kind and a missing member both give null.
    EXPECT_FALSE(bundle->LoadTexture("hoot.wav") || bundle->Read("missing"));

    int width = 0;
    Media::DecodeTexture(png, Unowned([&](TexturePtr texture) { width = texture->Width(); }));
    // The callback arrives during a frame, not inside DecodeTexture's result, so a step is needed
    // before width is read.
    Step();
    EXPECT_EQ(width, 3);
}

TEST_F(RequestTest, WhatDoesNotDecodeGivesNull) {
    Files::WriteText(home.Path("junk"), "junk");
    for (const DecodeAs kind : {DecodeAs::Texture, DecodeAs::Clip, DecodeAs::Bundle}) {
        const Request request = Finish(Request::Get(home.Path("junk"), kind));
        // The file was read successfully, so the request has not failed; only the decoded results
        // are null.
        EXPECT_FALSE(request.Failed() || request.GetTexture() || request.GetClip() || request.GetBundle());
    }
    Bytes damaged = Zip({{"a", Bytes(100, 0xAA)}});
    *std::search_n(damaged.begin(), damaged.end(), 100, 0xAA) = 0;
    // One changed byte no longer matches the checksum stored in the archive. The bundle still
    // opens, and reading the member gives nothing.
    EXPECT_FALSE(AssetBundle::Open(damaged)->Read("a"));
}

}  // namespace
