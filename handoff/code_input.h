// What an editor hands over on standard input, or another program offers as
// its selection: UTF-8 text, checked before the reader sees it, never guessed
// at.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

class QIODevice;

namespace tasvorin {

// Far beyond any call people write by hand, and within what the form holds
// and the reader reads quickly; past it the input is refused unread.
inline constexpr qint64 kMaxCodeInputBytes = 16 * 1024 * 1024;

struct CodeInput
{
    QByteArray bytes; // as read, to be given back as they came
    QString text;
    QString refusal; // the sentence for the user; text is empty when set
};

// Reads in to its end, or to just past kMaxCodeInputBytes. A byte order mark
// at the start is left out of text.
CodeInput ReadCodeInput(QIODevice &in);

// Counted in UTF-8 without converting: a text of many megabytes is not
// copied only to be refused.
bool ExceedsCodeInputLimit(QStringView text);

// The sentence for the user when the selected text is refused, else empty.
// Qt has decoded it already, as UTF-8 where its program offered that.
QString SelectedTextRefusal(QStringView text);

} // namespace tasvorin
