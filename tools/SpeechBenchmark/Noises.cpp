#include "Noises.h"

#include "Platform/Speech/UtteranceDetector.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace Brindle {

std::vector<std::vector<float>> MakeNoises(std::mt19937& random) {
    const auto hiss = [&] { return std::uniform_real_distribution(-1.0, 1.0)(random); };
    const auto tone = [](double hertz, double time) { return std::sin(2 * std::numbers::pi * hertz * time); };
    const auto burst = [](double time, double length) { return time > 1 && time < 1 + length ? 1.0 : 0.0; };
    double low = 0;
    const auto rumble = [&] { return low = 0.98 * low + 0.1 * hiss(); };
    const auto hum = [&](double time) { return (tone(100, time) + tone(200, time) + tone(300, time)) / 3; };

    const std::function<double(double)> sounds[] = {
        [&](double) { return 0; },
        [&](double) { return hiss(); },
        [&](double) { return rumble(); },
        [&](double time) { return hum(time); },
        [&](double time) { return hiss() * burst(time, 0.5); },
        [&](double time) { return rumble() * burst(time, 0.6); },
        [&](double time) { return hum(time) * burst(time, 0.5); },
        [&](double time) { return hiss() * std::exp(-400 * std::fmod(time, 0.7)); },
        [&](double time) { return tone(180, time) * std::exp(-25 * std::fmod(time, 1.2)); },
        [&](double time) { return tone(440, time) * burst(time, 0.4); },
        [&](double time) { return tone(880, time) * burst(time, 0.2); },
    };

    std::vector<std::vector<float>> noises;
    for (const auto& sound : sounds) {
        for (const double level : {0.003, 0.03, 0.1, 0.5}) {
            std::vector<float>& samples = noises.emplace_back(SpeechSampleRate * 7 / 2);
            for (std::size_t index = 0; index < samples.size(); ++index) {
                const double time = static_cast<double>(index) / SpeechSampleRate;
                samples[index] = static_cast<float>(level * (sound(time) + 0.005 * hiss()));
            }
        }
    }
    return noises;
}

} // namespace Brindle
