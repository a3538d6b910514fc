/*
 * Checks pictures on their way from encoded file to screen: decoding, filtering, shrinking, and
 * the lifetime and reuse of texture storage. The three encoders share one flag picture, stored
 * from the top row down, while a Bitmap counts its rows from the bottom, so a decoder that forgets
 * to flip swaps the colours. Tests of live textures and spare bytes compare with a count taken at
 * their start, because the engine may already hold some.
 */
#include <webp/encode.h>

#include <cstdio>
// It needs <cstdio> first.
#include <jpeglib.h>

#include "engine/render/gl/device.h"
#include "engine/render/image/image_codec.h"
#include "engine/render/packaged_art.h"
#include "render_test.h"

namespace {

using namespace Colors;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int SIDE = 32;

/// Red above blue, as files store it: from the top row down.
std::vector<Color32> FlagRows() {
    std::vector<Color32> pixels(SIDE * SIDE, BLUE);
    // The first 512 of 1024 pixels are the upper 16 rows.
    std::fill_n(pixels.begin(), pixels.size() / 2, RED);
    return pixels;
}

Bytes PngFlag() {
    Bitmap bitmap({SIDE, SIDE});
    const std::vector<Color32> rows = FlagRows();
    // Reversing all pixels puts the bottom row first, as a Bitmap wants it. It mirrors each row as
    // well, which doesn't show because a row has a single colour.
    std::copy(rows.rbegin(), rows.rend(), bitmap.Pixels().begin());
    return EncodePng(bitmap);
}

Bytes WebpFlag() {
    uint8_t* data = nullptr;
    // The temporary rows live until the end of this statement, long enough for the encoder to read
    // them. The stride is in bytes: 32 * 4 = 128.
    const size_t size = WebPEncodeLosslessRGBA(&FlagRows()[0].r, SIDE, SIDE, SIDE * 4, &data);
    // The encoder allocated `data`, so the bytes are copied out before WebPFree releases them.
    const Bytes file(data, data + size);
    WebPFree(data);
    return file;
}

Bytes JpegFlag() {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    // 64 KiB is ample for 4096 bytes of raw pixels. With too small a buffer, libjpeg would move on
    // to one of its own and `file` would miss the output.
    Bytes file(1 << 16);
    uint8_t* data = file.data();
    unsigned long size = file.size();
    jpeg_mem_dest(&jpeg, &data, &size);
    jpeg.image_width = jpeg.image_height = SIDE;
    jpeg.input_components = 4;
    // Set before jpeg_set_defaults, which chooses its defaults by the input colour space. This
    // value is an extension of libjpeg-turbo that accepts four bytes a pixel.
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<Color32> rows = FlagRows();
    for (int y = 0; y < SIDE; ++y) {
        JSAMPROW row = &rows[y * SIDE].r;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // Finishing the compression has stored the length written in `size`, so the unused rest of the
    // buffer is cut off here.
    file.resize(size);
    return file;
}

TEST(ImageTest, EachFormatDecodesBottomRowFirstAndReportsAFileCutShort) {
    for (const Bytes& file : {PngFlag(), WebpFlag(), JpegFlag()}) {
        const Bitmap bitmap = DecodeImage(file);
        ASSERT_EQ(bitmap.Size(), IntVec2(SIDE));
        EXPECT_THAT(bitmap.At(0, 0), IsColor(BLUE));
        EXPECT_THAT(bitmap.At(SIDE - 1, SIDE - 1), IsColor(RED));
        // Each shorter length from zero on must throw instead of giving a half-filled picture. The
        // last quarter isn't tested, since a format may end in bytes that carry no pixels.
        for (size_t length = 0; length < file.size() * 3 / 4; ++length) {
            EXPECT_THROW(DecodeImage(ByteView(file).first(length)), ImageError) << length;
        }
    }
}

TEST(ImageTest, APalettedPngKeepsItsStoredColoursWhateverItsGamma) {
    const Bytes file = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
                        0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x01, 0x03, 0x00, 0x00, 0x00, 0xA3,
                        0x4F, 0x24, 0x64, 0x00, 0x00, 0x00, 0x04, 0x67, 0x41, 0x4D, 0x41, 0x00, 0x01, 0x86, 0xA0,
                        0x31, 0xE8, 0x96, 0x5F, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4C, 0x54, 0x45, 0x0A, 0x64, 0xC8,
                        0x01, 0x02, 0x03, 0x71, 0x4A, 0xD4, 0xC2, 0x00, 0x00, 0x00, 0x01, 0x74, 0x52, 0x4E, 0x53,
                        0x80, 0xAD, 0x5E, 0x5B, 0x46, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C,
                        0x63, 0x60, 0x60, 0x68, 0x00, 0x00, 0x00, 0x84, 0x00, 0x81, 0xC9, 0x75, 0xEE, 0x92, 0x00,
                        0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    const Bitmap bitmap = DecodeImage(file);
    // The comparison is exact, so even a slight gamma correction would fail. Rows count from the
    // bottom, so y = 1 is the upper one.
    EXPECT_EQ(bitmap.At(0, 1), (Color32{10, 100, 200, 128}));
    EXPECT_EQ(bitmap.At(0, 0), (Color32{1, 2, 3, 255}));
}

TEST(ImageTest, OversizedAndUnknownFilesAreRefusedWithAReason) {
    // One pixel too wide but only one row high: the limit holds for each side, not for the area.
    // The encoder still accepts the size, so it is the decoder that refuses.
    const Bytes wide = EncodePng(Bitmap({MAX_IMAGE_SIDE + 1, 1}));
    EXPECT_THAT([&] { DecodeImage(wide); }, ThrowsMessage<ImageError>(HasSubstr("8193 x 1")));
    EXPECT_THAT([] { DecodeImage(AsBytes("<html>Not found</html>")); },
                ThrowsMessage<ImageError>(HasSubstr("Not a PNG")));
}

class TextureTest : public RenderTest {
public:
    static Bitmap Pair(Color left, Color right) {
        Bitmap bitmap({2, 1}, left);
        bitmap.At(1, 0) = right;
        return bitmap;
    }
};

TEST_F(TextureTest, FilterWrapPlacementAndUpdatesShow) {
    const TexturePtr texture = Texture::Create(Pair(RED, BLUE));
    const MaterialPtr material = Showing(texture);
    AddQuad(WHOLE, WHITE, material);
    // The middle of the screen lies where the two texels meet, so smooth filtering gives half of
    // each. Pixel 160 has its centre just right of the middle, and so point filtering picks BLUE.
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0, 0.5f}));
    texture->SetFilter(TextureFilter::Point);
    EXPECT_THAT(Drawn(), IsColor(BLUE));
    material->SetTextureScale(MAIN_TEXTURE, {0.25f, 1});
    // At pixel 310, u is 310.5 / 320 * 0.25 + 1, about 1.24. Clamped, that is the right edge,
    // BLUE; repeated it becomes 0.24, in the left texel, RED.
    material->SetTextureOffset(MAIN_TEXTURE, {1, 0});
    EXPECT_THAT(Drawn({310, 5}), IsColor(BLUE));
    texture->SetWrap(TextureWrap::Repeat);
    EXPECT_THAT(Drawn({310, 5}), IsColor(RED));
    // A whole update may change the size, here from 2 x 1 to 1 x 1. An update at an offset has to
    // fit into the current size, which the last line breaks.
    texture->Update(Bitmap({1, 1}, GREEN));
    EXPECT_THAT(Drawn({310, 5}), IsColor(GREEN));
    EXPECT_THROW(texture->Update(Bitmap({2, 1}), {1, 0}), std::out_of_range);
}

