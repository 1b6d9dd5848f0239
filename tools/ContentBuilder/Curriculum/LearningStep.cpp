/*
 * Reads the learning sources into one curriculum and adds everything made from it to the build:
 * pictures, clips, voice indexes and data files. Words and phrases come first, then the voices,
 * because the groups in the game files refer to all three; connections follow, when every node is
 * known. Each game's groups also feed the recording scripts of their voices. Output that needs the
 * whole curriculum or a whole script is written only after the last game has been read.
 */
#include "Curriculum/LearningStep.h"

#include "Curriculum/CurriculumFiles.h"
#include "Curriculum/RecordingScript.h"
#include "Engine/Core/Text.h"
#include "Frame/Files.h"
#include "Learning/Content/LearningAssets.h"
#include "Learning/VoiceOvers/VoiceOverFiles.h"
#include "Platform/Speech/ModelLayout.h"
#include "Sound/VoiceSynthesizer.h"

namespace Brindle {
namespace {

constexpr char WordsFile[] = "learning/words.json";
constexpr char PhrasesFile[] = "learning/phrases.json";
constexpr char VoicesFile[] = "learning/voices.json";
constexpr char GamesFolder[] = "learning/games/";

struct Voice {
    /// Who the synthesiser speaks as.
    std::string Speaker;
    // Grows with each group that names this voice, and is turned into clips and an index once all
    // games are read.
    RecordingScript Script;
};

using Voices = std::map<std::string, Voice>;

/// The parser would keep the last of two equal keys, and a word would vanish without a sign.
Json ParseWithUniqueKeys(const std::string& text) {
    // A stack with one set of keys for each open object. Keys are compared only within their own
    // object, so two words may both have a "Text", while the same word twice in one file is
    // refused.
    std::vector<std::set<std::string>> openObjects;
    return Json::parse(text, [&](int, Json::parse_event_t event, const Json& value) {
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Json::parse_event_t::key && !openObjects.back().insert(value.get<std::string>()).second) {
            throw std::invalid_argument(value.get<std::string>() + " is written twice");
        }
        return true;
    });
}

/// Hands a source to `read`, and blames it for whatever that throws.
template <typename Read>
void TakeSource(ContentBuild& build, const std::string& file, Read read) {
    build.Take(file, "");
    // Reading stays outside the try block, so only errors from parsing and from the callback are
    // put down to the file here.
    const std::string text = build.Read(file);
    try {
        read(ParseWithUniqueKeys(text));
    } catch (const std::exception& error) {
        throw ContentError(file, error.what());
    }
}

void EnsureBundle(ContentBuild& build, const std::string& name, const std::string& folder) {
    // Callers may ask for the same bundle more than once; an existing declaration is left as it
    // is.
    if (!build.Bundles().Find(name)) {
        build.DeclareBundle({.Name = name, .Folder = folder});
    }
}

/// `clips` holds each text under the name of its clip.
void AddClips(ContentBuild& build, const std::string& folder, const std::map<std::string, std::string>& clips,
              const std::string& speaker) {
    // The key takes in each clip's name and spoken line, so a change to one text gives the whole
    // folder a new key.
    ContentKey key("voice-overs 1");
    std::vector<std::string> paths;
    std::vector<SpokenLine> lines;
    for (const auto& [clipName, text] : clips) {
        paths.push_back(folder + "/" + clipName + VoiceOverFiles::ClipExtension);
        lines.push_back({text, speaker});
        try {
            key.Add(clipName).Add(KeyOf(lines.back()));
        } catch (const std::exception& error) {
            throw ContentError(VoicesFile, fmt::format("{} cannot say \"{}\": {}", speaker, text, error.what()));
        }
    }
    EnsureBundle(build, folder, folder);
    // The job owns copies of the paths, the lines and the synthesizer, as it may run after this
    // function has returned. Clips are matched to paths by position: files.size() is the index of
    // the next one, so the synthesizer must return one clip per line, in order.
    build.AddLater(folder + "/", key, [paths, lines, synthesizer = VoiceSynthesizer(build.Cache().Folder())] {
        std::vector<OutputFile> files;
        for (Bytes& clip : synthesizer.Synthesize(lines)) {
            files.push_back({paths[files.size()], std::move(clip)});
        }
        return files;
    });
}

/// Gives each word its picture, and a clip of its own for use outside any group.
void AddVocabulary(ContentBuild& build, const Curriculum& curriculum) {
    std::map<std::string, std::string> clips;
    for (const CurriculumNode& word : curriculum.Nodes()) {
        // Phrases are skipped here; they need no picture, and their clips come from the voices'
        // scripts.
        if (!word.IsVocabulary) {
            continue;
        }
        clips[word.Node->ContentIdentifier] = word.SpokenText();
        const std::string sprite = LearningContentPaths::Word(word.Node->ContentIdentifier);
        // A word without a Picture must already have a sprite under its own name; otherwise the
        // sprite is made from the picture named.
        if (word.Source.Picture.empty()) {
            build.RequireSprite(sprite, WordsFile);
        } else {
            build.AddWordPicture(sprite, word.Source.Picture, WordsFile);
        }
    }
    AddClips(build, LearningContentPaths::WordsFolder, clips, "narrator");
}

/// The recognizer must know each word, and the game finds the word of a clip by searching the clip's name.
void CheckWordsSaidByChild(const CurriculumGroup& group) {
    const std::string dictionary = ReadWholeFile(SpeechModelLayout::SystemFolder() / SpeechModelLayout::DictionaryFile);
    const std::vector<std::string> words = group.NodeIdentifiers();
    for (const std::string& word : words) {
        // The line break and the space mark off the whole entry, so "cat" is not found in the line
        // of "category".
        if (!Contains(dictionary, "\n" + word + " ")) {
            throw std::invalid_argument("the recognizer's dictionary lacks " + word);
        }
        for (const std::string& other : words) {
            // A group with both "ant" and "plant" is refused, because a search for "ant" would
            // also hit the clip of "plant".
            if (other != word && Contains(other, word)) {
                throw std::invalid_argument(fmt::format("{} occurs inside {}", word, other));
            }
        }
    }
}

// A group may name several voices, and each of them gets the whole group in its script.
void AddGroup(const CurriculumGame& game, const CurriculumGroup& group, Voices& voices) {
    if (group.Source.SaidByChild) {
        CheckWordsSaidByChild(group);
    }
    for (const std::string& name : group.Source.Voices) {
        if (!voices.contains(name)) {
            throw std::invalid_argument(fmt::format("{} has no voice \"{}\"", VoicesFile, name));
        }
        voices.at(name).Script.AddGroup(game, group);
    }
}

// The index goes into the bundle shared by all voices, the clips into the voice's own.
void AddVoice(ContentBuild& build, const std::string& name, const Voice& voice) {
    const VoiceOverFiles files = VoiceOverFiles::Of(name);
    build.Add(fmt::format("{}/{}", VoiceOverFiles::CacheAssetBundle, files.CacheName),
              ToBytes(voice.Script.Index().Write()));
    AddClips(build, files.AssetBundleName, voice.Script.Clips(), voice.Speaker);
}

} // namespace

