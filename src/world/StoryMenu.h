#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The cards on which a chapter and a section are read.
class StoryMenu : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, Chapter)
    KINETRA_SHOWN(QString, ChapterName)
    KINETRA_SHOWN(bool, SectionDetails)

public:
    using Controller::Controller;

    Q_INVOKABLE void viewChapter(const QString& ChapterNum)
    {
        ChapterName = "CHAPTER " + ChapterNum;
        Chapter = true;
    }
    Q_INVOKABLE void closeChapter() { Chapter = false; }
    Q_INVOKABLE void viewSection() { SectionDetails = true; }
    Q_INVOKABLE void closeSection() { SectionDetails = false; }
};

} // namespace kinetra
