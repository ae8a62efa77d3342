import QtQuick
import QtQuick.Layouts

// Takes up the height that a column has left over.
Item {
    Layout.fillHeight: true
}