void AddLearning(ContentBuild& build) {
    Curriculum curriculum;
    TakeSource(build, WordsFile, [&](const Json& words) { curriculum.AddWords(words); });
    TakeSource(build, PhrasesFile, [&](const Json& phrases) { curriculum.AddPhrases(phrases); });

    // The voices must be complete before the games are read, since AddGroup refuses a name that is
    // not among them.
    Voices voices;
    TakeSource(build, VoicesFile, [&](const Json& speakers) {
        for (const auto& [name, speaker] : speakers.items()) {
            voices.emplace(name, Voice{speaker.get<std::string>(), RecordingScript(curriculum)});
        }
    });
    for (const std::string& file : build.Find(GamesFolder, ".json")) {
        TakeSource(build, file, [&](const Json& json) {
            // The file name without its extension is the game's identifier:
            // learning/games/cooking.json becomes "cooking". The reference is used only until the
            // next file adds a game.
            const CurriculumGame& game = curriculum.AddGame(std::filesystem::path(file).stem(), json);
            for (const CurriculumGroup& group : game.Groups) {
                AtEntry(group.Identifier(), [&] { AddGroup(game, group, voices); });
            }
        });
    }
    TakeSource(build, LearningContentPaths::Connections, [&](const Json& connections) {
        for (const Json& json : connections) {
            const auto connection = ReadStrictly<LanguageConnectionScriptableObject>(json);
            // Called only for the check: Node throws if there is no such identifier. This has to
            // come after the games, whose groups can add phrases of their own.
            curriculum.Node(connection.Node1);
            curriculum.Node(connection.Node2);
        }
        build.Add(LearningContentPaths::Connections, ToBytes(DumpJson(connections)));
    });

    AddVocabulary(build, curriculum);
    EnsureBundle(build, "offlinecache", "OfflineCache");
    for (const auto& [path, text] : CurriculumFiles(curriculum)) {
        build.Add(path, ToBytes(text));
    }
    // Declared before the loop, because each voice adds its index to this bundle.
    EnsureBundle(build, VoiceOverFiles::CacheAssetBundle, VoiceOverFiles::CacheAssetBundle);
    for (const auto& [name, voice] : voices) {
        AddVoice(build, name, voice);
    }
}

} // namespace Brindle
