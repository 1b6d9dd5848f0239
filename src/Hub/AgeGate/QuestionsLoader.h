#pragma once

#include <string>
#include <vector>

namespace Brindle::Hub {

/// A question and its expected answer, in decimal digits.
struct StringPair {
    std::string Key;
    std::string Value;

    bool operator==(const StringPair&) const = default;
};

class IQuestionsLoader {
public:
    virtual ~IQuestionsLoader() = default;

    virtual StringPair GetRandomQuestion() = 0;
};

/// The gate's questions, from content. Draws are independent, so a question may come twice in a row.
class QuestionsScriptableObject final : public IQuestionsLoader {
public:
    explicit QuestionsScriptableObject(std::vector<StringPair> questions);
    /// Reads "hub/age_gate_questions.json", an object of questions and answers.
    static QuestionsScriptableObject Load();

    /// Throws std::logic_error when there are no questions.
    StringPair GetRandomQuestion() override;

    const std::vector<StringPair>& Questions() const { return _questions; }

private:
    std::vector<StringPair> _questions;
};

} // namespace Brindle::Hub
