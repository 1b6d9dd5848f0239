/*
 * Checks that a build with `CheckCooking` refuses a bad cooking/tuning.json: each case writes the
 * file from three lists, runs the build and looks for the file's name and the reason in the
 * exception.
 */
#include "ContentBuilder/ContentFixture.h"
#include "Cooking/CookingStep.h"

#include <gmock/gmock.h>

namespace Brindle {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class CookingStep : public ContentFixture {
protected:
    void WriteTuning(std::string_view fruits, std::string_view options, std::string_view customers) {
        Write("cooking/tuning.json",
              fmt::format(R"({{"Fruits": [{}], "Options": [{}], "Customers": [{}]}})", fruits, options, customers));
    }

    void ExpectMistake(std::string_view reason) {
        EXPECT_THAT([&] { Build(CheckCooking); }, ThrowsMessage<std::exception>(AllOf(HasSubstr("cooking/tuning.json"),
                                                                                      HasSubstr(std::string(reason)))));
    }

    // Valid lists: ice comes before water, and there are two different looks. Cases pass these for
    // the parts they do not break.
    static constexpr char Options[] = R"({"Id": "ice"}, {"Id": "water"})";
    static constexpr char Customers[] = R"({"Look": "cat"}, {"Look": "robot"})";
};

TEST_F(CookingStep, RefusesABarWithoutFruitOptionsOrTwoLooks) {
    WriteTuning("", Options, Customers);
    ExpectMistake("at least one fruit");
    WriteTuning(R"({"Id": "kiwi"})", R"({"Id": "water"}, {"Id": "ice"})", Customers);
    ExpectMistake("ice and then water");
    WriteTuning(R"({"Id": "kiwi"})", Options, R"({"Look": "cat"})");
    ExpectMistake("two looks");
}

// The lists are valid here but no picture was written, so the check gets as far as the sprites.
TEST_F(CookingStep, NamesAPictureThatAFruitOrAMoodLacks) {
    WriteTuning(R"({"Id": "kiwi"})", Options, Customers);
    ExpectMistake("there is no sprite \"cooking/");
}

} // namespace
} // namespace Brindle
