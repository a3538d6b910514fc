/*
 * Builds a one-page book from the nodes a test hands over, opens it in the fixture's player, and
 * gives access to the opened nodes and to the pixels they draw.
 */
#include "components_fixture.h"

#include "engine/render/camera.h"
#include "player/components/camera_component.h"
#include "player/render/material_pool.h"
#include "player/tree/project.h"

ComponentsTest::ComponentsTest() {
    player.materialPool = &root.AddComponent<BookPlayer::MaterialPool>();
}

void ComponentsTest::OpenPage(std::vector<BookBuilder::Node> nodes,
                              const std::function<void(BookBuilder::Book&)>& setUp) {
    BookBuilder::Scene page = Page(PAGE, BACKGROUND);
    for (BookBuilder::Node& node : nodes) page.Add(std::move(node));
    BookBuilder::Book book("components");
    book.Add(std::move(page));
    // Runs after the page is in the book and before the book is opened, so a test can add media
    // and further scenes.
    if (setUp) setUp(book);
    Open(std::move(book));
}

BookPlayer::Node& ComponentsTest::NodeById(int id) const {
    BookPlayer::Node* node = player.project->FindNode(id);
    // A wrong id ends the test with an exception instead of a null reference.
    if (!node) throw std::out_of_range("no such node");
    return *node;
}

Color32 ComponentsTest::PixelAtWorld(Vec2 point) {
    const Camera& camera = *SceneById(PAGE).sceneCamera->renderCamera;
    const Vec3 screen = camera.WorldToScreenPoint({point, 0});
    return PixelAt(Vec2(screen));
}
