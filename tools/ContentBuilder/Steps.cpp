/*
 * Puts the steps of the content build in order and runs them on one shared ContentBuild. Each step
 * takes the sources it understands, and CopyRemainingFiles handles what is left untaken. A new
 * step therefore belongs before AddPictures and that copy, or its sources would be copied as they
 * are.
 */
#include "Steps.h"

#include "Cooking/CookingStep.h"
#include "Curriculum/LearningStep.h"
#include "Garden/GardenStep.h"
#include "Maze/MazeStep.h"
#include "Photo/PhotoStep.h"
#include "Pictures/PictureStep.h"
#include "Runner/RunnerStep.h"
#include "Sound/SoundSteps.h"
#include "Speech/SpeechModelStep.h"

namespace Brindle {
namespace {

void AddFonts(ContentBuild& build) {
    const std::filesystem::path andika = "/usr/share/fonts/truetype/andika";
    build.DeclareBundle({.Name = "fonts", .Folder = "fonts"});
    // The fonts come from the system's folder, so the build needs the Andika fonts installed
    // there.
    build.AddCopy("fonts/regular.ttf", andika / "Andika-Regular.ttf");
    build.AddCopy("fonts/bold.ttf", andika / "Andika-Bold.ttf");
}

} // namespace

std::vector<std::string> BuildContent(BuildFolders folders) {
    ContentBuild build(std::move(folders));
    AddFonts(build);
    AddSpeechModel(build);
    AddScores(build);
    AddSpokenClips(build);
    AddLearning(build);
    AddMaze(build);
    AddPhoto(build);
    CheckGarden(build);
    CheckCooking(build);
    CheckRunner(build);

    // These two come last: other steps ask for pictures, and take sources that are not to be copied.
    AddPictures(build);
    CopyRemainingFiles(build);
    return build.Finish();
}

void CopyRemainingFiles(ContentBuild& build) {
    for (const std::string& path : build.Untaken()) {
        std::string text = build.Read(path);
        // The key must be made before the text is moved into the work below.
        const ContentKey key = ContentKey("source").Add(text);
        build.AddLater(path, key, [path, text = std::move(text)] {
            if (path.ends_with(".json")) {
                // The result is dropped: parsing only makes malformed JSON throw, and the file is
                // written with its text unchanged.
                std::ignore = Json::parse(text);
            }
            return std::vector<OutputFile>{{path, ToBytes(text)}};
        });
    }
}

} // namespace Brindle
