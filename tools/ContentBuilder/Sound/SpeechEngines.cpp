/*
 * Speaks lines by running the programs Festival and Flite, which leave one WAV file for each line
 * in a scratch folder. Speak cleans each text, sorts the lines by engine, and reads the files back
 * by their index once both engines are done. A voice's pitch is made in two halves that must
 * agree: the line is spoken slower by that factor, and its sound is then labelled with a higher
 * frequency. DescribeSpeech must name each setting that changes the sound, as cache keys are built
 * from it.
 */
#include "Sound/SpeechEngines.h"

#include "Engine/Assets/Bytes.h"
#include "Frame/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Brindle {
namespace {

// One row of the voice table. An edit to its numbers changes DescribeSpeech, and with it the key
// of each line that uses the voice.
struct Voice {
    std::string_view Name;
    /// Empty for Festival's voice.
    std::string_view FliteVoice;
    // Speaking rate as heard at Speed 1, where 1 is the engine's own pace and less is slower.
    double Pace;
    /// The line is spoken slowly and played this much faster, which raises pitch and timbre as in a smaller speaker.
    double Pitch;
    /// Raises the pitch alone, which costs less clarity. Only Flite can.
    double Intonation = 1.0;
};

constexpr Voice Voices[] = {
    {"narrator", "", 0.78, 1.0},     {"second", "rms", 0.88, 1.03},    {"customer1", "slt", 0.85, 1.0, 1.2},
    {"customer2", "awb", 0.85, 1.0}, {"customer3", "", 0.84, 0.89},    {"customer4", "rms", 0.95, 1.13},
    {"boy", "awb", 0.85, 1.15, 1.5}, {"girl", "slt", 0.84, 1.06, 1.4},
};

const Voice& FindVoice(std::string_view name) {
    // An empty name stands for the narrator, so a line may leave its voice out.
    const auto* voice = std::ranges::find(Voices, name.empty() ? "narrator" : name, &Voice::Name);
    if (voice == std::end(Voices)) {
        throw std::runtime_error(fmt::format("there is no voice '{}'", name));
    }
    return *voice;
}

bool IsLetterOrDigit(char character) {
    // The cast matters: isalnum is undefined for negative values, which a plain char may hold.
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

std::string WaveName(std::size_t index) {
    return fmt::format("{}.wav", index);
}

/// Runs a program without a shell, and waits for it.
void Run(std::vector<std::string> arguments, const std::filesystem::path& folder) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        // These point into `arguments`, which must stay unchanged until the program has been
        // started. The list ends with a null pointer, as argv requires.
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder of the child alone. The working folder of this process is shared by its
    // threads, and several batches may be speaking at once.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t process = 0;
    const int error = posix_spawnp(&process, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // posix_spawnp returns its error instead of setting errno, and waitpid is reached only when a
    // child exists. A status other than 0 covers both a failing exit code and death by a signal.
    if (error != 0 || waitpid(process, &status, 0) != process || status != 0) {
        throw std::runtime_error(fmt::format("'{}' is missing or failed", fmt::join(arguments, " ")));
    }
}

void RunFlite(const std::string& text, const Voice& voice, double rate, std::size_t index,
              const std::filesystem::path& scratch) {
    // Flite takes an article at the end for the name of the letter.
    static const std::regex lastArticle("(^| )a$");
    // Flite takes a stretch of time, the inverse of a rate: a rate of 0.8 gives 1.2500. A text
    // such as "this is a" is passed as "this is uh".
    Run({"flite", "-voice", std::string(voice.FliteVoice), "--setf", fmt::format("duration_stretch={:.4f}", 1 / rate),
         "--setf", fmt::format("f0_shift={}", voice.Intonation), "-t", std::regex_replace(text, lastArticle, "$1uh"),
         "-o", WaveName(index)},
        scratch);
}

/// Festival takes far longer to start than to speak a line, so one run speaks them all.
void RunFestival(const std::string& calls, const std::filesystem::path& scratch) {
    // Each call puts its own rate in front of the voice's untouched parameters, so the rate of one
    // line does not pile up on the next.
    constexpr std::string_view prelude = R"((voice_cmu_us_slt_arctic_hts)
(set! plain_params hts_engine_params)
(define (speak utterance rate file)
  (set! hts_engine_params (cons (list "-r" rate) plain_params))
  (utt.save.wave (utt.synth utterance) file 'riff))
)";
    WriteWholeFile(scratch / "speak.scm", std::string(prelude) + calls);
    Run({"festival", "--heap", "1000000", "--batch", "speak.scm"}, scratch);
}

Pcm ReadSpoken(const SpokenLine& line, const std::filesystem::path& file) {
    // Speak made no file for such a line, so this has to return before the read. Master turns the
    // empty sound into silence.
    if (ToSpeakableText(line.Text).empty()) {
        return {};
    }
    std::optional<Pcm> sound = DecodeWav(ToBytes(ReadWholeFile(file)));
    if (!sound || sound->Samples.empty()) {
        throw std::runtime_error(fmt::format("the synthesiser gave no sound for \"{}\"", line.Text));
    }
    // The samples stay as they are and only their label changes: 16000 Hz with a pitch of 1.13
    // becomes 18080 Hz, which plays faster and higher.
    sound->Frequency = static_cast<int>(std::lround(sound->Frequency * FindVoice(line.Voice).Pitch));
    return std::move(*sound);
}

} // namespace

std::string ToSpeakableText(std::string_view text) {
    constexpr std::string_view curlyApostrophe = "\u2019";
    std::string speakable;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (text.substr(index).starts_with(curlyApostrophe)) {
            speakable += '\'';
            // Skips the rest of the apostrophe's three bytes. The loop's own step takes the first.
            index += curlyApostrophe.size() - 1;
        } else if (static_cast<unsigned char>(character) > 127) {
            throw std::runtime_error(fmt::format("\"{}\" must be spelled in plain English letters", text));
        } else if (IsLetterOrDigit(character)) {
            speakable += character;
        } else if (!speakable.empty()) {
            // Marks ahead of the first letter or digit are dropped, so the result cannot begin
            // with '-'. Later ones outside the list, among them quotes, brackets and backslashes,
            // become blanks, which keeps the text inside the string literal of Festival's call.
            speakable += std::string_view(".,!?:'-").find(character) != text.npos ? character : ' ';
        }
    }
    // For an empty text the search gives npos, and adding 1 wraps to 0, so nothing is erased.
    speakable.erase(speakable.find_last_not_of(' ') + 1);
    return speakable;
}

std::string DescribeSpeech(const SpokenLine& line) {
    const Voice& voice = FindVoice(line.Voice);
    // Uses the cleaned text, so lines that differ only in dropped marks share one description and
    // one clip.
    return fmt::format("{}|{}|{}|{}|{}", voice.FliteVoice, voice.Pace * line.Speed, voice.Pitch, voice.Intonation,
                       ToSpeakableText(line.Text));
}

std::vector<Pcm> Speak(std::span<const SpokenLine> lines, const std::filesystem::path& scratch) {
    std::string festivalCalls;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Voice& voice = FindVoice(lines[index].Voice);
        const std::string text = ToSpeakableText(lines[index].Text);
        // Divided by the pitch because the later playback is faster by that factor. For
        // "customer4", 0.95 / 1.13 gives 0.8407, which is heard as 0.95 again.
        const double rate = voice.Pace * lines[index].Speed / voice.Pitch;
        if (text.empty()) {
            continue;
        }
        if (voice.FliteVoice.empty()) {
            // The index names the file, so lines that go to different engines still come back in
            // the order they were given.
            festivalCalls +=
                fmt::format("(speak (Utterance Text \"{}\") {:.4f} \"{}\")\n", text, rate, WaveName(index));
        } else {
            RunFlite(text, voice, rate, index, scratch);
        }
    }
    if (!festivalCalls.empty()) {
        RunFestival(festivalCalls, scratch);
    }

    std::vector<Pcm> sounds;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        sounds.push_back(ReadSpoken(lines[index], scratch / WaveName(index)));
    }
    return sounds;
}

} // namespace Brindle
