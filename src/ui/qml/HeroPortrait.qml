import QtQuick

Emblem {
    name: "barbarian"
    color: "#f0a050"
    highlight: "#ffe9c4"
}
