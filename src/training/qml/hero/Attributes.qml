import QtQuick

// How the five attributes are shown, in the order of their labels in STATS.
ListModel {
    ListElement { name: "Strength"; picture: "biceps"; tint: "#f0506e"; effect: "Damage" }
    ListElement { name: "Agility"; picture: "wingfoot"; tint: "#3ddc84"; effect: "Speed and critical hits" }
    ListElement { name: "Sense"; picture: "eye-target"; tint: "#ffb02e"; effect: "Dodging and critical hits" }
    ListElement { name: "Stamina"; picture: "lungs"; tint: "#3aa0ff"; effect: "Stamina spent on a set" }
    ListElement { name: "Intelligence"; picture: "brain"; tint: "#b98cff"; effect: "Capturing bosses" }
}
