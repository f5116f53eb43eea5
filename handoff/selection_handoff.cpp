#include "selection_handoff.h"

#include "code_input.h"
#include "main_frm.h"
#include "platform.h"

namespace tasvorin {
namespace {

constexpr std::int32_t kRefusalStyle = kIconExclamation | kOkOnly;
constexpr char kRefusalTitle[] = "Tasvorin";

} // namespace

SelectionHandoff::SelectionHandoff(MainFrm &window, Platform &platform)
    : QObject(&window), m_window(window), m_platform(platform)
{
    connect(&m_window, &MainFrm::codeCopied, this, &SelectionHandoff::handOver);
}

void SelectionHandoff::readSelection()
{
    QString text = m_platform.selectionText();
    if (text.isEmpty())
        text = m_platform.clipboardText();
    if (text.isEmpty())
        return;
    const QString refusal = SelectedTextRefusal(text);
    if (!refusal.isEmpty()) {
        m_platform.messageBox(refusal, kRefusalStyle, QString::fromLatin1(kRefusalTitle));
        return;
    }
    m_window.EditCode(text);
}

void SelectionHandoff::handOver()
{
    if (m_copied)
        return;
    m_copied = true;
    m_platform.watchClipboard(this, [this] { emit finished(); });
    m_window.hide();
}

} // namespace tasvorin
