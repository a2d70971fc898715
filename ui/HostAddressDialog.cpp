/*
 * Runs a modal text prompt and writes the trimmed answer to the caller's string only on
 * acceptance, so cancelling leaves the previous address as it was.
 */
#include "HostAddressDialog.h"

#include "NetworkSettings.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>

bool AskHostAddressInDialog(QWidget* parent, CStr& address)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Host address"));
    dialog.setLabelText(
        QStringLiteral("Host computer's name or number (add :port when it is not %1):").arg(ReadCallerPort()));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromLatin1(address.GetText()));
    // A blank address names no host: OK waits for one. (Naming the button
    // makes the dialog build its buttons.)
    dialog.setOkButtonText(QStringLiteral("OK"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    const auto allowOk = [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); };
    QObject::connect(&dialog, &QInputDialog::textValueChanged, ok, allowOk);
    // The signal reports only later edits, so the starting text is checked once by hand; an empty
    // or blank one opens the dialog with OK disabled.
    allowOk(dialog.textValue());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    address = dialog.textValue().trimmed().toLatin1().constData();
    return true;
}
