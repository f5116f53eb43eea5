#include "preview.h"

#include "code_pieces.h"
#include "functions.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace tasvorin {
namespace {

// Excel places its box in points, 20 twips each; past a Long's twips the
// screen has long ended.
std::optional<int> Twips(std::optional<std::int32_t> points)
{
    if (!points)
        return std::nullopt;
    constexpr std::int64_t kTwipsPerPoint = 20;
    return int(std::clamp<std::int64_t>(*points * kTwipsPerPoint,
                                        std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()));
}

// Nothing is run: a piece of code shows as it is written, in its braces.
// storage holds the text so shown.
std::u16string_view Shown(const GeneratedStatement &statement, const std::u16string &text,
                          std::u16string &storage)
{
    if (!statement.style.codeInTexts)
        return text;
    storage = ShownText(text);
    return storage;
}

QString Shown(const GeneratedStatement &statement, const std::u16string &text)
{
    std::u16string storage;
    const std::u16string_view shown = Shown(statement, text, storage);
    return QStringView(shown.data(), qsizetype(shown.size())).toString();
}

} // namespace

QString PreviewPrompt(const GeneratedStatement &statement)
{
    const std::array<const std::u16string *, 3> lines{&statement.strLine1, &statement.strLine2,
                                                      &statement.strLine3};
    const int used = std::clamp(int(statement.intLineCount), 0, int(lines.size()));
    if (used == 0)
        return QStringLiteral(" ");
    // Only what is shown is copied: a pasted megabyte would cost more than
    // the dialog.
    QString prompt;
    for (int i = 0; i < used && prompt.size() <= kShownPromptLength; ++i) {
        if (i > 0)
            prompt += QLatin1Char('\n');
        std::u16string storage;
        const std::u16string_view line = Shown(statement, *lines[i], storage);
        const auto room = std::size_t(kShownPromptLength + 1 - prompt.size());
        prompt += QStringView(line.data(), qsizetype(std::min(line.size(), room)));
    }
    if (prompt.size() > kShownPromptLength) {
        const bool splitsPair = prompt[kShownPromptLength - 1].isHighSurrogate() &&
                                prompt[kShownPromptLength].isLowSurrogate();
        prompt.truncate(kShownPromptLength - (splitsPair ? 1 : 0));
    }
    return prompt;
}

bool Preview(const GeneratedStatement &statement, BoxKind kind, Platform &platform)
{
    if (statement.strTitle.empty()) {
        platform.messageBox(
            QCoreApplication::translate("tasvorin::Preview", "Please enter a title first."),
            kIconStop | kOkOnly, QCoreApplication::translate("tasvorin::Preview", "ENTER TITLE"));
        return true;
    }
    const QString prompt = PreviewPrompt(statement);
    const QString title = Shown(statement, statement.strTitle);
    const MoreOptions &more = statement.more;
    const FunctionFacts &facts = FactsOf(more.function, kind);
    if (kind == BoxKind::MsgBox) {
        if (facts.timedOut)
            platform.timedMessageBox(prompt, statement.intStyle, title, more.seconds);
        else
            platform.messageBox(prompt, statement.intStyle, title);
    } else {
        InputBoxOptions options;
        options.defaultText = Shown(statement, more.defaultText);
        options.xTwips = more.xPos;
        options.yTwips = more.yPos;
        if (facts.positions == PositionUnit::Points) {
            options.xTwips = Twips(more.xPos);
            options.yTwips = Twips(more.yPos);
        }
        options.helpButton = HasHelp(more);
        if (ParameterOf(facts, Argument::InputType) != nullptr)
            options.answerType = more.inputType;
        platform.inputBox(prompt, title, options);
    }
    return false;
}

} // namespace tasvorin
