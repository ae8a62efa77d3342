import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// A strip of pages side by side, of which one shows. The pages count from 1.
Item {
    id: swiper

    default property alias pages: strip.data
    property int currentPage: 1
    readonly property int maxPage: strip.children.length
    property real position: currentPage

    function turn(pages: int) {
        currentPage = Math.max(1, Math.min(currentPage + pages, maxPage));
    }

    // Whether any of that page is in view.
    function shows(page: int): bool {
        return Math.abs(position - page) < 1;
    }

    function offsetOf(page: int): real {
        return (page - position) * Theme.width;
    }

    Layout.fillWidth: true
    Layout.fillHeight: true

    Behavior on position {
        NumberAnimation { duration: 300; easing.type: Easing.InOutCubic }
    }

    Item {
        id: strip
        anchors.fill: parent
    }
}
