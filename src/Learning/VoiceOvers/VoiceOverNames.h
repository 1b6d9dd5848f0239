#pragma once

#include "Foundation/Utils/Chunks.h"
#include "Learning/Session/InputLearningInfo.h"

#include <string>
#include <vector>

// Clips are found by ids made of tokens joined by '_'. With E the group's external id and N the node's id, a plain node
// or a blank's word is "E-N", a template's text at position p is "E-N-p", and its article "E-N-p-c" or "E-N-p-v".
namespace Brindle {

namespace VoiceOverNameConstants {
inline constexpr char NodesTerminator[] = "__";
inline constexpr char IdentifierSeparator = '_';
inline constexpr char GroupNodeSeparator = '-';
inline constexpr char PartSeparator = '-';
inline constexpr char Consonant = 'c';
inline constexpr char Vowel = 'v';
} // namespace VoiceOverNameConstants

/// Both throw for a replete without a node or a group, and for a template that its blanks do not fill.
namespace LanguageNodeVoiceOverStringBuilder {
std::string Build(const RepleteList& languageNodes);
std::string BuildSingle(const LanguageNodeReplete& replete);
} // namespace LanguageNodeVoiceOverStringBuilder

/// "E-N", even for a template.
std::string VoiceOverNodeToken(const LanguageNodeReplete& replete);

/// The tokens of all the repletes, as one list.
std::vector<std::string> VoiceOverTokens(const RepleteList& languageNodes);

/// The key under which a run of tokens is recorded.
std::string VoiceOverSearchName(ListChunk<std::string> tokens);

/// How analytics names a whole voice-over.
std::string VoiceOverFullId(const std::vector<std::string>& tokens);

} // namespace Brindle
