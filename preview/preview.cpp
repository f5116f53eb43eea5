#include "preview.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace tasvorin {

QString PreviewPrompt(const GeneratedStatement &statement)
{
    const std::array<const std::u16string *, 3> lines{&statement.strLine1, &statement.strLine2,
                                                      &statement.strLine3};
    const int used = std::clamp(int(statement.intLineCount), 0, int(lines.size()));
    if (used == 0)
        return QStringLiteral(" ");
    QString prompt = QString::fromStdU16String(*lines[0]);
    for (int i = 1; i < used; ++i)
        prompt += QLatin1Char('\n') + QString::fromStdU16String(*lines[i]);
    return prompt;
}

bool Preview(const GeneratedStatement &statement, BoxKind kind, Platform &platform)
{
    if (statement.strTitle.empty()) {
        platform.messageBox(
            QCoreApplication::translate("tasvorin::Preview", "Please enter a title first."), 16,
            QCoreApplication::translate("tasvorin::Preview", "ENTER TITLE"));
        return true;
    }
    const QString prompt = PreviewPrompt(statement);
    const QString title = QString::fromStdU16String(statement.strTitle);
    if (kind == BoxKind::MsgBox) {
        platform.messageBox(prompt, statement.intStyle, title);
    } else {
        const MoreOptions &more = statement.more;
        InputBoxOptions options;
        options.defaultText = QString::fromStdU16String(more.defaultText);
        options.xTwips = more.xPos;
        options.yTwips = more.yPos;
        options.helpButton = HasHelp(more);
        platform.inputBox(prompt, title, options);
    }
    return false;
}

} // namespace tasvorin
