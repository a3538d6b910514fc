#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Chooses the language that the book is reloaded in at the next switch to a page.
class ChangeLocaleAction final : public BaseAction {
public:
    /// The pending language; empty when none is pending. It goes with the application.
    static std::string& Locale();

    void Initialize() override;
    /// Fires "Start", makes the record's "locale" pending, then completes.
    void Start() override;
    void ResetAction() override;
};

}  // namespace BookPlayer::Actions
