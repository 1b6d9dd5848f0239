/*
 * Checks the scale that a card gives its model, from the model's diagonal and a rationer.
 */
#include "MiniGames/Maze/View/MazeDirectionalArrows.h"

#include <gtest/gtest.h>

namespace Brindle::Maze {
namespace {

TEST(MazeCardItemScaleTest, GrowsSmallModelsAndShrinksLargeOnesWithinItsBounds) {
    struct Case {
        float Diagonal;
        float Rationer;
        float Scale;
    };
    // The expected scales fit 150 * (Rationer - Diagonal) held to 120..750: 150 * 2.8 = 420, while
    // 150 * 6.5 = 975 is cut to 750.
    for (const Case& model : {Case{1, 3.8f, 420}, Case{3.5f, 3.8f, 120}, Case{3, 3.8f, 120}, Case{4.7f, 3.8f, 120},
                              Case{0, 3.8f, 570}, Case{0.5f, 7, 750}}) {
        EXPECT_NEAR(CardItemScale(model.Diagonal, model.Rationer), model.Scale, 0.01f)
            << "diagonal " << model.Diagonal << ", rationer " << model.Rationer;
    }
}

} // namespace
} // namespace Brindle::Maze
