/*
 * Estimates, for each feature stream, a linear transform of the acoustic model's means from speech
 * frames labelled with phones, by weighted least squares. Cepstra become features, an alignment
 * can place a word's known phones on them, and learning adds each frame to one small linear system
 * per feature row. Making the transform adds a prior that pulls towards no change, then solves
 * those systems. After construction only learning changes the running statistics, and it keeps
 * them in step with the frame count that they weigh as.
 */
#include "Platform/Speech/VoiceAdaptation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Brindle {
namespace {

// Silence and noises say nothing of the voice.
bool IsSpeech(std::string_view phone) {
    // The test for empty comes first because front() needs a character.
    return !phone.empty() && phone.front() != '+' && phone != "SIL";
}

// Adds weight * x x^T to the square matrix, and weight * value * x to the vector, for x = (1, mean).
void Accumulate(std::vector<double>& g, std::vector<double>& k, std::span<const float> mean, double weight,
                double value) {
    // Element 0 of x is the constant 1, so the solved vector holds the offset first and the matrix
    // row after it. With mean (2), weight 0.5 and value 3, x is (1, 2): k gains (1.5, 3) and g
    // gains 0.5, 1, 1, 2.
    const std::size_t size = mean.size() + 1;
    const auto at = [&](std::size_t index) { return index == 0 ? 1.0 : static_cast<double>(mean[index - 1]); };
    for (std::size_t row = 0; row < size; ++row) {
        const double left = weight * at(row);
        k[row] += left * value;
        for (std::size_t column = 0; column < size; ++column) {
            g[row * size + column] += left * at(column);
        }
    }
}

// Solves g x = k by elimination with partial pivoting; none when g is singular.
std::optional<std::vector<double>> Solve(std::vector<double> g, std::vector<double> k) {
    // Both arguments are copies, which the elimination overwrites.
    const std::size_t size = k.size();
    for (std::size_t column = 0; column < size; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < size; ++row) {
            if (std::abs(g[row * size + column]) > std::abs(g[pivot * size + column])) {
                pivot = row;
            }
        }
        // The pivot is the largest candidate left in the column, so if it is nearly zero, the
        // others are too. A NaN passes this test and spreads into x, where Transform's check for
        // finite values rejects it.
        if (std::abs(g[pivot * size + column]) < 1e-12) {
            return std::nullopt;
        }
        for (std::size_t index = 0; index < size; ++index) {
            std::swap(g[column * size + index], g[pivot * size + index]);
        }
        // The right-hand side moves with its row, or the equations would be mixed up.
        std::swap(k[column], k[pivot]);
        for (std::size_t row = column + 1; row < size; ++row) {
            const double factor = g[row * size + column] / g[column * size + column];
            for (std::size_t index = column; index < size; ++index) {
                g[row * size + index] -= factor * g[column * size + index];
            }
            k[row] -= factor * k[column];
        }
    }
    std::vector<double> x(size);
    // The test comes before the decrement, so the body sees size - 1 down to 0 and the unsigned
    // index stops the loop before it can wrap. Each x needs those after it, hence the backward
    // order.
    for (std::size_t row = size; row-- > 0;) {
        double sum = k[row];
        for (std::size_t index = row + 1; index < size; ++index) {
            sum -= g[row * size + index] * x[index];
        }
        x[row] = sum / g[row * size + row];
    }
    return x;
}

} // namespace

std::string MeanTransform::ToLibraryText() const {
    // One class for all codebooks, then for each stream its length, A, b, and a variance scale of one.
    std::string text = fmt::format("1\n{}\n", Rows.size());
    for (const std::vector<std::vector<double>>& stream : Rows) {
        text += fmt::format("{}\n", stream.size());
        for (const std::vector<double>& row : stream) {
            for (std::size_t column = 1; column < row.size(); ++column) {
                text += fmt::format("{:.7g} ", row[column]);
            }
            text += "\n";
        }
        for (const std::vector<double>& row : stream) {
            text += fmt::format("{:.7g} ", row[0]);
        }
        text += "\n";
        for (std::size_t index = 0; index < stream.size(); ++index) {
            text += "1 ";
        }
        text += "\n";
    }
    return text;
}

