#pragma once

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Acts on the modal dialogs (the game's own; message boxes and file dialogs
// have their sinks) that open while it lives. Each dialog that opens gets
// the next action given, at once; the action should close it. A dialog
// left open with no action for half a second is rejected, as by Esc, so a
// test never hangs (and handlers of the dialog's own, run at once, come
// first). Of several living at once the newest acts. The captions of the
// dialogs met are kept.
class CModalAnswers {
public:
    using Action = std::function<void(QDialog& dialog)>;

    CModalAnswers()
    {
        Living().push_back(this);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        if (QCoreApplication::instance())
            m_timer.start();
    }
    ~CModalAnswers() { std::erase(Living(), this); }
    CModalAnswers(const CModalAnswers&) = delete;
    CModalAnswers& operator=(const CModalAnswers&) = delete;

    void Then(Action action) { m_actions.push_back(std::move(action)); }
    void ThenAccept()
    {
        Then([](QDialog& dialog) { dialog.accept(); });
    }

    std::vector<std::string> m_captions;

private:
    static constexpr qint64 kPatience = 500; // ms

    static std::vector<CModalAnswers*>& Living()
    {
        static std::vector<CModalAnswers*> living;
        return living;
    }

    void Poll()
    {
        if (Living().back() != this)
            return;
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("answered").toBool())
            return;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (m_actions.empty()) {
            if (!dialog->property("seen").isValid())
                dialog->setProperty("seen", now);
            if (now - dialog->property("seen").toLongLong() < kPatience)
                return;
        }
        // Claimed for this showing; a persistent dialog shown again is new.
        dialog->setProperty("answered", true);
        QObject::connect(
            dialog, &QDialog::finished, dialog,
            [dialog] {
                dialog->setProperty("answered", false);
                dialog->setProperty("seen", QVariant());
            },
            Qt::SingleShotConnection);
        m_captions.push_back(dialog->windowTitle().toStdString());
        if (m_actions.empty()) {
            dialog->reject();
            return;
        }
        Action action = std::move(m_actions.front());
        m_actions.pop_front();
        action(*dialog);
    }

    QTimer m_timer;
    std::deque<Action> m_actions;
};
