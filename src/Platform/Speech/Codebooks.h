#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Brindle {

/// The acoustic model's Gaussians: for each codebook, for each stream of the features, a set of densities with a
/// diagonal covariance. In this model each base phone has a codebook of its own.
struct Codebooks {
    int Count = 0;
    int Densities = 0;
    std::vector<int> StreamLengths;
    /// Codebook by codebook, then stream by stream, then density by density.
    std::vector<float> Means;
    std::vector<float> Variances;
    /// The base phones, whose order is that of the codebooks.
    std::vector<std::string> Phones;

    /// Reads the model's "means", "variances" and "mdef". Throws when one is missing or malformed.
    static Codebooks Read(const std::filesystem::path& acousticModelFolder);

    int Streams() const { return static_cast<int>(StreamLengths.size()); }
    std::span<const float> Mean(int codebook, int stream, int density) const;
    std::span<const float> Variance(int codebook, int stream, int density) const;
    /// The codebook of a phone, or -1.
    int CodebookOf(std::string_view phone) const;

private:
    std::size_t Offset(int codebook, int stream, int density) const;
};

/// The model's binary file of Gaussian parameters, as it is stored: the counts and all values in order.
struct GaussianFile {
    int Codebooks = 0;
    int Densities = 0;
    std::vector<int> StreamLengths;
    std::vector<float> Values;
};

/// Throws when the bytes are not such a file, or are cut short.
GaussianFile ParseGaussianFile(std::span<const std::byte> bytes);
/// The base phones that a binary model definition names, in its order. Throws when the bytes are not one.
std::vector<std::string> ParseBasePhones(std::span<const std::byte> bytes);

} // namespace Brindle
