#pragma once

#include <string>

namespace Brindle::DressUp {

/// What a launcher may hand the game. The wardrobe does not read it.
struct DressUpMiniGameInputData {
    std::string MyDataString;

    const std::string& GetMyDataString() const { return MyDataString; }
};

class IDressUpMiniGameInputDataProvider {
public:
    virtual ~IDressUpMiniGameInputDataProvider() = default;
    virtual DressUpMiniGameInputData Provide() = 0;
};

/// A provider of a fixed record.
class FixedDressUpMiniGameInputDataProvider final : public IDressUpMiniGameInputDataProvider {
public:
    explicit FixedDressUpMiniGameInputDataProvider(std::string data) : _data{std::move(data)} {}
    DressUpMiniGameInputData Provide() override { return _data; }

private:
    DressUpMiniGameInputData _data;
};

} // namespace Brindle::DressUp
