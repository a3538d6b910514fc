/*
 * Holds texts in `pending` under a mutex until `FrameEvents` raises `onDeliver`, then calls the
 * listeners registered for each address.
 */
#include "engine/platform/plugin_messages.h"

#include "engine/core/frame.h"
#include "engine/core/services.h"

PluginMessages::PluginMessages() {
    Service<FrameEvents>().onDeliver.Add(Bind(this, &PluginMessages::Deliver));
}

void PluginMessages::Listen(const std::string& receiver, const std::string& method,
                            Callback<const std::string&> listener) {
    listeners[{receiver, method}].Add(std::move(listener));
}

void PluginMessages::Send(std::string receiver, std::string method, std::string text) {
    const std::lock_guard lock(pendingMutex);
    pending.push_back({{std::move(receiver), std::move(method)}, std::move(text)});
}

void PluginMessages::Deliver() {
    std::unique_lock lock(pendingMutex);
    // The whole batch is taken and the lock released before any listener runs, so a listener may
    // call `Send` without deadlock; its message waits for the next delivery.
    const std::vector<Message> arrived = std::exchange(pending, {});
    lock.unlock();
    for (const Message& message : arrived) listeners[message.address](message.text);
}
