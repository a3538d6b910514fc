/*
 * Draws quads with small generated shaders and checks the pixels that come back, then checks the
 * index and bounds rules of meshes. Painting writes a shader file named after the running test and
 * wraps it in a material; the test puts that on a quad, and stepping a frame makes the result
 * readable. The fixture owns both the file and the shader, so a painted material is meant to be
 * used within the test that made it.
 */
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "render_test.h"

namespace {

using namespace Colors;

class MaterialTest : public RenderTest {
public:
    // Runs after each test of the suite, including those that never called Painting and so wrote
    // no file. `path` is still alive here because members are destroyed after this body.
    ~MaterialTest() override { Files::Remove(Assets::Path("shaders/" + path)); }

    /// A material of a shader whose pixels have the colour `expression`.
    MaterialPtr Painting(const std::string& expression, const std::string& declarations = "",
                         const std::string& position = "inPosition") {
        // One text serves both stages: with VERTEX defined, main hands the raw `inPosition` on as
        // `given` and projects `position`; otherwise main writes `expression` as the colour. The
        // file is written before the shader that names it is made.
        Files::WriteText(Assets::Path("shaders/" + path),
                         "#include \"depth.glsl\"\nVARYING vec3 given;\n" + declarations +
                             "\n#ifdef VERTEX\nvoid main() { given = inPosition; Project(" + position +
                             "); }\n#else\nvoid main() { outColor = " + expression + "; }\n#endif\n");
        // A second call in the same test would overwrite the file, and `emplace` would destroy the
        // shader of the first material, so a test calls Painting once.
        return std::make_shared<Material>(shader.emplace(ShaderDeclaration{.name = "Test", .sourcePath = path}));
    }

private:
    // Test names are unique within the suite, so no two of its tests write the same shader file.
    const std::string path = std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".glsl";
    std::optional<Shader> shader;
};

TEST_F(MaterialTest, EveryDeclaredShaderCompiles) {
    ASSERT_THAT(Shader::Names(), testing::Contains("BookPlayer/DefaultPopup"));
    for (const std::string& name : Shader::Names()) EXPECT_NE(Material::Create(name)->GetProgram(), nullptr) << name;
    EXPECT_TRUE(sprite->HasProperty("_MainTex"));
    EXPECT_FALSE(sprite->HasProperty("_SecondTex"));
}

TEST_F(MaterialTest, MissingAndBrokenShadersAreReportedOnceAndDrawNothing) {
    EXPECT_EQ(Material::Create("Nowhere"), nullptr);
    EXPECT_EQ(Logged("Shader not found: Nowhere"), 1);
    // An undeclared identifier makes the fragment stage fail to compile. Step and Drawn each draw
    // a frame, so the single log entry also proves that the failure isn't reported again for the
    // second one.
    AddQuad(WHOLE, WHITE, Painting("misspelt"));
    Step();
    EXPECT_THAT(Drawn(), IsColor(BLACK));
    EXPECT_EQ(Logged("misspelt"), 1);
}

TEST_F(MaterialTest, OwnValuesComeBeforeGlobalsAndGlobalsBeforeDefaults) {
    MeshRenderer& quad = AddQuad(WHOLE, WHITE);
    EXPECT_THAT(Drawn(), IsColor(WHITE));
    Shader::Globals().SetColor("_Color", GREEN);
    EXPECT_THAT(Drawn(), IsColor(GREEN));
    sprite->SetColor("_Color", RED);
    // The clone takes RED along and is separate from then on: turning `sprite` BLUE afterwards
    // must not show. RED also has to win over the global GREEN, which is still set.
    quad.SetMaterial(sprite->Clone());
    sprite->SetColor("_Color", BLUE);
    EXPECT_THAT(Drawn(), IsColor(RED));
}

TEST_F(MaterialTest, KeywordsFloatsMatricesAndSecondTexturesReachTheShader) {
    const MaterialPtr material =
        Painting("vec4(LEVEL, _Turn[3].x, texture(_A, vec2(0)).b * texture(_B, vec2(0)).r, 1)", R"(
        uniform float _Level; uniform mat4 _Turn; uniform sampler2D _A, _B;
        #ifdef BRUSH
        #define LEVEL _Level
        #else
        #define LEVEL 0.0
        #endif)");
    material->SetFloat("_Level", 0.5f);
    material->SetMatrix("_Turn", ComposeMatrix({0.25f, 0, 0}, {}, Vec3(1)));
    material->SetTexture("_A", Texture::Create(Bitmap({1, 1}, BLUE)));
    material->SetTexture("_B", Texture::Create(Bitmap({1, 1}, RED)));
    AddQuad(WHOLE, WHITE, material);
    material->SetKeyword("BRUSH", true);
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0.25f, 1}));
    material->SetKeyword("BRUSH", false);
    EXPECT_THAT(Drawn(), IsColor({0, 0.25f, 1}));
}

