/*
 * Plays named clips on one time line. Update moves the time, applies the tracks, raises the events
 * passed on the way, and then wraps, finishes or moves on to the next state. Listeners may call
 * Play or destroy the animator in the middle of this, so a play counter tells the running Update
 * to stop.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Scene/SceneObject.h"

#include <limits>

namespace Brindle {

namespace {

template <class T, class Set>
std::function<void(T)> WhileAlive(SceneObject& object, Set set) {
    // Holds a handle instead of a reference, so a track whose object has been destroyed does
    // nothing.
    return [target = Handle<SceneObject>(object), set](T value) {
        if (target) {
            set(*target, value);
        }
    };
}

} // namespace

AnimationClip& AnimationClip::Position(SceneObject& object, std::vector<KeyFrame<Vec2>> keys) {
    return Track(WhileAlive<Vec2>(object, [](SceneObject& target, Vec2 value) { target.SetLocalPosition(value); }),
                 std::move(keys));
}

AnimationClip& AnimationClip::Angle(SceneObject& object, std::vector<KeyFrame<float>> keys) {
    return Track(WhileAlive<float>(object, [](SceneObject& target, float value) { target.SetLocalAngle(value); }),
                 std::move(keys));
}

AnimationClip& AnimationClip::Scale(SceneObject& object, std::vector<KeyFrame<Vec2>> keys) {
    return Track(
        WhileAlive<Vec2>(object, [](SceneObject& target, Vec2 value) { target.SetLocalScale(Vec3(value, 1)); }),
        std::move(keys));
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    _events.emplace(time, std::move(name));
    return *this;
}

AnimationClip& AnimationClip::Loop() {
    _isLooping = true;
    return *this;
}

AnimationClip& AnimationClip::FollowWith(std::string state) {
    _next = std::move(state);
    return *this;
}

AnimationClip& Animator::AddState(std::string name, float seconds) {
    // Adding a name again returns the existing clip, and the new length is ignored. Map entries
    // don't move, so _clip stays valid as states are added.
    AnimationClip& clip = _states.try_emplace(name, seconds).first->second;
    if (!_clip) {
        _clip = &clip;
        _stateName = std::move(name);
    }
    return clip;
}

void Animator::Play(std::string_view name) {
    const auto found = _states.find(name);
    if (found == _states.end()) {
        throw std::invalid_argument("There is no animation state called \"" + std::string(name) + "\"");
    }
    _stateName = found->first;
    _clip = &found->second;
    _time = 0;
    _isFinished = false;
    // Counting each call reveals a restart even when the same state is played again, which
    // comparing names would miss.
    ++_playCount;
    // Shows the first frame at once, so the old pose doesn't last until the next Update.
    if (IsActiveAndEnabled()) {
        Show();
    }
}

void Animator::Update() {
    if (!_clip || _isFinished) {
        return;
    }
    const AnimationClip& clip = *_clip;
    const uint32_t playCount = _playCount;
    const auto isInterrupted = [&] { return playCount != _playCount || !IsAlive(); };

    const float from = _time;
    const float to = from + Time::Delta(Base) * Speed;
    const bool hasEnded = to >= clip._length;
    // A looping clip of zero length ends like a plain one, as fmod by zero would give no usable
    // time.
    const bool wraps = hasEnded && clip._isLooping && clip._length > 0;
    _time = wraps ? std::fmod(to, clip._length) : std::min(to, clip._length);
    Show();
    // The upper bound is exclusive, so an ending clip uses infinity to include events at its very
    // end. For a loop of 2 seconds going from 1.9 to 2.3, this raises those from 1.9 on, and the
    // call below those from 0 up to 0.3.
    RaiseEvents(from, hasEnded ? std::numeric_limits<float>::infinity() : to);
    if (!hasEnded || isInterrupted()) {
        return;
    }
    if (wraps) {
        RaiseEvents(0, _time);
        return;
    }
    // Set before the listeners run, so that a Play from one of them can clear it again.
    _isFinished = true;
    // Passes a copy of the name, since a listener that calls Play changes _stateName.
    OnStateFinished.Invoke(std::string(_stateName));
    if (!isInterrupted() && !clip._next.empty()) {
        Play(clip._next);
    }
}

void Animator::Show() {
    for (const auto& track : _clip->_tracks) {
        track(_time);
    }
}

void Animator::RaiseEvents(float from, float to) {
    const uint32_t playCount = _playCount;
    const auto& events = _clip->_events;
    // An event exactly at `to` waits for the next frame, which starts from that time, so it is
    // raised once.
    for (auto event = events.lower_bound(from); event != events.end() && event->first < to; ++event) {
        // Once a listener switches state or destroys the animator, the remaining events of the old
        // clip are skipped.
        if (playCount == _playCount && IsAlive()) {
            OnEvent.Invoke(event->second);
        }
    }
}

} // namespace Brindle
