// The modal "More Dialog Options" dialog: what the language's MsgBox and
// InputBox take beyond the main window's form.
#pragma once

#include "code_style.h"
#include "dialog_description.h"
#include "functions.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;

namespace tasvorin {

// Edits a copy of the options: the caller takes options() only when the
// dialog was accepted, so Cancel changes nothing. An argument kept as written
// stays so unless its field is changed. The part that does not apply to kind
// stays visible but disabled, as the main window's frames do, and keeps its
// values.
class MoreOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    MoreOptionsDialog(const MoreOptions &options, BoxKind kind, ButtonSet buttons,
                      QWidget *parent = nullptr);
    // The functions that dialect has not are offered disabled, with a note.
    MoreOptionsDialog(const MoreOptions &options, BoxKind kind, ButtonSet buttons, Dialect dialect,
                      QWidget *parent = nullptr);

    // What the controls hold now.
    MoreOptions options() const;

    // Refused while what the controls hold could not be written as a call.
    void accept() override;

    void chkHelpButton_Click();
    void Field_Change();
    void cboFunction_Click();

private:
    void createFrameArea();
    void createControls();
    void fillDefaultButtons(int selected);
    // The boxes that hold a Long, as the notes name them.
    struct NumberBox
    {
        const QLineEdit *box;
        const char *what;
    };
    std::array<NumberBox, 3> numberBoxes() const;
    void createFunctionControls();
    // Where the function in the dialect takes no help file, the help file
    // and context are disabled and keep their values.
    void showHelpTaken(const FunctionFacts &facts);
    static QString secondsNote();
    static QString inputTypeNote();
    // The chosen function where it fits the dialect, else Standard.
    BoxFunction function() const;
    bool takes(Argument argument) const;
    // Why OK is refused now, or empty.
    QString problem() const;
    // Every note the dialog may show, so that their room is kept from the
    // start and nothing moves when one appears.
    QStringList notes() const;
    void keepRoomForNotes();
    // Taller than the screen, the frames scroll; the notes and the buttons
    // stay in sight below them.
    void fitScreen();
    void numberRefused(const QLineEdit *box);

    // What the function's own boxes give back while they do not apply, and
    // what was kept as written.
    MoreOptions m_given;
    ButtonSet m_buttons;
    bool m_helpTaken = true;
    BoxKind m_kind;
    Dialect m_dialect;

    QGroupBox *fraFunction = nullptr;
    QComboBox *cboFunction = nullptr;
    QLabel *lblFunctionNote = nullptr;
    QLineEdit *txtSeconds = nullptr;
    QLineEdit *txtInputType = nullptr;
    QLabel *lblXPos = nullptr;
    QLabel *lblYPos = nullptr;

    QGroupBox *fraMsgBox = nullptr;
    QLabel *lblDefaultButton = nullptr;
    QComboBox *cboDefaultButton = nullptr;
    QRadioButton *optApplicationModal = nullptr;
    QRadioButton *optSystemModal = nullptr;
    QCheckBox *chkHelpButton = nullptr;
    QCheckBox *chkRightAligned = nullptr;
    QCheckBox *chkRightToLeft = nullptr;
    QCheckBox *chkSetForeground = nullptr;
    QGroupBox *fraHelp = nullptr;
    QLineEdit *txtHelpFile = nullptr;
    QLineEdit *txtContext = nullptr;
    QLabel *lblHelpRule = nullptr;
    QLabel *lblNoHelp = nullptr;
    QGroupBox *fraInputBox = nullptr;
    QLineEdit *txtDefaultText = nullptr;
    QLineEdit *txtXPos = nullptr;
    QLineEdit *txtYPos = nullptr;
    QScrollArea *scrFrames = nullptr;
    QLabel *lblProblem = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

} // namespace tasvorin
