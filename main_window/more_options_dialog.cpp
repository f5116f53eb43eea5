/*
 * Builds a dialog for the further options of a message box or input box call, and reads the user's
 * choices back as a MoreOptions value. The constructor creates the controls, fills them from the
 * given options and then applies the chosen function, which decides the fields that are enabled.
 * Text changes lead to Field_Change, which asks problem() for the first thing wrong, shows it and
 * allows OK only when there is none. The scrolling frames and the room for notes are sized
 * together, so that the dialog keeps one height whichever note it shows. options() starts from the
 * values given at the start, so that what the chosen function does not take comes back unchanged.
 */
#include "more_options_dialog.h"

#include "accessibility.h"
#include "button_captions.h"
#include "code_options.h"
#include "functions.h"
#include "msgbox_style.h"
#include "screen_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyle>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>

namespace tasvorin {
namespace {

// Translated when used, not here. fillDefaultButtons indexes this with each position below
// ButtonCount, so it needs at least as many entries as the largest count.
constexpr std::array<const char *, 4> kOrdinals{
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "First"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Second"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Third"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Fourth")};

struct ResultCaption
{
    MsgBoxResult result;
    const char *caption;
};

// The context string must name the class whose tr() looks the captions up, or the translations are
// not found. A result without a row here falls through to "Help" in ButtonCaption.
constexpr ResultCaption kResultCaptions[] = {
    {MsgBoxResult::Ok, QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "OK")},
    {MsgBoxResult::Cancel, QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Cancel")},
    {MsgBoxResult::Abort, QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Abort")},
    {MsgBoxResult::Retry, QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Retry")},
    {MsgBoxResult::Ignore, QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Ignore")},
    {MsgBoxResult::Yes, QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Yes")},
    {MsgBoxResult::No, QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "No")},
};

constexpr char kHelpRule[] =
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog",
                      "The help file and the context number go together: give both or neither.");
constexpr char kMsgBoxOnly[] =
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "These apply to a message box only.");
constexpr char kInputBoxOnly[] =
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "These apply to an input box only.");
constexpr char kNoHelp[] = QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog",
                                             "VB.NET's MsgBox and InputBox take no help file.");

// The caption of button index of the set, Help after the set's own.
QString ButtonCaption(ButtonSet buttons, int index)
{
    const std::span<const MsgBoxResult> results = ButtonResults(ButtonCode(buttons));
    if (index < int(results.size())) {
        for (const ResultCaption &caption : kResultCaptions) {
            if (caption.result == results[std::size_t(index)])
                return MoreOptionsDialog::tr(caption.caption);
        }
    }
    // One past the set's results is the Help button: for Yes and No, index 0 gives "Yes", 1 gives
    // "No" and 2 gives "Help".
    return MoreOptionsDialog::tr("Help");
}

// What a number box holds: nothing, a Long, or something that is neither.
struct Number
{
    // The defaults describe an empty box: valid, but without a value. Callers must look at valid
    // before they take a missing value to mean empty.
    bool valid = true;
    std::optional<std::int32_t> value;
};

// An empty box gives a valid Number without a value, "12" gives 12, and "-" or "2147483648" gives
// an invalid one, because toInt fails on both.
Number ReadNumber(const QLineEdit *box)
{
    if (box->text().isEmpty())
        return {};
    bool ok = false;
    const int value = box->text().toInt(&ok);
    // toInt's own overflow check serves as the check for a Long's range, which holds only while
    // int has exactly 32 bits.
    static_assert(sizeof(int) == sizeof(std::int32_t));
    return ok ? Number{true, value} : Number{false, std::nullopt};
}

// The reverse of ReadNumber: no value becomes an empty text, which reads back as no value, so the
// box shows its placeholder.
QString NumberText(std::optional<std::int32_t> value)
{
    return value ? QString::number(*value) : QString();
}

// A box for a Long that knows whether a key is being typed into it: a paste
// of one character looks just like one typed.
class LongBox : public QLineEdit
{
public:
    // True only while QLineEdit handles a key other than the paste shortcut. LongValidator asks
    // this during that handling.
    bool typing() const { return m_typing; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The paste shortcut arrives as a key press too, so it has to be told apart here. The flag
        // must be set before the base class runs, since that call changes the text and validates
        // it.
        m_typing = !event->matches(QKeySequence::Paste);
        QLineEdit::keyPressEvent(event);
        // Cleared at once, so that a later paste from the context menu, a drop or a setText does
        // not pass for typing.
        m_typing = false;
    }

private:
    bool m_typing = false;
};

// A Long's digits. Typed one at a time they may pass its range for a moment,
// which the note then points out; a text put in any other way, such as a
// paste or a drop, is taken only when what it makes is a whole Long (or no
// number yet), and otherwise refused whole.
class LongValidator : public QValidator
{
public:
    explicit LongValidator(LongBox *box) : QValidator(box), m_box(box) {}

