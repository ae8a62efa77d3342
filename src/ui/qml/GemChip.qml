import QtQuick

Chip {
    picture: "cut-diamond"
    pictureColor: Theme.gem
}
