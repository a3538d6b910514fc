#pragma once

#include <vector>

#include "engine/io/requests/request_state.h"

/// The requests under way. Once a frame it looks at each, and runs the callbacks of those that are done.
class Requests : public Tracked {
public:
    Requests();
    ~Requests();

    Request Send(RequestOptions options);

    std::string caFile;

private:
    void Poll();
    Settling::Work Outlook() const;

    std::vector<std::shared_ptr<RequestState>> active;
};
