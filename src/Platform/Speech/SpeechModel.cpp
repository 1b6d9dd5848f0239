#include "Platform/Speech/SpeechModel.h"

#include "Platform/Speech/ModelLayout.h"

#include <algorithm>

namespace Brindle {
namespace {

bool SoundsLike(const Pronunciation& decoy, const ExpectedSounds& expected, int distance) {
    return std::ranges::any_of(expected, [&](const std::vector<Pronunciation>& ways) {
        return std::ranges::any_of(ways,
                                   [&](const Pronunciation& way) { return PhoneDistance(decoy, way) <= distance; });
    });
}

} // namespace

SpeechModel::SpeechModel(const std::filesystem::path& folder)
    : _dictionary(folder), _tuning(SpeechTuning::Read(folder / SpeechModelLayout::TuningFile)) {
    for (const SpeakerWarp& speaker : _tuning.Warps) {
        _lanes.push_back({speaker.LowestPitch, FeatureExtractor(speaker.Warp), WordSearch(folder, _tuning)});
    }
}

SpeechModel::~SpeechModel() {
    CancelScoring();
    for (Lane& lane : _lanes) {
        if (lane.Prepared.valid()) {
            lane.Prepared.wait();
        }
    }
}

void SpeechModel::Prepare(const ExpectedSounds& expected) {
    CancelScoring();
    ++_ticket;
    SetExpected(expected);
    for (Lane& lane : _lanes) {
        lane.Prepared = std::async(std::launch::async, [&lane, earlier = lane.Prepared, grammar = _grammar] {
                            if (earlier.valid()) {
                                earlier.wait();
                            }
                            EnsureGrammar(lane, grammar);
                        }).share();
    }
}

int SpeechModel::StartScoring(std::span<const float> samples, float pitch, const ExpectedSounds& expected) {
    CancelScoring();
    SetExpected(expected);
    _samples.assign(samples.begin(), samples.end());
    for (Lane& lane : _lanes) {
        if (pitch >= lane.LowestPitch) {
            _scoring.push_back(
                std::async(std::launch::async, [this, &lane, prepared = lane.Prepared, grammar = _grammar] {
                    if (prepared.valid()) {
                        prepared.wait();
                    }
                    return Score(lane, grammar);
                }));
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
    if (_grammar && _grammar->Expected == expected) {
        return;
    }
    auto grammar = std::make_shared<Grammar>(Grammar{.Expected = expected});
    for (const std::string& word : _tuning.Decoys) {
        const std::vector<Pronunciation> ways = _dictionary.Find(word);
        if (!ways.empty() && !SoundsLike(ways.front(), expected, _tuning.DecoyDistance)) {
            grammar->Decoys.push_back(ways.front());
        }
    }
    _grammar = std::move(grammar);
}

void SpeechModel::EnsureGrammar(Lane& lane, const std::shared_ptr<const Grammar>& grammar) {
    if (lane.SearchGrammar != grammar) {
        lane.Search.Use(grammar->Expected, grammar->Decoys);
        lane.SearchGrammar = grammar;
    }
}

Readings SpeechModel::Score(Lane& lane, const std::shared_ptr<const Grammar>& grammar) const {
    EnsureGrammar(lane, grammar);
    lane.Search.Begin();
    for (Cepstrum& frame : lane.Features.Extract(_samples)) {
        if (_isCancelled) {
            break;
        }
        lane.Search.Process(frame);
    }
    return lane.Search.Finish();
}

} // namespace Brindle
