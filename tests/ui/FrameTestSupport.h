#pragma once

#include "Beep.h"
#include "CMainFrame.h"
#include "FileDialog.h"
#include "FullScreenMedia.h"
#include "GameStartup.h"
#include "MessageBox.h"
#include "ModalAnswers.h"
#include "TemporarySettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Answers the message boxes and file dialogs shown while it lives, in the
// order given (a message box with no answer left gets OK, a file dialog
// with none left is cancelled), and keeps what each asked; full-screen
// videos and pictures are only noted; the game's own modal dialogs go to
// its dialog answers.
class CDialogAnswers {
public:
    CDialogAnswers()
    {
        SetMessageBoxSink([this](const CMessageBoxRequest& request) {
            m_messages.push_back(request);
            if (m_messageAnswers.empty())
                return ANSWER_OK;
            const EMessageAnswer answer = m_messageAnswers.front();
            m_messageAnswers.pop_front();
            return answer;
        });
        SetFullScreenMediaSink([this](const CFullScreenMediaRequest& request) { m_media.push_back(request); });
        SetFileDialogSink([this](const CFileDialogRequest& request) {
            m_fileDialogs.push_back(request);
            if (m_fileAnswers.empty())
                return std::optional<std::string>();
            const std::optional<std::string> answer = m_fileAnswers.front();
            m_fileAnswers.pop_front();
            return answer;
        });
    }
    ~CDialogAnswers()
    {
        SetMessageBoxSink({});
        SetFileDialogSink({});
        SetFullScreenMediaSink({});
    }

    void Answer(EMessageAnswer answer) { m_messageAnswers.push_back(answer); }
    void ChooseFile(std::optional<std::string> path) { m_fileAnswers.push_back(std::move(path)); }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const CMessageBoxRequest& message : m_messages)
            texts.push_back(message.text);
        return texts;
    }

    std::vector<CMessageBoxRequest> m_messages;
    std::vector<CFileDialogRequest> m_fileDialogs;
    // The videos and pictures that would have been shown full screen.
    std::vector<CFullScreenMediaRequest> m_media;
    CModalAnswers m_dialogs;

private:
    std::deque<EMessageAnswer> m_messageAnswers;
    std::deque<std::optional<std::string>> m_fileAnswers;
};

// Writes a picture of a window into the build tree's screenshot folder.
inline bool SaveScreenshot(const QImage& picture, const char* name)
{
    QDir().mkpath(QStringLiteral(BRACKENRIDGE_SCREENSHOT_DIR));
    return picture.save(QStringLiteral(BRACKENRIDGE_SCREENSHOT_DIR "/") + QString::fromLatin1(name), "PNG");
}

// Qt's own entry for a key on its way to a window: the shortcuts first.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

// Presses and releases a key as the window system would deliver it: the
// window's shortcuts (accelerators) first, then the key events.
inline void PressKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (qt_sendShortcutOverrideEvent(to, 0, key, modifiers, QString(), false, 1))
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(to, &release);
}

// Counts the beeps sounded while it lives.
class CBeepCounter {
public:
    CBeepCounter()
    {
        SetBeepSink([this] { ++m_beeps; });
    }
    ~CBeepCounter() { SetBeepSink({}); }
    int m_beeps = 0;
};

// Runs the handler on the modal dialog that the next call opens, inside its
// loop, as soon as the loop runs; a call that opens none leaves the handler
// to the next event pass with no dialog (null).
inline void OnNextModalDialog(std::function<void(QWidget* dialog)> handler)
{
    QTimer::singleShot(0, [handler] { handler(QApplication::activeModalWidget()); });
}

// A main frame created, shown at 1000 x 700 and started.
inline void ShowMainFrame(CMainFrame& frame)
{
    EXPECT_TRUE(frame.Create("Brackenridge"));
    frame.resize(1000, 700);
    frame.show();
    QApplication::processEvents();
}

// The game's main frame on a start file, shown and started, after the
// game's process-wide settings.
inline std::unique_ptr<CMainFrame> MakeShownMainFrame(const char* startFile = "Marrach.scn")
{
    InitialiseGameSettings();
    auto frame = std::make_unique<CMainFrame>(startFile, START_NORMAL, false);
    ShowMainFrame(*frame);
    return frame;
}
