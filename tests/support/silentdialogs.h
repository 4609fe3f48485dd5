#pragma once

#include "ui/dialogs/dialogs.h"

#include <QColor>
#include <QStringList>

// Dialogs for tests that answer every question as if the user cancelled and
// record the messages shown. A test double derives from it and scripts only the
// questions its test asks.
class SilentDialogs : public zorvan::Dialogs
{
public:
    QStringList messages;
    QStringList questions;

    std::optional<QString> openFileName(QWidget *, const zorvan::FileDialogRequest &) override { return {}; }
    std::optional<QString> folderName(QWidget *, const zorvan::FileDialogRequest &) override { return {}; }
    std::optional<QString> saveFileName(QWidget *, const zorvan::FileDialogRequest &) override { return {}; }
    std::optional<QString> openPictureFileName(QWidget *, const zorvan::FileDialogRequest &) override { return {}; }
    std::optional<QString> savePictureFileName(QWidget *, const zorvan::FileDialogRequest &) override { return {}; }
    std::optional<QColor> color(QWidget *, const QColor &) override { return {}; }
    std::optional<QString> textInput(QWidget *, const QString &, const QString &, const QString &, int) override
    {
        return {};
    }
    void message(QWidget *, const QString &text) override { messages << text; }
    // Records the question and answers with its escape button.
    int ask(QWidget *, const zorvan::Question &question) override
    {
        questions << question.text;
        return question.escapeButton;
    }
    zorvan::UnsavedChoice askUnsaved(QWidget *, const QString &, const QString &, const QString &,
                                     const QString &) override
    {
        return zorvan::UnsavedChoice::Cancel;
    }
};
