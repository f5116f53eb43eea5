// The window through which the tool is used: the tab strip that picks the
// dialog kind, the text boxes, the button and icon options, and the commands.
#pragma once

#include "code_pane.h"
#include "pictures.h"
#include "platform.h"
#include "reader.h"
#include "statement.h"
#include "tested_answers.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tasvorin {

class AboutFrm;
class CodeOptions;
class LicencesFrm;
struct SpliceResult;

class MainFrm : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainFrm(Platform &platform, QWidget *parent = nullptr);

    // What the controls and the More Dialog Options describe right now.
    DialogDescription ReadDescription() const;
    // Puts a whole description into the form, so that ReadDescription gives
    // it back; selecting the tab does what a click on it does first. An
    // input box's buttons and icon are the tab's own, and the message box
    // keeps its choices for the Message Box tab.
    void WriteDescription(const DialogDescription &description);
    // Fills the form from the first call in code, as Read Code from
    // Clipboard does: a refusal is told and leaves the form as it was, and
    // more than one call is told after the first is read. What else the
    // window makes of the line is noted below the form. Copy then gives
    // code back with only the arguments the user changed rewritten, until
    // Clear All starts a new dialog.
    void ReadCode(const QString &code);
    // The same for an editor's code, which Copy keeps giving back through
    // Clear All and later reads, as the editor puts it in the code's place.
    // The Options menu shows the line's result form and constants; the
    // saved code style fills in the rest and is not changed. False when the
    // code was refused.
    bool EditCode(const QString &code);
    // The result of the last Preview or Copy.
    const GeneratedStatement &statement() const { return m_statement; }

signals:
    // Copy put code on the clipboard; code is exactly what it holds.
    void codeCopied(const QString &code);

public slots:
    void Form_Load();
    void cmdPreview_Click();
    void cmdCopy_Click();
    void cmdClearall_Click();
    void cmdExit_Click();
    void mnuReadCode_Click();
    void mnuExit_Click();
    void mnuMoreOptions_Click();
    void mnuAbout_Click();
    void mnuLicences_Click();
    void mnuCodePane_Click();
    void tbsEerste_Click();
    void txtTitle_GotFocus();
    void txtLine1_GotFocus();
    void txtLine2_GotFocus();
    void txtLine3_GotFocus();
    void txtVar_GotFocus();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mirror();
    // A place in the client area, as the window is laid out now.
    QRect inClient(const QRect &place) const;
    void createMenus();
    void createControls(QWidget *client);
    void createTabKeys();
    void setTabOrder();
    void switchTab(int step);
    void bringAboutForward();
    void setTabPicture(int tab, int picture);
    // The button and icon frames show the message box's own choices, or
    // the input box's fixed ones over them.
    void showChoicesOf(BoxKind kind);
    // The message box's button set, wherever it is kept.
    ButtonSet msgBoxButtons() const;
    void noteVariable();
    BoxKind boxKind() const;
    void keepDefaultButtonShown();
    // False when the code was refused.
    bool readCode(const QString &code, bool fromEditor);
    SpliceResult spliceRead() const;
    // What the controls describe, each text passed through text on the way.
    DialogDescription
    describe(const std::function<std::u16string(std::u16string_view)> &text) const;
    PaneCode paneCode() const;
    void setCodePaneShown(bool shown);
    void updateCodePane();
    // The sentences below the form after a read; the window grows by their
    // height while there are any.
    void showReadNotes();
    QStringList untestedAnswerNotes() const;
    void placeReadNote();
    // The user chose what the arguments give: they are kept as written no
    // more.
    void replaceKept(std::initializer_list<Argument> arguments);
    void noteReplaced(const std::vector<KeptArgument> &before);

    Platform &m_platform;
    // How much larger than described the window's font lays it out.
    qreal m_scale = 1;
    bool m_mirrored = false;
    GeneratedStatement m_statement;
    // Part of the described dialog, like the controls: never saved.
    MoreOptions m_more;
    ImageList imglEerste;
    // The message box's choices while the Input Box tab shows OK / Cancel
    // and no icon in their place; -1 for none.
    bool m_inputBoxShown = false;
    int m_msgBoxButtons = 0;
    int m_msgBoxIcon = 0;
    // One sentence each; a kept argument's says so until it is replaced.
    struct ReadNote
    {
        std::optional<Argument> kept;
        QString text;
    };
    std::vector<ReadNote> m_readNotes;
    int m_readNoteGrowth = 0;
    // The code a line was read from, which Copy gives back.
    struct ReadLine
    {
        std::u16string text;
        ReadResult read;
        std::vector<TestedAnswer> tested;
        bool fromEditor = false;
    };
    std::optional<ReadLine> m_readLine;
    // The user chose a result form or a dialect since.
    bool m_rewriteStatement = false;

    QTabWidget *tbsEerste = nullptr;
    QPushButton *cmdPreview = nullptr;
    QPushButton *cmdCopy = nullptr;
    QPushButton *cmdClearall = nullptr;
    QPushButton *cmdExit = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLineEdit *txtTitle = nullptr;
    QLineEdit *txtLine1 = nullptr;
    QLineEdit *txtLine2 = nullptr;
    QLineEdit *txtLine3 = nullptr;
    QLineEdit *txtVar = nullptr;
    std::array<QRadioButton *, 6> optButton{};
    std::array<QRadioButton *, 4> optImg{};
    QButtonGroup *optButtonGroup = nullptr;
    QButtonGroup *optImgGroup = nullptr;
    QLabel *lblReadNote = nullptr;
    QLabel *lblVarNote = nullptr;
    QAction *mnuCodePane = nullptr;
    CodeOptions *m_codeOptions = nullptr;
    // Made when first shown.
    CodePane *m_codePane = nullptr;
    LicencesFrm *m_licences = nullptr;
    // While it is open; the main window is disabled meanwhile.
    QPointer<AboutFrm> m_about;

    // A click that gives a text box the focus must not undo the selection
    // its focus handler just made.
    QLineEdit *m_boxEnteredByClick = nullptr;
};

} // namespace tasvorin
