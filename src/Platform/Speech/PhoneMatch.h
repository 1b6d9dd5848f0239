#pragma once

#include "Platform/Speech/PronunciationDictionary.h"
#include "Platform/Speech/SpeechTuning.h"
#include "Platform/Speech/WordSearch.h"

#include <span>
#include <string_view>

namespace Brindle {

bool IsVowel(std::string_view phone);
/// Phones that an accent or a poor fit easily takes for one another: vowel for vowel, a voiced consonant for its
/// voiceless twin, and a few neighbours.
bool AreClose(std::string_view first, std::string_view second);

/// What turning the phones that were heard into a pronunciation costs.
double PhoneEdits(std::span<const std::string> heard, std::span<const std::string> way, const PhoneCosts& costs);

/// The phones that the phone loop heard mostly within these frames, silence and noises left out.
Pronunciation PhonesWithin(std::span<const PhoneSegment> heard, int firstFrame, int endFrame);

/// How far the phone loop's phones over the best word on its own lie from the nearest of that word's ways to be said,
/// per phone of that way: 0 when they are the same. A word said in an accent keeps most of its phones, where other
/// speech matches only by chance. 1 when no word survived.
double PhoneMismatch(const Readings& readings, const ExpectedSounds& expected, const PhoneCosts& costs);

/// What turning the phones that were heard into a pronunciation costs at the learnt odds: minus the log of how much
/// likelier the cheapest way of doing so is for that pronunciation than for any speech.
double OddsEdits(std::span<const std::string> heard, std::span<const std::string> way, const HeardPhoneOdds& odds);

/// How much likelier, as a log ratio per phone of the way, the phone loop's phones over the best word on its own are
/// as the nearest of that word's ways to be said than as any speech. 0 when no word survived.
double HeardOdds(const Readings& readings, const ExpectedSounds& expected, const HeardPhoneOdds& odds);

/// The evidence for the best word on its own (see `Readings::Evidence`), counting how nearly the phone loop heard
/// that word's phones, by hand-set costs and by the learnt odds.
double MatchedEvidence(const Readings& readings, const ExpectedSounds& expected, const SpeechTuning& tuning);

} // namespace Brindle
