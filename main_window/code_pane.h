// The code Copy would copy, shown read-only below the command buttons and
// kept up to date as the user builds the dialog.
#pragma once

#include <QPlainTextEdit>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tasvorin {

class CodeHighlighter;

struct PaneCode
{
    std::u16string code;
    bool shortened = false; // some text in it is shown shortened
};

// A text longer than kLongText characters is shown as its first kShownText
// characters followed by its length, so that a pasted megabyte neither
// floods the pane nor slows typing down.
inline constexpr std::size_t kLongText = 300;
inline constexpr std::size_t kShownText = 200;

// The text as the pane shows it; sets shortened when it is cut.
std::u16string ShownText(std::u16string_view text, bool &shortened);
// Code read from the user, each of its lines shown as ShownText shows a text.
std::u16string ShownLines(std::u16string_view code, bool &shortened);

class CodePane : public QPlainTextEdit
{
    Q_OBJECT

public:
    using Source = std::function<PaneCode()>;

    // source gives the code as it is described right now.
    CodePane(Source source, QWidget *parent);

    // Something the code depends on has changed. The pane updates once for
    // all the changes one event makes, and not at all while it is hidden.
    void scheduleUpdate();

    // Whether the user last left the pane shown.
    static bool SavedShown();
    static void SaveShown(bool shown);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateNow();
    void showWholeLines();

    Source m_source;
    CodeHighlighter *m_highlighter = nullptr;
    bool m_updatePending = false;
    QString m_shown;
};

} // namespace tasvorin
