#pragma once

namespace BookStore {

/// Keeps the pointer off the interface while anything of the store animates or covers it. Holds are counted, so that
/// the end of one animation gives input back only once every other holder has let go too.
class InputHold {
public:
    InputHold() = default;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
    ~InputHold() { Release(); }

    /// Does nothing when this one holds already.
    void Take();
    void Release();
    bool Held() const { return held; }

private:
    bool held = false;
};

}  // namespace BookStore
