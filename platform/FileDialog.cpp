/*
 * Shows the open and save dialogs, or hands the request to a replacement function when one is
 * installed. A request passes through the sink check first; only without a sink is its filter
 * converted to Qt's form, the dialog built, sized, centred and run. The sink is the one piece of
 * state kept between calls, and it stays in force until it is replaced.
 */
#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>

namespace {
FileDialogSink& Sink()
{
    // Built on first use, so a sink can be installed before this file's other statics would exist.
    static FileDialogSink sink;
    return sink;
}

// Moves the dialog so that its centre is the owner's centre, size kept.
void CentreOnOwner(QWidget& dialog, const QWidget* owner)
{
    if (!owner)
        return;
    const QRect frame = owner->frameGeometry();
    const QSize size = dialog.frameGeometry().size();
    // A dialog larger than its owner gives a negative half difference and starts outside it: owner
    // left 100 and width 800, dialog width 1000, gives left 0.
    dialog.move(frame.left() + (frame.width() - size.width()) / 2, frame.top() + (frame.height() - size.height()) / 2);
}
}

std::string ConvertFileFilter(const std::string& filter)
{
    std::string result;
    std::size_t at = 0;
    while (at < filter.size()) {
        const std::size_t bar = filter.find('|', at);
        // Text after the last complete pair has no bar and is dropped.
        if (bar == std::string::npos)
            break;
        // A missing closing bar is accepted for the last pattern. In "A|*.a|B|*.b|" the first bar
        // is at 1 and the next at 5, so the pattern has 5 - 1 - 1 = 3 characters and the next pair
        // starts at 6.
        const std::size_t next = filter.find('|', bar + 1);
        const std::string description = filter.substr(at, bar - at);
        const std::string pattern =
            filter.substr(bar + 1, (next == std::string::npos ? filter.size() : next) - bar - 1);
        at = next == std::string::npos ? filter.size() : next + 1;
        if (pattern.empty())
            continue;
        // The separator goes in only after the empty-pattern test, so a dropped pair leaves no
        // empty entry between two others.
        if (!result.empty())
            result += ";;";
        // Patterns are separated by ";" in the program's form, by blanks in Qt's.
        std::string patterns = pattern;
        for (char& c : patterns)
            c = c == ';' ? ' ' : c;
        // "Maps|*.a;*.b|" names no pattern in its description and becomes "Maps (*.a *.b)".
        if (description.find("(" + pattern + ")") != std::string::npos ||
            description.find("(" + patterns + ")") != std::string::npos)
            result += description;
        else
            result += description + " (" + patterns + ")";
    }
    return result;
}

std::optional<std::string> RunFileDialog(const CFileDialogRequest& request)
{
    if (Sink())
        return Sink()(request);
    const bool save = request.kind == CFileDialogRequest::SAVE;
    QFileDialog dialog(request.owner, save ? QStringLiteral("Save As") : QStringLiteral("Open"),
                       QStringLiteral("."), QString::fromStdString(ConvertFileFilter(request.filter)));
    // Qt's own dialog, so that it can be placed.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt asks before replacing a file by default, so the prompt is switched off when its flag is
    // missing.
    if (save && !(request.flags & CFileDialogRequest::OVERWRITE_PROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.defaultFileName.empty())
        dialog.selectFile(QString::fromStdString(request.defaultFileName));
    // The size must be settled before centring, which computes the position from it.
    dialog.adjustSize();
    CentreOnOwner(dialog, request.owner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdString();
}

void SetFileDialogSink(FileDialogSink sink)
{
    Sink() = std::move(sink);
}