TEST_F(TextureTest, WhiteArtOnWhiteHasNoDarkFringeMagnifiedOrShrunk) {
    Bitmap dot({64, 64}, CLEAR);
    // A white square of 22 x 22 texels in clear surroundings. On a white background any colour of
    // the clear texels that filtering mixes in would darken a pixel, so all 76800 must stay white.
    for (int y = 21; y < 43; ++y) std::fill_n(&dot.At(21, y), 22, WHITE);
    const MaterialPtr material = Showing(Texture::Create(DecodeImage(EncodePng(dot)), Texture::SHRINKABLE));
    AddQuad({0, 0, 230, 230}, WHITE, material);
    AddQuad({250, 0, 9, 9}, WHITE, material);
    camera.background = WHITE;
    Step();
    EXPECT_EQ(CountPixels(WHITE), 320 * 240);
}

TEST_F(TextureTest, MipmapsAverageFineDetail) {
    Bitmap stripes({64, 64}, BLACK);
    // One row in four is white, so the average is 0.25. At 9 pixels for 64 texels, sampling the
    // full-size picture would meet only some of the rows and give uneven pixels.
    for (int y = 0; y < 64; y += 4) std::fill_n(&stripes.At(0, y), 64, WHITE);
    AddQuad({0, 0, 9, 9}, WHITE, Showing(Texture::Create(stripes, Texture::SHRINKABLE)));
    Step();
    EXPECT_EQ(CountPixels({0.25f, 0.25f, 0.25f}), 81);
}

TEST_F(TextureTest, ATextureIsFreedWithItsLastReferenceAndItsSuccessorShows) {
    const int before = Texture::LiveCount();
    AddQuad(WHOLE, WHITE);
    for (Color color : {RED, GREEN}) {
        // The material holds the sole reference, so setting nullptr frees the texture at once. On
        // the second round, anything still bound from the first would show RED instead of GREEN.
        sprite->SetMainTexture(Texture::Create(Bitmap({1, 1}, color)));
        EXPECT_EQ(Texture::LiveCount(), before + 1);
        EXPECT_THAT(Drawn(), IsColor(color));
        sprite->SetMainTexture(nullptr);
        EXPECT_EQ(Texture::LiveCount(), before);
    }
    EXPECT_THAT(Drawn(), IsColor(WHITE));
}

