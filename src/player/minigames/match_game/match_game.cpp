/*
 * Runs a memory game: deals the cards, shows them briefly, then takes two clicks per attempt and
 * settles them. The rules object decides what a click means and is updated at once, while the
 * cards' animations and sounds follow behind. Create must come before the board is enabled,
 * because enabling it starts the opening show on the cards that exist. The interactable flag
 * guards clicks: it goes down with the second card and comes back once the attempt is over, unless
 * the game is won.
 */
#include "player/minigames/match_game/match_game.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "player/minigames/game_sound.h"
#include "player/minigames/match_game/card.h"
#include "tween/tween.h"

namespace BookPlayer::Popups::MatchGame {

void MatchGame::Create(std::vector<CardRecord> cardRecords, Callback<> complete) {
    // Clears the earlier game first, so that its pending delays cannot act on the new one.
    HideAll();
    records = std::move(cardRecords);
    onComplete = std::move(complete);
    if (background) background->SetTexture(backgroundTexture);

    const std::vector<int> deal = MatchRules::Deal(columns, rows, static_cast<int>(records.size()));
    std::vector<bool> winning;
    winning.reserve(deal.size());
    // With no records the deal is all zeros, so the empty check keeps index 0 from being read.
    for (int index : deal)
        winning.push_back(records.empty() ? false : records[static_cast<std::size_t>(index)].winning);
    rules.Start(deal, std::move(winning), winCondition);

    const Vec2 step = GRID_SIZE / Vec2(std::max(columns, 1), std::max(rows, 1));
    // Centres the grid on the board. Four columns give a step of 1433.6 / 4 = 358.4, and the first
    // column lies at -358.4 * 3 / 2 = -537.6.
    const Vec2 first = -step * (Vec2(columns, rows) - 1.0f) / 2.0f;
    const Vec2 size = CardSize();
    for (std::size_t k = 0; k < deal.size() && !records.empty(); ++k) {
        const int cell = static_cast<int>(k);
        const Vec2 at = first + step * Vec2(cell % columns, cell / columns);
        AddCard(cell, records[static_cast<std::size_t>(deal[k])], deal[k], at, size);
    }
    interactable = false;
}

// The cell less the padding, narrowed to the shape of the card's back.
Vec2 MatchGame::CardSize() const {
    const Vec2 step = GRID_SIZE / Vec2(std::max(columns, 1), std::max(rows, 1));
    // A 4 x 3 grid with padding 1 leaves 358.4 - 50 = 308.4 each way. A back of 200 x 300 has
    // aspect 1.5, so the width shrinks to 308.4 / 1.5 = 205.6. Padding wider than the cell gives
    // zero, not a negative size.
    Vec2 size = glm::max(step - PADDING_STEP * static_cast<float>(padding), Vec2(0));
    if (!backside || backside->Width() <= 0 || backside->Height() <= 0 || size.x <= 0 || size.y <= 0) return size;
    const float aspect = static_cast<float>(backside->Height()) / static_cast<float>(backside->Width());
    if (size.y / size.x > aspect) {
        size.y = size.x * aspect;
    } else if (size.x / size.y > 1 / aspect) {
        size.x = size.y / aspect;
    }
    return size;
}

void MatchGame::AddCard(int cell, const CardRecord& record, int cardIndex, Vec2 at, Vec2 size) {
    SceneObject& parent = board ? board->Object() : Object();
    SceneObject& object = parent.AddChild("Card");
    object.SetLayer(parent.Layer());
    Ui::RectOf(object).Place({0.5f, 0.5f}, at, size);
    Card& card = object.AddComponent<Card>();
    card.matchGame = this;
    card.cell = cell;
    card.cardIndex = cardIndex;
    card.winning = record.winning;
    card.backImage = backside;
    card.frontImage = record.image;
    card.audio1 = record.audio1;
    card.audio2 = record.audio2;
    card.matchAudio = record.matchAudio;
    // Create adds cards in cell order, so the position in this list is the cell number. OnMismatch
    // depends on that to find the open card.
    cards.emplace_back(card);
}

// The opening show: every card face up for a moment, then face down, and then the child may play.
void MatchGame::OnEnable() {
    interactable = false;
    for (Card* card : cards) {
        if (card) card->FlipTo(true);
    }
    Tween::Delay(SHOW_TIME, Bind(this, &MatchGame::TurnAllDown)).Start(this);
}

// On a slow machine a card may still be turning up: it is left as it is, and play begins on time all the same.
void MatchGame::TurnAllDown() {
    for (Card* card : cards) {
        if (card && card->IsFrontSide()) card->FlipTo(false);
    }
    // A card's full turn takes 0.1 + 0.12 + 0.12 + 0.1 = 0.44 seconds, so this half second
    // normally outlasts it.
    Tween::Delay(SETTLE_TIME, Bind(this, [this] { interactable = true; })).Start(this);
}

void MatchGame::FlipCard(Card& card) {
    // The callback below runs after the turn, when the card may be gone, so it holds a Ref and
    // tests it.
    const Ref<Card> turned = card;
    switch (rules.TurnUp(card.cell)) {
        case MatchRules::Turn::Ignored: return;
        case MatchRules::Turn::First:
            flip1audioSource = PlayGameSound(player, card.audio1 ? card.audio1 : rotationAudio);
            card.FlipTo(true);
            return;
        case MatchRules::Turn::Second:
            flip2audioSource = PlayGameSound(player, card.audio2 ? card.audio2 : rotationAudio);
            // The first card leaves clicks open, so the second may be chosen while it still turns.
            // From here a third card must be kept out, since the rules would count it as another
            // second card.
            interactable = false;
            // A card that the opening show left face up shows already, and a flip to that side would never end.
            if (card.IsFrontSide()) return OnSecondCardShown(card);
            card.FlipTo(true, Bind(this, [this, turned] {
                            if (turned) OnSecondCardShown(*turned);
                        }));
            return;
    }
}

void MatchGame::OnSecondCardShown(Card& card) {
    if (rules.Settle(card.cell) == MatchRules::Result::Pair) {
        OnPair(card);
    } else {
        OnMismatch(card);
    }
}

// A pair stays open. Its sound plays out before the game goes on or ends, and so does the victory's.
void MatchGame::OnPair(Card& card) {
    const bool won = rules.Won();
    if (won) victoryAudioSource = PlayGameSound(player, victoryAudio);
    const std::shared_ptr<AudioClip>& sound = card.matchAudio ? card.matchAudio : matchAudio;
    if (!sound) return won ? GameComplete() : void(interactable = true);
    matchAudioSource = PlayGameSound(player, sound);
    // The longer sound decides: a pair sound of 1.5 seconds and a victory of 4 end the game after
    // 4.
    float wait = sound->Length();
    if (won && victoryAudio) wait = std::max(wait, victoryAudio->Length());
    Tween::Delay(wait, Bind(this, [this, won] { won ? GameComplete() : void(interactable = true); })).Start(this);
}

void MatchGame::OnMismatch(Card& card) {
    const Ref<Card> second = card;
    const int cell = card.cell;
    Tween::Delay(MISMATCH_TIME, Bind(this,
                                     [this, second, cell] {
                                         // Settle leaves the open card set on a mismatch, so it
                                         // can still be read after the delay.
                                         const int open = rules.OpenCard();
                                         Card* first =
                                             open >= 0 ? cards[static_cast<std::size_t>(open)].Get() : nullptr;
                                         if (first && first->IsFrontSide()) first->FlipTo(false);
                                         // Both cards start back together, and the second one's
                                         // turn alone ends the attempt, so the rules are told
                                         // once.
                                         if (second)
                                             second->FlipTo(false, Bind(this, [this, cell] { EndAttempt(cell); }));
                                     }))
        .Start(this);
}

void MatchGame::EndAttempt(int card) {
    rules.TurnBack(card);
    interactable = true;
}

void MatchGame::GameComplete() {
    interactable = false;
    // The callback leaves the field before it runs, so one that calls Create can store a new
    // callback.
    Take(onComplete)();
}

void MatchGame::SetSortingOrder(int sortingOrder) {
    if (board) board->SetSortingOrder(sortingOrder);
}

void MatchGame::HideAll() {
    // Delays stop before the cards are destroyed, so none of them fires on an emptied board.
    Tween::Stop(this);
    for (Ref<AudioSource>* source : {&flip1audioSource, &flip2audioSource, &matchAudioSource, &victoryAudioSource}) {
        StopGameSound(*source);
    }
    for (const Ref<Card>& card : cards) {
        if (card) card->Object().Destroy();
    }
    cards.clear();
}

void MatchGame::OnDisable() {
    HideAll();
}

}  // namespace BookPlayer::Popups::MatchGame
