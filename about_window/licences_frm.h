// Help > Licences: Tasvorin's licence and the notices of the libraries its
// Windows build carries, as plain text to read, select and copy.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tasvorin {

// Its own window over the main one, which stays usable; Esc closes it.
class LicencesFrm : public QDialog
{
    Q_OBJECT

public:
    explicit LicencesFrm(QWidget *mainWindow);

private:
    QPlainTextEdit *txtLicences = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace tasvorin
