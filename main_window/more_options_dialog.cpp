#include "more_options_dialog.h"

#include "accessibility.h"
#include "dialects.h"
#include "msgbox_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

namespace tasvorin {
namespace {

constexpr std::array<const char *, 4> kOrdinals{"First", "Second", "Third", "Fourth"};

struct ResultCaption
{
    MsgBoxResult result;
    const char *caption;
};

constexpr ResultCaption kResultCaptions[] = {
    {MsgBoxResult::Ok, "OK"},         {MsgBoxResult::Cancel, "Cancel"},
    {MsgBoxResult::Abort, "Abort"},   {MsgBoxResult::Retry, "Retry"},
    {MsgBoxResult::Ignore, "Ignore"}, {MsgBoxResult::Yes, "Yes"},
    {MsgBoxResult::No, "No"},
};

constexpr char kHelpRule[] = "The help file and the context number go together: give both or "
                             "neither.";
constexpr char kMsgBoxOnly[] = "These apply to a message box only.";
constexpr char kInputBoxOnly[] = "These apply to an input box only.";
constexpr char kNoHelp[] = "VB.NET's MsgBox and InputBox take no help file.";

// The caption of button index of the set, Help after the set's own.
QString ButtonCaption(ButtonSet buttons, int index)
{
    const std::span<const MsgBoxResult> results = ButtonResults(ButtonCode(buttons));
    if (index < int(results.size())) {
        for (const ResultCaption &caption : kResultCaptions) {
            if (caption.result == results[std::size_t(index)])
                return QString::fromLatin1(caption.caption);
        }
    }
    return QStringLiteral("Help");
}

// What a number box holds: nothing, a Long, or something that is neither.
struct Number
{
    bool valid = true;
    std::optional<std::int32_t> value;
};

Number ReadNumber(const QLineEdit *box)
{
    if (box->text().isEmpty())
        return {};
    bool ok = false;
    const int value = box->text().toInt(&ok);
    static_assert(sizeof(int) == sizeof(std::int32_t));
    return ok ? Number{true, value} : Number{false, std::nullopt};
}

QString NumberText(std::optional<std::int32_t> value)
{
    return value ? QString::number(*value) : QString();
}

// A Long's digits. Typed one at a time they may pass its range for a moment,
// which the note then points out; a text put in at once, such as a paste, is
// taken only as a whole Long, and otherwise refused whole.
class LongValidator : public QValidator
{
public:
    explicit LongValidator(QLineEdit *box) : QValidator(box)
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_last = text; });
    }

    State validate(QString &input, int &) const override
    {
        static const QRegularExpression digits(
            QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]{0,10}")));
        if (!digits.match(input).hasMatch())
            return Invalid;
        bool isLong = false;
        input.toInt(&isLong);
        if (!isLong && input.size() > m_last.size() + 1)
            return Invalid;
        return isLong ? Acceptable : Intermediate;
    }

private:
    QString m_last;
};

constexpr char kFileWithoutContext[] = "Give the context number too, or clear the help file.";
constexpr char kContextWithoutFile[] = "Give the help file too, or clear the context number.";

QString OutOfRangeNote(const char *what)
{
    return QStringLiteral("%1 must be a whole number from -2147483648 to 2147483647.")
        .arg(QString::fromLatin1(what));
}

QString RefusedNote(const char *what)
{
    return QStringLiteral("%1 takes only a whole number from -2147483648 to 2147483647; it "
                          "stays as it was.")
        .arg(QString::fromLatin1(what));
}

} // namespace

MoreOptionsDialog::MoreOptionsDialog(const MoreOptions &options, BoxKind kind, ButtonSet buttons,
                                     QWidget *parent)
    : QDialog(parent), m_buttons(buttons)
{
    setObjectName(QStringLiteral("moreOptionsDlg"));
    setWindowTitle(QStringLiteral("More Dialog Options"));
    createControls();

    chkHelpButton->setChecked(options.helpButton);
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
    Field_Change();
    keepRoomForNotes();
}

