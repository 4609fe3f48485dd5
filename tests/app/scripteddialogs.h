#pragma once

#include "support/silentdialogs.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <deque>

// Dialogs that answer from queues filled by the test and record what was asked.
// An empty queue answers Cancel.
class ScriptedDialogs : public SilentDialogs
{
  public:
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    zorvan::FileDialogRequest lastSaveRequest;
    int saveQuestions = 0;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<QString>> savePictureAnswers;
    std::deque<std::optional<QString>> openPictureAnswers;
    std::deque<zorvan::UnsavedChoice> unsavedAnswers;
    std::deque<int> askAnswers; // button indexes; an empty queue answers the escape button
    int unsavedQuestions = 0;
    zorvan::FileDialogRequest lastOpenRequest;
    zorvan::FileDialogRequest lastPictureRequest;
    int pictureQuestions = 0;
    QList<QColor> colorInitials; // the colour each colour dialog opened with

    std::optional<QString> openFileName(QWidget *, const zorvan::FileDialogRequest &request) override
    {
        lastOpenRequest = request;
        return take(openAnswers);
    }
    std::optional<QString> folderName(QWidget *, const zorvan::FileDialogRequest &) override
    {
        return take(folderAnswers);
    }
    std::optional<QString> saveFileName(QWidget *, const zorvan::FileDialogRequest &request) override
    {
        lastSaveRequest = request;
        ++saveQuestions;
        return take(saveAnswers);
    }
    std::optional<QString> openPictureFileName(QWidget *, const zorvan::FileDialogRequest &request) override
    {
        lastPictureRequest = request;
        ++pictureQuestions;
        return take(openPictureAnswers);
    }
    std::optional<QString> savePictureFileName(QWidget *, const zorvan::FileDialogRequest &) override
    {
        return take(savePictureAnswers);
    }
    std::optional<QColor> color(QWidget *, const QColor &initial) override
    {
        colorInitials << initial;
        return take(colorAnswers);
    }
    zorvan::UnsavedChoice askUnsaved(QWidget *, const QString &, const QString &, const QString &,
                                     const QString &) override
    {
        ++unsavedQuestions;
        if (unsavedAnswers.empty())
            return zorvan::UnsavedChoice::Cancel;
        const zorvan::UnsavedChoice choice = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return choice;
    }

    int ask(QWidget *parent, const zorvan::Question &question) override
    {
        SilentDialogs::ask(parent, question);
        if (askAnswers.empty())
            return question.escapeButton;
        const int answer = askAnswers.front();
        askAnswers.pop_front();
        return answer;
    }

  private:
    template <typename T> static std::optional<T> take(std::deque<std::optional<T>> &queue)
    {
        if (queue.empty())
            return std::nullopt;
        std::optional<T> answer = queue.front();
        queue.pop_front();
        return answer;
    }
};