    // Typing 2147483648 gives Intermediate: the text stays and problem() reports it. Pasting the
    // same text gives Invalid: the box keeps its old text and emits inputRejected. An eleventh
    // digit is refused even when typed, since the pattern allows ten at most, as many as the
    // longest Long has.
    State validate(QString &input, int &) const override
    {
        static const QRegularExpression digits(
            QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]{0,10}")));
        if (!digits.match(input).hasMatch())
            return Invalid;
        bool isLong = false;
        input.toInt(&isLong);
        if (isLong)
            return Acceptable;
        const bool begun = input.isEmpty() || input == QLatin1String("-");
        return begun || m_box->typing() ? Intermediate : Invalid;
    }

private:
    // The box is also the validator's parent and deletes it, so the validator does not outlive the
    // box it asks.
    const LongBox *m_box;
};

constexpr char kFileWithoutContext[] = QT_TRANSLATE_NOOP(
    "tasvorin::MoreOptionsDialog", "Give the context number too, or clear the help file.");
constexpr char kContextWithoutFile[] = QT_TRANSLATE_NOOP(
    "tasvorin::MoreOptionsDialog", "Give the help file too, or clear the context number.");

// what is an untranslated phrase from numberBoxes(), such as "The X position"; it is translated
// here, before it goes into the sentence.
QString OutOfRangeNote(const char *what)
{
    return MoreOptionsDialog::tr("%1 must be a whole number from -2147483648 to 2147483647.")
        .arg(MoreOptionsDialog::tr(what));
}

// For a text the validator turned away. Unlike with OutOfRangeNote, the box still holds its
// earlier text.
QString RefusedNote(const char *what)
{
    return MoreOptionsDialog::tr("%1 takes only a whole number from -2147483648 to 2147483647; "
                                 "it stays as it was.")
        .arg(MoreOptionsDialog::tr(what));
}

// Why the functions of kind that dialect has not are disabled, or empty.
QString FunctionNote(BoxKind kind, Dialect dialect)
{
    QStringList notes;
    for (const FunctionFacts &facts : Functions()) {
        // dialects is indexed by the value of the Dialect enumerator, so its order must follow
        // that of the enumeration.
        if (facts.kind != kind || facts.dialects[std::size_t(dialect)])
            continue;
        notes << MoreOptionsDialog::tr("%1 is written in %2 only; choose it under Options > "
                                       "Dialect.")
                     .arg(QString::fromStdU16String(std::u16string(facts.caption)),
                          DialectNames(facts));
    }
    return notes.join(QLatin1Char('\n'));
}

// The field is a template argument, so each instantiation is a plain function whose address fits
// FieldArguments::changed, whatever the field's type.
template <auto field> bool Differs(const MoreOptions &a, const MoreOptions &b)
{
    return a.*field != b.*field;
}

// The arguments each field is written into: one kept as written gives way
// to the user's change of the field.
struct FieldArguments
{
    bool (*changed)(const MoreOptions &, const MoreOptions &);
    // The array behind the braces lives as long as the table entry it initialises, here for the
    // whole run of the program.
    std::initializer_list<Argument> arguments;
};

// Changing context from 10 to 20, for example, drops the kept Context, Navigator and Param,
// whichever of them the call was written with. A field without a row, such as defaultText, drops
// nothing when it changes.
const FieldArguments kFieldArguments[] = {
    {Differs<&MoreOptions::defaultButton>, {Argument::Style, Argument::DefaultButton}},
    {Differs<&MoreOptions::systemModal>, {Argument::Style}},
    {Differs<&MoreOptions::helpButton>, {Argument::Style, Argument::Help}},
    {Differs<&MoreOptions::rightAligned>, {Argument::Style, Argument::Options}},
    {Differs<&MoreOptions::rightToLeft>, {Argument::Style, Argument::Options}},
    {Differs<&MoreOptions::setForeground>, {Argument::Style}},
    {Differs<&MoreOptions::helpFile>, {Argument::HelpFile, Argument::Help}},
    {Differs<&MoreOptions::context>, {Argument::Context, Argument::Navigator, Argument::Param}},
    {Differs<&MoreOptions::xPos>, {Argument::XPos}},
    {Differs<&MoreOptions::yPos>, {Argument::YPos}},
    {Differs<&MoreOptions::seconds>, {Argument::Seconds}},
    {Differs<&MoreOptions::inputType>, {Argument::InputType}},
};

// The Long in a box of the function's own, or fallback while it is empty.
Number ReadFunctionNumber(const QLineEdit *box, std::int32_t fallback)
{
    return box->text().isEmpty() ? Number{true, fallback} : ReadNumber(box);
}

} // namespace

// Without a dialect the dialog works as for VB6.
MoreOptionsDialog::MoreOptionsDialog(const MoreOptions &options, BoxKind kind, ButtonSet buttons,
                                     QWidget *parent)
    : MoreOptionsDialog(options, kind, buttons, Dialect::Vb6, parent)
{
}

// All controls must exist before the first value is set: each setText that changes a text calls
// Field_Change at once, and problem() reads several boxes and the function list. Notes from this
// half-filled state do not last, because the closing cboFunction_Click works everything out again.
MoreOptionsDialog::MoreOptionsDialog(const MoreOptions &options, BoxKind kind, ButtonSet buttons,
                                     Dialect dialect, QWidget *parent)
    : QDialog(parent), m_given(options), m_buttons(buttons), m_kind(kind), m_dialect(dialect)
{
    // OK and Cancel are Qt's own words, in the language of its translations.
    LoadQtTranslations();
    setObjectName(QStringLiteral("moreOptionsDlg"));
    setWindowTitle(tr("More Dialog Options"));
    createFrameArea();
    // First, so that it comes first from the keyboard too.
    createFunctionControls();
    createControls();
    // createControls makes these labels from a table and keeps no pointer to them, so they are
    // found by object name. cboFunction_Click rewrites their text, so this must come before it is
    // called.
    lblXPos = findChild<QLabel *>(QStringLiteral("lblXPos"));
    lblYPos = findChild<QLabel *>(QStringLiteral("lblYPos"));

    // Before the default button is chosen, since the number of entries depends on this box. If
    // Help is the fourth button and the default, index 3 would not fit without it and would fall
    // back to 0.
    chkHelpButton->setChecked(options.helpButton);
    // Needed even after the check box was set: a box that stays unchecked emits no signal, and the
    // one emitted on checking fills the list without knowing the given default.
    fillDefaultButtons(options.defaultButton);
    (options.systemModal ? optSystemModal : optApplicationModal)->setChecked(true);
    chkRightAligned->setChecked(options.rightAligned);
    chkRightToLeft->setChecked(options.rightToLeft);
    chkSetForeground->setChecked(options.setForeground);
    txtHelpFile->setText(QString::fromStdU16String(options.helpFile));
    txtContext->setText(NumberText(options.context));
    txtDefaultText->setText(QString::fromStdU16String(options.defaultText));
    txtXPos->setText(NumberText(options.xPos));
    txtYPos->setText(NumberText(options.yPos));

    fraMsgBox->setEnabled(kind == BoxKind::MsgBox);
    fraInputBox->setEnabled(kind == BoxKind::InputBox);
    // A function the dialect lacks is selected here as well: a disabled item cannot be picked by
    // the user, but it can be set from code. function() then answers Standard, while options()
    // still returns the stored function.
    for (int i = 0; i < cboFunction->count(); ++i) {
        if (cboFunction->itemData(i).toInt() == int(options.function))
            cboFunction->setCurrentIndex(i);
    }
    // The default is shown as an empty box, so that the placeholder explains it;
    // ReadFunctionNumber turns the empty text back into the same default. The type below is
    // treated alike.
    txtSeconds->setText(options.seconds == 0 ? QString() : QString::number(options.seconds));
    txtInputType->setText(options.inputType == kInputText ? QString()
                                                          : QString::number(options.inputType));
    // Connected only after the selection, so that setting up runs the handler once. The direct
    // call is needed because selecting the entry that is already current emits no signal.
    connect(cboFunction, &QComboBox::currentIndexChanged, this,
            &MoreOptionsDialog::cboFunction_Click);
    cboFunction_Click();
}

// The frames scroll while the note and the buttons stay below them in view. The horizontal bar is
// off, so fitScreen must make the area wide enough for the frames and a vertical bar.
void MoreOptionsDialog::createFrameArea()
{
    auto *frames = new QWidget;
    (new QVBoxLayout(frames))->setContentsMargins(QMargins());
    scrFrames = new QScrollArea(this);
    scrFrames->setObjectName(QStringLiteral("scrFrames"));
    scrFrames->setFrameShape(QFrame::NoFrame);
    scrFrames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrFrames->setWidgetResizable(true);
    // The scroll area takes ownership of the widget, which was made without a parent.
    scrFrames->setWidget(frames);
}

void MoreOptionsDialog::createFunctionControls()
{
    fraFunction = new QGroupBox(tr("Function"), scrFrames->widget());
    scrFrames->widget()->layout()->addWidget(fraFunction);
    fraFunction->setObjectName(QStringLiteral("fraFunction"));
    auto *functionLayout = new QFormLayout(fraFunction);

    // The combo box must keep its default model, which is a QStandardItemModel: the static_cast
    // below relies on it.
    cboFunction = new QComboBox;
    cboFunction->setObjectName(QStringLiteral("cboFunction"));
    for (const FunctionFacts &facts : Functions()) {
        if (facts.kind != m_kind)
            continue;
        // The enumerator goes along as item data, because entries of the other kind are skipped
        // and a position in the list therefore says nothing about the function.
        cboFunction->addItem(QString::fromStdU16String(std::u16string(facts.caption)),
                             int(facts.function));
        if (!facts.dialects[std::size_t(m_dialect)]) {
            // The model's flags are what a disabled item is in a combo box.
            auto *model = static_cast<QStandardItemModel *>(cboFunction->model());
            QStandardItem *item = model->item(cboFunction->count() - 1);
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        }
    }
    auto *label = new QLabel(tr("F&unction:"));
    label->setObjectName(QStringLiteral("lblFunction"));
    NameAfterLabel(cboFunction, label);
    functionLayout->addRow(label, cboFunction);

    lblFunctionNote = new QLabel(FunctionNote(m_kind, m_dialect));
    lblFunctionNote->setObjectName(QStringLiteral("lblFunctionNote"));
    lblFunctionNote->setWordWrap(true);
    lblFunctionNote->setVisible(!lblFunctionNote->text().isEmpty());
    functionLayout->addRow(lblFunctionNote);

    struct FunctionRow
    {
        // A pointer to member lets the loop store each new box in the dialog's own field.
        QLineEdit *MoreOptionsDialog::*box;
        const char *name;
        const char *labelName;
        const char *label;
        const char *placeholder;
        BoxKind kind;
    };
    const FunctionRow rows[] = {
        {&MoreOptionsDialog::txtSeconds, "txtSeconds", "lblSeconds",
         QT_TR_NOOP("C&lose after (seconds):"), QT_TR_NOOP("0: waits for a button"),
         BoxKind::MsgBox},
        {&MoreOptionsDialog::txtInputType, "txtInputType", "lblInputType", QT_TR_NOOP("Ty&pe:"),
         QT_TR_NOOP("2: text"), BoxKind::InputBox},
    };
    // Ten digits reach past a Long: 9999999999 can be entered, and ReadNumber then finds it
    // invalid, so that problem() names the range. A minus sign cannot be typed.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,10}"));
    for (const FunctionRow &row : rows) {
        auto *box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(row.name));
        box->setPlaceholderText(tr(row.placeholder));
        box->setValidator(new QRegularExpressionValidator(digits, box));
        auto *rowLabel = new QLabel(tr(row.label));
        rowLabel->setObjectName(QString::fromLatin1(row.labelName));
        NameAfterLabel(box, rowLabel);
        functionLayout->addRow(rowLabel, box);
        connect(box, &QLineEdit::textChanged, this, &MoreOptionsDialog::Field_Change);
        this->*row.box = box;
        // Only the kind's own row is shown; the other function's has no use here.
        rowLabel->setVisible(row.kind == m_kind);
        // Both boxes are created for either kind and only hidden, so problem(), options() and
        // cboFunction_Click can use the pointers without checking them.
        box->setVisible(row.kind == m_kind);
    }
    txtInputType->setAccessibleDescription(
        tr("0 formula, 1 number, 2 text, 4 logical, 8 range, 16 error, 64 array; add them to "
           "take more than one."));
    txtInputType->setToolTip(txtInputType->accessibleDescription());
}

