/*
 * Pins down the small helpers for text, numbers, lists, exceptions, scene objects and threads,
 * mostly at the edges where rounding or limits decide the result. The pure functions are tested
 * without an engine. Those that need a scene, the shared random source or a main thread use the
 * engine fixture.
 */
#include "Foundation/Utils/Chunks.h"
#include "Foundation/Utils/DateUtils.h"
#include "Foundation/Utils/ExceptionsUtils.h"
#include "Foundation/Utils/ListUtils.h"
#include "Foundation/Utils/MainThread.h"
#include "Foundation/Utils/MathUtils.h"
#include "Foundation/Utils/ParsingExtensions.h"
#include "Foundation/Utils/StringExtensions.h"
#include "Foundation/Utils/TransformUtils.h"
#include "Foundation/Utils/UpdatingValue.h"
#include "Support/EngineTest.h"

namespace Brindle {
namespace {

using UtilsTest = EngineTest;

TEST(StringExtensionsTest, KiloFormatRoundsExactHalvesAwayFromZero) {
    // Exact decimals make the halves real halves: 1.005 gives 1.01, and 0.145f times 7 counts as
    // 1.015 and gives 1.02. Large amounts are cut to thousands or millions first, so 12,350
    // becomes 12.35 and then "12.4K". A negative amount that rounds to zero loses its sign.
    const std::pair<Decimal, const char*> cases[] = {
        {0, "0"},
        {Decimal::Scaled(1005, 3), "1.01"},
        {Decimal::Scaled(-12345, 1), "-1,234.5"},
        {Decimal::Scaled(-1, 3), "0"},
        {Decimal::FromFloat(0.145f) * 7, "1.02"},
        {9'999, "9,999"},
        {12'350, "12.4K"},
        {1'234'567, "1,235K"},
        {12'345'678, "12.3M"},
        {99'999'999, "100M"},
        {2'500'500'000, "2,501M"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(StringExtensions::KiloFormat(amount), text);
    }
}

TEST(StringExtensionsTest, SentenceCaseCapitalisesAfterMarksThatWhiteSpaceFollows) {
    // A comma counts as a mark too, so "Yes, It" gets a capital, but "it,or" does not because no
    // space follows.
    EXPECT_EQ(StringExtensions::ToSentenceCase("A CAT.  IS IT,OR NOT? YES, IT IS"), "A cat.  Is it,or not? Yes, It is");
}

TEST(ChunkTest, JoiningSkipsTheSeparatorWhileTheTextIsEmpty) {
    const std::vector<std::string> texts{"x", "", "a", "", "b"};
    // The chunk starts at index 1 and holds "", "a", "" and "b". No separator goes before "a", as
    // the text is still empty, but the later empty entry adds one, and so four underscores stand
    // before "b".
    EXPECT_EQ(ListChunkExtensions::ToString(ListChunk(texts, 1, 4), "__"), "a____b");
}

TEST(ChunkTest, StringChunksStayInsideTheirSource) {
    // The search has to try again from the second "a" after the first one fails to match.
    EXPECT_EQ(StringChunk("aab").FirstCut("ab").ToString(), "a");
    // The chunk covers only "ab". The "-c" lies behind its end in the source and must not be
    // found.
    EXPECT_EQ(StringChunk("ab-c", 0, 2).FirstCut("-c").ToString(), "ab");
    EXPECT_EQ(StringChunk("abc").Skip(3).ToString(), "");
    EXPECT_EQ(StringChunk("abc").Skip(4).ToString(), "c");
    EXPECT_EQ(StringChunk("").Skip(1).ToString(), "");
}

TEST(ParsingTest, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParsingExtensions::ParseIntInvariant(" +12\r"), 12);
    EXPECT_EQ(ParsingExtensions::ParseFloatInvariant("-1.5"), -1.5f);
    // Refused are an empty text, a fraction, a double sign and a number too large for an int.
    // White space around the number is accepted, as above.
    for (const char* text : {"", "1.5", "+-1", "99999999999"}) {
        EXPECT_THROW(ParsingExtensions::ParseIntInvariant(text), std::invalid_argument) << text;
    }
    // Parts of a millisecond are dropped towards zero: 1.5 gives 1, 1999.6 gives 1999 and -1.5
    // gives -1, not -2.
    EXPECT_EQ(TimeExtensions::SecondsToMilliseconds(0.0015f), 1);
    EXPECT_EQ(TimeExtensions::WholeMilliseconds(1.9996), 1999);
    EXPECT_EQ(TimeExtensions::WholeMilliseconds(-0.0015f), -1);
    // Half of the way from 16 to 320 is 16 + 152 = 168.
    EXPECT_EQ(MathUtils::MinmaxNormalize(0.5f, 0, 1, 16, 320), 168);
}

TEST(ExceptionsUtilsTest, FindsTheFirstOfATypeInAChain) {
    std::exception_ptr chain;
    try {
        try {
            throw std::out_of_range("inner");
        } catch (...) {
            // Wraps the exception being handled, so the inner one can be reached only through the
            // outer one.
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (...) {
        chain = std::current_exception();
    }
    EXPECT_STREQ(ExceptionsUtils::ExtractException<std::out_of_range>(chain)->what(), "inner");
    EXPECT_FALSE(ExceptionsUtils::ExtractException<std::bad_alloc>(chain));
}

TEST_F(UtilsTest, AllChildrenComeDepthFirstInSiblingOrder) {
    Scene& scene = LoadScene();
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& first = root.CreateChild("A");
    first.CreateChild("A1").CreateChild("A11");
    root.CreateChild("B");
    // Made after "B" but listed before it, which tells sibling order from the order of creation.
    // The root itself is not listed.
    first.CreateChild("A2");
    std::vector<SceneObject*> found;
    TransformUtils::FindAllChildrenRecursively(root, found);
    std::vector<std::string> names;
    std::ranges::transform(found, std::back_inserter(names), [](const SceneObject* object) { return object->Name(); });
    EXPECT_THAT(names, testing::ElementsAre("A", "A1", "A11", "A2", "B"));
}

TEST_F(UtilsTest, TheInPlaceShuffleDrawsFromTheWholeListEachTime) {
    // A copy of the shared generator, taken before the shuffle, gives the same draws again.
    RandomSource replay = Random::Shared();
    std::vector list{0, 1, 2, 3, 4};
    std::vector expected = list;
    for (int& item : expected) {
        // Each position swaps with any of the five, including those already done. Drawing only
        // from the remaining ones would give another order for the same draws.
        std::swap(item, expected[replay.Range(0, 5)]);
    }
    ListUtils::ShuffleNonAlloc(list);
    EXPECT_EQ(list, expected);
    EXPECT_THROW(ListUtils::GetRandomItem(std::vector<int>()), std::out_of_range);
}

TEST_F(UtilsTest, AListAnnouncesEveryWriteButNoRefusedOne) {
    UpdatingValueList<int> list;
    int changes = 0;
    list.OnValueChange.Add(this, [&] { ++changes; });
    list.Add(1);
    list.Insert(0, 2);
    // Nothing equals 7, yet the removal is announced: it is the third change. The two calls that
    // throw add none.
    list.Remove(7);
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list.Insert(-1, 0), std::out_of_range);
    EXPECT_EQ(changes, 3);
    EXPECT_THAT(list.Value(), testing::ElementsAre(2, 1));
}

TEST_F(UtilsTest, AWorkerGetsItsValueFromTheMainThreadAndIsReleasedAtShutdown) {
    // The worker waits while the inner function runs on the main thread, which `Await` must keep
    // going.
    const auto ask = [] { return MainThread::GetValue([] { return MainThread::IsCurrentThread(); }); };
    EXPECT_TRUE(Await(RunInBackground(ask)));

    bool hasRun = false;
    // The worker is left waiting for a main thread that does no more work. `StopEngine` has to
    // release it and drop the queued function.
    RunInBackground([&hasRun] { MainThread::Run([&hasRun] { hasRun = true; }); });
    StopEngine();
    EXPECT_FALSE(hasRun);
}

} // namespace
} // namespace Brindle
