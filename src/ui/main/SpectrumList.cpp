#include "ui/main/SpectrumList.h"

#include "core/numeric/Curve.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace dravelin {

SpectrumList::SpectrumList(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("txtwave"));
    // A screen reader says what the list holds, not only "edit text".
    setAccessibleName(QStringLiteral("Wave spectrum values"));
    document()->setUndoRedoEnabled(false);
    // Every line ends in a line break, so the document always has one empty
    // block after the last line.
    setMaximumBlockCount(MaxLines + 1);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Like every text box of the window, it passes Tab on to the next control.
    setTabChangesFocus(true);
}

void SpectrumList::appendCurve(const Curve& curve)
{
    QString added;
    added.reserve(qsizetype{Curve::Points} * 10);
    for (const std::string& value : curve.texts) {
        added += QString::fromStdString(value);
        added += QLatin1String("\r\n");
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(added);
}

int SpectrumList::lineCount() const
{
    return document()->blockCount() - 1;
}

QStringList SpectrumList::lines() const
{
    QStringList result;
    result.reserve(lineCount());
    const QTextBlock last = document()->lastBlock();
    for (QTextBlock block = document()->firstBlock(); block.isValid() && block != last; block = block.next())
        result.push_back(block.text());
    return result;
}

QString SpectrumList::text() const
{
    QString result;
    for (const QString& line : lines()) {
        result += line;
        result += QLatin1String("\r\n");
    }
    return result;
}

} // namespace dravelin