// The function whose rules apply now, which may differ from the one selected: a selection that
// does not fit the kind and dialect counts as Standard. What is enabled and checked follows this
// answer.
BoxFunction MoreOptionsDialog::function() const
{
    const auto chosen = BoxFunction(cboFunction->currentData().toInt());
    return Fits(chosen, m_kind, m_dialect) ? chosen : BoxFunction::Standard;
}

// Goes by the effective function's parameters, so the answer can change with each choice in
// cboFunction.
bool MoreOptionsDialog::takes(Argument argument) const
{
    return ParameterOf(FactsOf(function(), m_kind), argument) != nullptr;
}

// Brings everything that depends on the function up to date. showHelpTaken must run before
// Field_Change, since problem() reads the m_helpTaken it sets.
void MoreOptionsDialog::cboFunction_Click()
{
    const FunctionFacts &facts = FactsOf(function(), m_kind);
    // What the function has no counterpart for stays as set, disabled.
    const std::pair<bool MoreOptions::*, std::array<QWidget *, 2>> flagControls[] = {
        {&MoreOptions::helpButton, {chkHelpButton}},
        {&MoreOptions::systemModal, {optApplicationModal, optSystemModal}},
        {&MoreOptions::setForeground, {chkSetForeground}},
        {&MoreOptions::rightAligned, {chkRightAligned}},
        {&MoreOptions::rightToLeft, {chkRightToLeft}},
    };
    for (const auto &[option, controls] : flagControls) {
        const bool untaken =
            std::find(facts.untaken.begin(), facts.untaken.end(), option) != facts.untaken.end();
        for (QWidget *control : controls) {
            // An option with a single control leaves the second place of its array null.
            if (control)
                control->setEnabled(!untaken);
        }
    }
    showHelpTaken(facts);
    txtSeconds->setEnabled(facts.timedOut.has_value());
    txtInputType->setEnabled(takes(Argument::InputType));
    const bool points = facts.positions == PositionUnit::Points;
    const std::pair<QLabel *, const char *> positions[] = {
        {lblXPos,
         points ? QT_TR_NOOP("&X position (points):") : QT_TR_NOOP("&X position (twips):")},
        {lblYPos,
         points ? QT_TR_NOOP("&Y position (points):") : QT_TR_NOOP("&Y position (twips):")},
    };
    for (const auto &[label, text] : positions) {
        label->setText(tr(text));
        // The spoken name has to follow the unit in the label. This relies on NameAfterLabel
        // having made the box the label's buddy.
        label->buddy()->setAccessibleName(SpokenName(label->text()));
    }
    Field_Change();
    // The notes' room depends on the dialog's width, which the frames set.
    fitScreen();
    // Measured at the width the first fitScreen settled. The height reserved here takes room from
    // the frames, so they have to be fitted once more afterwards.
    keepRoomForNotes();
    fitScreen();
}

