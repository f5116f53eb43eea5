#include "main_frm.h"

#include "about_frm.h"
#include "accessibility.h"
#include "code_options.h"
#include "enter_key.h"
#include "frame.h"
#include "functions.h"
#include "hand_layout.h"
#include "licences_frm.h"
#include "long_lines.h"
#include "more_options_dialog.h"
#include "paint_order.h"
#include "preview.h"
#include "read_error_text.h"
#include "splice.h"
#include "text_scan.h"
#include "twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QValidator>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

namespace tasvorin {
namespace {

constexpr int kClientWidth = 7140;
constexpr int kClientHeight = 5175;
// Below the command buttons; the window grows down by its height when it is
// shown, so nothing above it moves.
constexpr Twips kCodePanePlace{240, 5115, 6615, 1800};
// What a read made of the line, under the pane when it is shown; the window
// grows by its height and the gap above it.
constexpr int kReadNoteGap = 60;

constexpr char kIconTipMsgBox[] = QT_TRANSLATE_NOOP("tasvorin::MainFrm", "Please select an icon.");
constexpr char kIconTipInputBox[] =
    QT_TRANSLATE_NOOP("tasvorin::MainFrm", "You can't select an icon for an inputbox.");

// The one message of our own beside the preview's: a silent failure would
// leave the user pasting whatever the clipboard held before.
constexpr char kNotCopiedPrompt[] =
    QT_TRANSLATE_NOOP("tasvorin::MainFrm", "The code could not be copied to the clipboard.");
constexpr std::int32_t kNotCopiedStyle = kIconExclamation | kOkOnly;
// Copy refuses to write a line the VB6 and VBA editor would not load.
constexpr char kTooLongPrompt[] = QT_TRANSLATE_NOOP(
    "tasvorin::MainFrm",
    "Nothing was copied: the line would need more than %1 line continuations, and the VB6 and "
    "VBA editor takes no more in one statement. Shorten the texts, or choose another dialect "
    "under Options > Dialect.");
constexpr char kMessageTitle[] = "Tasvorin"; // of every message of our own

// Reading code: a refusal says what and where; the form stays as it was.
constexpr std::int32_t kNotReadStyle = kIconExclamation | kOkOnly;
constexpr char kMoreCallsPrompt[] = QT_TRANSLATE_NOOP(
    "tasvorin::MainFrm",
    "The code holds more than one MsgBox or InputBox call; the first one was read.");
constexpr std::int32_t kMoreCallsStyle = kIconInformation | kOkOnly;
constexpr char kNoTextPrompt[] =
    QT_TRANSLATE_NOOP("tasvorin::MainFrm", "Tasvorin cannot read the clipboard: it holds no text.");
constexpr char kBrokenVariablePrompt[] = QT_TRANSLATE_NOOP(
    "tasvorin::MainFrm",
    "Tasvorin cannot read this call: the name of its variable holds a line break.");

// Beside the variable box, whose text Copy still writes as typed.
constexpr char kVarNote[] = QT_TRANSLATE_NOOP("tasvorin::MainFrm", "This cannot be assigned to.");
constexpr char kVarNoteWhy[] = QT_TRANSLATE_NOOP(
    "tasvorin::MainFrm", "%1 cannot assign to the variable's text; Copy writes it as typed.");

// What the window made of a line it read: noted below the form, where it
// asks for nothing.
constexpr char kCodeInTextsNote[] = QT_TRANSLATE_NOOP(
    "tasvorin::MainFrm", "Code in Texts is on for this window: the texts hold code.");
constexpr char kRewrittenNote[] =
    QT_TRANSLATE_NOOP("tasvorin::MainFrm", "Copy writes the statement anew: you chose its result "
                                           "form or dialect in the Options menu.");
// The line's test is the user's code: it is told of, never rewritten.
constexpr char kUntestedAnswerNote[] =
    QT_TRANSLATE_NOOP("tasvorin::MainFrm", "The line tests for %1, which %2 never gives.");

// A new line as Copy writes it.
ContinuedText NewCode(const GeneratedStatement &statement)
{
    std::u16string code = BuildCode(statement);
    const Span whole{0, code.size()};
    return ContinueLongLines(std::move(code), {&whole, 1}, statement.style.dialect);
}

// A pasted megabyte of code would flood the note.
QString ShownCode(const std::u16string &code)
{
    bool shortened = false;
    return QString::fromStdU16String(ShownText(code, shortened));
}

QString KeptNote(const KeptArgument &kept)
{
    return MainFrm::tr("Kept as written: %1, %2.")
        .arg(ArgumentNoun(kept.argument), ShownCode(kept.code));
}

QString ReplacedNote(const KeptArgument &kept)
{
    return MainFrm::tr("Replaced by your choice: %1, formerly %2.")
        .arg(ArgumentNoun(kept.argument), ShownCode(kept.code));
}

bool BreaksLine(QChar c)
{
    return IsLineBreak(c.unicode());
}

// A variable is one name on the copied line: a break pasted into its box
// would split the line, so it is dropped and the rest kept as typed.
class NoLineBreaks : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const qsizetype before = std::count_if(input.cbegin(), input.cbegin() + pos, BreaksLine);
        input.removeIf(BreaksLine);
        pos -= int(before);
        return Acceptable;
    }
};

// Twips a label keeps clear of the control after it and of its frame's edge.
constexpr int kLabelClearance = 60;

// A label's place once it shows its whole caption: at least as tall as its
// line, about the described centre, and widened to the right; where that
// would come nearer than rightmost to the control after it, it moves left
// instead, but not past leftmost.
QRect WholeLabelPlace(const QRect &described, const QSize &caption, int leftmost, int rightmost)
{
    QRect place = described;
    if (caption.height() > place.height()) {
        place.moveTop(described.top() - (caption.height() - described.height()) / 2);
        place.setHeight(caption.height());
    }
    if (caption.width() > place.width()) {
        place.setWidth(caption.width());
        if (place.right() > rightmost)
            place.moveRight(rightmost);
        if (place.left() < leftmost)
            place.moveLeft(leftmost);
    }
    return place;
}

