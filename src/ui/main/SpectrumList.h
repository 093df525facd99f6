#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace dravelin {

struct Curve;

// The hidden list `txtwave` of the main window: every accepted press appends
// the 300 spectrum values, one line each, ending in a carriage return and a
// line feed.
//
// The list would otherwise grow by 300 lines with every press for as long as
// the program runs. It keeps the lines of the most recent KeptPresses presses
// and drops whole lines from the top beyond that. Appending goes to the end
// of the document in one edit without undo history, so a press costs the
// same however long the list already is.
class SpectrumList : public QPlainTextEdit {
    Q_OBJECT

  public:
    static constexpr int LinesPerPress = 300;
    static constexpr int KeptPresses = 100;
    static constexpr int MaxLines = LinesPerPress * KeptPresses;

    explicit SpectrumList(QWidget* parent = nullptr);

    // Appends each value text as one line.
    void appendCurve(const Curve& curve);

    int lineCount() const;
    // The lines, without their line ends, oldest first.
    QStringList lines() const;
    // The whole list as one text, every line ending in "\r\n".
    QString text() const;
};

} // namespace dravelin
