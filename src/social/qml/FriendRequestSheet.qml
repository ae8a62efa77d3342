pragma ComponentBehavior: Bound

import QtQuick
import Kinetra.Social
import Kinetra.Ui

Sheet {
    id: sheet

    required property FriendList friends

    open: friends.Freinds
    title: "Friend requests"
    picture: "envelope"
    closeName: "CloseFreindRequests"
    onDismissed: friends.CloseFreindRequests()

    ScrollList {
        id: list

        model: sheet.friends.FreindRequests
        emptyPicture: "envelope"
        emptyText: "Nobody is waiting for an answer."

        delegate: InvitationCard {
            required property int request

            width: list.width
            picture: "shaking-hands"
            acceptName: `Manage(${request},Accepted)`
            declineName: `Manage(${request},Declined)`
            onAccepted: sheet.friends.Manage(request, "Accepted")
            onDeclined: sheet.friends.Manage(request, "Declined")
        }
    }
}
