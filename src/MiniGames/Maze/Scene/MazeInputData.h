#pragma once

#include "MiniGames/Maze/Content/MazeAssets.h"
#include "MiniGames/Maze/Map/MapsDatabase.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle {
class IMazeUserAppDataService;
struct MiniGameInputLearningInfo;
} // namespace Brindle

namespace Brindle::Maze {

/// A session's goal, words and portrait. Words are held by address in the sign-object database, which outlives it.
class MazeInputData {
public:
    MazeInputData(const GoalScriptableObject& goal, std::string portraitSprite)
        : Goal(&goal), MainCharacterPortraitSprite(std::move(portraitSprite)) {}
    MazeInputData(const GoalScriptableObject& goal, std::vector<const BasicItemScriptableObject*> signObjects,
                  std::string portraitSprite)
        : Goal(&goal), SignObjects(std::move(signObjects)), MainCharacterPortraitSprite(std::move(portraitSprite)) {}

    const GoalScriptableObject* Goal;
    std::vector<const BasicItemScriptableObject*> SignObjects;
    std::string MainCharacterPortraitSprite;
    /// The walker's pictures are this name and a pose: "_idle", "_north", ...
    std::string MainCharacterFigure;

    /// Each word once.
    void AddWordLearningItem(const BasicItemScriptableObject& item);
    const BasicItemScriptableObject* GetAssetsItemByIdentifier(std::string_view identifier) const;
};

using MazeInputDataPtr = std::shared_ptr<MazeInputData>;

/// Makes a set-up's input data, a new one each time.
class IMazeInputDataProvider {
public:
    virtual ~IMazeInputDataProvider() = default;
    virtual MazeInputDataPtr Provide() const = 0;
};

/// Takes the session's words from its "SignObjects" group, in the order the learning core chose them.
class MazeAdaptivityInputDataProvider final : public IMazeInputDataProvider {
public:
    static constexpr char ItemsIdentifier[] = "SignObjects";

    MazeAdaptivityInputDataProvider(std::shared_ptr<const MiniGameInputLearningInfo> learningInfo,
                                    const GoalScriptableObject& goal,
                                    const SignObjectsDatabaseScriptableObject& signObjects, std::string portrait)
        : _learningInfo(std::move(learningInfo)), _goal(goal), _signObjects(signObjects),
          _portrait(std::move(portrait)) {}

    /// Throws `std::runtime_error` for a node that has no word.
    MazeInputDataPtr Provide() const override;

private:
    std::shared_ptr<const MiniGameInputLearningInfo> _learningInfo;
    const GoalScriptableObject& _goal;
    const SignObjectsDatabaseScriptableObject& _signObjects;
    std::string _portrait;
};

/// A fixed list of words, given as it is, for a session that the learning core does not choose.
class MazeSimpleInputDataProvider final : public IMazeInputDataProvider {
public:
    MazeSimpleInputDataProvider(std::vector<const BasicItemScriptableObject*> signObjects,
                                const GoalScriptableObject& goal, std::string portrait)
        : _signObjects(std::move(signObjects)), _goal(goal), _portrait(std::move(portrait)) {}

    MazeInputDataPtr Provide() const override {
        return std::make_shared<MazeInputData>(_goal, _signObjects, _portrait);
    }

private:
    std::vector<const BasicItemScriptableObject*> _signObjects;
    const GoalScriptableObject& _goal;
    std::string _portrait;
};

class IMazeMapProvider {
public:
    virtual ~IMazeMapProvider() = default;
    virtual const MapAssetsItem& Provide() = 0;
};

/// The first map not yet finished; once all are, one of the last few at random.
class SequentialMazeMapProvider final : public IMazeMapProvider {
public:
    static constexpr int LastRepeatingLevelsNumber = 5;

    SequentialMazeMapProvider(const MapsDatabaseScriptableObject& maps, IMazeUserAppDataService& userAppData)
        : _maps(maps), _userAppData(userAppData) {}

    const MapAssetsItem& Provide() override;

private:
    const MapAssetsItem& GetRandomLevelFromLastRepeatingLevels() const;

    const MapsDatabaseScriptableObject& _maps;
    IMazeUserAppDataService& _userAppData;
};

/// For QA: always the one named map.
class SelectedMazeMapProvider final : public IMazeMapProvider {
public:
    SelectedMazeMapProvider(const MapsDatabaseScriptableObject& maps, std::string levelName)
        : _maps(maps), _levelName(std::move(levelName)) {}

    const MapAssetsItem& Provide() override { return _maps.GetLevel(_levelName); }

private:
    const MapsDatabaseScriptableObject& _maps;
    std::string _levelName;
};

/// Which map the QA tools ask for; `BuildForQA` makes the scene play it instead of the next one. It is a `Global`, so
/// it ends with the app.
struct MazeLevelNameScriptableObject {
    std::string LevelName;
    bool BuildForQA = false;
};

} // namespace Brindle::Maze