VoiceAdaptation::VoiceAdaptation(std::shared_ptr<const Codebooks> codebooks, const AdaptationPace& pace)
    : _codebooks(std::move(codebooks)), _pace(pace) {
    _statistics = Empty();
    _prior = Empty();
    // Fit computes its index from this nesting of codebook, stream and density, so the order of
    // the loops must match it. Silence and noise codebooks are included, since Align may score
    // them.
    for (int codebook = 0; codebook < _codebooks->Count; ++codebook) {
        for (int stream = 0; stream < _codebooks->Streams(); ++stream) {
            for (int density = 0; density < _codebooks->Densities; ++density) {
                double sum = 0;
                for (const float variance : _codebooks->Variance(codebook, stream, density)) {
                    sum += std::log(variance);
                }
                _logDeterminants.push_back(sum);
            }
        }
    }
    // The average, over the speech codebooks' densities, of what a frame that sits on the density's mean adds.
    int densities = 0;
    for (int codebook = 0; codebook < _codebooks->Count; ++codebook) {
        if (!IsSpeech(_codebooks->Phones[codebook])) {
            continue;
        }
        for (int density = 0; density < _codebooks->Densities; ++density) {
            // Counted outside the loop over streams: each density adds once to every stream, so
            // one divisor serves all of them.
            ++densities;
            for (int stream = 0; stream < _codebooks->Streams(); ++stream) {
                const std::span<const float> mean = _codebooks->Mean(codebook, stream, density);
                const std::span<const float> variance = _codebooks->Variance(codebook, stream, density);
                for (std::size_t row = 0; row < mean.size(); ++row) {
                    RowStatistics& statistics = _prior[stream][row];
                    // The value to be reached is the mean's own element. K is then a column of G,
                    // and the row that solves the system has b = 0 and a single 1 on A's diagonal,
                    // which leaves the mean unchanged.
                    Accumulate(statistics.G, statistics.K, mean, 1 / variance[row], mean[row]);
                }
            }
        }
    }
    for (std::vector<RowStatistics>& stream : _prior) {
        for (RowStatistics& row : stream) {
            for (double& value : row.G) {
                // The average makes the prior worth one frame, which Transform multiplies by
                // PriorFrames. The lower bound of 1 avoids dividing by zero when no codebook is
                // speech.
                value /= std::max(densities, 1);
            }
            for (double& value : row.K) {
                value /= std::max(densities, 1);
            }
        }
    }
}

// The variances are diagonal, so the distance is a sum over elements. One value 2 away from its
// mean with variance 4 gives -0.5 * (1 + ln 4), about -1.19. The values must be no longer than the
// stream.
double VoiceAdaptation::Fit(std::span<const float> values, int codebook, int stream, int density) const {
    const std::span<const float> mean = _codebooks->Mean(codebook, stream, density);
    const std::span<const float> variance = _codebooks->Variance(codebook, stream, density);
    double distance = 0;
    for (std::size_t index = 0; index < values.size(); ++index) {
        const double apart = values[index] - mean[index];
        distance += apart * apart / variance[index];
    }
    return -0.5 * (distance + _logDeterminants[(static_cast<std::size_t>(codebook) * _codebooks->Streams() + stream) *
                                                   _codebooks->Densities +
                                               density]);
}

VoiceAdaptation::Statistics VoiceAdaptation::Empty() const {
    Statistics statistics;
    for (const int length : _codebooks->StreamLengths) {
        const auto size = static_cast<std::size_t>(length + 1);
        // One system for each row of the stream, with one more unknown than the stream's length
        // for b. All start at zero: a stream of 13 gets 13 systems of 14 by 14.
        statistics.emplace_back(length, RowStatistics{std::vector<double>(size * size), std::vector<double>(size)});
    }
    return statistics;
}

std::vector<std::vector<float>> VoiceAdaptation::Features(std::span<const Cepstrum> frames) {
    // As the model's features are made: the change over two frames each side, and the change of that.
    const auto at = [&](std::ptrdiff_t index) -> const Cepstrum& {
        // Past either end the first or last frame repeats, so frame 0's change is frame 2 less
        // frame 0. Without frames the loop below never calls this, which matters because the upper
        // bound would then be -1.
        return frames[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, std::ssize(frames) - 1))];
    };
    std::vector<std::vector<float>> features;
    features.reserve(frames.size());
    for (std::ptrdiff_t index = 0; index < std::ssize(frames); ++index) {
        std::vector<float>& feature = features.emplace_back(3 * Cepstrum().size());
        for (std::size_t band = 0; band < Cepstrum().size(); ++band) {
            feature[band] = at(index)[band];
            feature[band + 13] = at(index + 2)[band] - at(index - 2)[band];
            // The change at the next frame less the change at the previous one. Where a value
            // rises by 1 each frame, its change is 4 and this is 0, away from the ends.
            feature[band + 26] =
                (at(index + 3)[band] - at(index - 1)[band]) - (at(index + 1)[band] - at(index - 3)[band]);
        }
    }
    return features;
}

