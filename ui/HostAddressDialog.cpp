#include "HostAddressDialog.h"

#include <QInputDialog>

bool AskHostAddressInDialog(QWidget* parent, CStr& address)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Host address"));
    dialog.setLabelText(QStringLiteral("Host address (name or number, then :port when not 47900):"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromLatin1(address.GetText()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    address = dialog.textValue().trimmed().toLatin1().constData();
    return true;
}