// What does not grow with the font, an icon or a round button whose caption
// is cut off, keeps its described size in the middle of its grown place.
QRect Centred(QSize described, const QRect &grown)
{
    QRect place(QPoint(), described);
    place.moveCenter(grown.center());
    return place;
}

// Disabling the window disables each of its menus, and Qt lays the menu bar
// out anew for every one, measuring all the captions again: most of the time
// About takes to open. A menu keeps its place when disabled, so meanwhile
// the bar is told nothing and only repaints.
class QuietMenuBar : public QObject
{
public:
    explicit QuietMenuBar(QMenuBar *bar) : m_bar(bar) { bar->installEventFilter(this); }

    ~QuietMenuBar() override
    {
        m_bar->removeEventFilter(this);
        m_bar->update();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::ActionChanged;
    }

private:
    QMenuBar *m_bar;
};

// The prompt's lines, first to last.
template <typename Description> auto PromptLines(Description &d)
{
    return std::array{&d.strLine1, &d.strLine2, &d.strLine3};
}

// Whether line i, not the last, is broken from a later one.
template <typename Lines> bool BrokenFromLater(const Lines &lines, std::size_t i)
{
    return std::any_of(lines.begin() + i + 1, lines.end(),
                       [](const std::u16string *line) { return !line->empty(); });
}

// A prompt line read from a text broken with CR LF ends in its CR, which a
// box neither shows nor lets be typed: a line typed over keeps it, so the
// break stays as the code wrote it. A break the user adds to a text whose
// every break was CR LF is one too.
void KeepLineEnds(const DialogDescription &read, DialogDescription &edited)
{
    const auto lines = PromptLines(edited);
    const auto wereRead = PromptLines(read);
    bool broken = false;
    bool allCrLf = true;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (BrokenFromLater(wereRead, i)) {
            broken = true;
            allCrLf = allCrLf && wereRead[i]->ends_with(u'\r');
        }
    }
    const bool addedCrLf = broken && allCrLf;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const bool crLf =
            wereRead[i]->ends_with(u'\r') || (addedCrLf && !BrokenFromLater(wereRead, i));
        if (BrokenFromLater(lines, i) && crLf && !lines[i]->ends_with(u'\r'))
            *lines[i] += u'\r';
    }
}

// What Copy gives; none for a line too long to stay valid code.
template <typename Written> std::optional<QString> Copyable(const Written &written)
{
    if (written.tooLong)
        return std::nullopt;
    return QString::fromStdU16String(written.text);
}

void SelectWholeText(QLineEdit *box)
{
    box->setSelection(0, int(box->text().length()));
}

// An exclusive group refuses to lose its last selected option.
void SelectNone(QButtonGroup *group)
{
    group->setExclusive(false);
    for (QAbstractButton *option : group->buttons())
        option->setChecked(false);
    group->setExclusive(true);
}

// None for an id the group does not have.
void SelectOption(QButtonGroup *group, int id)
{
    if (QAbstractButton *option = group->button(id))
        option->setChecked(true);
    else
        SelectNone(group);
}

