/*
 * Makes one session's choice, starting from a result that already holds the requested nodes. The
 * predefined path trims the candidates by unlocked priority. The knowledge path draws at random or
 * moves candidates into an acquisition and a retention pool, then from the pools into the result,
 * and fills any gap from what is left. Every step consumes the shared lists, so the steps depend
 * on their order.
 */
#include "Learning/Selection/NodeSelection.h"

#include "Engine/Core/Random.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Selection/MergeSort.h"

#include <algorithm>
#include <fmt/format.h>
#include <ranges>

namespace Brindle {
namespace {

template <typename Item>
int CountOf(const std::vector<Item>& items) {
    return static_cast<int>(items.size());
}

// Erasing keeps the order of the remaining items, which callers need when they take from the front
// of a sorted list.
template <typename Item>
Item TakeAt(std::vector<Item>& items, std::ptrdiff_t index) {
    Item item = std::move(items[index]);
    items.erase(items.begin() + index);
    return item;
}

// Callers check first that the list is not empty, as there would be nothing to take.
template <typename Item>
Item TakeAtRandom(std::vector<Item>& items) {
    return TakeAt(items, Random::Range(0, CountOf(items)));
}

} // namespace

NodeSelection::NodeSelection(const SimpleLanguageNodesSelector& selector, const LanguageNodesSelectorContext& context,
                             std::vector<LanguageNodeMetadata> candidates)
    : _selector(selector), _core(context.LearningAdaptivity),
      _flags(selector.KnowledgeLevelThreshold.KnowledgeLevelFlags), _total(selector.TotalDistinctTargetObjectsPerRun),
      _minAcquisition(selector.MinAcquisitionNodesPerRun), _maxRetention(selector.MaxRetentionNodesPerRun),
      _candidates(std::move(candidates)), _result(context.MustIncludeLanguageNodes) {}

LanguageNodeList NodeSelection::SelectPredefined() {
    // Each run unlocks the next priority, and the latest to be unlocked are preferred.
    std::erase_if(_candidates, [&](const LanguageNodeMetadata& candidate) {
        // Run 0 keeps priorities up to 1, and run 2 those up to 3.
        return candidate.SelectionPriority > _selector.CurrentNumberOfRun + 1;
    });
    std::ranges::stable_sort(_candidates, std::greater{}, &LanguageNodeMetadata::SelectionPriority);
    // The clamp means that this only ever shortens the list: a total of 5 with 3 candidates keeps
    // 3, and a negative total keeps none.
    _candidates.resize(std::clamp(_total, 0, CountOf(_candidates)));

    LanguageNodeList predefined;
    // Walking backwards puts the lowest kept priority first: from 3, 2, 1 with a total of 2, the
    // list keeps 3, 2 and yields 2, 3.
    for (auto candidate = _candidates.rbegin(); candidate != _candidates.rend(); ++candidate) {
        predefined.push_back(*candidate->Entity);
    }
    // A requested node that also won a predefined place is dropped here, so that it is not added
    // twice. Other requested nodes stay in front and use up places of the total.
    std::erase_if(_result, [&](const LanguageNodePtr& requested) {
        return std::ranges::count(predefined, requested->ContentIdentifier, &LanguageNodeEntity::ContentIdentifier) > 0;
    });
    FillUpWith(predefined);
    return _result;
}

LanguageNodeList NodeSelection::SelectByKnowledge() {
    if (KnowledgeLevelsAreTheSame()) {
        // More may be drawn than fit: with a total of 4 and two requested nodes, up to four are
        // drawn and the first two that the selector accepts are added.
        FillUpWith(SelectRandomly(_total));
    } else {
        SetAsideAcquisitionAndRetention();
        TakeAcquisitionAndRetention();
        FillShortfall();
    }
    return _result;
}

// Comparing neighbours is enough, as equality carries along the list. A single candidate counts as
// the same, an empty list does not.
bool NodeSelection::KnowledgeLevelsAreTheSame() const {
    const auto differ = [&](const LanguageNodeMetadata& earlier, const LanguageNodeMetadata& later) {
        return !later.Levels.IsEqual(earlier.Levels, _flags);
    };
    return !_candidates.empty() && std::ranges::adjacent_find(_candidates, differ) == _candidates.end();
}

// Sorting has to come first, because acquisition nodes are taken from the front. Requested nodes
// use up the retention allowance: a maximum of 3 with one requested leaves 2 draws, and a negative
// remainder leaves none.
void NodeSelection::SetAsideAcquisitionAndRetention() {
    SortByPriority(_candidates);
    SelectMoreAcquisitionNodes(_minAcquisition);
    // Only uniform draws read the order of the candidates from here on, so sorting them would change no outcome.
    SelectMoreRetentionNodes(_maxRetention - CountOf(_result));
}

void NodeSelection::SelectMoreAcquisitionNodes(int count) {
    for (std::ptrdiff_t index = 0; count > 0 && index < CountOf(_candidates);) {
        if (_candidates[index].Levels.IsLessThan(_selector.KnowledgeLevelThreshold)) {
            // The index stays put, since the erasure moves the next candidate into this place.
            _acquisition.push_back(TakeAt(_candidates, index));
            --count;
        } else {
            ++index;
        }
    }
}

void NodeSelection::SelectMoreRetentionNodes(int count) {
    std::vector<const LanguageNodePtr*> known;
    for (const LanguageNodeMetadata& candidate : _candidates) {
        if (candidate.Levels.IsMoreOrEqualThan(_selector.KnowledgeLevelThreshold)) {
            known.push_back(candidate.Entity);
        }
    }
    for (; count > 0 && !known.empty(); --count) {
        // Candidates are found again by address, because positions shift with each removal. The
        // search succeeds, as each address in `known` came from this list and is drawn once.
        const auto drawn = std::ranges::find(_candidates, TakeAtRandom(known), &LanguageNodeMetadata::Entity);
        _retention.push_back(TakeAt(_candidates, drawn - _candidates.begin()));
    }
}

void NodeSelection::TakeAcquisitionAndRetention() {
    SortByPriority(_acquisition);
    SortByAscendingLevels(_retention);
    // With a total of 5, a minimum of 2 and two retention nodes, acquisition gets max(2, 3) = 3
    // places and retention 2. Only two acquisition nodes were set aside at most, so one place is
    // left to `FillShortfall`.
    const int acquisitionShare = std::max(_minAcquisition, _total - CountOf(_retention));
    const int acquired = MoveToResult(_acquisition, acquisitionShare);
    const int retained = MoveToResult(_retention, _total - acquisitionShare);
    CDebug::Log(fmt::format("Requested: {}({}|{})\t Selected: {}({}|{})", _total, _minAcquisition, _maxRetention,
                            _result.size(), acquired, retained));
}

int NodeSelection::MoveToResult(Candidates& source, int count) {
    int moved = 0;
    while (moved < count && !source.empty()) {
        // A refused node leaves the source without being counted, so the next one gets its chance.
        moved += _selector.TryAddEntity(_result, *TakeAt(source, 0).Entity, _core);
    }
    return moved;
}

void NodeSelection::FillShortfall() {
    const int missing = std::max(_minAcquisition, _total) - CountOf(_result);
    if (missing <= 0) {
        return;
    }
    CDebug::LogWarning(fmt::format(
        "Not enough aquisition and retention nodes. Selecting {} more nodes from the input nodes (by priority).",
        missing));
    // Nodes that found no place in the shares compete again with the untouched candidates.
    _candidates.insert(_candidates.end(), _acquisition.begin(), _acquisition.end());
    _candidates.insert(_candidates.end(), _retention.begin(), _retention.end());
    std::ranges::move(SelectRandomly(missing), std::back_inserter(_result));
}

LanguageNodeList NodeSelection::SelectRandomly(int count) {
    LanguageNodeList drawn;
    while (CountOf(drawn) < count && !_candidates.empty()) {
        // Each pass removes a candidate even if it is refused, so the loop ends, perhaps with
        // fewer than `count` nodes.
        _selector.TryAddEntity(drawn, *TakeAtRandom(_candidates).Entity, _core);
    }
    return drawn;
}

void NodeSelection::FillUpWith(const LanguageNodeList& nodes) {
    for (const LanguageNodePtr& node : nodes) {
        if (CountOf(_result) < _total) {
            _selector.TryAddEntity(_result, node, _core);
        }
    }
}

void NodeSelection::SortByPriority(Candidates& candidates) const {
    // Among equal priorities, what the child has nearly learnt comes first.
    MergeSort(candidates, [&](const LanguageNodeMetadata& first, const LanguageNodeMetadata& second) {
        if (first.SelectionPriority != second.SelectionPriority) {
            return first.SelectionPriority < second.SelectionPriority;
        }
        // A pair for which both tests hold is not reordered here and keeps its place in the stable
        // sort.
        return first.Levels.IsMoreThan(second.Levels, _flags) && !first.Levels.IsLessThan(second.Levels, _flags);
    });
}

void NodeSelection::SortByAscendingLevels(Candidates& candidates) const {
    MergeSort(candidates, [&](const LanguageNodeMetadata& first, const LanguageNodeMetadata& second) {
        if (first.Levels.IsMoreThan(second.Levels, _flags)) {
            return false;
        }
        // Priority can put a node ahead only after the test above has ruled out that its levels
        // are higher.
        return first.Levels.IsLessThan(second.Levels, _flags) || first.SelectionPriority < second.SelectionPriority;
    });
}

} // namespace Brindle
