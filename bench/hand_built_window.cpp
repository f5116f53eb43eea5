// The floor for the main window's memory: a plain Qt program that builds the
// main window's widgets by hand, at their places, with the same pictures and
// the catalog and Qt's translations of the system's language loaded as the
// program loads them. None of the window's own classes, rules or handlers.
#include "button_captions.h"
#include "language.h"
#include "pictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>

namespace {

// At the program's 15 twips a pixel.
QRect Place(int left, int top, int width, int height)
{
    // Integer division drops any remainder: Place(240, 120, 6615, 4335) gives 16, 8, 441, 289,
    // while a top of 320 becomes 21.
    return {left / 15, top / 15, width / 15, height / 15};
}

// The text is a borrowed pointer to a string literal, so rows cost no copies. The tabs leave the
// place empty because the tab widget lays out its own pages.
struct Placed
{
    const char *text;
    QRect place;
};

void AddMenus(QMenuBar *bar)
{
    struct Item
    {
        const char *menu;
        const char *caption;
        const char *shortcut;
    };
    // The rows of one menu must stand together. The loop opens a new menu whenever the menu
    // caption differs from the row before, so a File row placed after the View row would add a
    // second File menu.
    static constexpr Item kItems[] = {
        {"&File", "&Read Code from Clipboard", "Ctrl+Shift+V"},
        {"&File", "&Exit", ""},
        {"&View", "&Code Pane", "F4"},
        {"&Options", "&Named Constants", ""},
        {"&Options", "ASCII-&Safe Text", ""},
        {"&Options", "Code in &Texts {…}", ""},
        {"&Options", "&More Dialog Options...", "Ctrl+M"},
        {"&Help", "&About", ""},
        {"&Help", "&Licences...", ""},
    };
    QMenu *menu = nullptr;
    QString menuCaption;
    for (const Item &item : kItems) {
        // Captions are compared before translation. The first row differs from the empty start
        // value, so menu is set before it is first used.
        if (menuCaption != QLatin1String(item.menu)) {
            menuCaption = QLatin1String(item.menu);
            menu = bar->addMenu(QCoreApplication::translate("tasvorin::MainFrm", item.menu));
        }
        QAction *action =
            menu->addAction(QCoreApplication::translate("tasvorin::MainFrm", item.caption));
        // An empty text gives an empty key sequence, which binds no key and which the next
        // statement tests.
        action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        // "&Named Constants" has no shortcut and becomes checkable; "&More Dialog Options..." has
        // Ctrl+M and stays a plain command.
        action->setCheckable(menuCaption == QLatin1String("&Options") &&
                             action->shortcut().isEmpty());
    }
    struct Choices
    {
        const char *caption;
        // A shorter list is filled up with nullptr, which the loop below skips: Dialect has three
        // entries and one filler.
        std::array<const char *, 4> items;
    };
    static constexpr Choices kChoices[] = {
        {"&Result",
         {"&Assign to Variable", "&Call Without Result", "&If ... Then", "&Select Case"}},
        {"&Dialect", {"VB&6, VBA and twinBASIC", "VB&Script", "VB.&NET", nullptr}},
    };
    for (const Choices &choices : kChoices) {
        QMenu *submenu = menu->addMenu(choices.caption);
        for (const char *item : choices.items) {
            if (item != nullptr)
                submenu->addAction(QCoreApplication::translate("tasvorin::CodeOptions", item))
                    ->setCheckable(true);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Captions are translated once, while the widgets are built, so the catalog has to be in place
    // before the first lookup. Qt's own translations are loaded only when InstallCatalog returns
    // true.
    if (tasvorin::InstallCatalog())
        tasvorin::LoadQtTranslations();
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("tasvorin::MainFrm", text);
    };

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tasvorin v1.0"));
    window.setWindowIcon(tasvorin::ApplicationIcon());
    AddMenus(window.menuBar());
    // The window takes ownership of its central widget, and each widget below gets a parent, so
    // all are freed with the window and none is deleted by hand.
    auto *client = new QWidget;
    window.setCentralWidget(client);

    auto *tabs = new QTabWidget(client);
    tabs->setGeometry(Place(240, 120, 6615, 4335));
    tabs->setIconSize(QSize(16, 16));
    const Placed kTabs[] = {{"Message Box", {}}, {"Input Box   ", {}}};
    const char *kFaces[] = {tasvorin::resource::kFaceLeft, tasvorin::resource::kFaceRight};
    for (int i = 0; i < 2; ++i) {
        tabs->addTab(new QWidget, tr(kTabs[i].text));
        tabs->setTabIcon(
            i, QIcon(tasvorin::LoadPicture(QString::fromLatin1(kFaces[i]), QSize(32, 32))));
    }
    const Placed kCommands[] = {{"&Preview", Place(240, 4560, 1320, 495)},
                                {"&Copy", Place(1920, 4560, 1320, 495)},
                                {"Clear &All", Place(3720, 4560, 1320, 495)},
                                {"&Exit", Place(5520, 4560, 1320, 495)}};
    for (const Placed &command : kCommands)
        (new QPushButton(tr(command.text), client))->setGeometry(command.place);

    // The three group boxes are children of client, not of a tab page. Made after the tabs, they
    // stack above them, and their places count from the client's corner.
    auto *buttons = new QGroupBox(tr("Button Options"), client);
    buttons->setGeometry(Place(720, 3240, 5655, 975));
    auto *texts = new QGroupBox(tr("Text"), client);
    texts->setGeometry(Place(480, 480, 4575, 2775));
    auto *icons = new QGroupBox(tr("Icon"), client);
    icons->setGeometry(Place(5160, 480, 1455, 2775));

    // Labels and boxes are paired by index, so both arrays need the same five rows. Their places
    // count from the Text group's corner.
    const Placed kLabels[] = {{"Title", Place(720, 320, 495, 255)},
                              {"Line 1", Place(600, 780, 495, 255)},
                              {"Line 2", Place(600, 1240, 495, 165)},
                              {"Line 3", Place(600, 1700, 615, 225)},
                              {"The variable:", Place(120, 2160, 975, 255)}};
    const Placed kBoxes[] = {{"Title comes here...", Place(1320, 240, 2775, 315)},
                             {"", Place(1320, 720, 2775, 285)},
                             {"", Place(1320, 1200, 2775, 285)},
                             {"", Place(1320, 1680, 2775, 285)},
                             {"", Place(1320, 2160, 2775, 315)}};
    for (int i = 0; i < 5; ++i) {
        (new QLabel(tr(kLabels[i].text), texts))->setGeometry(kLabels[i].place);
        (new QLineEdit(QString::fromLatin1(kBoxes[i].text), texts))->setGeometry(kBoxes[i].place);
    }
    const Placed kButtonOptions[] = {{"Ok", Place(120, 240, 615, 255)},
                                     {"OK / Cancel", Place(960, 240, 1215, 255)},
                                     {"Yes / No", Place(2400, 240, 1095, 255)},
                                     {"Retry / Cancel", Place(3600, 240, 1455, 255)},
                                     {"Yes / No / Cancel", Place(120, 660, 2055, 195)},
                                     {"Abort / Retry / Ignore", Place(2400, 660, 2415, 255)}};
    // Radio buttons with the same parent exclude each other, so this group and the icon group each
    // hold their own choice.
    for (const Placed &option : kButtonOptions)
        (new QRadioButton(tr(option.text), buttons))->setGeometry(option.place);
    const char *kIcons[] = {tasvorin::resource::kInformation, tasvorin::resource::kQuestion,
                            tasvorin::resource::kExclamation, tasvorin::resource::kStop};
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(QStringLiteral("Option%1").arg(i + 1), icons);
        // Rows are 600 twips, or 40 pixels, apart: the tops are 24, 64, 104 and 144.
        option->setGeometry(Place(1080, 360 + 600 * i, 255, 255));
        auto *picture = new QLabel(icons);
        picture->setGeometry(Place(480, 240 + 600 * i, 480, 480));
        // The geometry must be set first, because the size asked for is the label's own, 480 / 15
        // = 32 pixels each way.
        picture->setPixmap(tasvorin::LoadPicture(QString::fromLatin1(kIcons[i]), picture->size()));
    }

    // The menu bar takes its height from the window, so its hint is added once the menus are
    // filled. The command buttons end at 304 + 33 = 337 of the client's 345 pixels.
    window.resize(476, 345 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
