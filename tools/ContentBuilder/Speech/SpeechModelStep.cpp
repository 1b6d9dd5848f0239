/*
 * Packs the system's acoustic model, its dictionary and the project's tuning into one archive, and
 * checks words against that same dictionary. Contents are read and hashed at once, while the zip
 * is made in work handed to AddLater. Paths, contents and tuning all enter the key, so a change to
 * one of them gives a new key.
 */
#include "Speech/SpeechModelStep.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Frame/Files.h"
#include "Platform/Speech/ModelLayout.h"
#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/SpeechTuning.h"

#include <algorithm>

namespace Brindle {
namespace {

constexpr std::string_view TuningSource = "speech/recognizer.json";

} // namespace

void AddSpeechModel(ContentBuild& build) {
    const std::filesystem::path model = SpeechModelLayout::SystemFolder();
    std::vector<std::filesystem::path> files = {model / SpeechModelLayout::DictionaryFile};
    for (const auto& entry : std::filesystem::directory_iterator(model / SpeechModelLayout::AcousticModelFolder)) {
        files.push_back(entry.path());
    }
    // A directory is listed in no fixed order. Without sorting, the same files could give another
    // key and another archive.
    std::ranges::sort(files);

    ContentKey key("speech model 2");
    std::vector<OutputFile> entries;
    for (const std::filesystem::path& file : files) {
        // Stored relative to the model's folder, so the archive and the key do not depend on where
        // the model is installed.
        const OutputFile& entry = entries.emplace_back(file.lexically_relative(model), ToBytes(ReadWholeFile(file)));
        key.Add(entry.Path).Add(AsText(entry.Contents));
    }
    // The recognizer reads its tuning beside the model, so the two always arrive together.
    build.Take(TuningSource, "");
    const std::string tuning = build.Read(std::string(TuningSource));
    try {
        // Parsed only to find mistakes during the build. The archive gets the text as it was
        // written.
        std::ignore = ParseJson(tuning).get<SpeechTuning>();
    } catch (const std::exception& failure) {
        throw ContentError(std::string(TuningSource), failure.what());
    }
    entries.push_back({std::string(SpeechModelLayout::TuningFile), ToBytes(tuning)});
    key.Add(tuning);

    const std::string path = "speechrecognition/model.zip";
    build.DeclareBundle({.Name = "speechrecognition", .Folder = "speechrecognition", .Labels = {"speechrecognition"}});
    // `entries` is moved into the work, so it must be complete by now and is empty afterwards.
    build.AddLater(path, key,
                   [path, entries = std::move(entries)] { return std::vector<OutputFile>{{path, MakeZip(entries)}}; });
}

void RequireRecognizable(std::span<const std::string> words, const std::string& origin) {
    const PronunciationDictionary dictionary(SpeechModelLayout::SystemFolder());
    for (const std::string& word : words) {
        // Looked up in lower case, so "Apple" passes if the dictionary has "apple". The first word
        // that is lacking ends the build.
        if (!dictionary.Contains(ToLower(word))) {
            throw ContentError(origin, "the speech recognizer's dictionary lacks \"" + word + "\"");
        }
    }
}

} // namespace Brindle
