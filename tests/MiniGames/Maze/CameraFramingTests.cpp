#include "MiniGames/Maze/View/MazeGridView.h"

#include <gtest/gtest.h>

namespace Brindle::Maze {
namespace {

using Grid = MazeGridHolderScript;

TEST(MazeCameraFraming, TheCentreAveragesTheMiddleCellsWithHalvingTowardsZero) {
    struct Case {
        int Rows, Columns;
        std::vector<std::pair<int, int>> Cells;
    };
    // 8 rows give the tilemap cells -4 and -3, 7 columns only -2 (and not -3): odd maps sit a cell off centre.
    for (const Case& test : {Case{8, 7, {{-4, -2}, {-3, -2}}}, Case{7, 7, {{-2, -2}}},
                             Case{6, 10, {{-3, -5}, {-3, -4}, {-2, -5}, {-2, -4}}}}) {
        Vec3 expected(0);
        for (const auto& [x, y] : test.Cells) {
            expected += Grid::GetWorldPositionForTile(x, y) / static_cast<float>(test.Cells.size());
        }
        const Vec3 center = Grid::GetMapCenterPosition(test.Rows, test.Columns);
        EXPECT_NEAR(center.x, expected.x, 1e-5f) << test.Rows << " x " << test.Columns;
        EXPECT_NEAR(center.y, expected.y, 1e-5f) << test.Rows << " x " << test.Columns;
        EXPECT_EQ(center.z, 0);
    }
}

TEST(MazeCameraFraming, TheSizeSpansTheIsometricDiamondOfTheMap) {
    // A map of 7 rows and 5 columns spans (7 + 5) / 2 cells across and (7 + 5) half cell heights up.
    const Vec2 size = Grid::GetMapSize(7, 5);
    EXPECT_NEAR(size.x, 6.0f, 1e-5f);
    EXPECT_NEAR(size.y, 12 * Grid::CellHeight / 2, 1e-5f);
}

TEST(MazeCameraFraming, TheWindowShapeCountsByItsWholeQuotient) {
    struct Case {
        Vec2 Screen;
        float Ratio;
    };
    for (const Case& test : {Case{{2340, 1080}, 2}, Case{{1920, 1080}, 1}, Case{{1024, 768}, 1}, Case{{2560, 1080}, 2},
                             Case{{3840, 1080}, 3},
                             // Taller than wide, or no window yet: framed as square, never divided by zero.
                             Case{{720, 1280}, 1}, Case{{0, 0}, 1}}) {
        EXPECT_EQ(MazeCameraScript::AspectRatioOf(test.Screen), test.Ratio) << test.Screen.x << " x " << test.Screen.y;
    }
}

TEST(MazeCameraFraming, TheViewHeightFollowsTheMapAndHalvesOnAWideWindow) {
    const Vec2 size = Grid::GetMapSize(11, 11);
    const float square = MazeCameraScript::OrthographicSizeFor(size, 1);
    EXPECT_NEAR(square, size.y / 0.577f * 0.5f * 1.5f, 1e-4f);
    EXPECT_NEAR(MazeCameraScript::OrthographicSizeFor(size, 2), square / 2, 1e-4f);
}

TEST(MazeCameraFraming, AWideWindowKeepsAMarginRoundTheMap) {
    for (const auto& [rows, columns] : std::vector<std::pair<int, int>>{{5, 7}, {11, 11}, {7, 9}}) {
        const Vec2 size = Grid::GetMapSize(rows, columns);
        // From 4:3 to 16:9 the formula holds as it is.
        EXPECT_EQ(MazeCameraScript::FramedSizeFor(size, 1), MazeCameraScript::OrthographicSizeFor(size, 1));
        for (const float ratio : {2.0f, 3.0f}) {
            const float viewHeight = 2 * MazeCameraScript::FramedSizeFor(size, ratio);
            EXPECT_LE(size.y, MazeCameraScript::MapHeightShare * viewHeight + 1e-4f) << rows << " x " << columns;
        }
    }
}

} // namespace
} // namespace Brindle::Maze
