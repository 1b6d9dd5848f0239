#pragma once

#include "Engine/Core/Fields.h"

#include <string>
#include <vector>

// What a pick-an-object game, such as the garden, practises.
namespace Brindle {

/// One word, and how often it is shown and asked for.
struct VocabularyItemLearningData {
    std::string Word;
    /// How often the child is asked for the word.
    int PracticesAmount = 0;
    /// How often the character demonstrates it.
    int LearningPracticesAmount = 0;
    /// While set, the configuration's two amounts stand in for these.
    bool IsUseDefaultPracticesValues = true;

    int GetTotalPracticesAmount() const { return PracticesAmount + LearningPracticesAmount; }

    static constexpr auto Fields() {
        using Self = VocabularyItemLearningData;
        return std::tuple{Field{"Word", &Self::Word}, Field{"PracticesAmount", &Self::PracticesAmount},
                          Field{"LearningPracticesAmount", &Self::LearningPracticesAmount},
                          Field{"IsUseDefaultPracticesValues", &Self::IsUseDefaultPracticesValues}};
    }
};

/// The words of one game. None occurs twice.
struct LearningData {
    std::vector<VocabularyItemLearningData> VocabularyItems;

    const std::vector<VocabularyItemLearningData>& GetVocabularyItems() const { return VocabularyItems; }
    void AddVocabularyItem(VocabularyItemLearningData item) { VocabularyItems.push_back(std::move(item)); }
    int GetTotalPractices() const;

    static constexpr auto Fields() { return std::tuple{Field{"VocabularyItems", &LearningData::VocabularyItems}}; }
};

/// The game's tuning, with the word lists that it ships with.
struct GameConfigurationScriptableObject {
    float IdleTimeBeforeHint = 20;
    int MaxMistakesBeforeHintAmount = 3;
    int DefaultPractices = 3;
    int DefaultLearningPractices = 1;
    std::vector<LearningData> DefaultLearningDatas;

    /// Both throw std::out_of_range when there is no such list.
    const LearningData& GetRandomDefaultLearningData() const;
    const LearningData& GetDefaultLearningDataByIndex(int index) const { return DefaultLearningDatas.at(index); }

    int GetLearningDatasCount() const { return static_cast<int>(DefaultLearningDatas.size()); }
    int GetTotalAmountOfPractices() const { return DefaultPractices + DefaultLearningPractices; }

    static constexpr auto Fields() {
        using Self = GameConfigurationScriptableObject;
        return std::tuple{Field{"IdleTimeBeforeHint", &Self::IdleTimeBeforeHint},
                          Field{"MaxMistakesBeforeHintAmount", &Self::MaxMistakesBeforeHintAmount},
                          Field{"DefaultPractices", &Self::DefaultPractices},
                          Field{"DefaultLearningPractices", &Self::DefaultLearningPractices},
                          Field{"DefaultLearningDatas", &Self::DefaultLearningDatas}};
    }
};

class ILearningDataProvider {
public:
    virtual ~ILearningDataProvider() = default;

    virtual LearningData Provide() = 0;
};

/// Provides the configuration's first list.
class GameLearningDataProvider final : public ILearningDataProvider {
public:
    explicit GameLearningDataProvider(const GameConfigurationScriptableObject& gameConfiguration)
        : _gameConfiguration(gameConfiguration) {}

    LearningData Provide() override;

private:
    const GameConfigurationScriptableObject& _gameConfiguration;
};

/// Provides the list that it was given.
class SimpleLearningDataProvider final : public ILearningDataProvider {
public:
    explicit SimpleLearningDataProvider(LearningData learningData) : _learningData(std::move(learningData)) {}

    LearningData Provide() override { return _learningData; }

private:
    LearningData _learningData;
};

} // namespace Brindle
