#include "maskedit.h"

namespace zorvan {

MaskEdit::MaskEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MaskEdit::setEditMask(const QString &editMask)
{
    m_editMask = editMask;
    setInputMask(inputMaskFor(editMask));
}

QString MaskEdit::inputMaskFor(const QString &editMask)
{
    // The mask ends at the first unescaped ';'; the blank character is the
    // field after the save-literals flag.
    QString mask;
    QChar blank = u'_';
    int field = 0;
    for (qsizetype i = 0; i < editMask.size(); ++i) {
        const QChar c = editMask[i];
        if (field > 0) {
            if (c == u';')
                ++field;
            else if (field == 2)
                blank = c;
            continue;
        }
        switch (c.unicode()) {
        case u';': field = 1; break;
        case u'!': break;
        case u'0': mask += u'9'; break;
        case u'9': mask += u'0'; break;
        case u'#': mask += u'#'; break;
        case u'L': mask += u'A'; break;
        case u'l': mask += u'a'; break;
        case u'A': mask += u'N'; break;
        case u'a': mask += u'n'; break;
        case u'C': mask += u'X'; break;
        case u'c': mask += u'x'; break;
        case u'>': mask += u'>'; break;
        case u'<':
            if (i + 1 < editMask.size() && editMask[i + 1] == u'>') {
                mask += u'!';
                ++i;
            } else {
                mask += u'<';
            }
            break;
        case u'\\':
            if (i + 1 < editMask.size())
                mask += u'\\' + QString(editMask[++i]);
            break;
        default:
            // Characters that the input mask would read as placeholders are escaped.
            if (QStringLiteral("AaNnXx90DdHhBb#><![]{}\\").contains(c))
                mask += u'\\';
            mask += c;
            break;
        }
    }
    if (mask.isEmpty())
        return {};
    return mask + u';' + blank;
}

} // namespace zorvan
