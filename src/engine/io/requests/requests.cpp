/*
 * Holds the requests under way and moves them along once a frame. Send starts one and files it;
 * Poll watches those of earlier frames, runs the callbacks of the finished ones and then drops
 * them, while Outlook tells the settling step whether waiting is worthwhile.
 */
#include "engine/io/requests/requests.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/services.h"

Requests::Requests() {
    Workers::Prepare();  // The pool delivers first, so a local file's callback runs in the frame that finishes it.
    Service<FrameEvents>().onDeliver.Add(Bind(this, &Requests::Poll));
    Service<FrameEvents>().onSettle.Add(Bind(this, [this] { Settling::Await([this] { return Outlook(); }); }));
}

Requests::~Requests() {
    for (const auto& state : active) Request(state).Cancel();
}

Request Requests::Send(RequestOptions options) {
    const auto state = std::make_shared<RequestState>(std::move(options));
    state->Start(caFile);
    // Appending keeps the start frames ascending, so Poll can stop at the first request of the
    // current frame.
    active.push_back(state);
    return Request(state);
}

void Requests::Poll() {
    // By index, as callbacks send more.
    for (size_t i = 0; i < active.size() && active[i]->startFrame < Time::FrameCount(); ++i) {
        RequestState& state = *active[i];
        // A count of one means that only this list still holds the state.
        const bool abandoned = active[i].use_count() == 1 && !state.onDone;
        if (abandoned) Request(active[i]).Cancel();
        state.Watch(Time::Delta());
        if (state.done) Take(state.onDone)(Request(active[i]));
    }
    std::erase_if(active, [](const auto& state) { return state->done && !state->onDone; });
}

Settling::Work Requests::Outlook() const {
    Settling::Work work = Settling::Work::Finished;
    for (const auto& state : active) work = std::max(work, state->Outlook());
    return work;
}
