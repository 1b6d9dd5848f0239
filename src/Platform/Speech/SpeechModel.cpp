/*
 * Scores an utterance in several lanes at once, each with its own warp, search and worker thread.
 * The caller's thread decides by pitch which lanes follow the voice and posts them work; the
 * lanes' search state is touched in those tasks, in the order posted. A ticket ties most tasks to
 * one utterance: raising it makes queued scoring return at once and running searches see that they
 * are stale. Samples come in through BeginScoring and ContinueScoring, and TakeReadings finishes
 * the lanes, picks the best and then lets them learn.
 */
#include "Platform/Speech/SpeechModel.h"

#include "Engine/Core/Log.h"
#include "Platform/Speech/ModelLayout.h"
#include "Platform/Speech/PhoneMatch.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace Brindle {
namespace {

// A warp stops following a voice whose pitch so far lies this far below the lowest that it suits, and follows it again,
// from the utterance's first sample, once the pitch comes near enough. Between the two it goes on as it was, so that
// a pitch that wavers near one of them costs no fresh starts.
constexpr float StopBelow = 0.8f;
// For a lane with a lowest pitch of 200 Hz, following stops below 160 and resumes from 180.
constexpr float FollowFrom = 0.9f;

bool SoundsLike(const Pronunciation& decoy, const ExpectedSounds& expected, int distance) {
    return std::ranges::any_of(expected, [&](const std::vector<Pronunciation>& ways) {
        return std::ranges::any_of(ways,
                                   [&](const Pronunciation& way) { return PhoneDistance(decoy, way) <= distance; });
    });
}

// The warp at which a word beats the decoys by most, or else the one with the most evidence for a word.
bool IsBetter(const Readings& readings, const Readings& than, const ExpectedSounds& expected,
              const SpeechTuning& tuning) {
    // The flag is compared first, so a warp that beats the decoys outranks any that does not. The
    // second number is a lead in one case and evidence in the other, but it decides only between
    // warps with equal flags, so the two are never compared with each other.
    const auto key = [&](const Readings& of) {
        const bool beatsDecoys = of.Lead() >= -tuning.DecoyHandicap;
        return std::pair(beatsDecoys, beatsDecoys ? of.Lead() : MatchedEvidence(of, expected, tuning));
    };
    // Readings without any entries in Alone stand for "nothing chosen yet", so the first candidate
    // wins whatever its key.
    return than.Alone.empty() || key(readings) > key(than);
}

// A failure in a lane reaches whoever takes the readings.
template <class Lane, class Body>
void Guarded(Lane& lane, Body body) {
    try {
        body();
    } catch (...) {
        lane.Failure = std::current_exception();
    }
}

// A missing reading becomes null instead of being skipped, so that each score keeps its word's
// position.
nlohmann::json Scores(const std::vector<std::optional<Reading>>& readings) {
    auto scores = nlohmann::json::array();
    for (const std::optional<Reading>& reading : readings) {
        scores.push_back(reading ? nlohmann::json{reading->Score, reading->FirstFrame, reading->EndFrame}
                                 : nlohmann::json());
    }
    return scores;
}

void Trace(const Readings& readings, float warp, float pitch, const ExpectedSounds& sounds) {
    auto heard = nlohmann::json::array();
    for (const PhoneSegment& phone : readings.Phones) {
        heard.push_back({phone.Phone, phone.FirstFrame, phone.EndFrame});
    }
    const nlohmann::json line = {
        {"thread", TracingThread()},
        {"warp", warp},
        {"pitch", pitch},
        {"frames", readings.Frames},
        {"phones", readings.PhoneLoop ? nlohmann::json(*readings.PhoneLoop) : nlohmann::json()},
        {"decoy", readings.Decoy ? nlohmann::json(readings.Decoy->Score) : nlohmann::json()},
        {"expected", Scores(readings.Expected)},
        {"alone", Scores(readings.Alone)},
        {"heard", heard},
        {"sounds", sounds}};
    fmt::print(stderr, "{}\n", line.dump());
}

} // namespace