void MoreOptionsDialog::createControls()
{
    fraMsgBox = new QGroupBox(QStringLiteral("Message box"));
    fraMsgBox->setObjectName(QStringLiteral("fraMsgBox"));
    fraMsgBox->setToolTip(QString::fromLatin1(kMsgBoxOnly));
    auto *msgBoxLayout = new QFormLayout(fraMsgBox);

    cboDefaultButton = new QComboBox;
    cboDefaultButton->setObjectName(QStringLiteral("cboDefaultButton"));
    // Where a reader does not follow the label, it would name the combo box
    // by its current item alone.
    cboDefaultButton->setAccessibleName(QStringLiteral("Default button"));
    lblDefaultButton = new QLabel(QStringLiteral("&Default button:"));
    lblDefaultButton->setObjectName(QStringLiteral("lblDefaultButton"));
    lblDefaultButton->setBuddy(cboDefaultButton);
    msgBoxLayout->addRow(lblDefaultButton, cboDefaultButton);

    optApplicationModal = new QRadioButton(QStringLiteral("&Application modal"));
    optApplicationModal->setObjectName(QStringLiteral("optApplicationModal"));
    optSystemModal = new QRadioButton(QStringLiteral("S&ystem modal"));
    optSystemModal->setObjectName(QStringLiteral("optSystemModal"));
    optSystemModal->setToolTip(QStringLiteral("The dialog stays above every other window."));
    auto *modality = new QHBoxLayout;
    modality->addWidget(optApplicationModal);
    modality->addWidget(optSystemModal);
    modality->addStretch();
    auto *modalityLabel = new QLabel(QStringLiteral("Modality:"));
    modalityLabel->setObjectName(QStringLiteral("lblModality"));
    msgBoxLayout->addRow(modalityLabel, modality);

    struct CheckRow
    {
        QCheckBox *MoreOptionsDialog::*box;
        const char *name;
        const char *caption;
    };
    static constexpr CheckRow kChecks[] = {
        {&MoreOptionsDialog::chkHelpButton, "chkHelpButton", "Help button"},
        {&MoreOptionsDialog::chkRightAligned, "chkRightAligned", "Text aligned right"},
        {&MoreOptionsDialog::chkRightToLeft, "chkRightToLeft", "Right-to-left reading"},
        {&MoreOptionsDialog::chkSetForeground, "chkSetForeground", "Set foreground"},
    };
    for (const CheckRow &row : kChecks) {
        auto *box = new QCheckBox(QString::fromLatin1(row.caption));
        box->setObjectName(QString::fromLatin1(row.name));
        msgBoxLayout->addRow(box);
        this->*row.box = box;
    }
    connect(chkHelpButton, &QCheckBox::toggled, this, &MoreOptionsDialog::chkHelpButton_Click);

    fraHelp = new QGroupBox(QStringLiteral("Help, for both kinds"));
    fraHelp->setObjectName(QStringLiteral("fraHelp"));
    auto *helpLayout = new QFormLayout(fraHelp);
    fraInputBox = new QGroupBox(QStringLiteral("Input box"));
    fraInputBox->setObjectName(QStringLiteral("fraInputBox"));
    fraInputBox->setToolTip(QString::fromLatin1(kInputBoxOnly));
    auto *inputLayout = new QFormLayout(fraInputBox);

    struct TextRow
    {
        QFormLayout *layout;
        QLineEdit *MoreOptionsDialog::*box;
        const char *name;
        const char *labelName;
        const char *label;
        const char *placeholder; // what empty means
        bool number;
    };
    const TextRow texts[] = {
        {helpLayout, &MoreOptionsDialog::txtHelpFile, "txtHelpFile", "lblHelpFile",
         "Help &file:", "none", false},
        {helpLayout, &MoreOptionsDialog::txtContext, "txtContext", "lblContext",
         "&Context number:", "none", true},
        {inputLayout, &MoreOptionsDialog::txtDefaultText, "txtDefaultText", "lblDefaultText",
         "Default &text:", "none", false},
        {inputLayout, &MoreOptionsDialog::txtXPos, "txtXPos", "lblXPos",
         "&X position (twips):", "centred across the screen", true},
        {inputLayout, &MoreOptionsDialog::txtYPos, "txtYPos", "lblYPos",
         "&Y position (twips):", "a third of the way down", true},
    };
    for (const TextRow &row : texts) {
        auto *box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(row.name));
        box->setPlaceholderText(QString::fromLatin1(row.placeholder));
        if (row.number) {
            box->setValidator(new LongValidator(box));
            connect(box, &QLineEdit::inputRejected, this, [this, box] { numberRefused(box); });
        } else {
            box->setMaxLength(std::numeric_limits<int>::max());
        }
        auto *label = new QLabel(QString::fromLatin1(row.label));
        label->setObjectName(QString::fromLatin1(row.labelName));
        NameAfterLabel(box, label);
        row.layout->addRow(label, box);
        connect(box, &QLineEdit::textChanged, this, &MoreOptionsDialog::Field_Change);
        this->*row.box = box;
    }
    txtXPos->setAccessibleDescription(QStringLiteral("From the screen's left edge."));
    txtYPos->setAccessibleDescription(QStringLiteral("From the screen's top edge."));

    lblHelpRule = new QLabel(QString::fromLatin1(kHelpRule));
    lblHelpRule->setObjectName(QStringLiteral("lblHelpRule"));
    lblHelpRule->setWordWrap(true);
    helpLayout->addRow(lblHelpRule);
    txtHelpFile->setAccessibleDescription(lblHelpRule->text());
    txtContext->setAccessibleDescription(lblHelpRule->text());
    lblNoHelp = new QLabel(QString::fromLatin1(kNoHelp));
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
    notePolicy.setHeightForWidth(true);
    notePolicy.setRetainSizeWhenHidden(true);
    lblProblem->setSizePolicy(notePolicy);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttonBox->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &MoreOptionsDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &MoreOptionsDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraMsgBox);
    layout->addWidget(fraHelp);
    layout->addWidget(fraInputBox);
    layout->addWidget(lblProblem);
    layout->addWidget(buttonBox);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MoreOptionsDialog::fillDefaultButtons(int selected)
{
    const int count = ButtonCount(m_buttons, chkHelpButton->isChecked());
    cboDefaultButton->clear();
    for (int i = 0; i < count; ++i) {
        cboDefaultButton->addItem(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(kOrdinals[i]),
                                                                ButtonCaption(m_buttons, i)));
    }
    cboDefaultButton->setCurrentIndex(selected >= 0 && selected < count ? selected : 0);
}

