/*
 * Loads the gate's question and answer pairs from a JSON object into a vector, and hands out
 * copies of randomly drawn pairs.
 */
#include "Hub/AgeGate/QuestionsLoader.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Random.h"

#include <stdexcept>

namespace Brindle::Hub {

QuestionsScriptableObject::QuestionsScriptableObject(std::vector<StringPair> questions)
    : _questions(std::move(questions)) {}

QuestionsScriptableObject QuestionsScriptableObject::Load() {
    const Json pairs = Assets::GetJson("hub/age_gate_questions.json");
    std::vector<StringPair> questions;
    for (const auto& [question, answer] : pairs.items()) {
        // The answer has to be a JSON string, since get does not turn a number into one but
        // throws.
        questions.push_back({question, answer.get<std::string>()});
    }
    return QuestionsScriptableObject(std::move(questions));
}

StringPair QuestionsScriptableObject::GetRandomQuestion() {
    // Load accepts an empty object, so a lack of questions shows up only at the first draw.
    if (_questions.empty()) {
        throw std::logic_error("The age gate has no questions");
    }
    return _questions[static_cast<size_t>(Random::Range(0, static_cast<int>(_questions.size())))];
}

} // namespace Brindle::Hub
