// What Excel's Application.InputBox lets through for its Type, where a
// preview can tell: numbers and logical values. A formula, a range, an error
// value or an array would need a workbook, so they are taken as text.
#pragma once

#include <QString>

#include <cstdint>

namespace tasvorin {

// Empty when type takes answer, else the message that refuses it.
QString AnswerRefusal(std::int32_t type, const QString &answer);

// What the box says of an answer it cannot check, or empty.
QString AnswerNote(std::int32_t type);

} // namespace tasvorin
