#include "licences_frm.h"

#include "pictures.h"
#include "screen_fit.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

namespace tasvorin {
namespace {

// Licence texts are laid out for this many columns.
constexpr int kColumns = 80;
constexpr int kRows = 30;

QString ResourceText(const char *name)
{
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Tasvorin's licence, then the notices, as built into the program.
QString LicencesText()
{
    return ResourceText(":/licences/LICENSE") + QLatin1Char('\n') +
           ResourceText(":/licences/THIRD-PARTY-NOTICES.txt");
}

} // namespace

LicencesFrm::LicencesFrm(QWidget *mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("licencesFrm"));
    setWindowTitle(tr("Licences"));
    setWindowIcon(ApplicationIcon());

    txtLicences = new QPlainTextEdit(this);
    txtLicences->setObjectName(QStringLiteral("txtLicences"));
    txtLicences->setAccessibleName(tr("Licences"));
    txtLicences->setReadOnly(true);
    // Read-only, yet a keyboard user can still select and copy a part.
    txtLicences->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtLicences->setTabChangesFocus(true);
    // Wrapped, so that no line of a licence is out of sight to the right.
    txtLicences->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtLicences->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtLicences->setPlainText(LicencesText());

    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtLicences);
    layout->addLayout(buttons);

    // Wide enough for the texts' lines where the screen has the room, and
    // resizable.
    const QFontMetrics metrics(txtLicences->font());
    const int frame =
        2 * (txtLicences->frameWidth() + int(txtLicences->document()->documentMargin()));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins margins = layout->contentsMargins();
    const QSize wanted(metrics.horizontalAdvance(QString(kColumns, QLatin1Char('x'))) + frame +
                           scrollBar + margins.left() + margins.right(),
                       metrics.lineSpacing() * kRows + frame + layout->spacing() +
                           cmdClose->sizeHint().height() + margins.top() + margins.bottom());
    resize(wanted.boundedTo(RoomOnScreen(*this)));
    txtLicences->setFocus();
}

} // namespace tasvorin