// Makes the controls and lays out the dialog, but sets no values. createFrameArea must have run,
// because the frames go into the scroll area's layout.
void MoreOptionsDialog::createControls()
{
    fraMsgBox = new QGroupBox(tr("Message box"));
    fraMsgBox->setObjectName(QStringLiteral("fraMsgBox"));
    fraMsgBox->setToolTip(tr(kMsgBoxOnly));
    auto *msgBoxLayout = new QFormLayout(fraMsgBox);

    cboDefaultButton = new QComboBox;
    cboDefaultButton->setObjectName(QStringLiteral("cboDefaultButton"));
    lblDefaultButton = new QLabel(tr("&Default button:"));
    lblDefaultButton->setObjectName(QStringLiteral("lblDefaultButton"));
    NameAfterLabel(cboDefaultButton, lblDefaultButton);
    msgBoxLayout->addRow(lblDefaultButton, cboDefaultButton);

    optApplicationModal = new QRadioButton(tr("&Application modal"));
    optApplicationModal->setObjectName(QStringLiteral("optApplicationModal"));
    optSystemModal = new QRadioButton(tr("S&ystem modal"));
    optSystemModal->setObjectName(QStringLiteral("optSystemModal"));
    optSystemModal->setToolTip(tr("The dialog stays above every other window."));
    // Both buttons end up with the group box as parent, which makes them exclude each other. That
    // is why options() needs to read only one of them.
    auto *modality = new QHBoxLayout;
    modality->addWidget(optApplicationModal);
    modality->addWidget(optSystemModal);
    modality->addStretch();
    auto *modalityLabel = new QLabel(tr("Modality:"));
    modalityLabel->setObjectName(QStringLiteral("lblModality"));
    msgBoxLayout->addRow(modalityLabel, modality);

    struct CheckRow
    {
        QCheckBox *MoreOptionsDialog::*box;
        const char *name;
        const char *caption;
    };
    static constexpr CheckRow kChecks[] = {
        {&MoreOptionsDialog::chkHelpButton, "chkHelpButton", QT_TR_NOOP("Help button")},
        {&MoreOptionsDialog::chkRightAligned, "chkRightAligned", QT_TR_NOOP("Text aligned right")},
        {&MoreOptionsDialog::chkRightToLeft, "chkRightToLeft", QT_TR_NOOP("Right-to-left reading")},
        {&MoreOptionsDialog::chkSetForeground, "chkSetForeground", QT_TR_NOOP("Set foreground")},
    };
    for (const CheckRow &row : kChecks) {
        auto *box = new QCheckBox(tr(row.caption));
        box->setObjectName(QString::fromLatin1(row.name));
        msgBoxLayout->addRow(box);
        this->*row.box = box;
    }
    connect(chkHelpButton, &QCheckBox::toggled, this, &MoreOptionsDialog::chkHelpButton_Click);

    fraHelp = new QGroupBox(tr("Help, for both kinds"));
    fraHelp->setObjectName(QStringLiteral("fraHelp"));
    auto *helpLayout = new QFormLayout(fraHelp);
    fraInputBox = new QGroupBox(tr("Input box"));
    fraInputBox->setObjectName(QStringLiteral("fraInputBox"));
    fraInputBox->setToolTip(tr(kInputBoxOnly));
    auto *inputLayout = new QFormLayout(fraInputBox);

    struct TextRow
    {
        QFormLayout *layout;
        QLineEdit *MoreOptionsDialog::*box;
        const char *name;
        const char *labelName;
        const char *label;
        const char *placeholder; // what empty means
        // True gives a LongBox that takes a Long or nothing; false gives a plain box for any text.
        bool number;
    };
    const TextRow texts[] = {
        {helpLayout, &MoreOptionsDialog::txtHelpFile, "txtHelpFile", "lblHelpFile",
         QT_TR_NOOP("Help &file:"), QT_TR_NOOP("none"), false},
        {helpLayout, &MoreOptionsDialog::txtContext, "txtContext", "lblContext",
         QT_TR_NOOP("&Context number:"), QT_TR_NOOP("none"), true},
        {inputLayout, &MoreOptionsDialog::txtDefaultText, "txtDefaultText", "lblDefaultText",
         QT_TR_NOOP("Default &text:"), QT_TR_NOOP("none"), false},
        {inputLayout, &MoreOptionsDialog::txtXPos, "txtXPos", "lblXPos",
         QT_TR_NOOP("&X position (twips):"), QT_TR_NOOP("centred across the screen"), true},
        {inputLayout, &MoreOptionsDialog::txtYPos, "txtYPos", "lblYPos",
         QT_TR_NOOP("&Y position (twips):"), QT_TR_NOOP("a third of the way down"), true},
    };
    for (const TextRow &row : texts) {
        QLineEdit *box = nullptr;
        if (row.number) {
            auto *longBox = new LongBox;
            // setValidator does not take ownership; the box deletes the validator because it is
            // its parent.
            longBox->setValidator(new LongValidator(longBox));
            box = longBox;
            // A refused text leaves the box unchanged, so textChanged is not emitted and
            // Field_Change would not tell the user why nothing happened.
            connect(box, &QLineEdit::inputRejected, this, [this, box] { numberRefused(box); });
        } else {
            box = new QLineEdit;
            // QLineEdit stops at 32767 characters by default and would cut a longer stored text,
            // which options() would then return shortened.
            box->setMaxLength(std::numeric_limits<int>::max());
        }
        box->setObjectName(QString::fromLatin1(row.name));
        box->setPlaceholderText(tr(row.placeholder));
        auto *label = new QLabel(tr(row.label));
        // showHelpTaken and the constructor look labels up by these names, so a renamed one must
        // be changed there too.
        label->setObjectName(QString::fromLatin1(row.labelName));
        NameAfterLabel(box, label);
        row.layout->addRow(label, box);
        connect(box, &QLineEdit::textChanged, this, &MoreOptionsDialog::Field_Change);
        this->*row.box = box;
    }
    txtXPos->setAccessibleDescription(tr("From the screen's left edge."));
    txtYPos->setAccessibleDescription(tr("From the screen's top edge."));

    lblHelpRule = new QLabel(tr(kHelpRule));
    lblHelpRule->setObjectName(QStringLiteral("lblHelpRule"));
    lblHelpRule->setWordWrap(true);
    helpLayout->addRow(lblHelpRule);
    txtHelpFile->setAccessibleDescription(lblHelpRule->text());
    txtContext->setAccessibleDescription(lblHelpRule->text());
    lblNoHelp = new QLabel(tr(kNoHelp));
    lblNoHelp->setObjectName(QStringLiteral("lblNoHelp"));
    lblNoHelp->setWordWrap(true);
    lblNoHelp->hide();
    helpLayout->addRow(lblNoHelp);

    lblProblem = new QLabel;
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    QFont bold = lblProblem->font();
    bold.setBold(true);
    lblProblem->setFont(bold);
    // As wide as the dialog whatever it says, and as tall as the longest
    // note (keepRoomForNotes), shown or not.
    QSizePolicy notePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    // A newly made policy does not have this flag, and without it the layout would not ask the
    // wrapped label for its height at a given width.
    notePolicy.setHeightForWidth(true);
    // Keeps the label's place while it is hidden, so that the dialog does not jump as notes come
    // and go.
    notePolicy.setRetainSizeWhenHidden(true);
    lblProblem->setSizePolicy(notePolicy);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttonBox->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    // Goes to the dialog's own accept(), which checks the fields once more before closing.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &MoreOptionsDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &MoreOptionsDialog::reject);

    QLayout *frames = scrFrames->widget()->layout();
    frames->addWidget(fraMsgBox);
    frames->addWidget(fraHelp);
    frames->addWidget(fraInputBox);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scrFrames);
    layout->addWidget(lblProblem);
    layout->addWidget(buttonBox);
    // The dialog always has the size its layout asks for and the user cannot resize it. fitScreen
    // therefore changes its size through the scroll area.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Refills the list for the present state of the Help box. An index that no longer fits becomes 0:
