/*
 * Runs whole builds over small source folders and checks the result through `Assets`, the output
 * folder or the error thrown. Each test writes its sources and calls `Build`, which runs the
 * test's own step, if there is one, before those for pictures and remaining files. The output and
 * cache folders last as long as the test, so a later `Build` starts from what the earlier one left
 * unless they are removed in between.
 */
#include "ContentBuilder/ContentFixture.h"
#include "Engine/Assets/Bundle.h"

namespace Brindle {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

using ContentBuildTest = ContentFixture;

// Three rules give the expected names: `maze` is renamed by its bundle.json, the nested `story`
// becomes a bundle because it has a bundle.json, even an empty one, and the top-level `mazes`
// needs none.
TEST_F(ContentBuildTest, FoldersBecomeBundles) {
    Write("maze/bundle.json", R"({"Name": "maze_gamescene", "Labels": ["maze"], "Scenes": ["Scenes/Maze"]})");
    Write("maze/tuning.json", R"({"Speed": 3})");
    Write("maze/maps/one.csv", "1,2");
    Write("maze/walker.svg", Svg(8, 8, ""));
    Write("maze/NOTES.md", "for authors");
    Write("maze/story/bundle.json", "{}");
    Write("maze/story/text.txt", "once");
    Write("mazes/other.txt", "");

    EXPECT_THAT(Build(), ElementsAre("maze_gamescene", "mazes", "story"));

    const BundleInfo& info = *Assets::Index().Find("maze_gamescene");
    EXPECT_THAT(info.Labels, ElementsAre("maze"));
    EXPECT_THAT(info.Scenes, ElementsAre("Scenes/Maze"));
    EXPECT_EQ(info.Size, file_size(Folders.Output / "maze_gamescene.zip"));
    // Names inside a bundle are relative to its folder. The notes and bundle.json are not shipped,
    // and the SVG counts as a sprite, not a file.
    EXPECT_THAT(Assets::OpenBundle("maze_gamescene")->FileNames(), ElementsAre("maps/one.csv", "tuning.json"));
    EXPECT_THAT(Assets::OpenBundle("maze_gamescene")->SpriteNames(), ElementsAre("walker"));
    EXPECT_THAT(Assets::ListFiles("maze/maps"), ElementsAre("maze/maps/one.csv"));
    EXPECT_EQ(Assets::GetJson("maze/tuning.json")["Speed"], 3);
    EXPECT_EQ(Assets::GetText("maze/story/text.txt"), "once");
    EXPECT_EQ(Assets::GetText("mazes/other.txt"), "");
    EXPECT_THAT(LogLines, IsEmpty());
}

TEST_F(ContentBuildTest, RebuildsOnlyWhatAChangeReaches) {
    Write("kit/_part.svg", Svg(8, 8, Fill("red")));
    Write("kit/_middle.svg", Svg(8, 8, "<use href='sprite:kit/_part'/>"));
    Write("game/hero.svg", Svg(8, 8, "<use href='sprite:kit/_middle'/>"));
    Write("texts/hello.txt", "hello");
    int runs = 0;
    std::string line = "apple";
    const Step speak = [&](ContentBuild& build) {
        build.DeclareBundle({.Name = "voice", .Folder = "voices/narrator"});
        build.AddLater("voices/narrator", ContentKey(line), [&] {
            ++runs;
            return std::vector<OutputFile>{{"voices/narrator/clip", ToBytes(line)}};
        });
    };
    EXPECT_THAT(Build(speak), ElementsAre("game", "kit", "texts", "voice"));
    EXPECT_THAT(Build(speak), IsEmpty());

    Write("kit/_part.svg", Svg(8, 8, Fill("blue")));
    // The change travels from `_part` through `_middle` to `hero`. `kit` stays as it is, since
    // pictures with a leading underscore give it no sprites, and the clip's key is unchanged, so
    // its function does not run again.
    EXPECT_THAT(Build(speak), ElementsAre("game"));
    EXPECT_EQ(runs, 1);

    line = "pear";
    // Damages the archive while its source stays the same: the build must notice that from the
    // output itself.
    std::filesystem::resize_file(Folders.Output / "texts.zip", 40);
    EXPECT_THAT(Build(speak), ElementsAre("texts", "voice"));
    EXPECT_EQ(Assets::GetText("voices/narrator/clip"), "pear");

    // Without the step nothing declares `voice`, so its archive and index entry must go. Removing
    // a bundle does not count as writing one.
    EXPECT_THAT(Build(), IsEmpty());
    EXPECT_EQ(Assets::Index().Find("voice"), nullptr);
    EXPECT_FALSE(exists(Folders.Output / "voice.zip"));
}

TEST_F(ContentBuildTest, GivesTheSameBytesWithAndWithoutTheCache) {
    for (const char* name : {"a", "b", "c"}) {
        Write(fmt::format("game/{}.svg", name), Svg(64, 64, "<use href='emoji:red-apple' width='64' height='64'/>"));
    }
    // Keeps the cache, so the second call can reuse earlier work; the third, after the cache is
    // deleted too, cannot.
    const auto buildAfresh = [&] {
        std::filesystem::remove_all(Folders.Output);
        Build();
        return ReadWholeFile(Folders.Output / "game.zip") + ReadWholeFile(Folders.Output / "index.json");
    };
    const std::string first = buildAfresh();
    EXPECT_TRUE(buildAfresh() == first);
    std::filesystem::remove_all(Folders.Cache);
    EXPECT_TRUE(buildAfresh() == first);
}

TEST_F(ContentBuildTest, MistakesNameTheFileAndTheReason) {
    struct Mistake {
        std::string File;
        std::string Text;
        std::string Reason;
    };
    // `5 0 5 0` fails because opposite borders of 5 and 5 need 10 of the 8 units there are.
    // Variants are named within their picture's folder, so two called `b` would both be `game/b`.
    const std::vector<Mistake> mistakes{
        {"game/a.json", "{\n1}", "line 2"},
        {"game/bundle.json", R"({"Label": []})", "\"Label\" is not"},
        {"game/bundle.json", R"({"Labels": 3})", "\"Labels\""},
        {"game/bundle.json", R"({"Scenes": ["Maze", "MazeIntro"]})", "inside another scene"},
        {"game/a.svg", "<svg>\n<g></svg>", "line 2"},
        {"game/a.svg", "<svg/>", "needs a width"},
        {"game/a.svg", "<svg width='50%' height='8'/>", "plain number"},
        {"game/a.svg", Svg(8, 8, "", "data-border='5 0 5 0'"), "does not fit"},
        {"game/a.svg", Svg(8, 8, "", "data-pivot='1'"), "data-pivot"},
        {"game/a.svg", Svg(8, 8, "<use href='emoji:no-such'/>"), "no picture \"emoji:no-such\""},
        {"game/a.svg", Svg(8, 8, "<use href='sprite:game/a'/>"), "uses itself"},
        {"game/a.svg", Svg(8, 8, "<variant name='b' show='hapy'/><g data-when='happy'/>"), "\"hapy\""},
        {"game/a.svg", Svg(8, 8, "<variant name='b' swap='red'/>"), "old=new"},
        {"game/a.svg", Svg(8, 8, "<variant name='b'/><variant name='b'/>"), "game/b is also made"},
    };
    for (const Mistake& mistake : mistakes) {
        // A broken bundle.json from an earlier row would otherwise remain and could fail the build
        // in place of this row's mistake.
        std::filesystem::remove_all(Folders.Source);
        Write(mistake.File, mistake.Text);
        EXPECT_THAT([&] { Build(); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(mistake.File + ": "), HasSubstr(mistake.Reason))));
    }
}

TEST_F(ContentBuildTest, MistakesOfStepsFailTheBuild) {
    Write("game/a.txt", "");
    // The last argument of the first two calls is the file to blame, which need not exist.
    // game/a.txt is made twice because the source file of that path is shipped too, and the folder
    // `game` already gives a bundle of that name.
    const std::vector<std::pair<Step, std::string>> steps{
        {[](ContentBuild& build) { build.RequireSprite("game/cat", "words.json"); }, "words.json: there is no sprite"},
        {[](ContentBuild& build) { build.AddWordPicture("game/cat", "emoji:kat", "words.json"); },
         "words.json: there is no picture"},
        {[](ContentBuild& build) { build.Add("game/a.txt", {}); }, "game/a.txt: is made twice"},
        {[](ContentBuild& build) { build.Add("nowhere/a.txt", {}); }, "folder of no bundle"},
        {[](ContentBuild& build) { build.DeclareBundle({.Name = "game", .Folder = "other"}); }, "clashes"},
    };
    for (const auto& [step, message] : steps) {
        EXPECT_THAT([&] { Build(step); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Brindle
