#pragma once

#include "Learning/Core/LearningAdaptivity.h"

// Checks for content authors: each writes to the log how texts or clip names come out of the live content. A check
// runs for as long as the core lives, so the object that started it need not be kept.
namespace Brindle {

class ContentTextCheck {
public:
    explicit ContentTextCheck(LearningAdaptivity& learningAdaptivity) : _learningAdaptivity(learningAdaptivity) {}

protected:
    LearningAdaptivity& _learningAdaptivity;
};

/// The text of every word.
class LanguageNodeWordsTextTest : public ContentTextCheck {
public:
    using ContentTextCheck::ContentTextCheck;
    void Test() const;
};

/// A sentence with two blanks.
class DynamicLanguageNodesTextTest : public ContentTextCheck {
public:
    using ContentTextCheck::ContentTextCheck;
    void Test() const;
};

/// A sentence with a list of two to four words.
class RepetitiveLanguageNodesTextTest : public ContentTextCheck {
public:
    using ContentTextCheck::ContentTextCheck;
    void Test() const;
};

/// The voice-over ids of that same sentence.
class RepetitiveLanguageNodesVoiceOverFileNameTest : public ContentTextCheck {
public:
    using ContentTextCheck::ContentTextCheck;
    void Test() const;
};

} // namespace Brindle