// with Yes, No and Help and the default at 2, unticking Help leaves two entries and selects the
// first.
void MoreOptionsDialog::fillDefaultButtons(int selected)
{
    const int count = ButtonCount(m_buttons, chkHelpButton->isChecked());
    cboDefaultButton->clear();
    for (int i = 0; i < count; ++i) {
        cboDefaultButton->addItem(
            QStringLiteral("%1 (%2)").arg(tr(kOrdinals[i]), ButtonCaption(m_buttons, i)));
    }
    cboDefaultButton->setCurrentIndex(selected >= 0 && selected < count ? selected : 0);
}

MoreOptions MoreOptionsDialog::options() const
{
    MoreOptions options;
    // currentIndex is -1 when nothing is selected, which is no button.
    options.defaultButton = std::max(cboDefaultButton->currentIndex(), 0);
    options.systemModal = optSystemModal->isChecked();
    options.helpButton = chkHelpButton->isChecked();
    options.rightAligned = chkRightAligned->isChecked();
    options.rightToLeft = chkRightToLeft->isChecked();
    options.setForeground = chkSetForeground->isChecked();
    options.helpFile = txtHelpFile->text().toStdU16String();
    // An invalid number would come back as no value here; accept() does not close the dialog while
    // there is one.
    options.context = ReadNumber(txtContext).value;
    options.defaultText = txtDefaultText->text().toStdU16String();
    options.xPos = ReadNumber(txtXPos).value;
    options.yPos = ReadNumber(txtYPos).value;
    // The selected entry itself, not function(), so that a function the dialect lacks is not
    // replaced by Standard merely because the dialog was opened.
    options.function = BoxFunction(cboFunction->currentData().toInt());
    const Number seconds = ReadFunctionNumber(txtSeconds, 0);
    // If 5 seconds were given and the function now chosen takes none, the result still holds 5,
    // whatever the box says. The given value also stands in for an invalid text. The input type
    // follows the same rule.
    options.seconds =
        takes(Argument::Seconds) && seconds.valid ? seconds.value.value_or(0) : m_given.seconds;
    const Number type = ReadFunctionNumber(txtInputType, kInputText);
    options.inputType = takes(Argument::InputType) && type.valid ? type.value.value_or(kInputText)
                                                                 : m_given.inputType;
    options.kept = m_given.kept;
    // Must come after all fields are filled, because it compares the finished result with the
    // given options. Arguments kept as written survive only where no field behind them changed.
    for (const FieldArguments &field : kFieldArguments) {
        if (field.changed(m_given, options)) {
            for (const Argument argument : field.arguments)
                ForgetKept(options, argument);
        }
    }
    return options;
}

