#pragma once

#include <cmath>
#include <map>

namespace Brindle {

/// The skills that count in a comparison of knowledge levels.
struct KnowledgeLevelFlags {
    bool Listening = false;
    bool Speaking = false;
    bool Reading = false;
    bool Writing = false;
    bool Understanding = false;
};

struct KnowledgeLevelThreshold;

/// How well a child knows one language node: five skills, each from 0 (nothing learnt) to 1 (mastered).
/// A comparison holds when it holds for every flagged skill, so two levels may be neither less, more nor equal.
struct KnowledgeLevelEntity {
    enum class FlagsType { None, Listening, Speaking, Reading, Writing, Understanding };

    static constexpr float EqualityTolerance = 1e-5f;

    float Listening = 0;
    float Reading = 0;
    float Speaking = 0;
    float Writing = 0;
    float Understanding = 0;

    constexpr KnowledgeLevelEntity() = default;
    constexpr explicit KnowledgeLevelEntity(float defaultValue)
        : Listening(defaultValue), Reading(defaultValue), Speaking(defaultValue), Writing(defaultValue),
          Understanding(defaultValue) {}

    bool IsLessThan(const KnowledgeLevelEntity& other, KnowledgeLevelFlags flags) const {
        return Compare(other, flags, [](float a, float b) { return a < b; });
    }
    bool IsLessOrEqualThan(const KnowledgeLevelEntity& other, KnowledgeLevelFlags flags) const {
        return Compare(other, flags, [](float a, float b) { return a <= b; });
    }
    bool IsMoreThan(const KnowledgeLevelEntity& other, KnowledgeLevelFlags flags) const {
        return other.IsLessThan(*this, flags);
    }
    bool IsMoreOrEqualThan(const KnowledgeLevelEntity& other, KnowledgeLevelFlags flags) const {
        return other.IsLessOrEqualThan(*this, flags);
    }
    bool IsEqual(const KnowledgeLevelEntity& other, KnowledgeLevelFlags flags) const {
        return Compare(other, flags, [](float a, float b) { return std::abs(a - b) < EqualityTolerance; });
    }

    bool IsLessThan(const KnowledgeLevelThreshold& threshold) const;
    bool IsLessOrEqualThan(const KnowledgeLevelThreshold& threshold) const;
    bool IsMoreThan(const KnowledgeLevelThreshold& threshold) const;
    bool IsMoreOrEqualThan(const KnowledgeLevelThreshold& threshold) const;
    bool IsEqual(const KnowledgeLevelThreshold& threshold) const;

    /// Whether any one of the five skills has reached the value.
    bool IsMoreOrEqualThan(float value) const;

    /// Throws `std::invalid_argument` for a type that names no skill.
    float GetValueForFlagType(FlagsType type) const;

    bool operator==(const KnowledgeLevelEntity&) const = default;

private:
    template <typename Comparator>
    bool Compare(const KnowledgeLevelEntity& other, KnowledgeLevelFlags flags, Comparator holds) const {
        return (!flags.Listening || holds(Listening, other.Listening)) &&
               (!flags.Reading || holds(Reading, other.Reading)) &&
               (!flags.Speaking || holds(Speaking, other.Speaking)) &&
               (!flags.Writing || holds(Writing, other.Writing)) &&
               (!flags.Understanding || holds(Understanding, other.Understanding));
    }
};

/// The level, per flagged skill, that divides the nodes still to be learnt from those to be refreshed.
struct KnowledgeLevelThreshold {
    KnowledgeLevelEntity KnowledgeLevel;
    Brindle::KnowledgeLevelFlags KnowledgeLevelFlags;

    bool IsMoreThanKnowledgeLevel(const KnowledgeLevelEntity& level) const { return level.IsLessThan(*this); }
    bool IsLessOrEqualThanKnowledgeLevel(const KnowledgeLevelEntity& level) const {
        return level.IsMoreOrEqualThan(*this);
    }

    /// Flags exactly the given skills. Throws `std::out_of_range` for a key that names no skill.
    void InitWithDictionary(const std::map<KnowledgeLevelEntity::FlagsType, float>& levels);
};

} // namespace Brindle
