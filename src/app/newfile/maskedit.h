#pragma once

#include <QLineEdit>

// A one-line edit with an edit mask written in the classic masked-edit form
// "mask;save literals;blank", e.g. "!90:00:00;1;_": "0" a required digit, "9" an
// optional digit, "#" an optional digit or sign, "L"/"l" a required/optional
// letter, "A"/"a" a required/optional letter or digit, "C"/"c" a required/optional
// character, ">" and "<" upper and lower case, "\" makes the next character
// literal, "!" is accepted and has no effect (an empty optional place simply drops
// out of text()); every other character is a fixed separator kept in text().
// The mask is carried out by QLineEdit's input mask, with the blank character
// shown in empty places.
namespace zorvan {

class MaskEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)

public:
    explicit MaskEdit(QWidget *parent = nullptr);

    QString editMask() const { return m_editMask; }
    void setEditMask(const QString &editMask);

    // The QLineEdit input mask for an edit mask of the form above.
    static QString inputMaskFor(const QString &editMask);

private:
    QString m_editMask;
};

} // namespace zorvan
