/*
 * Synthesises test audio as float samples at SpeechSampleRate, in two independent ways. MakeNoises
 * builds a table of sounds without speech and renders each at several levels, while InRoom takes a
 * recorded word, places it in a clip of fixed length and degrades it according to a Room. InRoom
 * measures the word with PeakLevel first, so that added noise, competing speech and microphone
 * gain follow the word's own loudness, then uses Biquad or Reverberate where the room calls for
 * them. Both draw from the caller's generator and advance it, so a result depends on the seed and
 * on everything drawn before.
 */
#include "Noises.h"

#include "Platform/Speech/UtteranceDetector.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace Brindle {

std::vector<Noise> MakeNoises(std::mt19937& random) {
    const auto hiss = [&] { return std::uniform_real_distribution(-1.0, 1.0)(random); };
    const auto tone = [](double hertz, double time) { return std::sin(2 * std::numbers::pi * hertz * time); };
    // A gate that is open strictly after 1 s, so each burst has a second of near silence before
    // it.
    const auto burst = [](double time, double length) { return time > 1 && time < 1 + length ? 1.0 : 0.0; };
    double low = 0;
    // A leaky sum of hiss: keeping 0.98 of the last value favours low frequencies. `low` lives
    // outside the lambda, so it carries on from sample to sample and from one noise to the next.
    const auto rumble = [&] { return low = 0.98 * low + 0.1 * hiss(); };
    const auto hum = [&](double time) { return (tone(100, time) + tone(200, time) + tone(300, time)) / 3; };

    // The lambdas capture the locals above by reference, so the table must not outlive this call.
    const std::pair<std::string_view, std::function<double(double)>> sounds[] = {
        {"silence", [&](double) { return 0; }},
        {"hiss", [&](double) { return hiss(); }},
        {"rumble", [&](double) { return rumble(); }},
        {"mains hum", [&](double time) { return hum(time); }},
        {"burst of hiss", [&](double time) { return hiss() * burst(time, 0.5); }},
        {"burst of rumble", [&](double time) { return rumble() * burst(time, 0.6); }},
        {"burst of mains hum", [&](double time) { return hum(time) * burst(time, 0.5); }},
        {"clicks", [&](double time) { return hiss() * std::exp(-400 * std::fmod(time, 0.7)); }},
        {"knocks", [&](double time) { return tone(180, time) * std::exp(-25 * std::fmod(time, 1.2)); }},
        {"beep of 440 Hz", [&](double time) { return tone(440, time) * burst(time, 0.4); }},
        {"beep of 880 Hz", [&](double time) { return tone(880, time) * burst(time, 0.2); }},
    };

    std::vector<Noise> noises;
    for (const auto& [name, sound] : sounds) {
        for (const double level : {0.003, 0.03, 0.1, 0.5}) {
            // The reference holds only until the next emplace_back, which may move the elements;
            // it is bound anew on each pass.
            Noise& noise =
                noises.emplace_back(Noise{std::string(name), level, std::vector<float>(SpeechSampleRate * 7 / 2)});
            std::vector<float>& samples = noise.Samples;
            for (std::size_t index = 0; index < samples.size(); ++index) {
                const double time = static_cast<double>(index) / SpeechSampleRate;
                // The faint hiss keeps even "silence" from being all zeros. It scales with the
                // level too: at 0.5 it reaches at most 0.0025.
                samples[index] = static_cast<float>(level * (sound(time) + 0.005 * hiss()));
            }
        }
    }
    return noises;
}

} // namespace Brindle

namespace Brindle {
namespace {

constexpr std::size_t Lead = SpeechSampleRate * 3 / 4;
constexpr std::size_t Length = SpeechSampleRate * 7 / 2;

// Converts to a ratio of amplitudes, not of power: -12 gives about 0.25 and -15 about 0.18.
double Decibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

// The loudness of the word's loudest 20 ms, as a root mean square.
double PeakLevel(std::span<const float> samples) {
    constexpr std::size_t Window = SpeechSampleRate / 50;
    double loudest = 0;
    // Windows overlap by half, so a short peak is not split between two. Input shorter than one
    // window yields 0, which is why callers that divide by the result set a floor.
    for (std::size_t start = 0; start + Window <= samples.size(); start += Window / 2) {
        double sum = 0;
        for (const float sample : samples.subspan(start, Window)) {
            sum += sample * sample;
        }
        loudest = std::max(loudest, std::sqrt(sum / Window));
    }
    return loudest;
}

// A second-order filter after the well-known cookbook formulas.
class Biquad {
public:
    static Biquad HighPass(double hertz) { return Biquad(hertz, -1); }
    static Biquad LowPass(double hertz) { return Biquad(hertz, 1); }

