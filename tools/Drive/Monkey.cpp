#include "Drive/Monkey.h"

#include "Drive/Driver.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiInspection.h"

namespace Brindle {

namespace {

class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.Options().Seed * 7919 + Time::FrameCount()) {}

    void Act() {
        const int roll = _random.Range(0, 100);
        if (roll < 70) {
            _driver.Tap(roll < 45 ? AnyTarget() : AnyPoint());
        } else if (roll < 88) {
            // A drag often takes a thing of the world, such as a picture to carry, and brings it onto another.
            const Vec2 from = roll < 79 ? AnyTarget() : AnyPoint();
            const Vec2 to = _random.Value() < 0.4f ? AnyTarget() : AnyPoint();
            _driver.Drag(from, to, _random.Range(0.05f, 0.6f));
        } else if (roll < 97) {
            _driver.PressKey(Pick({Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Enter, Key::Backspace}));
        } else if (roll < 99) {
            _driver.Type(Pick<std::string_view>({"a", "7", "@b.co", "<b>", "é", " "}));
        } else {
            _driver.PressKey(Key::Escape);
        }
        // Mostly hasty, as a small child is, but now and then patient enough for a prompt to end.
        _driver.Wait(_random.Value() < 0.1f ? _random.Range(1.0f, 3.0f) : _random.Range(0.0f, 0.3f));
    }

private:
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[_random.Range(0, static_cast<int>(choices.size()))];
    }

    Vec2 AnyPoint() {
        const float x = _random.Value();
        return Vec2(x, _random.Value()) * Global<Screen>().Size();
    }

    /// A control that a press would reach, or a thing of the world, each as likely as the other: in a game of
    /// things to carry, the few buttons around them are not the main attraction.
    Vec2 AnyTarget() {
        std::vector<Vec2> points = Things();
        for (const Tappable& control : ListTappables()) {
            if (control.State == TapState::Reachable) {
                points.push_back(control.Point);
            }
        }
        return points.empty() ? AnyPoint() : points[_random.Range(0, static_cast<int>(points.size()))];
    }

    /// The middles of the live colliders of the world that lie on the screen.
    std::vector<Vec2> Things() const {
        const Camera* camera = Camera::Main();
        if (!camera) {
            return {};
        }
        const Vec2 size = Global<Screen>().Size();
        std::vector<Vec2> points;
        for (Scene* scene : Scenes().All()) {
            for (const Collider2D* collider : scene->Root().GetComponentsInChildren<Collider2D>()) {
                const Vec2 point(camera->WorldToScreenPoint(collider->WorldCenter()));
                if (collider->IsActiveAndEnabled() && point.x >= 0 && point.y >= 0 && point.x < size.x &&
                    point.y < size.y) {
                    points.push_back(point);
                }
            }
        }
        return points;
    }

    Driver& _driver;
    RandomSource _random;
};

} // namespace

void RunMonkey(Driver& driver, double seconds, const std::function<void()>& beforeEachAct) {
    Monkey monkey(driver);
    for (const double end = Time::RealTime() + seconds; Time::RealTime() < end;) {
        if (beforeEachAct) {
            beforeEachAct();
        }
        monkey.Act();
    }
}

} // namespace Brindle
