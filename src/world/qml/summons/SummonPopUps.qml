import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

// A summon's description, the choice of its slot, the party's dungeon, and what the party found there.
Item {
    id: popUps

    required property SummonsHandler summons

    Dialog {
        open: popUps.summons.DescriptionBox
        picture: popUps.summons.EnemyImage
        accent: Qt.lighter(Ranks.colour(popUps.summons.openRank, Theme.arcane), 1.3)
        title: popUps.summons.Name
        closeName: "CloseDescription"
        onDismissed: popUps.summons.CloseDescription()

        Heading {
            Layout.alignment: Qt.AlignHCenter
            text: popUps.summons.RankText
        }
        Paragraph {
            text: popUps.summons.Description
        }
        ActionButton {
            objectName: "EquipButton"
            primary: true
            available: popUps.summons.placeable
            text: available ? "PLACE IN THE PARTY" : popUps.summons.SendToDungeon ? "In the party" : "The party is out"
            onClicked: popUps.summons.EquipButton()
        }
    }
    Dialog {
        open: popUps.summons.CurrentlyEquipping !== 0
        accent: Theme.arcane
        title: "Choose a slot"
        closeName: "CancelEquipping"
        onDismissed: popUps.summons.CancelEquipping()

        PartySlots {
            summons: popUps.summons
            choosing: true
        }
    }
    Dialog {
        open: popUps.summons.partyDungeon
        accent: Theme.arcane
        title: "Summon party"
        closeName: "ClosePartyDungeon"
        onDismissed: popUps.summons.ClosePartyDungeon()

        RankBadge {
            Layout.alignment: Qt.AlignHCenter
            rank: `${popUps.summons.partyGrade}-Rank`
            size: 72
        }
        Paragraph {
            text: popUps.summons.Desc
            size: 17
            color: Theme.text
        }
        ActionButton {
            objectName: "StartPartyDungeon"
            primary: true
            text: "SEND THE PARTY"
            onClicked: popUps.summons.StartPartyDungeon()
        }
    }
    Dialog {
        open: popUps.summons.rewardPopUp
        picture: "open-treasure-chest"
        onDismissed: popUps.summons.CloseRewardPopUp()

        Paragraph {
            text: popUps.summons.RewardText
            size: 17
            color: Theme.text
        }
        ActionButton {
            objectName: "CloseRewardPopUp"
            primary: true
            text: "WELL DONE"
            onClicked: popUps.summons.CloseRewardPopUp()
        }
    }
}
