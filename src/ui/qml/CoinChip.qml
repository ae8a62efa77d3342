import QtQuick

Chip {
    picture: "two-coins"
}
