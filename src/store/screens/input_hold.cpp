#include "store/screens/input_hold.h"

#include "engine/core/services.h"
#include "engine/ui/events/event_system.h"

namespace BookStore {
namespace {

struct Holders {
    int count = 0;
};

void Apply(int count) {
    if (Ui::EventSystem* events = Services::Find<Ui::EventSystem>()) events->SetEnabled(count == 0);
}

}  // namespace

void InputHold::Take() {
    if (held) return;
    held = true;
    Apply(++Service<Holders>().count);
}

void InputHold::Release() {
    if (!held) return;
    held = false;
    // The services may be going with the application, and then there is nobody to give input back to.
    if (Holders* holders = Services::Find<Holders>()) Apply(--holders->count);
}

}  // namespace BookStore
