#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Brindle {

template <class T>
struct KeyFrame {
    float Time;
    T Value;

    /// The curve that leads to this key.
    Ease Curve = Ease::InOutSine;
};

/// One state of an Animator: tracks of key frames or pictures, and named events, on one time line.
class AnimationClip {
public:
    explicit AnimationClip(float seconds) : _length(seconds) {}

    /// `keys` must be in order of time and not empty.
    template <class T>
    AnimationClip& Track(std::function<void(T)> set, std::vector<KeyFrame<T>> keys) {
        _tracks.emplace_back([set = std::move(set), keys = std::move(keys)](float time) {
            const auto next = std::ranges::upper_bound(keys, time, {}, &KeyFrame<T>::Time);
            if (next == keys.begin() || next == keys.end()) {
                set(next == keys.begin() ? keys.front().Value : keys.back().Value);
                return;
            }
            const KeyFrame<T>& last = *(next - 1);
            set(Lerp(last.Value, next->Value, Evaluate(next->Curve, InverseLerp(last.Time, next->Time, time))));
        });
        return *this;
    }

    /// Shows each value, usually a Sprite, for an equal share of the clip.
    template <class T>
    AnimationClip& Frames(std::function<void(const T&)> set, std::vector<T> frames) {
        _tracks.emplace_back([set = std::move(set), frames = std::move(frames), length = _length](float time) {
            const auto index = static_cast<size_t>(InverseLerp(0, length, time) * static_cast<float>(frames.size()));
            set(frames.at(std::min(index, frames.size() - 1)));
        });
        return *this;
    }

    // Tracks for the local transform of the animator's object or one below it.
    AnimationClip& Position(SceneObject& object, std::vector<KeyFrame<Vec2>> keys);
    AnimationClip& Angle(SceneObject& object, std::vector<KeyFrame<float>> keys);
    AnimationClip& Scale(SceneObject& object, std::vector<KeyFrame<Vec2>> keys);

    AnimationClip& AddEvent(float time, std::string name);
    AnimationClip& Loop();

    /// The state to play when this one ends. Without one, the last frame stays.
    AnimationClip& FollowWith(std::string state);

private:
    friend class Animator;

    float _length;
    bool _isLooping = false;
    std::string _next;
    std::vector<std::function<void(float)>> _tracks;
    std::multimap<float, std::string> _events;
};

/// Plays one of several named clips while it is enabled. The first one added is the state it starts in.
class Animator final : public Component {
public:
    AnimationClip& AddState(std::string name, float seconds);

    /// Starts the state from its beginning. Throws for an unknown name.
    void Play(std::string_view name);

    const std::string& CurrentState() const { return _stateName; }
    bool IsFinished() const { return _isFinished; }

    float Speed = 1;
    TimeBase Base = TimeBase::Game;

    /// With the name of a clip's event.
    Event<std::string> OnEvent;

    /// With the name of a state that ran to its end.
    Event<std::string> OnStateFinished;

private:
    void Update() override;
    void Show();
    void RaiseEvents(float from, float to);

    std::map<std::string, AnimationClip, std::less<>> _states;
    std::string _stateName;
    const AnimationClip* _clip = nullptr;
    float _time = 0;
    uint32_t _playCount = 0;
    bool _isFinished = false;
};

} // namespace Brindle
