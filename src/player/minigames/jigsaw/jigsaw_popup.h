#pragma once

#include "player/minigames/base_popup.h"
#include "player/minigames/jigsaw/jigsaw.h"
#include "player/render/render_order.h"

namespace BookPlayer::Popups {

/// A jigsaw puzzle: the popup scene's "popup" is "jigsaw". It loads the puzzle's cut, its atlases, the picture and
/// the sounds, and lays out the pieces on the shared board of the popup canvas each time the popup opens. The guide
/// picture draws under the popup scene's own nodes, the pieces and their panel over them.
class JigsawPopup final : public BasePopup {
public:
    /// The render orders of the guide picture and of the pieces, either side of the popup scene's own.
    static constexpr int GUIDE_RENDER_ORDER = 5, PIECES_RENDER_ORDER = 10;
    /// The piece shader's name for the picture; the atlas is its main texture.
    static constexpr const char* IMAGE_TEXTURE = "_ImageTex";
    /// The most atlases a puzzle may ask for, so that a wrong number in a book cannot load without end.
    static constexpr int MAX_ATLASES = 64;

    void Initialize() override;
    void PreparePlaying() override;
    void StopPlaying() override;
    void UpdateRenderOrder(int sortingOrder) override;

    std::string jigsawType;
    /// The piece table; null until its bytes have arrived, or when they hold no table.
    Table data;
    TexturePtr image;
    std::vector<TexturePtr> atlases;
    std::vector<MaterialPtr> atlasMaterials;
    std::shared_ptr<AudioClip> pickAudio, matchAudio, rotationAudio;
    RenderOrder renderOrder5{GUIDE_RENDER_ORDER}, renderOrder10{PIECES_RENDER_ORDER};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Jigsaw::Jigsaw* Board() const;
    void MakeMaterials(const Jigsaw::Jigsaw& board);
    void ReadPieceTable();
    void KeepRenderOrders(bool keep);

    Bytes pieceTable;
    bool ordersKept = false;
};

}  // namespace BookPlayer::Popups
