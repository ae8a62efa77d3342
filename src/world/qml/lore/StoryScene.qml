pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Ui
import Kinetra.World

ScenePage {
    id: page

    required property StoryController story
    required property StoryMenu cards
    readonly property FirstChapter chapter: FirstChapter {}
    property var section: chapter.sections[0]

    title: "Story"
    backTo: SceneId.DungeonMapScene

    Chapter {
        id: first
        number: 1
        text: "The Day the Mill Stopped"
        land: "forest"
    }
    Chapter {
        number: 2
        text: "What the Mine Kept"
        land: "mine"
    }
    Chapter {
        number: 3
        text: "Knee-Deep"
        land: "marsh"
    }

    Item {
        visible: false

        Sheet {
            open: page.story.Chapter1Pannel
            snug: true
            title: first.text
            closeName: "CloseChapter"
            onDismissed: page.story.CloseChapter()

            RowButton {
                objectName: "viewChapter(1)"
                text: "About this chapter"
                picture: "scroll-unfurled"
                pictureSize: 44
                onClicked: page.cards.viewChapter("1")
            }
            Repeater {
                model: page.chapter.sections

                RowButton {
                    required property int index
                    required property var modelData

                    objectName: `viewSection(${index + 1})`
                    text: modelData.name
                    detail: `Section ${index + 1}`
                    picture: modelData.picture
                    pictureColor: Theme.action
                    pictureSize: 44
                    onClicked: {
                        page.section = modelData;
                        page.cards.viewSection();
                    }
                }
            }
        }
        Dialog {
            open: page.cards.Chapter
            motion: Motion.Unfold
            duration: 600
            picture: "scroll-unfurled"
            title: page.cards.ChapterName
            text: "Something is bringing the world to a halt, one comfortable chair at a time. "
                + "In the village of Harrowfen, two people are still on their feet."
            closeName: "closeChapter"
            onDismissed: page.cards.closeChapter()
        }
        Dialog {
            open: page.cards.SectionDetails
            motion: Motion.Unfold
            duration: 300
            delay: 200
            picture: page.section.picture
            title: page.section.name
            closeName: "closeSection"
            onDismissed: page.cards.closeSection()

            Paragraph {
                text: page.section.tale
                size: 16
                color: Theme.text
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    component Chapter: Pressable {
        id: cover

        property int number
        property string land
        readonly property bool locked: number > page.story.openChapters

        objectName: `OpenChapter(${number})`
        Layout.fillWidth: true
        Layout.fillHeight: true
        onClicked: page.story.OpenChapter(number)

        background: ButtonFace {
            down: cover.down
            accent: cover.locked ? "transparent" : Theme.action
        }

        Backdrop {
            anchors { fill: parent; margins: 10; bottomMargin: 66 }
            name: cover.land
            opacity: cover.locked ? 0.35 : 1
        }
        Picture {
            anchors { centerIn: parent; verticalCenterOffset: -28 }
            visible: cover.locked
            name: "padlock"
            size: 56
        }
        Column {
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 14; bottomMargin: 12 }

            SectionTitle {
                text: `Chapter ${cover.number}`
            }
            Heading {
                text: cover.text
                size: 22
                color: cover.locked ? Theme.muted : Theme.text
            }
        }
    }
}
