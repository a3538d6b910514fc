#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "tween/base.h"

namespace BookStore {

/// A flip-book made of child objects, one picture each, of which one shows at a time.
class FrameAnimations final : public Component {
public:
    class FrameAnimation : public Tracked {
    public:
        std::vector<Ref<SceneObject>> frames;
        /// Seconds for each step from one frame to the next, and the pause before each repeat.
        float delay = 0.1f, interval = 0;
        bool loop = false, pingPong = false, isRandom = false;
        /// 1-based; both 1 mean the whole sequence.
        int fromFrame = 1, toFrame = 1;

        int CurrentFrame() const { return currentFrame; }
        void SetCurrentFrame(int index);

        void Start();
        /// Stops and shows the first frame.
        void Stop();
        void StopPlaying() { animationTween.Stop(); }
        void Animate(float wait);
        void SetCompleteFrame(int lastFrame);

    private:
        int Count() const { return static_cast<int>(frames.size()); }
        bool WholeSequence() const { return fromFrame == 1 && toFrame == 1; }
        int FirstOfRange() const { return WholeSequence() ? 1 : fromFrame; }
        int LastOfRange() const { return WholeSequence() ? Count() : toFrame; }
        void Step(float f);
        void PassEnded();

        Tween::Handle animationTween;
        int currentFrame = -1;
    };

    FrameAnimation anim;
    float startDelay = 0;
    bool playOnStart = true;

    void Start() { anim.Start(); }
    void Stop() { anim.Stop(); }

private:
    /// Once more when the object first runs, unless enabling has started it already.
    void OnStart() override {
        if (!playOnStart) Start();
    }
    void OnEnable() override;
    void OnDisable() override;
};

/// An animation that runs while its object is enabled.
class AnimationBase : public Component {
public:
    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;

protected:
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }
};

}  // namespace BookStore