    void Filter(std::vector<float>& samples) {
        for (float& sample : samples) {
            const double in = sample;
            const double out = _b0 * in + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
            // The older value must be moved along before the newer one replaces it; exchange does
            // both at once.
            _x2 = std::exchange(_x1, in);
            _y2 = std::exchange(_y1, out);
            sample = static_cast<float>(out);
        }
    }

private:
    // `sign` is 1 for a low pass, -1 for a high pass.
    Biquad(double hertz, double sign) {
        const double omega = 2 * std::numbers::pi * hertz / SpeechSampleRate;
        // Dividing by the square root of 2 sets the quality factor to about 0.707, the flattest
        // passband without a peak at the cutoff.
        const double alpha = std::sin(omega) / std::numbers::sqrt2;
        const double a0 = 1 + alpha;
        const double pass = (1 - sign * std::cos(omega)) / 2;
        _b0 = pass / a0;
        // For a high pass this is negative, so the three b terms sum to zero and a constant offset
        // is removed. For a low pass the gain at 0 Hz comes out as 1.
        _b1 = sign * 2 * pass / a0;
        _b2 = pass / a0;
        _a1 = -2 * std::cos(omega) / a0;
        _a2 = (1 - alpha) / a0;
    }

    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// A room's echo: parallel feedback delays, then two all-pass stages, which spread it into a tail of about 0.6 s.
std::vector<float> Reverberate(std::span<const float> dry) {
    constexpr std::size_t Combs[] = {1557, 1617, 1491, 1422};
    constexpr std::size_t AllPasses[] = {225, 556};
    constexpr double Feedback = 0.84;
    std::vector<float> wet(dry.size());
    for (const std::size_t delay : Combs) {
        std::vector<float> line(dry.begin(), dry.end());
        // Works forward in place, so the delayed sample already holds its own echoes: a single 1
        // returns as 0.84, then 0.71, and so on. The differing delays keep the four lines' echoes
        // from coinciding.
        for (std::size_t index = delay; index < line.size(); ++index) {
            line[index] += static_cast<float>(Feedback * line[index - delay]);
        }
        for (std::size_t index = 0; index < wet.size(); ++index) {
            wet[index] += line[index] / 4;
        }
    }
    for (const std::size_t delay : AllPasses) {
        // A separate buffer is needed because the formula reads both the untouched input and the
        // finished output from `delay` samples ago.
        std::vector<float> out(wet.size());
        for (std::size_t index = 0; index < wet.size(); ++index) {
            const float delayed = index >= delay ? out[index - delay] : 0.0f;
            const float earlier = index >= delay ? wet[index - delay] : 0.0f;
            out[index] = -0.5f * wet[index] + earlier + 0.5f * delayed;
        }
        wet = std::move(out);
    }
    return wet;
}

} // namespace

std::string_view NameOf(Room room) {
    switch (room) {
    case Room::Quiet: return "quiet room";
    case Room::Noisy: return "noisy room";
    case Room::Television: return "television behind";
    case Room::CheapMicrophone: return "cheap microphone";
    case Room::FarMicrophone: return "far microphone";
    }
    return "";
}

std::vector<float> InRoom(std::vector<float> word, Room room, std::span<const float> television, std::mt19937& random) {
    // Measured before the word is padded or cut, so it describes the word as passed in.
    const double level = PeakLevel(word);
    word.insert(word.begin(), Lead, 0.0f);
    // Pads with silence or cuts: whatever of the word lies beyond 2.75 s is lost.
    word.resize(Length);
    std::normal_distribution<float> hiss(0, 1);
    double low = 0;
    const auto rumble = [&] { return low = 0.98 * low + 0.1 * hiss(random); };

    switch (room) {
    case Room::Quiet: break;
    case Room::Noisy:
        // Traffic and a fridge, 15 dB below the word.
        for (std::size_t index = 0; index < word.size(); ++index) {
            const double time = static_cast<double>(index) / SpeechSampleRate;
            const double hum =
                std::sin(2 * std::numbers::pi * 100 * time) + 0.5 * std::sin(2 * std::numbers::pi * 200 * time);
            word[index] += static_cast<float>(level * Decibels(-15) * (rumble() + 0.3 * hum + 0.2 * hiss(random)));
        }
        break;
    case Room::Television: {
        // Scales the television so that its loudest window lies 12 dB below the word's: with peaks
        // of 0.2 and 0.4 the factor is about 0.126, which brings 0.4 down to 0.05. The floor
        // avoids dividing by zero when the television is silent or empty.
        const double behind = level * Decibels(-12) / std::max(PeakLevel(television), 1e-6);
        for (std::size_t index = 0; index < word.size() && index < television.size(); ++index) {
            word[index] += static_cast<float>(behind * television[index]);
        }
        break;
    }
    case Room::CheapMicrophone: {
        // A telephone's band, a little overdriven.
        for (Biquad filter :
             {Biquad::HighPass(300), Biquad::HighPass(300), Biquad::LowPass(3400), Biquad::LowPass(3400)}) {
            filter.Filter(word);
        }
        // Brings the loudest window, as measured before filtering, to 0.5, where tanh starts to
        // bend the peaks. Halving then keeps the voice within ±0.5 however loud the word was.
        const double gain = 0.5 / std::max(level, 1e-6);
        for (float& sample : word) {
            sample = static_cast<float>(std::tanh(gain * sample) / 2 + 0.003 * hiss(random));
        }
        break;
    }
    case Room::FarMicrophone: {
        // Three metres away: the echo is as loud as the voice, and the whole is much quieter.
        const std::vector<float> wet = Reverberate(word);
        for (std::size_t index = 0; index < word.size(); ++index) {
            word[index] = static_cast<float>(0.25 * (0.5 * word[index] + wet[index]));
        }
        break;
    }
    }
    // Added last and at a fixed strength for every room, so neither the lead nor the padding stays
    // digitally silent, and a quieter word stands out less from it.
    std::normal_distribution<float> roomNoise(0, 0.001f);
    for (float& sample : word) {
        sample += roomNoise(random);
    }
    return word;
}

} // namespace Brindle
