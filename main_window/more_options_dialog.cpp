#include "more_options_dialog.h"

#include "accessibility.h"
#include "button_captions.h"
#include "dialects.h"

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
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

namespace tasvorin {
namespace {

constexpr std::array<const char *, 4> kOrdinals{
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "First"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Second"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Third"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Fourth")};

// A button's caption by the result it gives, vbOK 1 .. vbNo 7.
constexpr std::array<const char *, 8> kResultCaptions{
    nullptr,
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "OK"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Cancel"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Abort"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Retry"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Ignore"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "Yes"),
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "No"),
};

constexpr char kHelpRule[] =
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog",
                      "The help file and the context number go together: give both or neither.");
constexpr char kMsgBoxOnly[] =
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "These apply to a message box only.");
constexpr char kInputBoxOnly[] =
    QT_TRANSLATE_NOOP("tasvorin::MoreOptionsDialog", "These apply to an input box only.");

// The caption of button index of the set, Help after the set's own.
QString ButtonCaption(ButtonSet buttons, int index)
{
    const std::span<const std::int32_t> results = ButtonResults(ButtonCode(buttons));
    if (index < int(results.size()))
        return MoreOptionsDialog::tr(kResultCaptions[std::size_t(results[index])]);
    return MoreOptionsDialog::tr("Help");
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

} // namespace

MoreOptionsDialog::MoreOptionsDialog(const MoreOptions &options, BoxKind kind, ButtonSet buttons,
                                     QWidget *parent)
    : QDialog(parent), m_buttons(buttons)
{
    // OK and Cancel are Qt's own words, in the language of its translations.
    LoadQtTranslations();
    setObjectName(QStringLiteral("moreOptionsDlg"));
    setWindowTitle(tr("More Dialog Options"));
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
}

void MoreOptionsDialog::createControls()
{
    fraMsgBox = new QGroupBox(tr("Message box"));
    fraMsgBox->setObjectName(QStringLiteral("fraMsgBox"));
    fraMsgBox->setToolTip(tr(kMsgBoxOnly));
    auto *msgBoxLayout = new QFormLayout(fraMsgBox);

    cboDefaultButton = new QComboBox;
    cboDefaultButton->setObjectName(QStringLiteral("cboDefaultButton"));
    // Where a reader does not follow the label, it would name the combo box
    // by its current item alone.
    cboDefaultButton->setAccessibleName(tr("Default button"));
    lblDefaultButton = new QLabel(tr("&Default button:"));
    lblDefaultButton->setObjectName(QStringLiteral("lblDefaultButton"));
    lblDefaultButton->setBuddy(cboDefaultButton);
    msgBoxLayout->addRow(lblDefaultButton, cboDefaultButton);

    optApplicationModal = new QRadioButton(tr("&Application modal"));
    optApplicationModal->setObjectName(QStringLiteral("optApplicationModal"));
    optSystemModal = new QRadioButton(tr("S&ystem modal"));
    optSystemModal->setObjectName(QStringLiteral("optSystemModal"));
    optSystemModal->setToolTip(tr("The dialog stays above every other window."));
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
    // A Long's digits; the range is checked when read.
    const QRegularExpression longDigits(QStringLiteral("-?[0-9]{0,10}"));
    for (const TextRow &row : texts) {
        auto *box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(row.name));
        box->setPlaceholderText(tr(row.placeholder));
        if (row.number)
            box->setValidator(new QRegularExpressionValidator(longDigits, box));
        else
            box->setMaxLength(std::numeric_limits<int>::max());
        auto *label = new QLabel(tr(row.label));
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

    lblProblem = new QLabel;
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    QFont bold = lblProblem->font();
    bold.setBold(true);
    lblProblem->setFont(bold);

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
        cboDefaultButton->addItem(
            QStringLiteral("%1 (%2)").arg(tr(kOrdinals[i]), ButtonCaption(m_buttons, i)));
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

QString MoreOptionsDialog::problem() const
{
    struct NumberRow
    {
        const QLineEdit *box;
        const char *what;
    };
    const NumberRow numbers[] = {
        {txtContext, QT_TR_NOOP("The context number")},
        {txtXPos, QT_TR_NOOP("The X position")},
        {txtYPos, QT_TR_NOOP("The Y position")},
    };
    for (const NumberRow &row : numbers) {
        if (!ReadNumber(row.box).valid) {
            return tr("%1 must be a whole number from -2147483648 to 2147483647.")
                .arg(tr(row.what));
        }
    }
    const bool file = !txtHelpFile->text().isEmpty();
    const bool context = !txtContext->text().isEmpty();
    if (file && !context)
        return tr("Give the context number too, or clear the help file.");
    if (context && !file)
        return tr("Give the help file too, or clear the context number.");
    return {};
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
