#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/event.h"

/// Carries texts from plug-ins to the methods of scene objects, which plug-ins know only by name.
class PluginMessages : public Tracked {
public:
    PluginMessages();

    /// Makes `listener` the method `method` of the object named `receiver`, for as long as its owner lives.
    void Listen(const std::string& receiver, const std::string& method, Callback<const std::string&> listener);

    /// Any thread may send. Messages arrive in order at the start of the next frame; those nobody hears are dropped.
    void Send(std::string receiver, std::string method, std::string text);

private:
    using Address = std::pair<std::string, std::string>;
    struct Message {
        Address address;
        std::string text;
    };

    void Deliver();

    std::map<Address, Event<const std::string&>> listeners;
    std::mutex pendingMutex;
    std::vector<Message> pending;
};