void MoreOptionsDialog::showHelpTaken(const FunctionFacts &facts)
{
    // Remembered for problem(), which skips the rule about file and context when no help is taken.
    m_helpTaken = TakesHelp(facts, m_dialect);
    // A function without help at all disables the frame; a dialect whose
    // MsgBox and InputBox take none disables the boxes and says so.
    fraHelp->setEnabled(facts.help != HelpTaken::Never);
    const bool dialectHasNone = facts.help == HelpTaken::AsDialect && !m_helpTaken;
    // Disabling leaves the texts in place, so options() still returns them.
    for (QLineEdit *box : {txtHelpFile, txtContext})
        box->setEnabled(!dialectHasNone);
    for (const char *name : {"lblHelpFile", "lblContext"})
        findChild<QLabel *>(QString::fromLatin1(name))->setEnabled(!dialectHasNone);
    lblNoHelp->setVisible(dialectHasNone);
}

// The one table of boxes that hold a Long. problem(), notes() and numberRefused() all go through
// it, so another such box needs a row here. The order decides which of several bad numbers is
// reported first.
std::array<MoreOptionsDialog::NumberBox, 3> MoreOptionsDialog::numberBoxes() const
{
    return {{
        {txtContext, QT_TR_NOOP("The context number")},
        {txtXPos, QT_TR_NOOP("The X position")},
        {txtYPos, QT_TR_NOOP("The Y position")},
    }};
}

