/*
 * Builds a dialog's button box and wires its signals to the dialog.
 */
#include "DialogButtons.h"

#include "DialogHelp.h"

#include <QDialog>

QDialogButtonBox* MakeDialogButtons(QDialog& dialog, QDialogButtonBox::StandardButtons buttons, bool help)
{
    dialog.setWindowModality(Qt::WindowModal);
    auto* box = new QDialogButtonBox(help ? buttons | QDialogButtonBox::Help : buttons, &dialog);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // With the dialog as context, Qt drops the connection when the dialog dies, so the captured
    // reference cannot dangle.
    QObject::connect(box, &QDialogButtonBox::helpRequested, &dialog, [&dialog] { OnDialogHelp(dialog); });
    return box;
}
