/*
 * Loads one jigsaw's data through the base popup's registration calls and hands it over to the
 * board each time play begins. `Initialize` registers sounds, piece table bytes, picture and
 * atlases; `PreparePlaying` decodes the table, builds one material per atlas and passes it all to
 * the board's `Create`, with `PopupComplete` as the callback for a solved puzzle. Two render
 * orders are registered while the component is enabled, and their updates go on to the board,
 * which is looked up afresh for each use and may be null.
 */
#include "player/minigames/jigsaw/jigsaw_popup.h"

#include "engine/core/log.h"
#include "foundation/codecs/bor.h"
#include "foundation/values/data_error.h"
#include "player/minigames/game_assets.h"
#include "player/player.h"
#include "player/render/render_order_manager.h"
#include "player/tree/scene.h"

namespace BookPlayer::Popups {

void JigsawPopup::Initialize() {
    BasePopup::Initialize();
    const Table& settings = scene->data;
    jigsawType = settings.Get("jigsaw_type", "");
    RegisterSound(*this, settings["pick_audio"], pickAudio);
    RegisterSound(*this, settings["match_audio"], matchAudio);
    RegisterSound(*this, settings["rotation_audio"], rotationAudio);
    // With type "cat" and two atlases this loads "jigsaw/cat/data", "jigsaw/cat/0" and
    // "jigsaw/cat/1".
    const std::string folder = "jigsaw/" + jigsawType + "/";
    RegisterBytes(*this, folder + "data", pieceTable);
    RegisterPicture(*this, settings["image"], image);
    // The fields are registered by address, so the list is never resized after this.
    const int atlasCount = std::clamp(settings.GetInt("jigsaw_atlas_count"), 0, MAX_ATLASES);
    atlases.assign(static_cast<std::size_t>(atlasCount), nullptr);
    for (std::size_t i = 0; i < atlases.size(); ++i) RegisterTexture(*this, folder + std::to_string(i), atlases[i]);
    renderOrder5.onUpdate = Bind(this, [this](int order) {
        if (Jigsaw::Jigsaw* board = Board()) board->SetGuideSortingOrder(order);
    });
    renderOrder10.onUpdate = Bind(this, [this](int order) {
        if (Jigsaw::Jigsaw* board = Board()) board->SetPiecesSortingOrder(order);
    });
    // Does the registration that `OnEnable` had to pass over if it ran before the scene was set.
    if (ActiveAndEnabled()) KeepRenderOrders(true);
}

void JigsawPopup::PreparePlaying() {
    BasePopup::PreparePlaying();
    Jigsaw::Jigsaw* board = Board();
    if (!board) return;
    try {
        // The table comes first, since `MakeMaterials` reads `atlas_count` from it, and `Create`
        // needs both.
        ReadPieceTable();
        MakeMaterials(*board);
        board->player = scene->player;
        board->pickAudio = pickAudio;
        board->matchAudio = matchAudio;
        board->rotationAudio = rotationAudio;
        board->Create(scene->data, image, data, atlasMaterials, Bind(this, &JigsawPopup::PopupComplete));
    } catch (const DataError& error) {
        // The popup still opens, and closes, without its game.
        Log::Error("The jigsaw \"{}\" cannot be laid out: {}", jigsawType, error.what());
        return;
    }
    board->Object().SetActive(true);
    // The board gets the current orders at once, without waiting for the next `onUpdate`.
    board->SetGuideSortingOrder(renderOrder5.RendererSortingOrder());
    board->SetPiecesSortingOrder(renderOrder10.RendererSortingOrder());
}

void JigsawPopup::ReadPieceTable() {
    if (pieceTable.empty()) throw DataError("it has no piece table");
    const Value decoded = BOR::Decode(pieceTable);
    if (!decoded.Is<Table>()) throw DataError("its piece table is not a table");
    data = decoded.As<Table>();
}

// The atlas of each material draws the pieces' shapes, and the picture their faces. Those of an earlier showing go.
void JigsawPopup::MakeMaterials(const Jigsaw::Jigsaw& board) {
    atlasMaterials.clear();
    // This count comes from the piece table, while `atlases` was sized from the scene's
    // `jigsaw_atlas_count`. If the table asks for 3 and the scene gave 2, the loop throws at `i` =
    // 2; spare atlases in the scene are ignored.
    const int count = data ? std::clamp(data.Get<int>("atlas_count"), 0, MAX_ATLASES) : 0;
    if (count > 0 && !board.shader) throw DataError("there is no jigsaw piece shader");
    if (!image) throw DataError("it has no picture");
    // Pieces show the picture up to its very edge, where a repeating texture would bleed in the other side.
    if (image) image->SetWrap(TextureWrap::Clamp);
    for (int i = 0; i < count; ++i) {
        const std::size_t atlas = static_cast<std::size_t>(i);
        if (atlas >= atlases.size() || !atlases[atlas]) throw DataError(fmt::format("it has no atlas {}", i));
        auto material = std::make_shared<Material>(*board.shader);
        material->SetMainTexture(atlases[atlas]);
        material->SetTexture(IMAGE_TEXTURE, image);
        atlasMaterials.push_back(std::move(material));
    }
}

void JigsawPopup::StopPlaying() {
    BasePopup::StopPlaying();
    if (Jigsaw::Jigsaw* board = Board()) board->Object().SetActive(false);
}

void JigsawPopup::UpdateRenderOrder(int sortingOrder) {
    BasePopup::UpdateRenderOrder(sortingOrder);
    if (Jigsaw::Jigsaw* board = Board()) board->SetSortingOrder(sortingOrder);
}

void JigsawPopup::OnEnable() {
    KeepRenderOrders(true);
}

void JigsawPopup::OnDisable() {
    KeepRenderOrders(false);
}

// The component may be enabled before it knows its scene, and so its player; it catches up in `Initialize`.
void JigsawPopup::KeepRenderOrders(bool keep) {
    Player* player = scene ? scene->player.Get() : nullptr;
    RenderOrderManager* manager = player ? player->renderOrderManager.Get() : nullptr;
    // `ordersKept` changes only when a manager is there to act on it, so a call made too early can
    // be repeated later, and repeated calls with the same value never register or unregister an
    // order twice.
    if (!manager || keep == ordersKept) return;
    ordersKept = keep;
    for (RenderOrder* order : {&renderOrder5, &renderOrder10}) {
        keep ? manager->Register(order) : manager->UnRegister(order);
    }
}

void JigsawPopup::OnDestroy() {
    atlasMaterials.clear();
}

Jigsaw::Jigsaw* JigsawPopup::Board() const {
    SceneObject* object = BoardObject(*this, &PopupCanvas::jigsaw);
    return object ? object->GetComponent<Jigsaw::Jigsaw>() : nullptr;
}

}  // namespace BookPlayer::Popups
