#pragma once

#include <string>

namespace Brindle::Cooking {

/// What a launch scene hands the game; the game itself does not read it.
class CookingGameInputData {
public:
    explicit CookingGameInputData(std::string myDataString = {}) : _myDataString(std::move(myDataString)) {}
    const std::string& GetMyDataString() const { return _myDataString; }

private:
    std::string _myDataString;
};

class ICookingGameInputDataProvider {
public:
    virtual ~ICookingGameInputDataProvider() = default;
    virtual CookingGameInputData Provide() = 0;
};

} // namespace Brindle::Cooking