// Tab enters an option group at its selected option, or at its first when
// none is selected; the arrow keys move within the group.
void KeepTabStopAtSelection(QButtonGroup *group)
{
    const QList<QAbstractButton *> buttons = group->buttons();
    QAbstractButton *stop = group->checkedButton() ? group->checkedButton() : buttons.value(0);
    for (QAbstractButton *button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

MainFrm::MainFrm(Platform &platform, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_platform(platform),
      imglEerste(QSize(32, 32),
                 {{QString::fromLatin1(resource::kFaceLeft), QStringLiteral("left")},
                  {QString::fromLatin1(resource::kFaceRight), QStringLiteral("right")}})
{
    setObjectName(QStringLiteral("mainFrm"));
    setWindowTitle(QStringLiteral("Tasvorin v1.0"));
    setWindowIcon(ApplicationIcon());

    createMenus();
    // With the code pane where it opens shown.
    const int paneHeight = mnuCodePane->isChecked() ? Pixels(kCodePanePlace.height) : 0;
    m_scale = FittingScale(*this, QSize(Pixels(kClientWidth), Pixels(kClientHeight) + paneHeight),
                           QSize(0, menuBar()->sizeHint().height()));
    auto *client = new QWidget;
    setCentralWidget(client);
    createControls(client);
    createTabKeys();
    new EnterKeyRule(this, cmdPreview);
    setTabOrder();

    Form_Load();

    resize(Pixels(kClientWidth, m_scale),
           Pixels(kClientHeight, m_scale) + menuBar()->sizeHint().height());
    if (isRightToLeft())
        mirror();
    setCodePaneShown(mnuCodePane->isChecked());
    // A window larger than the screen keeps its title bar and the top of
    // its form within reach.
    const QRect area = screen()->availableGeometry();
    QRect place = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(), area);
    place.moveTopLeft(
        QPoint(std::max(place.left(), area.left()), std::max(place.top(), area.top())));
    setGeometry(place);
    tbsEerste->setFocus();
}

// As a right-to-left language lays the window out, or back.
void MainFrm::mirror()
{
    MirrorChildren(*centralWidget(), Pixels(kClientWidth, m_scale));
    for (QWidget *frame : {Frame1, Frame2, Frame3})
        MirrorChildren(*frame, frame->width());
    m_mirrored = !m_mirrored;
}

QRect MainFrm::inClient(const QRect &place) const
{
    const int width = Pixels(kClientWidth, m_scale);
    return m_mirrored ? QRect(width - place.left() - place.width(), place.top(), place.width(),
                              place.height())
                      : place;
}

void MainFrm::createMenus()
{
    struct MenuRow
    {
        const char *name;
        const char *caption;
    };
    static constexpr MenuRow kMenus[] = {
        {"mnuFile", QT_TR_NOOP("&File")},
        {"mnuView", QT_TR_NOOP("&View")},
        {"mnuOptions", QT_TR_NOOP("&Options")},
        {"mnuHelp", QT_TR_NOOP("&Help")},
    };
    // In menu order; each goes into the menu it names.
    struct ItemRow
    {
        std::string_view menu;
        QAction *MainFrm::*item; // null when no handler needs it
        const char *name;
        const char *caption;
        const char *shortcut; // portable text, "" for none
        bool checkable;
        void (MainFrm::*handler)();
    };
    static constexpr ItemRow kItems[] = {
        {"mnuFile", nullptr, "mnuReadCode", QT_TR_NOOP("&Read Code from Clipboard"), "Ctrl+Shift+V",
         false, &MainFrm::mnuReadCode_Click},
        {"mnuFile", nullptr, "mnuExit", QT_TR_NOOP("&Exit"), "", false, &MainFrm::mnuExit_Click},
        {"mnuView", &MainFrm::mnuCodePane, "mnuCodePane", QT_TR_NOOP("&Code Pane"), "F4", true,
         &MainFrm::mnuCodePane_Click},
        {"mnuOptions", nullptr, "mnuMoreOptions", QT_TR_NOOP("&More Dialog Options..."), "Ctrl+M",
         false, &MainFrm::mnuMoreOptions_Click},
        {"mnuHelp", nullptr, "mnuAbout", QT_TR_NOOP("&About"), "", false, &MainFrm::mnuAbout_Click},
        {"mnuHelp", nullptr, "mnuLicences", QT_TR_NOOP("&Licences..."), "", false,
         &MainFrm::mnuLicences_Click},
    };
    QMenu *options = nullptr;
    for (const MenuRow &row : kMenus) {
        QMenu *menu = menuBar()->addMenu(tr(row.caption));
        menu->setObjectName(QString::fromLatin1(row.name));
        if (std::string_view(row.name) == "mnuOptions")
            options = menu;
        for (const ItemRow &itemRow : kItems) {
            if (itemRow.menu != row.name)
                continue;
            QAction *item = menu->addAction(tr(itemRow.caption));
            item->setObjectName(QString::fromLatin1(itemRow.name));
            item->setShortcut(QKeySequence(QString::fromLatin1(itemRow.shortcut)));
            item->setCheckable(itemRow.checkable);
            connect(item, &QAction::triggered, this, itemRow.handler);
            if (itemRow.item != nullptr)
                this->*itemRow.item = item;
        }
    }
    // The code style comes first in its menu, above the dialog's options.
    m_codeOptions = new CodeOptions(options, options->actions().value(0));
    connect(m_codeOptions, &CodeOptions::changed, this, &MainFrm::updateCodePane);
    connect(m_codeOptions, &CodeOptions::formChosen, this, [this] {
        if (!m_readLine)
            return;
        m_rewriteStatement = true;
        showReadNotes();
    });
    mnuCodePane->setChecked(CodePane::SavedShown());
}

void MainFrm::createControls(QWidget *client)
{
    // Created bottom to top: a later control lies over an earlier one.
    tbsEerste = new QTabWidget(client);
    tbsEerste->setObjectName(QStringLiteral("tbsEerste"));
    tbsEerste->setGeometry(Pixels(Twips{240, 120, 6615, 4335}, m_scale));
    tbsEerste->setIconSize(QSize(16, 16));
    struct TabRow
    {
        const char *caption;
        const char *toolTip;
    };
    static constexpr TabRow kTabs[] = {
        {QT_TR_NOOP("Message Box"), QT_TR_NOOP("Use this option for message boxes.")},
        {QT_TR_NOOP("Input Box   "), QT_TR_NOOP("Use this when you want a inputbox.")},
    };
    for (const TabRow &row : kTabs) {
        const int tab = tbsEerste->addTab(new QWidget, tr(row.caption));
        tbsEerste->setTabToolTip(tab, tr(row.toolTip));
        // The caption's trailing spaces are the original's look, not words.
        tbsEerste->tabBar()->setAccessibleTabName(tab, tr(row.caption).trimmed());
    }
    setTabPicture(0, 1);
    setTabPicture(1, 2);
    connect(tbsEerste, &QTabWidget::currentChanged, this, &MainFrm::tbsEerste_Click);
    connect(tbsEerste, &QTabWidget::currentChanged, this, &MainFrm::updateCodePane);

    struct CommandRow
    {
        QPushButton *MainFrm::*button;
        const char *name;
        Twips place;
        const char *caption;
        const char *toolTip;
        void (MainFrm::*handler)();
    };
    static constexpr CommandRow kCommands[] = {
        {&MainFrm::cmdPreview,
         "cmdPreview",
         {240, 4560, 1320, 495},
         QT_TR_NOOP("&Preview"),
         QT_TR_NOOP("Click here to preview your master-creation."),
         &MainFrm::cmdPreview_Click},
        {&MainFrm::cmdCopy,
         "cmdCopy",
         {1920, 4560, 1320, 495},
         QT_TR_NOOP("&Copy"),
         QT_TR_NOOP("Click here to copy the code to the clipboard."),
         &MainFrm::cmdCopy_Click},
        {&MainFrm::cmdClearall,
         "cmdClearall",
         {3720, 4560, 1320, 495},
         QT_TR_NOOP("Clear &All"),
         QT_TR_NOOP("Click here to clear all the entries."),
         &MainFrm::cmdClearall_Click},
        {&MainFrm::cmdExit,
         "cmdExit",
         {5520, 4560, 1320, 495},
         QT_TR_NOOP("&Exit"),
         QT_TR_NOOP("DUH....wonders whats this for??"),
         &MainFrm::cmdExit_Click},
    };
    for (const CommandRow &row : kCommands) {
        auto *button = new QPushButton(tr(row.caption), client);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(Pixels(row.place, m_scale));
        KeepWholeHeight(button);
        button->setToolTip(tr(row.toolTip));
        connect(button, &QPushButton::clicked, this, row.handler);
        this->*row.button = button;
    }
    lblReadNote = new QLabel(client);
    lblReadNote->setObjectName(QStringLiteral("lblReadNote"));
    // Code read may hold a < that would start markup.
    lblReadNote->setTextFormat(Qt::PlainText);
    lblReadNote->setWordWrap(true);
    lblReadNote->hide();
    struct FrameRow
    {
        QGroupBox *MainFrm::*frame;
        const char *name;
        Twips place;
        const char *caption;
        const char *toolTip;
    };
    static constexpr FrameRow kFrames[] = {
        {&MainFrm::Frame1,
         "Frame1",
         {720, 3240, 5655, 975},
         QT_TR_NOOP("Button Options"),
         QT_TR_NOOP("Select a button-option")},
        {&MainFrm::Frame2,
         "Frame2",
         {480, 480, 4575, 2775},
         QT_TR_NOOP("Text"),
         QT_TR_NOOP("Insert all your text which you want to appear in the dialogbox.")},
        {&MainFrm::Frame3, "Frame3", {5160, 480, 1455, 2775}, QT_TR_NOOP("Icon"), kIconTipMsgBox},
    };
    for (const FrameRow &row : kFrames) {
        auto *frame = new Frame(tr(row.caption), client);
        frame->setObjectName(QString::fromLatin1(row.name));
        frame->setGeometry(Pixels(row.place, m_scale));
        frame->setToolTip(tr(row.toolTip));
        this->*row.frame = frame;
    }

    struct TextRow
    {
        const char *labelName;
        Twips labelPlace;
        const char *labelCaption;
        QLineEdit *MainFrm::*box;
        const char *name;
        Twips place;
        const char *text;
    };
    static constexpr TextRow kTexts[] = {
        {"Label1",
         {720, 320, 495, 255},
         QT_TR_NOOP("Title"),
         &MainFrm::txtTitle,
         "txtTitle",
         {1320, 240, 2775, 315},
         "Title comes here..."},
        {"Label2",
         {600, 780, 495, 255},
         QT_TR_NOOP("Line 1"),
         &MainFrm::txtLine1,
         "txtLine1",
         {1320, 720, 2775, 285},
         ""},
        {"Label3",
         {600, 1240, 495, 165},
         QT_TR_NOOP("Line 2"),
         &MainFrm::txtLine2,
         "txtLine2",
         {1320, 1200, 2775, 285},
         ""},
        {"Label4",
         {600, 1700, 615, 225},
         QT_TR_NOOP("Line 3"),
         &MainFrm::txtLine3,
         "txtLine3",
         {1320, 1680, 2775, 285},
         ""},
        {"Label5",
         {120, 2160, 975, 255},
         QT_TR_NOOP("The variable:"),
         &MainFrm::txtVar,
         "txtVar",
         {1320, 2160, 2775, 315},
         ""},
    };
    for (const TextRow &row : kTexts) {
        auto *label = new QLabel(tr(row.labelCaption), Frame2);
        label->setObjectName(QString::fromLatin1(row.labelName));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *box = new QLineEdit(QString::fromLatin1(row.text), Frame2);
        box->setObjectName(QString::fromLatin1(row.name));
        box->setGeometry(Pixels(row.place, m_scale));
        KeepWholeHeight(box, CaptionLine(*Frame2));
        // The twips were laid out for a smaller font than most desktops use.
        // A font's line can be taller than the box of the caption's letters.
        const QSize caption(label->sizeHint().width(),
                            qMax(label->sizeHint().height(), label->fontMetrics().height()));
        const int clearance = Pixels(kLabelClearance, m_scale);
        label->setGeometry(WholeLabelPlace(Pixels(row.labelPlace, m_scale), caption, clearance,
                                           box->x() - clearance - 1));
        // QLineEdit would silently cut a pasted text at 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->installEventFilter(this);
        NameAfterLabel(box, label);
        connect(box, &QLineEdit::textChanged, this, &MainFrm::updateCodePane);
        this->*row.box = box;
    }
    txtVar->setValidator(new NoLineBreaks(txtVar));
    // Under the box's right end, where it fits in the frame.
    lblVarNote = new QLabel(tr(kVarNote), Frame2);
    lblVarNote->setObjectName(QStringLiteral("lblVarNote"));
    const QSize note(lblVarNote->sizeHint().width(),
                     qMax(lblVarNote->sizeHint().height(), lblVarNote->fontMetrics().height()));
    const int noteLeft =
        qMax(Pixels(kLabelClearance), txtVar->geometry().right() + 1 - note.width());
    lblVarNote->setGeometry(QRect(QPoint(noteLeft, txtVar->geometry().bottom() + 1), note));
    lblVarNote->hide();
    connect(txtVar, &QLineEdit::textChanged, this, &MainFrm::noteVariable);
    connect(m_codeOptions, &CodeOptions::changed, this, &MainFrm::noteVariable);

    struct ButtonRow
    {
        Twips place;
        const char *caption;
    };
    static constexpr ButtonRow kButtons[] = {
        {{120, 240, 615, 255}, QT_TR_NOOP("Ok")},
        {{960, 240, 1215, 255}, QT_TR_NOOP("OK / Cancel")},
        {{2400, 240, 1095, 255}, QT_TR_NOOP("Yes / No")},
        {{3600, 240, 1455, 255}, QT_TR_NOOP("Retry / Cancel")},
        {{120, 660, 2055, 195}, QT_TR_NOOP("Yes / No / Cancel")},
        {{2400, 660, 2415, 255}, QT_TR_NOOP("Abort / Retry / Ignore")},
    };
    static_assert(std::size(kButtons) == kButtonCodes.size());
    optButtonGroup = new QButtonGroup(this);
    for (int i = 0; i < int(optButton.size()); ++i) {
        auto *option = new QRadioButton(tr(kButtons[i].caption), Frame1);
        option->setObjectName(QStringLiteral("optButton(%1)").arg(i));
        option->setGeometry(Pixels(kButtons[i].place, m_scale));
        ShowWholeCaption(option);
        optButtonGroup->addButton(option, i);
        optButton[i] = option;
    }
    FitRows(*Frame1);
    // Only now: the rows are told apart by their tops.
    for (QRadioButton *option : optButton)
        KeepWholeHeight(option, CaptionLine(*Frame1));

    struct IconRow
    {
        Twips place;
        const char *caption;
        const char *accessibleName;
        const char *picture;
        Twips picturePlace;
    };
    static constexpr IconRow kIcons[] = {
        {{1080, 360, 255, 255},
         "Option1",
         QT_TR_NOOP("Information"),
         resource::kInformation,
         {480, 240, 480, 480}},
        {{1080, 960, 255, 255},
         "Option2",
         QT_TR_NOOP("Question"),
         resource::kQuestion,
         {480, 840, 480, 480}},
        {{1080, 1560, 255, 255},
         "Option3",
         QT_TR_NOOP("Exclamation"),
         resource::kExclamation,
         {480, 1440, 480, 480}},
        {{1080, 2160, 255, 255},
         "Option4",
         QT_TR_NOOP("Stop"),
         resource::kStop,
         {480, 2040, 480, 480}},
    };
    static_assert(std::size(kIcons) == kIconCodes.size());
    optImgGroup = new QButtonGroup(this);
    for (int i = 0; i < int(optImg.size()); ++i) {
        const IconRow &row = kIcons[i];
        auto *option = new QRadioButton(QString::fromLatin1(row.caption), Frame3);
        option->setObjectName(QStringLiteral("optImg(%1)").arg(i));
        const QRect grown = Pixels(row.place, m_scale);
        option->setGeometry(Centred(QSize(Pixels(row.place).width(), grown.height()), grown));
        KeepWholeHeight(option, CaptionLine(*Frame3));
        // The caption is cut off at this width; a screen reader still needs
        // to know which icon the option stands for.
        option->setAccessibleName(tr(row.accessibleName));
        optImgGroup->addButton(option, i);
        optImg[i] = option;

        // Decorative: the option beside it already says which icon it is.
        auto *picture = new Picture(Frame3);
        picture->setObjectName(QStringLiteral("imgIcon%1").arg(i + 1));
        // Shown at its own size, as the language shows an icon.
        const QSize natural = Pixels(row.picturePlace).size();
        picture->setGeometry(Centred(natural, Pixels(row.picturePlace, m_scale)));
        picture->setPixmap(LoadPicture(QString::fromLatin1(row.picture), natural));
    }

    for (QButtonGroup *group : {optButtonGroup, optImgGroup}) {
        connect(group, &QButtonGroup::buttonToggled, this,
                [group] { KeepTabStopAtSelection(group); });
        connect(group, &QButtonGroup::buttonToggled, this, &MainFrm::updateCodePane);
    }
    connect(optButtonGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // The input box's OK / Cancel is not the message box's choice.
        if (!checked || m_inputBoxShown)
            return;
        keepDefaultButtonShown();
        if (m_readLine)
            showReadNotes();
    });
    // Only the user's own choice: reading a line sets the options too.
    connect(optButtonGroup, &QButtonGroup::idClicked, this, [this] {
        replaceKept({Argument::Style, Argument::Buttons});
    });
    connect(optImgGroup, &QButtonGroup::idClicked, this, [this] {
        replaceKept({Argument::Style, Argument::Icon});
    });
}

// The keys of a tabbed dialog, which switch the tab from anywhere in the
// window, not only from the tab strip.
void MainFrm::createTabKeys()
{
    struct TabKeyRow
    {
        QKeyCombination key;
        int step;
    };
    static constexpr TabKeyRow kTabKeys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const TabKeyRow &row : kTabKeys) {
        auto *shortcut = new QShortcut(QKeySequence(row.key), this);
        const int step = row.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] { switchTab(step); });
    }
}

