#pragma once

#include <cstdint>
#include <string>

namespace Brindle {

/// Makes identifiers that are no secret: of users, the device and the installation.
class IIdGenerator {
public:
    virtual ~IIdGenerator() = default;

    /// Lower-case hexadecimal in the 8-4-4-4-12 form.
    virtual std::string NewId() = 0;
};

/// Draws identifiers from the cryptographic generator.
class RandomIdGenerator final : public IIdGenerator {
public:
    std::string NewId() override;
};

/// Gives the same identifiers for the same seed, so that a headless run can be repeated.
class SeededIdGenerator final : public IIdGenerator {
public:
    explicit SeededIdGenerator(std::uint64_t seed) : _seed(seed) {}

    std::string NewId() override;

private:
    std::uint64_t _seed;
    std::uint64_t _count = 0;
};

} // namespace Brindle
