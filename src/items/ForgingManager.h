/*
 * Holds the state of the forging screen as shown fields and offers the calls that change it. Many
 * of these just flip one flag; the forge itself goes through StartForge(), plusReps() and
 * FinishForge() in that order, or ends early at YesCancel(). The private members carry the chosen
 * piece and the current set from one call to the next.
 */
#pragma once

#include "items/ItemsController.h"
#include "items/rules/Forging.h"

namespace kinetra {

/// The screen where materials and a set of exercises turn a piece into a better one.
class ForgingManager : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_ROWS(Store)
    KINETRA_SHOWN(bool, ScrollView)
    KINETRA_SHOWN(QVariantMap, ItemDisplay)
    KINETRA_SHOWN(QVariantMap, OutcomeDisplay)
    KINETRA_SHOWN(bool, StartForgeButton)
    KINETRA_SHOWN(QString, ForgeInfo)
    KINETRA_SHOWN(QString, MaterialImage)
    KINETRA_SHOWN(QString, materialColour)
    KINETRA_SHOWN(QString, MaterialRequirementText)
    KINETRA_CUE(NotEnoughMaterialPopUp)
    KINETRA_SHOWN(QString, shortfall)

    KINETRA_SHOWN(bool, LiveForgePopUp)
    KINETRA_ROWS(checklist)
    KINETRA_SHOWN(bool, setDone)
    KINETRA_CUE(FinishFirst)
    KINETRA_SHOWN(bool, CancelPopUp)

    KINETRA_SHOWN(bool, RewardScreen)
    KINETRA_SHOWN(QVariantMap, RewardScreenImage)
    KINETRA_SHOWN(bool, faded)
    KINETRA_SHOWN(bool, RewardScreenAccept)

    KINETRA_SHOWN(bool, Info)
    KINETRA_SHOWN(bool, MaterialsInventoryPopUp)
    KINETRA_ROWS(materials)

public:
    using ItemsController::ItemsController;

    // The list stays shut while the store has no rows.
    Q_INVOKABLE void ChooseItem() { ScrollView = Store.count() > 0; }
    Q_INVOKABLE void closeScroll() { ScrollView = false; }
    Q_INVOKABLE void ItemSelected(int id);

    Q_INVOKABLE void StartForge();
    Q_INVOKABLE void plusReps(const QString& Type);
    Q_INVOKABLE void FinishForge();
    // Only raises the question; the forge runs on until YesCancel().
    Q_INVOKABLE void CancelForge() { CancelPopUp = true; }
    Q_INVOKABLE void YesCancel();
    Q_INVOKABLE void NoCancel() { CancelPopUp = false; }
    // Does nothing until RewardAnimation() has set RewardScreenAccept at its end.
    Q_INVOKABLE void CloseRewardAnimation() { RewardScreen = RewardScreen && !RewardScreenAccept; }

    Q_INVOKABLE void OpenInfo() { Info = true; }
    Q_INVOKABLE void CloseInfo() { Info = false; }
    Q_INVOKABLE void OpenMaterials();
    Q_INVOKABLE void CloseMaterials() { MaterialsInventoryPopUp = false; }

protected:
    void start() override;
    /// A workout that is done but not yet handed in still forges its piece.
    void closing() override { FinishForge(); }

private:
    void FillItems();
    void choose(const Item* piece);
    void showRequirements();
    void UpdateForging();
    Routine RewardAnimation(Row before, Row after);

    // This id and the rank below are written by choose() only for a piece that can be forged, so
    // they may describe an earlier choice while StartForgeButton is false.
    int itemForgingID = 0;
    Rank RankType = Rank::E;
    // Replaced as a whole by StartForge(); plusReps() counts into it.
    ForgeSet m_set{};
};

} // namespace kinetra
