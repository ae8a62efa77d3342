#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The list of chapters, and the panel with a chapter's sections.
class StoryController : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(int, openChapters)
    KINETRA_SHOWN(bool, Chapter1Pannel)

public:
    using Controller::Controller;

    Q_INVOKABLE void OpenChapter(int ChapterNum)
    {
        if (ChapterNum <= openChapters)
            Chapter1Pannel = true;
    }
    Q_INVOKABLE void CloseChapter() { Chapter1Pannel = false; }

protected:
    void start() override { openChapters = record().StoryChapterCount; }
};

} // namespace kinetra