QString MoreOptionsDialog::secondsNote()
{
    return tr("The seconds must be a whole number from 0 to 2147483647.");
}

QString MoreOptionsDialog::inputTypeNote()
{
    return tr("The type must be 0 or a sum of 1, 2, 4, 8, 16 and 64.");
}

// Returns the first problem found, or an empty string, which is what Field_Change and accept()
// take as leave to go on. Numbers come first, so by the time file and context are compared, a
// context that is not empty is known to be a Long.
QString MoreOptionsDialog::problem() const
{
    for (const NumberBox &row : numberBoxes()) {
        if (!ReadNumber(row.box).valid)
            return OutOfRangeNote(row.what);
    }
    if (takes(Argument::Seconds) && !ReadFunctionNumber(txtSeconds, 0).valid)
        return secondsNote();
    if (takes(Argument::InputType)) {
        const Number type = ReadFunctionNumber(txtInputType, kInputText);
        // The value may be read because valid is tested first, and a valid result of
        // ReadFunctionNumber always holds one.
        if (!type.valid || !KnownInputType(*type.value))
            return inputTypeNote();
    }
    // Kept, not passed on, where the dialect takes no help file.
    if (!m_helpTaken)
        return {};
    const bool file = !txtHelpFile->text().isEmpty();
    const bool context = !txtContext->text().isEmpty();
    if (file && !context)
        return tr(kFileWithoutContext);
    if (context && !file)
        return tr(kContextWithoutFile);
    return {};
}

