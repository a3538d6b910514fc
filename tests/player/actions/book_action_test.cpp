/*
 * Writes a book to a folder, loads it through the player and records which exit points its actions
 * pass. Probed makes the probes, WithProbes puts them into a scene and Open hooks their
 * completions, so the calls must come in that order. The list of fired names is what the tests
 * read back.
 */
#include "book_action_test.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "player/components/camera_component.h"
#include "player/render/material_pool.h"
#include "support/ui.h"

BookActionTest::BookActionTest() {
    player.materialPool = &root.AddComponent<BookPlayer::MaterialPool>();
}

BookBuilder::Action BookActionTest::Probed(BookBuilder::Action action, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        // The id follows from the place in the list: the first probe gets 1000, the second 1001.
        // ListenToProbes counts the same way, so probes and probeNames must grow together.
        const int probe = FIRST_PROBE + static_cast<int>(probes.size());
        probeNames.push_back(fmt::format("{}:{}", action.Id(), word));
        probes.emplace_back("Tunnel", probe);
        action.On(word, probe);
    }
    return action;
}

BookBuilder::Scene BookActionTest::WithProbes(BookBuilder::Scene scene) {
    for (const BookBuilder::Action& probe : probes) scene.Add(probe);
    return scene;
}

void BookActionTest::Open(BookBuilder::Book book) {
    Service<Ui::EventSystem>();
    book.Write(folder.Path());
    bool opened = false;
    player.Load("book", folder.Path(), Unowned([&opened] { opened = true; }));
    // The book is built a few frames before its first page starts its actions.
    ASSERT_TRUE(RunUntil([&] {
        // The condition is checked again and again; without the flag each pass would add one more
        // handler, and a probe would be noted several times.
        if (player.project && !listening) ListenToProbes();
        return opened;
    }));
    // Until the screen fade has lifted, it takes the taps.
    ASSERT_TRUE(RunUntil([] { return FindObject("ScreenFade") == nullptr; }));
}

void BookActionTest::ListenToProbes() {
    listening = true;
    for (size_t i = 0; i < probeNames.size(); ++i) {
        ActionById(FIRST_PROBE + static_cast<int>(i)).onComplete.Add(Unowned([this, name = probeNames[i]](int) {
            fired.push_back(name);
        }));
    }
}

Vec2 BookActionTest::ScreenPointOf(Vec3 world) const {
    return Vec2(Current()->sceneCamera->renderCamera->WorldToScreenPoint(world));
}

Vec3 BookActionTest::WorldPointAt(Vec2 viewport) const {
    Vec3 point = Current()->sceneCamera->renderCamera->ViewportToWorldPoint({viewport, 10});
    point.z = 0;
    return point;
}
