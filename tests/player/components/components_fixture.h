#pragma once

#include "player/transitions/switch_fixture.h"
#include "player/tree/node.h"

/// A player that opens a one-page book whose nodes a test describes, drawn by a camera that clears to black and sees
/// 14.5 units above and below the middle of the screen.
class ComponentsTest : public SwitchTest {
public:
    static constexpr int PAGE = 100;
    static constexpr Color32 BACKGROUND{0, 0, 0, 255};

    ComponentsTest();

    /// Opens a book of one page holding `nodes`, with `setUp` given the book for its media first.
    void OpenPage(std::vector<BookBuilder::Node> nodes, const std::function<void(BookBuilder::Book&)>& setUp = {});

    BookPlayer::Node& NodeById(int id) const;
    template <class T>
    T& ComponentOf(int id) const {
        T* component = NodeById(id).Object().GetComponent<T>();
        if (!component) throw std::out_of_range("no such component");
        return *component;
    }
    /// The pixel at a point of the page, in world units.
    Color32 PixelAtWorld(Vec2 point);
};
