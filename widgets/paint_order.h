// Which of two windows paints first when one change touches both.
#pragma once

class QWidget;

namespace tasvorin {

// Holds back later's repaints until first has painted once (or is gone),
// then repaints later whole. For a window that opens and greys out another:
// the one the user waits for comes first.
void PaintBefore(QWidget *first, QWidget *later);

} // namespace tasvorin
