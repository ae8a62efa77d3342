#pragma once

#include "fight/RunComponent.h"
#include "fight/SkillController.h"

namespace kinetra {

/// The hero's two kinds of help, the skills and the bag. Only one of them is open at a time.
class FightKit : public RunComponent {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, SkillsOpen)
    KINETRA_ROWS(Skills)
    KINETRA_CHILD(kinetra::SkillController, details)
    /// Whether the open skill would take the last of the hero's stamina.
    KINETRA_SHOWN(bool, skillExhausts)

    KINETRA_SHOWN(bool, ShopOpen)
    KINETRA_ROWS(ShopContent)
    /// The `ItemType` that the bag shows; empty for all.
    KINETRA_SHOWN(QString, filter)
    KINETRA_SHOWN(bool, DescriptionBox)
    KINETRA_SHOWN(QString, ItemName)
    KINETRA_SHOWN(QString, ItemRank)
    KINETRA_SHOWN(QString, Category)
    KINETRA_SHOWN(QString, ItemImage)
    KINETRA_SHOWN(QString, ItemDescription)
    KINETRA_SHOWN(QString, ItemHealValue)
    KINETRA_SHOWN(int, ItemCount)

public:
    FightKit(const Shell& shell, DungeonRun& run, const Catalogue& catalogue)
        : RunComponent(shell, run, catalogue), details(shell, catalogue)
    {
    }

    Q_INVOKABLE void OpenSkills();
    Q_INVOKABLE void CloseSkills() { SkillsOpen = false; }
    Q_INVOKABLE void UseSkill();

    Q_INVOKABLE void OpenShop();
    Q_INVOKABLE void CloseShop() { ShopOpen = false; }
    Q_INVOKABLE void ShowAll() { showBag({}); }
    Q_INVOKABLE void OnlyHeals() { showBag("Consumable"); }
    Q_INVOKABLE void OnlyBuffs() { showBag("Buff"); }
    Q_INVOKABLE void OnlySummons() { showBag("Special"); }
    Q_INVOKABLE void ViewItemDesctiption(int ID);
    Q_INVOKABLE void closeItemDescription() { DescriptionBox = false; }
    Q_INVOKABLE void UseItem();

protected:
    void frame() override;

private:
    void showBag(const QString& itemType);

    int m_currentlyOpenID = -1;
};

} // namespace kinetra