std::vector<PhoneSegment> VoiceAdaptation::Align(std::span<const std::vector<float>> features,
                                                 const SpokenWord& word) const {
    constexpr int StatesPerPhone = 3;
    const int first = std::max(word.FirstFrame, 0);
    const int end = std::min(word.EndFrame, static_cast<int>(features.size()));
    const int phones = static_cast<int>(word.Phones.size());
    const int states = phones * StatesPerPhone;
    std::vector<int> codebooks;
    for (const std::string& phone : word.Phones) {
        codebooks.push_back(_codebooks->CodebookOf(phone));
    }
    // Each state takes at least one frame, so three phones need nine. A phone without a codebook
    // also leaves the word unaligned.
    if (end - first < states || std::ranges::find(codebooks, -1) != codebooks.end()) {
        return {};
    }
    // How well each frame fits each phone: its best density in each stream.
    const int frames = end - first;
    // Kept for each phone rather than each state: a phone's three states share its codebook and
    // serve only to hold it for three frames.
    std::vector<double> fit(static_cast<std::size_t>(frames * phones));
    for (int frame = 0; frame < frames; ++frame) {
        for (int phone = 0; phone < phones; ++phone) {
            std::size_t offset = 0;
            double total = 0;
            for (int stream = 0; stream < _codebooks->Streams(); ++stream) {
                const auto length = static_cast<std::size_t>(_codebooks->StreamLengths[stream]);
                double best = -std::numeric_limits<double>::infinity();
                const std::span<const float> values = std::span(features[first + frame]).subspan(offset, length);
                for (int density = 0; density < _codebooks->Densities; ++density) {
                    best = std::max(best, Fit(values, codebooks[phone], stream, density));
                }
                total += best;
                offset += length;
            }
            fit[static_cast<std::size_t>(frame * phones + phone)] = total;
        }
    }
    // Left to right through the states, each staying or moving on by one.
    constexpr double Impossible = -std::numeric_limits<double>::infinity();
    std::vector<double> score(static_cast<std::size_t>(states), Impossible);
    std::vector<std::vector<bool>> movedOn(static_cast<std::size_t>(frames), std::vector<bool>(states));
    // Only the first state can start, so each path begins with the word's first phone.
    score[0] = fit[0];
    for (int frame = 1; frame < frames; ++frame) {
        // Scores are updated in place. Going downwards leaves score[state - 1] at the previous
        // frame's value; going upwards would let a path pass several states in one frame.
        for (int state = states - 1; state >= 0; --state) {
            const double stay = score[state];
            const double move = state > 0 ? score[state - 1] : Impossible;
            // A tie stays, and so does a state that nothing has reached yet. State 0 can never be
            // marked as moved into, so the walk back cannot go below it.
            movedOn[frame][state] = move > stay;
            score[state] =
                std::max(stay, move) + fit[static_cast<std::size_t>(frame * phones + state / StatesPerPhone)];
        }
    }
    std::vector<PhoneSegment> segments(static_cast<std::size_t>(phones));
    // The walk back starts in the last state, whatever its score, so that every phone is passed
    // through.
    int state = states - 1;
    segments.back().EndFrame = end;
    for (int frame = frames - 1; frame > 0; --frame) {
        if (movedOn[frame][state]) {
            --state;
            // The state just left backwards was the first of its phone, so the phone before ends
            // where it was entered. With first at 10, entering state 3 at frame 4 ends phone 0 at
            // 14, exclusive.
            if ((state + 1) % StatesPerPhone == 0) {
                segments[state / StatesPerPhone].EndFrame = first + frame;
            }
        }
    }
    for (int phone = 0; phone < phones; ++phone) {
        segments[phone].Phone = word.Phones[phone];
        // Each phone starts where the one before ends, so the segments cover the word's frames
        // without gaps.
        segments[phone].FirstFrame = phone == 0 ? first : segments[phone - 1].EndFrame;
    }
    return segments;
}

double VoiceAdaptation::Learn(std::span<const Cepstrum> frames, std::span<const PhoneSegment> phones) {
    return LearnFeatures(Features(frames), phones);
}

