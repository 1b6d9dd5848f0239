#pragma once

#include "Platform/Backend/DocumentValue.h"

#include <string>
#include <string_view>

namespace Brindle {

/// The stored form of a document: compact, quick to read, and exact about the type of each value. Throws
/// `BackendError` for a document that is nested too deeply.
std::string EncodeDocument(const DocumentMap& fields);
/// Throws `BackendError` for bytes that are no document.
DocumentMap DecodeDocument(std::string_view bytes);

} // namespace Brindle
