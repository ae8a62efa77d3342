import QtQuick
import Kinetra.Shell
import Kinetra.Ui

// Offers a reward for watching an advert, while one is loaded and the reward is of use.
RowButton {
    required property RewardedAd advert

    objectName: "ShowAd"
    visible: advert.offered
    picture: "film-projector"
    pictureColor: Theme.gem
    accent: Theme.gem
    detail: "Watch an advert"
    onClicked: advert.ShowAd()
}
