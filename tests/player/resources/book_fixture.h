#pragma once

#include "builder/book.h"
#include "engine/render/texture.h"
#include "player/resources/assets_manager.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

/// A book folder written by the builder, a resource loader that opens it, and the book's tree for requesters.
class BookFixture : public EngineTest {
protected:
    static constexpr int PAGE_ONE = 10, PAGE_TWO = 20;

    BookFixture() : book("fixture") {
        book.Add(BookBuilder::Scene("One", "scene2d", PAGE_ONE)).Add(BookBuilder::Scene("Two", "scene2d", PAGE_TWO));
        manager = &SceneObject::Create("Player").AddComponent<BookPlayer::AssetsManager>();
    }

    static BookBuilder::Picture Square(Color32 color, int side = 4) { return {side, side, color}; }

    /// Writes the book and opens it from `location` (the folder, or the address that serves it).
    Table Open(BookBuilder::DataFile format = BookBuilder::DataFile::Plain, std::string location = {}) {
        book.Write(folder.Path(), format);
        return Read(std::move(location));
    }

    /// Opens the folder as it is.
    Table Read(std::string location = {}) {
        Table table;
        bool failed = false;
        manager->Initialize(location.empty() ? folder.Path() : location, Unowned([&table](Table t) { table = t; }),
                            Unowned([&failed] { failed = true; }));
        EXPECT_TRUE(RunUntil([&] { return table || failed; }));
        if (table)
            project =
                &SceneObject::Create("Root").AddComponent<BookPlayer::BaseBehaviour>().CreateChild<BookPlayer::Project>(
                    table);
        return table;
    }

    BookPlayer::Scene& Page(int index) const { return *project->scenes.at(index); }

    /// Loads a scope and runs frames until its batch has ended.
    void Switch(const BookPlayer::Scene* from, const BookPlayer::Scene* to) {
        bool done = false;
        manager->SwitchScene(from, to, Unowned([&done] { done = true; }));
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }

    /// Registers for textures of `key` in `requester`'s scope and keeps what arrives, null included.
    struct Deliveries {
        std::vector<std::shared_ptr<Texture>> textures;
        Ref<BookPlayer::BaseCallback> handle;
    };
    std::shared_ptr<Deliveries> Watch(const Component& requester, const std::string& key) {
        auto seen = std::make_shared<Deliveries>();
        seen->handle = manager->Register<std::shared_ptr<Texture>>(
            &requester, key, Unowned([seen](std::shared_ptr<Texture> texture) { seen->textures.push_back(texture); }));
        return seen;
    }

    BookPlayer::Resource& Entry(const std::string& key) { return *manager->GetResource(key); }

    TempFolder folder;
    BookBuilder::Book book;
    BookPlayer::AssetsManager* manager = nullptr;
    BookPlayer::Project* project = nullptr;
};
