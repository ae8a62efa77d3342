import QtQuick

QtObject {
    readonly property var sections: [
        {
            name: "Still Water",
            picture: "water-mill",
            tale: "On Monday the mill at Harrowfen stopped. The river had not run dry; it had simply lain down. By "
                + "noon the smoke hung over the chimneys like washing, and the baker had sat down for a moment that"
                + " was now in its fifth hour.\n\n"
                + "You were late for something, and running. That is the only reason it missed you."
        },
        {
            name: "The Yard",
            picture: "scarecrow",
            tale: "One other person was still upright: Oda Brindle, eighty-one, doing squats behind the forge.\n\n"
                + "“It's called Inertia,” she said, going down. “It takes whatever stops.” She came up. “Swords are"
                + " no use. It only feels effort.”\n\n"
                + "She pointed at the straw dummy, which had begun to crack its knuckles. “Start with him.”"
        },
        {
            name: "Under the Oak",
            picture: "oak",
            tale: "The stillness came from the wood, where a very old gnome had stuck one boot in the sluice and"
                + " gone to sleep under an oak.\n\n"
                + "You pushed. Nothing happened. You pushed ten times more, rested, and pushed again. On the third "
                + "day Old Knotbeard opened an eye.\n\n"
                + "“Nobody,” he creaked, “ever comes back a third day.” And he moved his foot."
        },
        {
            name: "One Turn",
            picture: "cycle",
            tale: "The wheel groaned and went round, once. The baker stood up and asked who had let the ovens go "
                + "out.\n\n"
                + "From the mill roof Oda showed you the rest: the mine, the marsh, the keep, and seven lands of "
                + "smoke that did not rise.\n\n"
                + "“All that?” you asked.\n\n"
                + "“Not today,” she said. “Today you stretch. Tomorrow, a little more than today.”"
        }
    ]
}
