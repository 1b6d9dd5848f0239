/*
 * Loads the wardrobe as a tree of items and works on shared copies of it. Load reads the authored
 * tree, fills in missing names and then copies; in the other order the copies would lack the
 * names. CopyAll and CreateCopies call each other, so one call copies the tree to its full depth.
 * The lookups return pointers to the copies themselves, so a change made through one is seen by
 * whoever else holds that copy.
 */
#include "MiniGameFramework/Clothing/InventoryItems.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Foundation/Utils/ListUtils.h"

namespace Brindle {

namespace {

constexpr std::array NotFriendlyPrefixes{"so_", "inventory_", "item_", "dress_up", "(Clone)"};

InventoryItemList CopyAll(const std::vector<InventoryItemDataScriptableObject>& items) {
    InventoryItemList copies;
    for (const auto& item : items) {
        copies.push_back(std::make_shared<InventoryItemDataScriptableObject>(item));
        // Copying an item also copies its pointers to clones, which would leave both items sharing
        // them. Fresh clones cut that tie.
        copies.back()->CreateCopies();
    }
    return copies;
}

/// Spares the content file a name for each item.
void NameAfterIds(std::vector<InventoryItemDataScriptableObject>& items) {
    for (auto& item : items) {
        if (item.Name.empty()) {
            item.Name = "so_inventory_item_" + item.ID;
        }
        NameAfterIds(item.SubInventoryItemsScriptableObjects);
    }
}

// Depth first: an item comes before its variants, and these before its next sibling. With
// duplicate ids the earliest in that order wins.
InventoryItemPtr FindIn(const InventoryItemList& items, std::string_view id) {
    for (const InventoryItemPtr& item : items) {
        if (item->ID == id) {
            return item;
        }
        if (auto found =
                item->HasSubInventory() ? FindIn(item->SubInventoryItemClonesScriptableObjects, id) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

bool InventoryItemDataScriptableObject::HasSubInventory() {
    // Only the numbers are compared, so a variant changed in a list of the same length needs an
    // explicit CreateCopies.
    if (SubInventoryItemClonesScriptableObjects.size() != SubInventoryItemsScriptableObjects.size()) {
        CreateCopies();
    }
    return !SubInventoryItemClonesScriptableObjects.empty();
}

void InventoryItemDataScriptableObject::CreateCopies() {
    SubInventoryItemClonesScriptableObjects = CopyAll(SubInventoryItemsScriptableObjects);
}

std::string InventoryItemDataScriptableObject::GetFriendlyId() const {
    std::string id = Name;
    // "so_inventory_item_7" loses "so_", then "inventory_", then "item_", which leaves "7".
    // Matches go wherever they stand in the name, not just at its start.
    for (const char* prefix : NotFriendlyPrefixes) {
        id = ReplaceAll(id, prefix, "");
    }
    return id;
}

InventoryItemsDatabaseScriptableObject InventoryItemsDatabaseScriptableObject::Load() {
    const Json json = Assets::GetJson("clothes/items.json");
    auto database =
        json.is_null() ? InventoryItemsDatabaseScriptableObject() : json.get<InventoryItemsDatabaseScriptableObject>();
    NameAfterIds(database.InventoryCategoryItemScriptableObjects);
    database.CreateCopies();
    return database;
}

void InventoryItemsDatabaseScriptableObject::CreateCopies() {
    CopiesOfInventoryCategoryItemScriptableObjects = CopyAll(InventoryCategoryItemScriptableObjects);
}

InventoryItemPtr InventoryItemsDatabaseScriptableObject::GetInventoryCategoryItemWithWord(std::string_view word) const {
    for (const InventoryItemPtr& item : CopiesOfInventoryCategoryItemScriptableObjects) {
        if (item->ItemWordAndAudio.VoiceOverText == word) {
            return item;
        }
    }
    return nullptr;
}

InventoryItemPtr InventoryItemsDatabaseScriptableObject::FindItem(std::string_view id) const {
    return FindIn(CopiesOfInventoryCategoryItemScriptableObjects, id);
}

DressUpVoiceOverAndWordScriptableObject
InventoryItemsDatabaseScriptableObject::GetRandomSuccessWordAndVoiceOver() const {
    return ListUtils::GetRandomItem(VoiceOverAndTextOnSuccessfulDressUp);
}

} // namespace Brindle
