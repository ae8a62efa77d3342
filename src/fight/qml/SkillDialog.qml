import QtQuick
import Kinetra.Fight
import Kinetra.Ui

// What a special skill does and costs. Its children follow below.
Dialog {
    id: dialog

    required property SkillController skill

    open: skill.ViewSkillPopUp
    duration: 400
    picture: skill.SkillImage
    accent: Theme.arcane
    title: skill.SkillName
    text: skill.SkillDescription
    closeName: "closeSkill"
    onDismissed: skill.closeSkill()

    FactRow {
        picture: "power-lightning"
        tint: Theme.stamina
        text: dialog.skill.SkillRequirement
    }
}
