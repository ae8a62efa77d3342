/*
 * Opens the skills and the bag, and passes the player's choice of skill or item on to the run.
 * Viewing comes before using: UseSkill takes the skill that details showed last, and UseItem the
 * ID that ViewItemDesctiption stored. frame closes whatever the state of the run no longer
 * permits.
 */
#include "fight/FightKit.h"

#include "catalogue/Possessions.h"
#include "fight/rules/Bag.h"

namespace kinetra {

void FightKit::OpenSkills()
{
    if (ShopOpen)
        return;
    Skills.show(run().skillsLeft(), [](const PlayerSkill* skill) {
        return Row{{"skillId", skill->id},
                   {"skillName", skill->SkillName},
                   {"skillImage", skill->icon},
                   {"requirement", requirementOf(*skill)}};
    });
    SkillsOpen = true;
}

void FightKit::UseSkill()
{
    const PlayerSkill* skill = details.OpenSkill();
    // The skill is null until one has been viewed. If the run refuses it, both popups stay open.
    if (skill && run().UseSkill(skill->id)) {
        details.closeSkill();
        CloseSkills();
    }
}

void FightKit::OpenShop()
{
    if (SkillsOpen)
        return;
    // Rebuilt on opening, with the filter used last, so that the counts are current.
    showBag(filter);
    ShopOpen = true;
}

void FightKit::ViewItemDesctiption(int ID)
{
    const ShopItem* item = catalogue().consumableDatabase.GetItemReference(ID);
    if (!item)
        return;
    m_currentlyOpenID = ID;
    ItemName = item->itemName;
    ItemRank = item->Rank;
    Category = item->ItemType;
    ItemImage = item->icon;
    ItemDescription = item->itemDescription;
    ItemHealValue = effectLine(*item);
    ItemCount = consumableCount(record(), ID);
    DescriptionBox = true;
}

void FightKit::UseItem()
{
    if (!run().UseItem(m_currentlyOpenID))
        return;
    showBag(filter);
    ItemCount = consumableCount(record(), m_currentlyOpenID);
    // With 2 owned, one use shows 1 and the box stays; using the last one closes it.
    if (*ItemCount == 0)
        closeItemDescription();
}

void FightKit::frame()
{
    const PlayerSkill* skill = details.OpenSkill();
    // Equality counts: a cost of 30 with 30 stamina left would leave 0, and the narrator tells
    // anything below 1 as running out.
    skillExhausts = skill && skill->StaminaRequirement >= record().currentMana;
    // Skills need a fight in progress, whereas the bag may stay open until the run is decided.
    if (!run().isFighting()) {
        details.closeSkill();
        CloseSkills();
    }
    if (!run().isUndecided()) {
        closeItemDescription();
        CloseShop();
    }
}

void FightKit::showBag(const QString& itemType)
{
    QList<Row> rows;
    for (const int id : std::as_const(record().ConsumableItemsIDs)) {
        // IDs that the catalogue does not know are skipped, and an empty itemType lets every
        // category through.
        const ShopItem* item = catalogue().consumableDatabase.GetItemReference(id);
        // The rescue item would be used up here for nothing.
        if (item && id != rescueItemId && (itemType.isEmpty() || item->ItemType == itemType)) {
            rows << Row{{"itemID", id},
                        {"itemName", item->itemName},
                        {"itemIcon", item->icon},
                        {"itemRank", item->Rank},
                        {"itemCount", consumableCount(record(), id)}};
        }
    }
    ShopContent.show(rows);
    filter = itemType;
}

} // namespace kinetra