MoreOptions MoreOptionsDialog::options() const
{
    MoreOptions options;
    options.defaultButton = std::max(cboDefaultButton->currentIndex(), 0);
    options.systemModal = optSystemModal->isChecked();
    options.helpButton = chkHelpButton->isChecked();
    options.rightAligned = chkRightAligned->isChecked();
    options.rightToLeft = chkRightToLeft->isChecked();
    options.setForeground = chkSetForeground->isChecked();
    options.helpFile = txtHelpFile->text().toStdU16String();
    options.context = ReadNumber(txtContext).value;
    options.defaultText = txtDefaultText->text().toStdU16String();
    options.xPos = ReadNumber(txtXPos).value;
    options.yPos = ReadNumber(txtYPos).value;
    return options;
}

void MoreOptionsDialog::setDialect(Dialect dialect)
{
    m_helpTaken = SpellingOf(dialect).takesHelp;
    for (QLineEdit *box : {txtHelpFile, txtContext})
        box->setEnabled(m_helpTaken);
    for (const char *name : {"lblHelpFile", "lblContext"})
        findChild<QLabel *>(QString::fromLatin1(name))->setEnabled(m_helpTaken);
    lblNoHelp->setVisible(!m_helpTaken);
    Field_Change();
}

std::array<MoreOptionsDialog::NumberBox, 3> MoreOptionsDialog::numberBoxes() const
{
    return {{
        {txtContext, "The context number"},
        {txtXPos, "The X position"},
        {txtYPos, "The Y position"},
    }};
}

QString MoreOptionsDialog::problem() const
{
    for (const NumberBox &row : numberBoxes()) {
        if (!ReadNumber(row.box).valid)
            return OutOfRangeNote(row.what);
    }
    // Kept, not passed on, where the dialect takes no help file.
    if (!m_helpTaken)
        return {};
    const bool file = !txtHelpFile->text().isEmpty();
    const bool context = !txtContext->text().isEmpty();
    if (file && !context)
        return QString::fromLatin1(kFileWithoutContext);
    if (context && !file)
        return QString::fromLatin1(kContextWithoutFile);
    return {};
}

QStringList MoreOptionsDialog::notes() const
{
    QStringList all{QString::fromLatin1(kFileWithoutContext),
                    QString::fromLatin1(kContextWithoutFile)};
    for (const NumberBox &row : numberBoxes())
        all << OutOfRangeNote(row.what) << RefusedNote(row.what);
    return all;
}

void MoreOptionsDialog::keepRoomForNotes()
{
    const QString shown = lblProblem->text();
    layout()->activate();
    int tallest = 0;
    for (const QString &note : notes()) {
        lblProblem->setText(note);
        tallest = std::max(tallest, lblProblem->heightForWidth(lblProblem->width()));
    }
    lblProblem->setText(shown);
    lblProblem->setMinimumHeight(tallest);
}

void MoreOptionsDialog::numberRefused(const QLineEdit *box)
{
    for (const NumberBox &row : numberBoxes()) {
        if (row.box == box) {
            lblProblem->setText(RefusedNote(row.what));
            lblProblem->show();
        }
    }
}

void MoreOptionsDialog::accept()
{
    if (problem().isEmpty())
        QDialog::accept();
}

void MoreOptionsDialog::chkHelpButton_Click()
{
    fillDefaultButtons(cboDefaultButton->currentIndex());
}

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
