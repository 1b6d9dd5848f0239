#include "Platform/Speech/SpeechModel.h"

#include "Platform/Speech/Decoys.h"

#include <algorithm>

namespace Brindle {
namespace {

struct Speaker {
    float Warp;
    /// In Hz. Trying a warp on a voice that is too deep for it only invites mistakes.
    float LowestPitch;
};

// A man, a woman or an older child, and a small child.
constexpr Speaker Speakers[] = {{1.0f, 0}, {1.17f, 130}, {1.36f, 160}};

// A decoy this close to an expected word would refuse a learner's accent.
bool SoundsLike(const Pronunciation& decoy, const ExpectedSounds& expected) {
    return std::ranges::any_of(expected, [&](const std::vector<Pronunciation>& ways) {
        return std::ranges::any_of(ways, [&](const Pronunciation& way) { return PhoneDistance(decoy, way) <= 1; });
    });
}

} // namespace

SpeechModel::SpeechModel(const std::filesystem::path& folder) : _dictionary(folder) {
    for (const Speaker& speaker : Speakers) {
        _lanes.push_back({speaker.LowestPitch, FeatureExtractor(speaker.Warp), WordSearch(folder)});
    }
}

SpeechModel::~SpeechModel() {
    CancelScoring();
}

int SpeechModel::StartScoring(std::span<const float> samples, float pitch, const ExpectedSounds& expected) {
    CancelScoring();
    SetExpected(expected);
    _samples.assign(samples.begin(), samples.end());
    for (Lane& lane : _lanes) {
        if (pitch >= lane.LowestPitch) {
            _scoring.push_back(std::async(std::launch::async, [this, &lane] { return Score(lane); }));
        }
    }
    return ++_ticket;
}

Readings SpeechModel::TakeReadings() {
    ++_ticket;
    Readings best;
    for (std::future<Readings>& lane : std::exchange(_scoring, {})) {
        if (Readings readings = lane.get(); readings.Lead() > best.Lead()) {
            best = std::move(readings);
        }
    }
    return best;
}

void SpeechModel::CancelScoring() {
    _isCancelled = true;
    _scoring.clear();
    _isCancelled = false;
}

void SpeechModel::SetExpected(const ExpectedSounds& expected) {
    _expected = expected;
    _decoys.clear();
    for (const std::string& word : DecoyWords()) {
        const std::vector<Pronunciation> ways = _dictionary.Find(word);
        if (!ways.empty() && !SoundsLike(ways.front(), expected)) {
            _decoys.push_back(ways.front());
        }
    }
}

Readings SpeechModel::Score(Lane& lane) const {
    lane.Search.Begin(_expected, _decoys);
    for (Cepstrum& frame : lane.Features.Extract(_samples)) {
        if (_isCancelled) {
            break;
        }
        lane.Search.Process(frame);
    }
    return lane.Search.Finish();
}

} // namespace Brindle