TEST_F(MaterialTest, AShaderThatNeedsObjectSpaceGetsItForEachObject) {
    const MaterialPtr material =
        Painting("vec4(step(0.0, given.x), 1, 0, 1)", "", "(_ObjectToWorld * vec4(inPosition, 1)).xyz");
    AddQuad({0, 0, 20, 10}, WHITE, material);
    AddQuad({100, 0, 20, 10}, WHITE, material);
    Step();
    EXPECT_EQ(AreaOf(GREEN), (Rect{0, 0, 110, 10}));
    EXPECT_EQ(CountPixels(GREEN), 200);
}

TEST_F(MaterialTest, TheDepthTextureHoldsTheDistanceToWhatIsSolid) {
    AddQuad(WHOLE, BLUE, Material::Create("Engine/Opaque"), 50);
    // The blue quad lies at z 50 and this one at 0, so the difference is 50 / 100 = 0.5. Without a
    // depth texture the quotient reaches at least 1 and shows as full red.
    AddQuad(WHOLE, WHITE, Painting("vec4((SceneDepth() - FragmentDepth()) / 100.0, 0, 0, 1)"));
    EXPECT_THAT(Drawn(), IsColor(RED)) << "without one, everything is far away";
    camera.rendersDepthTexture = true;
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0, 0}));
    camera.orthographic = false;
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0, 0}));
}

TEST_F(MaterialTest, OnlyThePopupVariantIsCutToThePopupsWindow) {
    AddQuad(WHOLE, BLUE, Material::Create("BookPlayer/Default"));
    AddQuad(WHOLE, RED, Material::Create("BookPlayer/DefaultPopup"));
    Step();
    EXPECT_EQ(AreaOf(RED), WHOLE);
    // The corners are given as minimum and maximum from -1 to 1 across the screen: x from (-0.5 +
    // 1) / 2 * 320 = 80 to 280, y from 0 to (0.5 + 1) / 2 * 240 = 180. That makes the 200 x 180
    // area below.
    Shader::Globals().SetVector("_PopupClipRect", {-0.5f, -1, 0.75f, 0.5f});
    Step();
    EXPECT_EQ(AreaOf(RED), (Rect{80, 0, 200, 180}));
    EXPECT_THAT(PixelAt({5, 5}), IsColor(BLUE));
}

TEST(MeshTest, NoIndexIsEverOutOfRange) {
    const MeshPtr mesh = Mesh::Quad({0, 0, 2, 2});
    // A quad has four vertices, so 3 is the highest valid index. A refused call leaves the six
    // existing indices as they were.
    EXPECT_THROW(mesh->SetTriangles(std::vector{0, 1, 4}), std::out_of_range);
    EXPECT_THROW(mesh->AddTriangle(0, -1, 2), std::out_of_range);
    EXPECT_EQ(mesh->Triangles().size(), 6u);

    // The 9 doesn't complete a triangle and is dropped instead of throwing. Shrinking the mesh to
    // three vertices then empties submesh 0, which needed vertex 3, while submesh 1 uses only 0 to
    // 2 and stays.
    mesh->SetTriangles(std::vector{0, 1, 2, 9}, 1);
    mesh->SetPositions(std::vector<Vec3>(3));
    EXPECT_THAT(mesh->Triangles(0), testing::IsEmpty());
    EXPECT_THAT(mesh->Triangles(1), testing::ElementsAre(0, 1, 2));
}

TEST(MeshTest, BoundsAndNormalsFollowTheVertices) {
    const MeshPtr mesh = Mesh::Quad({0, 0, 2, 2});
    mesh->RecalculateNormals();
    EXPECT_THAT(mesh->Vertices()[0].normal, Near(Vec3(0, 0, -1)));
    EXPECT_EQ(mesh->GetBounds().Max(), Vec3(2, 2, 0));
    // The bounds were already asked for once, so a box remembered from then would still end at (2,
    // 2, 0).
    mesh->EditVertices()[2].position = {4, 2, 1};
    EXPECT_EQ(mesh->GetBounds().Max(), Vec3(4, 2, 1));
}

}  // namespace