// Has to contain each text lblProblem can show, from problem() as well as numberRefused(). One
// that is left out may be taller than the room kept for it.
QStringList MoreOptionsDialog::notes() const
{
    QStringList all{tr(kFileWithoutContext), tr(kContextWithoutFile)};
    for (const NumberBox &row : numberBoxes())
        all << OutOfRangeNote(row.what) << RefusedNote(row.what);
    all << secondsNote() << inputTypeNote();
    return all;
}

// Puts each note into the label in turn, takes the greatest height at the present width and
// restores the text shown before. If the notes need one, two and three lines, the label keeps room
// for three.
void MoreOptionsDialog::keepRoomForNotes()
{
    const QString shown = lblProblem->text();
    // The label has its real width only once the layout has been applied, and the measurement
    // depends on that width.
    layout()->activate();
    int tallest = 0;
    for (const QString &note : notes()) {
        lblProblem->setText(note);
        tallest = std::max(tallest, lblProblem->heightForWidth(lblProblem->width()));
    }
    lblProblem->setText(shown);
    lblProblem->setMinimumHeight(tallest);
}

// Gives the frames their full size if the screen allows it, and otherwise a lower area that
// scrolls. With frames 700 high, 100 for the rest and 750 on screen, room is 750 - 100 = 650, so
// the area becomes 650 high.
void MoreOptionsDialog::fitScreen()
{
    QWidget *frames = scrFrames->widget();
    const QSize whole(frames->sizeHint().width(),
                      frames->hasHeightForWidth()
                          ? frames->heightForWidth(frames->sizeHint().width())
                          : frames->sizeHint().height());
    // The full size must be set before measuring: only then does the dialog's size hint less the
    // frames' height give the height of the rest. It also undoes the shrinking of an earlier call.
    scrFrames->setFixedSize(whole);
    layout()->activate();
    const int room = RoomOnScreen(*this).height() - (sizeHint().height() - whole.height());
    if (room >= whole.height())
        return;
    // The vertical bar takes its width from the area, so that much is added; otherwise it would
    // cut into the frames, which cannot scroll sideways.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrFrames);
    // Some lines of them even on a screen too small for the rest.
    scrFrames->setFixedSize(whole.width() + bar, std::max(room, 4 * fontMetrics().height()));
    layout()->activate();
}

// Leaves the OK button alone: the box kept its text, so what problem() answers has not changed.
// The note stays until the next Field_Change replaces or hides it.
void MoreOptionsDialog::numberRefused(const QLineEdit *box)
{
    for (const NumberBox &row : numberBoxes()) {
        if (row.box == box) {
            lblProblem->setText(RefusedNote(row.what));
            lblProblem->show();
        }
    }
}

// The OK button is disabled while there is a problem, but this slot can also be called without it.
void MoreOptionsDialog::accept()
{
    if (problem().isEmpty())
        QDialog::accept();
}

void MoreOptionsDialog::chkHelpButton_Click()
{
    // The index is read before the list is cleared, so the choice survives as long as it still
    // fits.
    fillDefaultButtons(cboDefaultButton->currentIndex());
}

// Keeps the note, the OK button and its tooltip in step with problem(). An empty answer hides the
// note, enables OK and clears the tooltip, and also removes what numberRefused() had shown.
void MoreOptionsDialog::Field_Change()
{
    const QString why = problem();
    lblProblem->setText(why);
    lblProblem->setVisible(!why.isEmpty());
    QPushButton *ok = buttonBox->button(QDialogButtonBox::Ok);
    ok->setEnabled(why.isEmpty());
    ok->setToolTip(why);
}

} // namespace tasvorin