bool IsTracingReadings() {
    // The variable is looked up once, on the first call; setting it later changes nothing.
    static const bool isTracing = std::getenv("BRINDLE_SPEECH_READINGS") != nullptr;
    return isTracing;
}

std::string TracingThread() {
    return fmt::format("{:x}", std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

SpeechModel::SpeechModel(const std::filesystem::path& folder)
    : _dictionary(folder), _tuning(SpeechTuning::Read(folder / SpeechModelLayout::TuningFile)) {
    // The codebooks are read once and shared by all lanes, and not at all when adaptation is off.
    std::shared_ptr<const Codebooks> codebooks;
    if (_tuning.AdaptationSessionFrames > 0) {
        codebooks = std::make_shared<Codebooks>(Codebooks::Read(folder / SpeechModelLayout::AcousticModelFolder));
    }
    const AdaptationPace pace{.SessionFrames = _tuning.AdaptationSessionFrames,
                              .UtteranceFrames = _tuning.AdaptationUtteranceFrames,
                              .LeastFrames = _tuning.AdaptationLeastFrames,
                              .PriorFrames = _tuning.AdaptationPriorFrames,
                              .Densities = _tuning.AdaptationDensities};
    for (const SpeakerWarp& speaker : _tuning.Warps) {
        // Each lane lives behind a pointer because queued tasks hold its address, which must not
        // move as the list grows.
        _lanes.push_back(std::unique_ptr<Lane>(new Lane{
            speaker.LowestPitch,
            FeatureExtractor(speaker.Warp, _tuning.LookaheadFrames, _tuning.SessionMeanFrames, _tuning.PriorMeanFrames),
            WordSearch(folder, _tuning),
            {},
            {},
            {}}));
        if (codebooks) {
            _lanes.back()->Adaptation.emplace(codebooks, pace);
        }
    }
}

SpeechModel::~SpeechModel() {
    for (const std::unique_ptr<Lane>& lane : _lanes) {
        // Tickets count up from 0, so -1 matches none: queued scoring is skipped, and a running
        // search finds its ticket gone.
        lane->Ticket = -1;
    }
    for (const std::unique_ptr<Lane>& lane : _lanes) {
        lane->Worker.Post([lane = lane.get()] { lane->Search.EndUtterance(); });
    }
    // Each lane's worker finishes its tasks before the lane's search goes.
    _lanes.clear();
}

void SpeechModel::Prepare(const ExpectedSounds& expected) {
    DropAll();
    SetExpected(expected);
    for (const std::unique_ptr<Lane>& lane : _lanes) {
        // The task keeps its own reference to the grammar, so a later SetExpected cannot pull it
        // away. It carries no ticket, so the build still happens if scoring begins first; with the
        // same words, Follow then finds the search ready.
        lane->Worker.Post(
            [lane = lane.get(), grammar = _grammar] { Guarded(*lane, [&] { EnsureGrammar(*lane, grammar); }); });
    }
}

int SpeechModel::BeginScoring(std::span<const float> samples, const ExpectedSounds& expected, float pitch) {
    DropAll();
    SetExpected(expected);
    _samples.assign(samples.begin(), samples.end());
    for (const std::unique_ptr<Lane>& lane : _lanes) {
        // The start uses the lenient lower bound, since the pitch of the first samples may still
        // rise.
        if (pitch >= lane->LowestPitch * StopBelow) {
            Follow(*lane);
        }
    }
    return _ticket;
}

void SpeechModel::ContinueScoring(std::span<const float> samples, float pitch) {
    // The samples are stored before the lanes are visited, because a lane that starts to follow
    // below is given all of them. That is also why such a lane gets no separate task for the new
    // ones.
    _samples.insert(_samples.end(), samples.begin(), samples.end());
    const int ticket = _ticket;
    for (const std::unique_ptr<Lane>& lane : _lanes) {
        if (pitch < lane->LowestPitch * StopBelow) {
            StopFollowing(*lane);
        } else if (!lane->IsFollowing && pitch >= lane->LowestPitch * FollowFrom) {
            Follow(*lane);
        } else if (lane->IsFollowing && !samples.empty()) {
            // The task owns a copy, since the caller's span may be gone by the time it runs.
            lane->Worker.Post(
                [lane = lane.get(), ticket, samples = std::vector<float>(samples.begin(), samples.end())] {
                    if (lane->Ticket == ticket) {
                        Guarded(*lane, [&] { Process(*lane, lane->Features.Continue(samples), ticket); });
                    }
                });
        }
    }
}

void SpeechModel::Follow(Lane& lane) {
    const int ticket = _ticket;
    // A lane that left this utterance and returns gets the same ticket back, so its older tasks
    // may still run. That does no harm to the result: this task comes after them and starts again
    // from the first sample.
    lane.Ticket = ticket;
    lane.IsFollowing = true;
    lane.Worker.Post([lane = &lane, grammar = _grammar, ticket, samples = _samples] {
        if (lane->Ticket == ticket) {
            Guarded(*lane, [&] {
                EnsureGrammar(*lane, grammar);
                lane->Result.reset();
                lane->HasFinished = false;
                lane->Heard.clear();
                lane->Search.Begin();
                Process(*lane, lane->Features.Begin(samples), ticket);
            });
        }
    });
}

void SpeechModel::StopFollowing(Lane& lane) {
    // Only a lane that was following has anything to stop, so repeated calls post nothing more.
    // The closing task checks no ticket, as it must run after the dropped ones.
    if (std::exchange(lane.IsFollowing, false)) {
        lane.Ticket = -1;
        lane.Worker.Post([lane = &lane] { lane->Search.EndUtterance(); });
    }
}

// The lanes drop what they have left, and a new ticket begins.
void SpeechModel::DropAll() {
    // Every lane gets the new number, which no queued task carries yet. Learning tasks check no
    // ticket and so survive this.
    ++_ticket;
    for (const std::unique_ptr<Lane>& lane : _lanes) {
        lane->Ticket = _ticket;
        lane->IsFollowing = false;
    }
}

void SpeechModel::CatchUp(SerialWorker::Clock::time_point deadline) {
    for (const std::unique_ptr<Lane>& lane : _lanes) {
        // The deadline is a point in time shared by all lanes, so waiting for several takes no
        // longer than for one.
        lane->Worker.WaitUntilIdle(deadline);
    }
}

Readings SpeechModel::TakeReadings(float pitch) {
    const int ticket = _ticket;
    std::vector<Lane*> suited;
    for (const std::unique_ptr<Lane>& lane : _lanes) {
        // The full lowest pitch counts here, without the margins used while listening: at 190 Hz,
        // a lane for 200 Hz and up may have been followed until now but is left out of the result.
        if (pitch < lane->LowestPitch) {
            StopFollowing(*lane);
        } else {
            suited.push_back(lane.get());
            // A lane that had been left behind now scores the whole utterance; its task is queued
            // ahead of the finishing one.
            if (!lane->IsFollowing) {
                Follow(*lane);
            }
            lane->Worker.Post([this, lane = lane.get(), ticket] {
                if (lane->Ticket == ticket) {
                    Guarded(*lane, [&] {
                        Process(*lane, lane->Features.Finish(), ticket);
                        lane->Result = lane->Search.Finish();
                        lane->HasFinished = true;
                        lane->Word.reset();
                        if (lane->Adaptation && _tuning.AdaptationFromWords &&
                            lane->Result->Lead() >= -_tuning.DecoyHandicap) {
                            // The position of the best score in Expected is also the word's index
                            // in the search.
                            const auto best = std::ranges::max_element(lane->Result->Expected, {}, ScoreOf);
                            lane->Word =
                                lane->Search.WordAlone(static_cast<int>(best - lane->Result->Expected.begin()));
                        }
                    });
                }
            });
        }
    }
    Readings best;
    // Waiting starts only after every suited lane has its finishing task, so the lanes finish side
    // by side. If no lane suits the pitch, the readings stay empty.
    for (Lane* lane : suited) {
        lane->Worker.WaitUntilIdle();
        if (lane->Failure) {
            // Taking the failure out keeps it from being thrown again for the next utterance. It
            // may also stem from an earlier Prepare or from learning after the previous result.
            std::rethrow_exception(std::exchange(lane->Failure, nullptr));
        }
        if (lane->Result && IsTracingReadings()) {
            Trace(*lane->Result, lane->Features.Warp(), pitch, lane->SearchGrammar->Expected);
        }
        if (lane->Result && IsBetter(*lane->Result, best, lane->SearchGrammar->Expected, _tuning)) {
            best = *std::exchange(lane->Result, std::nullopt);
        }
    }
    // Learning from the utterance waits until its result is given.
    for (Lane* lane : suited) {
        if (lane->Adaptation) {
            lane->Worker.Post([this, lane] { Guarded(*lane, [&] { Learn(*lane); }); });
        }
    }
    DropAll();
    _samples.clear();
    return best;
}

void SpeechModel::SetExpected(const ExpectedSounds& expected) {
    // Keeping the same object for the same words matters, because EnsureGrammar compares pointers
    // and would otherwise rebuild every search.
    if (_grammar && _grammar->Expected == expected) {
        return;
    }
    auto grammar = std::make_shared<Grammar>(Grammar{.Expected = expected});
    for (const std::string& word : _tuning.Decoys) {
        const std::vector<Pronunciation> ways = _dictionary.Find(word);
        // Decoys that the dictionary lacks are skipped, and only a decoy's first pronunciation is
        // compared and used.
        if (!ways.empty() && !SoundsLike(ways.front(), expected, _tuning.DecoyDistance)) {
            grammar->Decoys.push_back(ways.front());
        }
    }
    _grammar = std::move(grammar);
}

void SpeechModel::EnsureGrammar(Lane& lane, const std::shared_ptr<const Grammar>& grammar) {
    if (lane.SearchGrammar != grammar) {
        lane.Search.Use(grammar->Expected, grammar->Decoys);
        // Recorded only after the search took the grammar, so a build that throws is tried again
        // next time.
        lane.SearchGrammar = grammar;
    }
}

void SpeechModel::Process(Lane& lane, const std::vector<Cepstrum>& frames, int ticket) {
    if (lane.Adaptation) {
        lane.Heard.insert(lane.Heard.end(), frames.begin(), frames.end());
    }
    // The search gets a check that reads the ticket afresh, so it can give up partway through a
    // long batch.
    lane.Search.Process(frames, [&lane, ticket] { return lane.Ticket == ticket; });
}

void SpeechModel::Learn(Lane& lane) const {
    // Frames of an utterance that was dropped or failed before its end teach nothing, and none is
    // learnt from twice.
    if (!std::exchange(lane.HasFinished, false)) {
        return;
    }
    if (!_tuning.AdaptationFromWords) {
        lane.LearntSinceUpdate += lane.Adaptation->Learn(lane.Heard, lane.Search.PhoneSegments());
    } else if (lane.Word) {
        // With learning from words, an utterance in which no word beat the decoys adds nothing.
        const std::vector<std::vector<float>> features = VoiceAdaptation::Features(lane.Heard);
        lane.LearntSinceUpdate +=
            lane.Adaptation->LearnFeatures(features, lane.Adaptation->Align(features, *lane.Word));
    }
    lane.Heard.clear();
    // If 300 frames are needed, utterances that teach 180 and 150 trigger an update after the
    // second, at 330. Without a transform the count is kept, so the next finished utterance tries
    // again.
    if (lane.LearntSinceUpdate >= _tuning.AdaptationUpdateFrames) {
        if (const std::optional<MeanTransform> transform = lane.Adaptation->Transform()) {
            lane.LearntSinceUpdate = 0;
            // The model as it was still hears the child.
            try {
                lane.Search.Adapt(*transform);
            } catch (const std::exception& failure) {
                Log::Warning(fmt::format("The speech model stops coming to the voice: {}", failure.what()));
                // From here on the lane collects no frames and gets no learning tasks, but it goes
                // on scoring.
                lane.Adaptation.reset();
            }
        }
    }
}

} // namespace Brindle
