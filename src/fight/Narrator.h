#pragma once

#include "fight/RunComponent.h"

namespace kinetra {

/// Plays out the run's exchanges and skills, one after another, as messages, sounds and cues for the stage.
class Narrator : public RunComponent {
    KINETRA_COMPONENT
    /// Empty between messages.
    KINETRA_SHOWN(QString, FightTextBox)
    KINETRA_SHOWN(bool, IsDead)
    /// The health that the latest hit took or the latest heal gave.
    KINETRA_SHOWN(int, amount)
    KINETRA_SHOWN(bool, IsCriticalHit)
    KINETRA_CUE(enemyHit)
    KINETRA_CUE(enemyDodged)
    KINETRA_CUE(PlayerTakeDamage)
    KINETRA_CUE(heroDodged)
    KINETRA_CUE(healed)
    KINETRA_CUE(setMissed)
    KINETRA_SHOWN(QString, skillPicture)
    KINETRA_CUE(skillUsed)
    KINETRA_SHOWN(QString, MaterialGainedText)
    KINETRA_SHOWN(QString, materialPicture)
    KINETRA_SHOWN(QString, materialColour)
    KINETRA_CUE(materialGained)

public:
    using RunComponent::RunComponent;

    /// Breaks off what is being told.
    void interrupt();

protected:
    void frame() override;

private:
    Routine FightTextBoxText(Exchange exchange);
    Routine tellSkill(SkillUse use);
    /// Returns how long the message stays.
    GameTime tell(const Strike& strike);
    void showDeath();
    void showDrop(const MaterialDrop& drop);
    void end();

    QString heroName() const;
    const QString& enemyName() const { return run().encounter().enemy->EnemyName; }

    Routine m_telling;
};

} // namespace kinetra
