/*
 * Turns lines into finished Ogg Vorbis clips and speaks only those that the cache lacks.
 * Synthesize first gathers the distinct lines, then speaks the missing ones in parallel batches,
 * masters and stores each, and finally lays the clips out in the order asked for. KeyOf ties these
 * stages together, as it names a clip both in the cache and in the map.
 */
#include "Sound/VoiceSynthesizer.h"

#include "Frame/ContentCache.h"
#include "Frame/Parallel.h"
#include "Sound/Mastering.h"
#include "Sound/SpeechEngines.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <thread>

namespace Brindle {
namespace {

constexpr int Frequency = 24000;
constexpr float Quality = 0.3f;
constexpr std::size_t SmallestBatch = 8;
constexpr std::size_t LargestBatch = 64;

// Owns a fresh folder and deletes it with all its contents at the end. It cannot be copied, since
// two owners would delete the same folder.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "brindle-voices-XXXXXX";
        // mkdtemp replaces the six X in place, so `name` holds the real path only after this call.
        if (!mkdtemp(name.data())) {
            throw std::runtime_error("cannot make the folder " + name);
        }
        _path = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

Bytes Master(const Pcm& spoken) {
    if (spoken.Samples.empty()) {
        // 24000 / 10 gives 2400 zero samples, which is 0.1 s of silence.
        return EncodeVorbis({std::vector<float>(Frequency / 10), Frequency}, Quality);
    }
    Pcm sound = ToMono(spoken, Frequency);
    // The margins spare soft consonants, and make the gap between words that are played one after another.
    TrimStart(sound, 40.0, 0.03);
    TrimEnd(sound, 40.0, 0.05);
    SetLoudness(sound, VoiceLoudness);
    return EncodeVorbis(sound, Quality);
}

} // namespace

ContentKey KeyOf(const SpokenLine& line) {
    return ContentKey("voice 1").Add(DescribeSpeech(line));
}

VoiceSynthesizer::VoiceSynthesizer(std::filesystem::path cacheFolder) : _cacheFolder(std::move(cacheFolder)) {}

std::vector<Bytes> VoiceSynthesizer::Synthesize(std::span<const SpokenLine> lines) const {
    const ContentCache cache(_cacheFolder);
    std::map<std::string, Bytes> clips;
    std::vector<SpokenLine> missing;
    for (const SpokenLine& line : lines) {
        const ContentKey key = KeyOf(line);
        // A repeated line finds its key taken and is neither looked up nor spoken again. A missing
        // line leaves an empty clip here, which its batch fills in.
        if (const auto [clip, isNew] = clips.try_emplace(key.Text()); isNew) {
            if (std::optional<Bytes> cached = cache.Find(key)) {
                clip->second = std::move(*cached);
            } else {
                missing.push_back(line);
            }
        }
    }

    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
    // With 8 cores, 100 missing lines make batches of 13. Three lines would give 1, which is
    // raised to 8, and 1000 would give 126, which is cut to 64.
    const std::size_t batchSize = std::clamp(missing.size() / cores + 1, SmallestBatch, LargestBatch);
    // Rounds up, so a last short batch is counted: 100 lines in batches of 13 make 8. No missing
    // lines make no batch.
    ParallelFor((missing.size() + batchSize - 1) / batchSize, [&](std::size_t batchIndex) {
        const auto rest = std::span(missing).subspan(batchIndex * batchSize);
        const auto batch = rest.first(std::min(batchSize, rest.size()));
        // The temporary folder lives until the end of this statement, so it is deleted only after
        // Speak has read the sounds into memory.
        const std::vector<Pcm> sounds = Speak(batch, ScratchFolder().Path());
        for (std::size_t index = 0; index < batch.size(); ++index) {
            const ContentKey key = KeyOf(batch[index]);
            // `at` adds nothing to the map, and the missing lines have distinct keys, so the
            // threads write to different clips without a lock.
            Bytes& clip = clips.at(key.Text());
            clip = Master(sounds[index]);
            cache.Store(key, clip);
        }
    });

    std::vector<Bytes> files;
    for (const SpokenLine& line : lines) {
        // Copied and not moved, because a repeated line needs the same clip again.
        files.push_back(clips.at(KeyOf(line).Text()));
    }
    return files;
}

} // namespace Brindle