void MainFrm::setTabOrder()
{
    const QList<QWidget *> order = {tbsEerste,    cmdPreview,   cmdCopy,      cmdClearall,
                                    cmdExit,      optButton[0], optButton[1], optButton[2],
                                    optButton[3], optButton[4], optButton[5], txtTitle,
                                    txtLine1,     txtLine2,     txtLine3,     txtVar,
                                    optImg[0],    optImg[1],    optImg[2],    optImg[3]};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// As a click on the tab would: the tab's handlers follow the change.
void MainFrm::switchTab(int step)
{
    const int count = tbsEerste->count();
    tbsEerste->setCurrentIndex((tbsEerste->currentIndex() + step + count) % count);
}

void MainFrm::setTabPicture(int tab, int picture)
{
    tbsEerste->setTabIcon(tab, QIcon(imglEerste.picture(picture, tbsEerste->iconSize())));
    tbsEerste->tabBar()->setTabData(tab, picture);
}

DialogDescription MainFrm::ReadDescription() const
{
    return describe([](std::u16string_view text) { return std::u16string(text); });
}

DialogDescription
MainFrm::describe(const std::function<std::u16string(std::u16string_view)> &text) const
{
    const auto typed = [&text](const QLineEdit *box) {
        const QString typedText = box->text();
        return text(std::u16string_view(QStringView(typedText).utf16(), typedText.size()));
    };
    DialogDescription description;
    description.strTitle = typed(txtTitle);
    description.strLine1 = typed(txtLine1);
    description.strLine2 = typed(txtLine2);
    description.strLine3 = typed(txtLine3);
    description.strVariable = typed(txtVar);
    description.kind = boxKind();
    description.buttons = ButtonSet{optButtonGroup->checkedId()};
    if (const int icon = optImgGroup->checkedId(); icon >= 0)
        description.icon = IconChoice{icon};
    description.more = m_more;
    description.more.helpFile = text(m_more.helpFile);
    description.more.defaultText = text(m_more.defaultText);
    return description;
}

void MainFrm::WriteDescription(const DialogDescription &description)
{
    const std::pair<QLineEdit *, const std::u16string *> texts[] = {
        {txtTitle, &description.strTitle},  {txtLine1, &description.strLine1},
        {txtLine2, &description.strLine2},  {txtLine3, &description.strLine3},
        {txtVar, &description.strVariable},
    };
    for (const auto &[box, text] : texts)
        box->setText(QString::fromStdU16String(*text));
    tbsEerste->setCurrentIndex(description.kind == BoxKind::MsgBox ? 0 : 1);
    if (description.kind == BoxKind::MsgBox) {
        SelectOption(optButtonGroup, description.buttons.index);
        SelectOption(optImgGroup, description.icon.index.value_or(-1));
    }
    // After the buttons: a default button their set does not show is kept
    // as given, as ReadDescription must give it back.
    m_more = description.more;
}

BoxKind MainFrm::boxKind() const
{
    return tbsEerste->currentIndex() == 0 ? BoxKind::MsgBox : BoxKind::InputBox;
}

ButtonSet MainFrm::msgBoxButtons() const
{
    return ButtonSet{m_inputBoxShown ? m_msgBoxButtons : optButtonGroup->checkedId()};
}

void MainFrm::keepDefaultButtonShown()
{
    if (m_more.defaultButton > 0 &&
        m_more.defaultButton >= ButtonCount(msgBoxButtons(), m_more.helpButton))
        m_more.defaultButton = 0;
}

PaneCode MainFrm::paneCode() const
{
    PaneCode pane;
    // Copy gives the code read back, spliced, and so does the pane.
    if (m_readLine) {
        pane.code = ShownLines(spliceRead().text, pane.shortened);
        return pane;
    }
    DialogDescription description =
        describe([&pane](std::u16string_view text) { return ShownText(text, pane.shortened); });
    pane.code = NewCode(BuildStatement(std::move(description), m_codeOptions->style())).text;
    return pane;
}

void MainFrm::setCodePaneShown(bool shown)
{
    if (shown == (m_codePane != nullptr && !m_codePane->isHidden()))
        return;
    if (m_codePane == nullptr) {
        m_codePane = new CodePane([this] { return paneCode(); }, centralWidget());
        m_codePane->setGeometry(inClient(Pixels(kCodePanePlace, m_scale)));
        QWidget::setTabOrder(optImg.back(), m_codePane);
    }
    m_codePane->setVisible(shown);
    const int growth = Pixels(kCodePanePlace.height, m_scale);
    resize(width(), height() + (shown ? growth : -growth));
    if (!lblReadNote->isHidden())
        placeReadNote();
}

void MainFrm::updateCodePane()
{
    if (m_codePane != nullptr)
        m_codePane->scheduleUpdate();
}

void MainFrm::showReadNotes()
{
    QStringList sentences;
    for (const ReadNote &note : m_readNotes)
        sentences << note.text;
    sentences << untestedAnswerNotes();
    if (m_rewriteStatement)
        sentences << tr(kRewrittenNote);
    lblReadNote->setText(sentences.join(u'\n'));
    lblReadNote->setVisible(!sentences.isEmpty());
    if (!sentences.isEmpty())
        placeReadNote();
    const int growth =
        sentences.isEmpty() ? 0 : lblReadNote->height() + Pixels(kReadNoteGap, m_scale);
    resize(width(), height() + growth - m_readNoteGrowth);
    m_readNoteGrowth = growth;
}

QStringList MainFrm::untestedAnswerNotes() const
{
    const int buttons = optButtonGroup->checkedId();
    // Code kept as written decides the buttons, not the options.
    if (!m_readLine || boxKind() != BoxKind::MsgBox || buttons < 0 ||
        KeptCode(m_more, Argument::Style) != nullptr ||
        KeptCode(m_more, Argument::Buttons) != nullptr)
        return {};
    const std::span<const MsgBoxResult> given = ButtonResults(ButtonCode(ButtonSet{buttons}));
    QStringList notes;
    for (const TestedAnswer &tested : m_readLine->tested) {
        if (std::find(given.begin(), given.end(), tested.answer) == given.end()) {
            notes << tr(kUntestedAnswerNote)
                         .arg(QString::fromStdU16String(tested.spelling),
                              optButton[buttons]->text());
        }
    }
    return notes;
}

void MainFrm::placeReadNote()
{
    const QWidget *above = m_codePane != nullptr && !m_codePane->isHidden()
                               ? static_cast<QWidget *>(m_codePane)
                               : cmdPreview;
    const int width = Pixels(kCodePanePlace.width, m_scale);
    lblReadNote->setGeometry(
        inClient(QRect(Pixels(kCodePanePlace.left, m_scale),
                       above->geometry().bottom() + 1 + Pixels(kReadNoteGap, m_scale), width,
                       lblReadNote->heightForWidth(width))));
}

void MainFrm::replaceKept(std::initializer_list<Argument> arguments)
{
    const std::vector<KeptArgument> before = m_more.kept;
    for (const Argument argument : arguments)
        ForgetKept(m_more, argument);
    noteReplaced(before);
}

void MainFrm::noteReplaced(const std::vector<KeptArgument> &before)
{
    if (before.size() == m_more.kept.size())
        return;
    for (const KeptArgument &kept : before) {
        if (KeptCode(m_more, kept.argument) != nullptr)
            continue;
        const auto note = std::find_if(m_readNotes.begin(), m_readNotes.end(),
                                       [&](const ReadNote &n) { return n.kept == kept.argument; });
        if (note != m_readNotes.end())
            note->text = ReplacedNote(kept);
        else
            m_readNotes.push_back({kept.argument, ReplacedNote(kept)});
    }
    showReadNotes();
    updateCodePane();
}

void MainFrm::Form_Load()
{
    optButton[0]->setChecked(true);
    m_statement.intStyle = 0;
    m_statement.intLineCount = 0;
    optImg[0]->setChecked(true);
}

void MainFrm::cmdPreview_Click()
{
    DialogDescription description = ReadDescription();
    const BoxKind kind = description.kind;
    // The dialect decides whether the chosen function is the one shown, and
    // Code in Texts how the texts show.
    const CodeStyle chosen = m_codeOptions->style();
    CodeStyle style;
    style.dialect = chosen.dialect;
    style.codeInTexts = chosen.codeInTexts;
    m_statement = BuildStatement(std::move(description), style);
    if (Preview(m_statement, kind, m_platform))
        txtTitle->setFocus(Qt::OtherFocusReason);
}

void MainFrm::cmdCopy_Click()
{
    m_statement = BuildStatement(ReadDescription(), m_codeOptions->style());
    const std::optional<QString> code =
        m_readLine ? Copyable(spliceRead()) : Copyable(NewCode(m_statement));
    if (!code) {
        m_platform.messageBox(tr(kTooLongPrompt).arg(kStatementContinuations), kNotCopiedStyle,
                              QString::fromLatin1(kMessageTitle));
        return;
    }
    m_platform.clearClipboard();
    if (m_platform.setClipboardText(*code)) {
        emit codeCopied(*code);
    } else {
        m_platform.messageBox(tr(kNotCopiedPrompt), kNotCopiedStyle,
                              QString::fromLatin1(kMessageTitle));
    }
}

SpliceResult MainFrm::spliceRead() const
{
    const CodeStyle chosen = m_codeOptions->style();
    CodeStyle style = InWrittenForm(chosen, m_readLine->read.form);
    if (m_rewriteStatement)
        style.result = chosen.result;
    DialogDescription edited = ReadDescription();
    if (m_readLine->read.description)
        KeepLineEnds(*m_readLine->read.description, edited);
    return Splice(m_readLine->text, m_readLine->read, edited, style, m_rewriteStatement);
}

void MainFrm::cmdClearall_Click()
{
    for (QLineEdit *box : {txtTitle, txtLine1, txtLine2, txtLine3, txtVar})
        box->setText(QString());
    if (m_inputBoxShown) {
        m_msgBoxButtons = 0;
        m_msgBoxIcon = 0;
    } else {
        optButton[0]->setChecked(true);
        optImg[0]->setChecked(true);
    }
    m_more = MoreOptions{};
    m_readNotes.clear();
    if (m_readLine && !m_readLine->fromEditor) {
        m_readLine.reset();
        m_rewriteStatement = false;
    }
    showReadNotes();
    txtTitle->setFocus(Qt::OtherFocusReason);
}

void MainFrm::cmdExit_Click()
{
    close();
}

void MainFrm::mnuReadCode_Click()
{
    const QString code = m_platform.clipboardText();
    if (code.isEmpty()) {
        m_platform.messageBox(tr(kNoTextPrompt), kNotReadStyle, QString::fromLatin1(kMessageTitle));
        return;
    }
    ReadCode(code);
}

void MainFrm::ReadCode(const QString &code)
{
    readCode(code, false);
}

bool MainFrm::EditCode(const QString &code)
{
    if (!readCode(code, true))
        return false;
    m_codeOptions->showWrittenForm(m_readLine->read.form);
    updateCodePane();
    return true;
}

bool MainFrm::readCode(const QString &code, bool fromEditor)
{
    const CodeStyle style = m_codeOptions->style();
    ReadOptions options;
    options.codeInTexts = style.codeInTexts;
    std::u16string text = code.toStdU16String();
    ReadResult read = ReadStatement(text, options);
    if (!read.description) {
        m_platform.messageBox(ReadErrorText(*read.error), kNotReadStyle,
                              QString::fromLatin1(kMessageTitle));
        return false;
    }
    const std::u16string &variable = read.description->strVariable;
    if (std::any_of(variable.begin(), variable.end(), IsLineBreak)) {
        m_platform.messageBox(tr(kBrokenVariablePrompt), kNotReadStyle,
                              QString::fromLatin1(kMessageTitle));
        return false;
    }
    const DialogDescription &description = *read.description;
    WriteDescription(description);
    m_codeOptions->keepSpelling(read.form);
    // What the line needs of the code style is chosen for this window only,
    // so that Copy writes what was read; the saved style stays the user's.
    m_readNotes.clear();
    if (read.codeInTexts && !style.codeInTexts) {
        m_codeOptions->showCodeInTexts();
        m_readNotes.push_back({std::nullopt, tr(kCodeInTextsNote)});
    }
    const FunctionFacts &facts = FactsOf(description.more.function, description.kind);
    for (const Parameter &parameter : facts.arguments) {
        if (const std::u16string *code = KeptCode(description.more, parameter.argument))
            m_readNotes.push_back({parameter.argument, KeptNote({parameter.argument, *code})});
    }
    // A function only another dialect has brings its dialect with it.
    Dialect dialect = read.dialect.value_or(style.dialect);
    if (!facts.dialects[std::size_t(dialect)]) {
        dialect = facts.dialects[std::size_t(style.dialect)] ? style.dialect
                                                             : FirstDialectOf(facts.function);
    }
    const bool changed = dialect != style.dialect;
    const bool told = dialect == read.dialect;
    if (changed) {
        m_codeOptions->showDialect(dialect);
        if (told) {
            m_readNotes.push_back(
                {std::nullopt, tr("The line is written in %1: the dialect is %1 for this window.")
                                   .arg(DialectName(dialect))});
        }
    }
    if (read.moreCalls)
        m_readNotes.push_back({std::nullopt, tr(kMoreCallsPrompt)});
    // The editor puts what Copy gives in its own code's place, so that code
    // stays what Copy gives back.
    if (fromEditor || !m_readLine || !m_readLine->fromEditor) {
        std::vector<TestedAnswer> tested = TestedAnswers(text, read.spans);
        m_readLine = ReadLine{std::move(text), std::move(read), std::move(tested), fromEditor};
        m_rewriteStatement = false;
    }
    showReadNotes();
    updateCodePane();
    if (changed && !told) {
        m_platform.messageBox(
            tr("The code calls %1, which Tasvorin writes in %2 only: the dialect is now %3.")
                .arg(QString::fromStdU16String(std::u16string(facts.caption)), DialectNames(facts),
                     DialectName(dialect)),
            kMoreCallsStyle, QString::fromLatin1(kMessageTitle));
    }
    return true;
}

void MainFrm::mnuExit_Click()
{
    close();
}

void MainFrm::mnuMoreOptions_Click()
{
    MoreOptionsDialog dialog(m_more, boxKind(), msgBoxButtons(), m_codeOptions->style().dialect,
                             this);
    if (dialog.exec() == QDialog::Accepted) {
        const std::vector<KeptArgument> before = m_more.kept;
        m_more = dialog.options();
        noteReplaced(before);
        updateCodePane();
    }
}

void MainFrm::mnuAbout_Click()
{
    m_about = new AboutFrm(this);
    m_about->show();
    PaintBefore(m_about, this);
    {
        const QuietMenuBar quiet(menuBar());
        setEnabled(false);
    }
    m_about->comeForward();
}

// Behind the disabled main window, the About window would leave the program
// looking frozen.
void MainFrm::bringAboutForward()
{
    if (m_about)
        m_about->comeForward();
}

void MainFrm::mnuLicences_Click()
{
    if (m_licences == nullptr)
        m_licences = new LicencesFrm(this);
    m_licences->show();
    m_licences->raise();
    m_licences->activateWindow();
}

void MainFrm::mnuCodePane_Click()
{
    setCodePaneShown(mnuCodePane->isChecked());
    CodePane::SaveShown(mnuCodePane->isChecked());
}

void MainFrm::tbsEerste_Click()
{
    const bool msgBox = tbsEerste->currentIndex() == 0;
    setTabPicture(0, msgBox ? 1 : 2);
    setTabPicture(1, msgBox ? 2 : 1);
    showChoicesOf(boxKind());
    Frame3->setToolTip(tr(msgBox ? kIconTipMsgBox : kIconTipInputBox));
    if (m_readLine)
        showReadNotes();
}

void MainFrm::showChoicesOf(BoxKind kind)
{
    const bool inputBox = kind == BoxKind::InputBox;
    if (inputBox == m_inputBoxShown)
        return;
    if (inputBox) {
        // A disabled option would keep the focus, and no key would reach it.
        QWidget *focus = focusWidget();
        if (focus != nullptr && (Frame1->isAncestorOf(focus) || Frame3->isAncestorOf(focus)))
            tbsEerste->setFocus(Qt::OtherFocusReason);
        m_msgBoxButtons = optButtonGroup->checkedId();
        m_msgBoxIcon = optImgGroup->checkedId();
    }
    m_inputBoxShown = inputBox;
    Frame1->setEnabled(!inputBox);
    Frame3->setEnabled(!inputBox);
    SelectOption(optButtonGroup, inputBox ? 1 : m_msgBoxButtons);
    SelectOption(optImgGroup, inputBox ? -1 : m_msgBoxIcon);
}

void MainFrm::noteVariable()
{
    const QString typed = txtVar->text();
    const Dialect dialect = m_codeOptions->style().dialect;
    const bool noted =
        !typed.isEmpty() &&
        !IsAssignable(std::u16string_view(QStringView(typed).utf16(), typed.size()), dialect);
    lblVarNote->setVisible(noted);
    const QString why = noted ? tr(kVarNoteWhy).arg(DialectName(dialect)) : QString();
    lblVarNote->setToolTip(why);
    txtVar->setAccessibleDescription(why);
}

void MainFrm::txtTitle_GotFocus()
{
    SelectWholeText(txtTitle);
}

void MainFrm::txtLine1_GotFocus()
{
    SelectWholeText(txtLine1);
}

void MainFrm::txtLine2_GotFocus()
{
    SelectWholeText(txtLine2);
}

void MainFrm::txtLine3_GotFocus()
{
    SelectWholeText(txtLine3);
}

void MainFrm::txtVar_GotFocus()
{
    SelectWholeText(txtVar);
}

bool MainFrm::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::LayoutDirectionChange && isRightToLeft() != m_mirrored)
        mirror();
    // While disabled, going to the main window goes to the About window,
    // as going to the owner of a modal dialog goes to the dialog. Queued,
    // so that the activation under way ends first.
    if (!isEnabled() && (type == QEvent::WindowActivate || type == QEvent::MouseButtonPress))
        QMetaObject::invokeMethod(this, &MainFrm::bringAboutForward, Qt::QueuedConnection);
    return QMainWindow::event(event);
}

bool MainFrm::eventFilter(QObject *watched, QEvent *event)
{
    const std::pair<QLineEdit *, void (MainFrm::*)()> boxes[] = {
        {txtTitle, &MainFrm::txtTitle_GotFocus}, {txtLine1, &MainFrm::txtLine1_GotFocus},
        {txtLine2, &MainFrm::txtLine2_GotFocus}, {txtLine3, &MainFrm::txtLine3_GotFocus},
        {txtVar, &MainFrm::txtVar_GotFocus},
    };
    for (const auto &[box, gotFocus] : boxes) {
        if (watched != box)
            continue;
        if (event->type() == QEvent::FocusIn) {
            // Coming back from a dialog or a menu is not entering the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            (this->*gotFocus)();
            m_boxEnteredByClick = reason == Qt::MouseFocusReason ? box : nullptr;
        } else if (event->type() == QEvent::MouseButtonPress && m_boxEnteredByClick == box) {
            m_boxEnteredByClick = nullptr;
            // The press would put the cursor where it fell and drop the
            // selection just made.
            return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        }
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tasvorin
