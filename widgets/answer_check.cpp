/*
 * Checks a typed answer against a bit mask of accepted types. AnswerRefusal lets the answer
 * through when the mask is formula or holds a type taken as text; otherwise a parser whose bit is
 * set has to accept it. AnswerNote reads the same mask to explain the unchecked cases, and neither
 * keeps state.
 */
#include "answer_check.h"

#include "dialog_description.h"

#include <QCoreApplication>
#include <QLocale>

namespace tasvorin {
namespace {

// Types whose answer is text here: formula (0), range, error value, array.
constexpr std::int32_t kTakenAsText = kInputText | kInputRange | kInputError | kInputArray;

bool IsNumber(const QString &answer)
{
    // The user's locale goes first, then C: in German both "1,5" and "1.5" pass.
    bool ok = false;
    QLocale().toDouble(answer.trimmed(), &ok);
    if (!ok)
        QLocale::c().toDouble(answer.trimmed(), &ok);
    return ok;
}

bool IsLogical(const QString &answer)
{
    const QString word = answer.trimmed();
    return word.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString AnswerRefusal(std::int32_t type, const QString &answer)
{
    // Formula is zero, so no bit test could find it.
    if (type == kInputFormula || (type & kTakenAsText) != 0)
        return {};
    const bool number = (type & kInputNumber) != 0;
    const bool logical = (type & kInputLogical) != 0;
    if ((number && IsNumber(answer)) || (logical && IsLogical(answer)))
        return {};
    if (number && logical)
        return QCoreApplication::translate("AnswerCheck", "Enter a number, TRUE or FALSE.");
    if (number)
        return QCoreApplication::translate("AnswerCheck", "Enter a number.");
    return QCoreApplication::translate("AnswerCheck", "Enter TRUE or FALSE.");
}

QString AnswerNote(std::int32_t type)
{
    // Number plus range gets the note; adding text silences it.
    if ((type & kInputText) != 0 || (type != kInputFormula && (type & kTakenAsText) == 0))
        return {};
    return QCoreApplication::translate("AnswerCheck",
                                       "There is no workbook here: a formula, a range or an "
                                       "array is taken as text.");
}

} // namespace tasvorin