double VoiceAdaptation::LearnFeatures(std::span<const std::vector<float>> features,
                                      std::span<const PhoneSegment> phones) {
    // The utterance is gathered apart, because its scale is known only once its frames are
    // counted.
    Statistics heard = Empty();
    double frames = 0;
    // At least one density is needed, as the shares below are relative to fits[0].
    const auto top = static_cast<std::size_t>(std::clamp(_pace.Densities, 1, _codebooks->Densities));
    std::vector<std::pair<double, int>> fits(static_cast<std::size_t>(_codebooks->Densities));
    for (const PhoneSegment& segment : phones) {
        const int codebook = _codebooks->CodebookOf(segment.Phone);
        if (codebook < 0 || !IsSpeech(segment.Phone)) {
            continue;
        }
        const int end = std::min(segment.EndFrame, static_cast<int>(features.size()));
        for (int frame = std::max(segment.FirstFrame, 0); frame < end; ++frame) {
            frames += 1;
            std::size_t offset = 0;
            for (int stream = 0; stream < _codebooks->Streams(); ++stream) {
                const std::span<const float> values =
                    std::span(features[frame]).subspan(offset, _codebooks->StreamLengths[stream]);
                offset += values.size();
                for (int density = 0; density < _codebooks->Densities; ++density) {
                    // The fit comes first in the pair, so the sort ranks by it and the density's
                    // number goes along.
                    fits[density] = {Fit(values, codebook, stream, density), density};
                }
                std::partial_sort(fits.begin(), fits.begin() + static_cast<std::ptrdiff_t>(top), fits.end(),
                                  std::greater<>());
                double total = 0;
                for (std::size_t index = 0; index < top; ++index) {
                    // Fits are logs and can be so low that their exponentials vanish. Relative to
                    // the best, the total is at least 1: fits of -800 and -801 give shares of
                    // about 0.73 and 0.27.
                    total += std::exp(fits[index].first - fits[0].first);
                }
                for (std::size_t index = 0; index < top; ++index) {
                    const double share = std::exp(fits[index].first - fits[0].first) / total;
                    const std::span<const float> mean = _codebooks->Mean(codebook, stream, fits[index].second);
                    const std::span<const float> variance = _codebooks->Variance(codebook, stream, fits[index].second);
                    for (std::size_t row = 0; row < values.size(); ++row) {
                        RowStatistics& statistics = heard[stream][row];
                        // The codebook's mean is the input and the heard value the target, so the
                        // solved row maps means towards this voice. A wide variance makes an
                        // element count for less.
                        Accumulate(statistics.G, statistics.K, mean, share / variance[row], values[row]);
                    }
                }
            }
        }
    }
    if (frames == 0 || _pace.SessionFrames <= 0) {
        return 0;
    }
    // A long utterance counts as a shorter one, and the older statistics give way so that all weigh no more than
    // the session's frames.
    const double counted = std::min({frames, _pace.UtteranceFrames, _pace.SessionFrames});
    const double total = std::min(_frames + counted, _pace.SessionFrames);
    // With 900 frames held, a session of 1000, an utterance limit of 300 and 600 frames heard,
    // counted is 300 and total 1000. The old sums are scaled by 700/900 and the new by 300/600,
    // which together weigh 1000.
    const double kept = _frames > 0 ? (total - counted) / _frames : 0;
    const double added = counted / frames;
    for (std::size_t stream = 0; stream < _statistics.size(); ++stream) {
        for (std::size_t row = 0; row < _statistics[stream].size(); ++row) {
            RowStatistics& old = _statistics[stream][row];
            const RowStatistics& fresh = heard[stream][row];
            for (std::size_t index = 0; index < old.G.size(); ++index) {
                old.G[index] = kept * old.G[index] + added * fresh.G[index];
            }
            for (std::size_t index = 0; index < old.K.size(); ++index) {
                old.K[index] = kept * old.K[index] + added * fresh.K[index];
            }
        }
    }
    // Set after the scaling, which needs the old count.
    _frames = total;
    return counted;
}

std::optional<MeanTransform> VoiceAdaptation::Transform() const {
    // The first test still holds when LeastFrames is 0, so the prior alone never gives a
    // transform.
    if (_frames <= 0 || _frames < _pace.LeastFrames) {
        return std::nullopt;
    }
    MeanTransform transform;
    for (std::size_t stream = 0; stream < _statistics.size(); ++stream) {
        std::vector<std::vector<double>>& rows = transform.Rows.emplace_back();
        for (std::size_t row = 0; row < _statistics[stream].size(); ++row) {
            const RowStatistics& heard = _statistics[stream][row];
            const RowStatistics& prior = _prior[stream][row];
            // Copies, so that the prior is added afresh on each call and never builds up in the
            // running statistics.
            std::vector<double> g = heard.G;
            std::vector<double> k = heard.K;
            for (std::size_t index = 0; index < g.size(); ++index) {
                // With 1000 frames learned and PriorFrames at 250, the prior counts as 250 frames
                // out of 1250.
                g[index] += _pace.PriorFrames * prior.G[index];
            }
            for (std::size_t index = 0; index < k.size(); ++index) {
                k[index] += _pace.PriorFrames * prior.K[index];
            }
            std::optional<std::vector<double>> solved = Solve(std::move(g), std::move(k));
            // One row that cannot be solved drops the whole transform, so callers never get a
            // partial one.
            if (!solved || !std::ranges::all_of(*solved, [](double value) { return std::isfinite(value); })) {
                return std::nullopt;
            }
            rows.push_back(std::move(*solved));
        }
    }
    return transform;
}

} // namespace Brindle
