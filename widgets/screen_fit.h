// Keeps the language's dialogs within the screen, as Windows' own do.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace tasvorin {

// The room a dialog's window may take on the screen: the available area less
// the window frame, which is not known before the window is shown.
QSize RoomOnScreen(const QWidget &dialog);

// The language's dialogs never outgrow the screen: a text that would make
// one taller is cut after as many characters as still fit, and ends in an
// ellipsis. show puts a text into the dialog and fits says whether it fits.
void CutToFit(const QString &text, const std::function<void(const QString &)> &show,
              const std::function<bool()> &fits);

// Qt measures a word wider than its dialog as one line and lets it run out
// of the window: an invisible break opportunity every so many characters of
// a long run lets it wrap like the rest.
QString Breakable(const QString &text);

} // namespace tasvorin
