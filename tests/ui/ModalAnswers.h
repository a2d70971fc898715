#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Acts on the modal dialogs (the game's own, not message boxes or file
// dialogs) that open while it lives: each new one gets the next action in
// the order given, which should close it; a dialog with no action left is
// rejected, as by Esc. The captions of the dialogs met are kept.
class CModalAnswers {
public:
    using Action = std::function<void(QDialog& dialog)>;

    CModalAnswers()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

    void Then(Action action) { m_actions.push_back(std::move(action)); }
    void ThenAccept()
    {
        Then([](QDialog& dialog) { dialog.accept(); });
    }

    std::vector<std::string> m_captions;

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("answered").toBool())
            return;
        dialog->setProperty("answered", true);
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
