import QtQuick

// Titles and numbers. One that is too long for its width shrinks before it is cut.
Label {
    size: 18
    font.family: Theme.headingFont
    font.weight: Font.Bold
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.max(11, size * 0.55)
    // At the usual quality, the curves of huge digits come out as polygons.
    renderTypeQuality: size > 80 ? Text.VeryHighRenderTypeQuality : Text.DefaultRenderTypeQuality
}
