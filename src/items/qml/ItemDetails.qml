import QtQuick
import Kinetra.Ui

// The details of a possession or an offer. Its children are the buttons.
Dialog {
    id: details

    required property var item
    property string price

    accent: Ranks.colour(item.rank ?? "", Theme.line)

    ItemPortrait {
        item: details.item
    }
    FactRow {
        picture: "two-coins"
        text: details.price
        size: 17
    }
}
