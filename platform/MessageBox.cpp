#include "MessageBox.h"

#include <QMessageBox>

namespace {
MessageBoxSink& Sink()
{
    static MessageBoxSink sink;
    return sink;
}
}

void ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption)
{
    if (Sink()) {
        Sink()(owner, text, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(caption.c_str()), QString::fromLatin1(text.c_str()),
                    QMessageBox::Ok, owner);
    box.exec();
}

void SetMessageBoxSink(MessageBoxSink sink)
{
    Sink() = std::move(sink);
}
