import QtQuick
import Kinetra.Items
import Kinetra.Ui

Panel {
    id: panel

    required property CoinConverter converter

    SectionTitle {
        text: "COINS TO GEMS"
    }
    ButtonRow {
        Paragraph {
            text: panel.converter.CoinsEnteredText
            color: Theme.action
        }
        Paragraph {
            text: panel.converter.GemsOutText
            color: Theme.gem
        }
    }
    Slider {
        objectName: "CoinsIn"
        to: Math.max(panel.converter.mostCoins, 1)
        enabled: panel.converter.mostCoins > 0
        stepSize: panel.converter.step
        value: panel.converter.NumberOfCoinsEntered
        Accessible.name: "Coins to convert"
        onMoved: panel.converter.OnValueChangedMoney(Math.round(value))
    }
    ActionButton {
        objectName: "CalculateGems"
        primary: true
        available: panel.converter.NumberOfCoinsEntered > 0
        text: "Convert"
        onClicked: panel.converter.CalculateGems()
    }
}
