/*
 * Implements the comparisons of knowledge levels against thresholds and the access to a skill by
 * its enum value. A table ties each enum value to its level and its flag, and the lookups, the
 * any-skill test and the threshold setup all go through it. The threshold comparisons unpack the
 * threshold and call the overloads that take a level and flags.
 */
#include "Learning/Core/KnowledgeLevel.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {
namespace {

using FlagsType = KnowledgeLevelEntity::FlagsType;

// Pointers to members let one loop or lookup work on any skill of any object.
struct Skill {
    FlagsType Type;
    float KnowledgeLevelEntity::* Level;
    bool KnowledgeLevelFlags::* Flag;
};

// `None` has no row, which is why `FindSkill` gives null for it. A skill left out here would be
// rejected by the lookups and ignored by the any-skill test.
constexpr std::array<Skill, 5> Skills{{
    {FlagsType::Listening, &KnowledgeLevelEntity::Listening, &KnowledgeLevelFlags::Listening},
    {FlagsType::Speaking, &KnowledgeLevelEntity::Speaking, &KnowledgeLevelFlags::Speaking},
    {FlagsType::Reading, &KnowledgeLevelEntity::Reading, &KnowledgeLevelFlags::Reading},
    {FlagsType::Writing, &KnowledgeLevelEntity::Writing, &KnowledgeLevelFlags::Writing},
    {FlagsType::Understanding, &KnowledgeLevelEntity::Understanding, &KnowledgeLevelFlags::Understanding},
}};

const Skill* FindSkill(FlagsType type) {
    const auto skill = std::ranges::find(Skills, type, &Skill::Type);
    return skill == Skills.end() ? nullptr : &*skill;
}

} // namespace

bool KnowledgeLevelEntity::IsLessThan(const KnowledgeLevelThreshold& threshold) const {
    // Only flagged skills are compared. With no flags set nothing can fail, so this and the other
    // threshold comparisons all hold.
    return IsLessThan(threshold.KnowledgeLevel, threshold.KnowledgeLevelFlags);
}

bool KnowledgeLevelEntity::IsLessOrEqualThan(const KnowledgeLevelThreshold& threshold) const {
    return IsLessOrEqualThan(threshold.KnowledgeLevel, threshold.KnowledgeLevelFlags);
}

bool KnowledgeLevelEntity::IsMoreThan(const KnowledgeLevelThreshold& threshold) const {
    return IsMoreThan(threshold.KnowledgeLevel, threshold.KnowledgeLevelFlags);
}

bool KnowledgeLevelEntity::IsMoreOrEqualThan(const KnowledgeLevelThreshold& threshold) const {
    return IsMoreOrEqualThan(threshold.KnowledgeLevel, threshold.KnowledgeLevelFlags);
}

bool KnowledgeLevelEntity::IsEqual(const KnowledgeLevelThreshold& threshold) const {
    return IsEqual(threshold.KnowledgeLevel, threshold.KnowledgeLevelFlags);
}

bool KnowledgeLevelEntity::IsMoreOrEqualThan(float value) const {
    // One skill is enough here, unlike in the flagged comparisons: a level with Reading at 0.6 and
    // the rest at 0 has reached 0.5.
    return std::ranges::any_of(Skills, [&](const Skill& skill) { return this->*skill.Level >= value; });
}

float KnowledgeLevelEntity::GetValueForFlagType(FlagsType type) const {
    if (const Skill* skill = FindSkill(type)) {
        return this->*skill->Level;
    }
    const std::string name = type == FlagsType::None ? "None" : std::to_string(static_cast<int>(type));
    throw std::invalid_argument("No knowledge level value for type: " + name);
}

void KnowledgeLevelThreshold::InitWithDictionary(const std::map<FlagsType, float>& levels) {
    // Only the flags are reset. Levels of skills that are not given keep their earlier values,
    // which comparisons skip because their flags are off.
    KnowledgeLevelFlags = {};
    for (const auto& [type, level] : levels) {
        const Skill* skill = FindSkill(type);
        if (!skill) {
            // The map runs in ascending key order, so skills with smaller keys are already set
            // when this throws.
            throw std::out_of_range(fmt::format("{} is not a skill; skills are 1 to 5", static_cast<int>(type)));
        }
        KnowledgeLevel.*skill->Level = level;
        KnowledgeLevelFlags.*skill->Flag = true;
    }
}

} // namespace Brindle
