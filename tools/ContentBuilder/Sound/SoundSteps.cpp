/*
 * Plans the sound files of the content build: rendered scores with their MIDI files, and spoken
 * clips. Sources are read and parsed at once, so a mistake in them fails early and names its
 * source, while rendering and speaking go into work handed to AddLater. Each such work carries a
 * key made from what its output depends on.
 */
#include "Sound/SoundSteps.h"

#include "Frame/ContentBuild.h"
#include "Sound/Mastering.h"
#include "Sound/MidiSequence.h"
#include "Sound/ScoreRenderer.h"

namespace Brindle {
namespace {

constexpr float ScoreQuality = 0.4f;

std::string PathBeside(const std::string& source, const std::string& fileName) {
    return std::filesystem::path(source).parent_path() / fileName;
}

/// Runs `work`, and puts the name of the source in front of its failure.
auto Blame(const std::string& source, const auto& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw ContentError(source, error.what());
    }
}

void PlanScore(ContentBuild& build, const std::string& source, const std::string& text, const Score& score) {
    // The whole text is in the key, so an edit anywhere in a file remakes each of its scores. The
    // name tells the scores of one file apart.
    ContentKey key = ContentKey("score 2").Add(text).Add(score.Name);
    for (const ScoreSpeech& speech : score.Speeches) {
        // Adds what the text does not show, such as the pace of a voice. An unknown voice already
        // fails here, before anything is rendered.
        key.Add(Blame(source, [&] { return KeyOf(speech.Line); }));
    }
    const std::string path = PathBeside(source, score.Name + ".ogg");
    // Captures copies, because the parameters are references that may be gone when the work runs.
    build.AddLater(path, key, [=, cache = build.Cache()] {
        const auto render = [&] {
            return EncodeVorbis(RenderScore(score, VoiceSynthesizer(cache.Folder())), ScoreQuality);
        };
        return std::vector<OutputFile>{{path, cache.FindOrMake(key, [&] { return Blame(source, render); })}};
    });
    if (score.HasMidiFile) {
        build.Add(PathBeside(source, score.Name + ".mid"), WriteMidiFile(score));
    }
}

SpokenLine ReadLine(const Json& entry) {
    if (entry.is_string()) {
        return {entry.get<std::string>()};
    }
    // A speed out of range is pulled in, not refused: 5 becomes 3 and 0.1 becomes 0.5.
    return {entry.at("Text").get<std::string>(), entry.value("Voice", ""),
            std::clamp(entry.value("Speed", 1.0), 0.5, 3.0)};
}

void PlanSpokenClips(ContentBuild& build, const std::string& source) {
    const Json entries = build.ReadJson(source);
    if (!entries.is_object()) {
        throw ContentError(source, "must be an object from clip names to texts");
    }
    ContentKey key("spoken clips");
    std::vector<std::string> paths;
    std::vector<SpokenLine> lines;
    for (const auto& [name, entry] : entries.items()) {
        // `lines` and `paths` grow together, one entry for each clip, because the work below pairs
        // clips with paths by index.
        Blame(source + ": " + name, [&] { key.Add(name).Add(KeyOf(lines.emplace_back(ReadLine(entry)))); });
        paths.push_back(PathBeside(source, name + ".ogg"));
    }
    // One key covers all clips of the source, so a changed text runs this for all of them.
    // Synthesize still finds the unchanged lines in its own cache.
    build.AddLater(source, key, [=, voices = VoiceSynthesizer(build.Cache().Folder())] {
        std::vector<Bytes> clips = Blame(source, [&] { return voices.Synthesize(lines); });
        std::vector<OutputFile> files;
        for (std::size_t index = 0; index < clips.size(); ++index) {
            files.push_back({paths[index], std::move(clips[index])});
        }
        return files;
    });
}

} // namespace

void AddScores(ContentBuild& build) {
    for (const std::string& source : build.Take("", ".score")) {
        const std::string text = build.Read(source);
        const std::string name = std::filesystem::path(source).stem();
        for (const Score& score : Blame(source, [&] { return ParseScores(text, name); })) {
            PlanScore(build, source, text, score);
        }
    }
}

void AddSpokenClips(ContentBuild& build) {
    for (const std::string& source : build.Take("", ".voice.json")) {
        PlanSpokenClips(build, source);
    }
}

} // namespace Brindle
