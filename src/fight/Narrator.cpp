/*
 * Takes the next play from the run and tells it in a timed routine, as an exchange of strikes or a
 * skill. Each routine finishes through end, which clears the message and reports back with
 * endPlay. Amounts and pictures are set before their cues fire, so that whoever reacts to a cue
 * reads the current values.
 */
#include "fight/Narrator.h"

#include "core/Numbers.h"

namespace kinetra {

void Narrator::interrupt()
{
    // A cancelled routine never reaches end, so the message has to be cleared here and endPlay is
    // not called for it.
    m_telling.cancel();
    FightTextBox = QString();
}

void Narrator::frame()
{
    // A fallen enemy stays marked dead until the run waits for a start again.
    if (run().state() == DungeonRunState::AwaitingStart)
        IsDead = false;

    const auto play = run().beginPlay();
    if (!play)
        return;
    if (const auto* exchange = std::get_if<Exchange>(&*play))
        m_telling = FightTextBoxText(*exchange);
    else
        m_telling = tellSkill(std::get<SkillUse>(*play));
}

// The exchange is taken by value because the routine outlives the local play in frame; a reference
// would dangle after the first wait.
Routine Narrator::FightTextBoxText(Exchange exchange)
{
    if (!exchange.hasHeroStrike())
        setMissed.fire();
    // Either strike may be absent. Its message is then skipped, but the half-second pause remains.
    if (const auto strike = exchange.firstStrike())
        co_await wait(tell(*strike));
    FightTextBox = QString();
    co_await wait(500ms);
    if (const auto strike = exchange.secondStrike())
        co_await wait(tell(*strike));
    FightTextBox = QString();
    co_await wait(500ms);

    // The enemy's death is checked first, so a hero who spends the last stamina on the winning
    // blow gets the victory message. Between the two defeats, stamina goes before health.
    if (run().encounter().isEnemyDown()) {
        FightTextBox = enemyName() + " Died!";
        showDeath();
        if (const auto drop = run().dropMaterial())
            showDrop(*drop);
        co_await wait(3s);
    } else if (record().currentMana < 1 || record().currentHealth < 1) {
        FightTextBox = heroName() + (record().currentMana < 1 ? " Ran Out Of Stamina!" : " Was Slain!");
        playSound("player-died");
        co_await wait(1500ms);
        FightTextBox = QString();
        co_await wait(1s);
    }
    end();
}

Routine Narrator::tellSkill(SkillUse use)
{
    skillPicture = use.skill->icon;
    skillUsed.fire();
    co_await wait(300ms);

    FightTextBox = skillMessage(use, enemyName());
    amount = use.SkillDamage;
    IsCriticalHit = false;
    // Other types show only the picture and the message.
    if (use.type == AttackType::Heal) {
        healed.fire();
    } else if (use.type == AttackType::Attack) {
        enemyHit.fire();
        playSound("player-attack");
    }
    // Lets the hit show before the death; the whole skill takes about 2.3 s.
    co_await wait(800ms);
    if (run().encounter().isEnemyDown())
        showDeath();
    co_await wait(1200ms);
    end();
}

GameTime Narrator::tell(const Strike& strike)
{
    const bool byHero = strike.by == Strike::Side::Hero;
    FightTextBox = strikeMessage(strike, heroName(), enemyName());
    // A dodge leaves amount as it was and fires the cue of the side that evaded, not of the one
    // that struck.
    if (strike.kind == Strike::Kind::Dodged) {
        (byHero ? enemyDodged : heroDodged).fire();
        return 2s;
    }
    amount = truncated(strike.damage);
    IsCriticalHit = strike.kind == Strike::Kind::Critical;
    (byHero ? enemyHit : PlayerTakeDamage).fire();
    playSound(byHero ? "player-attack" : "enemy-attack");
    return byHero ? 1500ms : 2000ms;
}

void Narrator::showDeath()
{
    IsDead = true;
    playSound("enemy-died");
}

void Narrator::showDrop(const MaterialDrop& drop)
{
    const Material& dropped = catalogue().materials[indexOf(drop.rank)];
    MaterialGainedText = '+' + QString::number(drop.amount) + '\n' + dropped.name;
    materialPicture = dropped.icon;
    materialColour = dropped.colour;
    materialGained.fire();
}

void Narrator::end()
{
    FightTextBox = QString();
    run().endPlay();
}

QString Narrator::heroName() const
{
    return record().Username.isEmpty() ? "Hero" : record().Username;
}

} // namespace kinetra
