import QtQuick

Text {
    property int size: 15

    // Names come from other players, so no text is ever read as markup.
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: size
    font.weight: Font.Medium
    font.hintingPreference: Font.PreferNoHinting
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