TEST_F(TextureTest, APictureThatGoesLendsItsStorageToTheNextOfItsShapeAndOnlyThatShows) {
    const Device& device = Service<Device>();
    const size_t before = device.SpareTextureBytes();
    const TextureShape shape{{64, 64}, TextureFormat::Rgba, 3};
    // The temporary dies at the end of the statement, which turns its storage into a spare.
    Texture::Create(Bitmap({64, 64}, RED), Texture::SHRINKABLE);
    EXPECT_EQ(device.SpareTextureBytes(), before + shape.Bytes());
    // Made without a picture, this texture neither takes the spare of the same shape nor leaves
    // one behind.
    std::make_shared<Texture>(IntVec2{64, 64}, Texture::SHRINKABLE);
    EXPECT_EQ(device.SpareTextureBytes(), before + shape.Bytes()) << "a texture to draw into left a spare";
    const TextureShape other{{64, 32}, TextureFormat::Rgba, 3};
    Texture::Create(Bitmap(other.size, BLUE), Texture::SHRINKABLE);
    EXPECT_EQ(device.SpareTextureBytes(), before + shape.Bytes() + other.Bytes());

    // Taking the 64 x 64 spare leaves only the bytes of the other shape. Drawn at 9 x 9, the quad
    // shows a reduced level, so those levels must have been refilled too, or the old RED would
    // appear.
    AddQuad({0, 0, 9, 9}, WHITE, Showing(Texture::Create(Bitmap({64, 64}, GREEN), Texture::SHRINKABLE)));
    EXPECT_EQ(device.SpareTextureBytes(), before + other.Bytes());
    EXPECT_THAT(Drawn({4, 4}), IsColor(GREEN)) << "a halved copy kept the last picture's texels";

    Texture::Create(Bitmap({1, 1}, RED));
    sprite->SetMainTexture(Texture::Create(Bitmap()));
    AddQuad(WHOLE, WHITE);
    EXPECT_THAT(Drawn(), testing::Not(IsColor(RED))) << "an empty picture showed a spare's texel";
}

TEST(SpareTexturesTest, TheOldestSparesGoFirstAndOneBeyondTheBudgetIsNotKept) {
    // At four bytes a pixel these are 10 and 32 MiB. Two small ones are kept and a third pushes
    // out the oldest, so the budget lies from 20 up to 30 MiB. The huge one exceeds it alone, so
    // everything goes, itself included.
    const TextureShape tenMiB{{1280, 2048}, TextureFormat::Rgba, 0}, huge{{4096, 2048}, TextureFormat::Rgba, 0};
    SpareTextures spares;
    EXPECT_THAT(spares.Keep(1, tenMiB), testing::IsEmpty());
    EXPECT_THAT(spares.Keep(2, tenMiB), testing::IsEmpty());
    EXPECT_THAT(spares.Keep(3, tenMiB), testing::ElementsAre(1u));
    EXPECT_THAT(spares.Keep(4, huge), testing::ElementsAre(2u, 3u, 4u));
    EXPECT_EQ(spares.Bytes(), 0u);
    spares.Keep(5, tenMiB);
    // Take wants the exact shape and answers 0 if there is none. A spare that was taken is gone,
    // so the next call for it finds nothing.
    EXPECT_EQ(spares.Take(huge), 0u);
    EXPECT_EQ(spares.Take(tenMiB), 5u);
    EXPECT_EQ(spares.Take(tenMiB), 0u);
}

TEST_F(TextureTest, PackagedDrawingsLoadOnceAndSmallOnesShareAnAtlas) {
    const TexturePtr own = PackagedTexture("Textures/default_particle");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(PackagedTexture("Textures/default_particle"), own);
    const TextureRegion &packed = PackagedRegion("Textures/default_particle"), &white = WhiteRegion();
    EXPECT_EQ(packed.texture, white.texture);
    EXPECT_EQ(packed.size, Vec2(own->Size()));

    AddQuad(Rect::Between({}, packed.size), WHITE, Showing(own));
    // The empty quad serves only to get a mesh with the atlas material. Its object sits at the
    // origin, so the quads added next are in screen pixels.
    Mesh& mesh = *AddQuad({}, WHITE, Showing(packed.texture)).GetMesh();
    mesh.AddQuad(Rect::Between({200, 0}, Vec2(200, 0) + packed.size), WHITE, packed.uv);
    // 30 x 2 = 60 pixels must be pure RED, which fails if neighbours in the atlas bleed into the
    // white region.
    mesh.AddQuad({0, 200, 30, 2}, RED, white.uv);
    Step();
    EXPECT_EQ(CountPixels(RED), 60);
    EXPECT_THAT(PixelAt(packed.size / 2.0f), IsColor(WHITE));
    // The atlas copy stands 200 pixels to the right of the picture's own texture and must match it
    // along row 25.
    for (float x = 0; x < packed.size.x; x += 7) EXPECT_THAT(PixelAt({200 + x, 25}), IsColor(PixelAt({x, 25})));

    EXPECT_EQ(PackagedTexture("Textures/nothing"), nullptr);
    EXPECT_EQ(PackagedTexture("Textures/nothing"), nullptr);
    EXPECT_EQ(Logged("Picture not found: Textures/nothing"), 1);
}

}  // namespace
