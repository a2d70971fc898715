#pragma once

#include "CGame.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "QtTestApplication.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Starts the shipped scenario with the optional rules and the computer's
// fog of war on the sides given, people playing both; tests run in the
// folder the game runs from.
inline bool StartMarrach(CGame& game, unsigned int optionalRules = 0, bool fog0 = false, bool fog1 = false)
{
    InitialiseGameSettings();
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 0};
    const bool fog[2] = {fog0, fog1};
    return in && game.StartScenario(in, computerRun, fog, optionalRules);
}

inline std::vector<std::string> RowTexts(const QListWidget& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i)
        rows.push_back(list.item(i)->text().toStdString());
    return rows;
}

// Shows the dialog offscreen and writes its picture into the build tree.
inline void ShowAndShoot(QWidget& dialog, const char* name)
{
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), name)) << name;
}

// Waits for a modal dialog other than the one that was active, then runs
// the action on it and frees itself.
struct CModalWatch {
    QWidget* before;
    std::function<void(QDialog&)> action;

    static void Check(CModalWatch* watch)
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == watch->before) {
            QTimer::singleShot(1, [watch] { Check(watch); });
            return;
        }
        const std::unique_ptr<CModalWatch> owned(watch);
        owned->action(*dialog);
    }
};

// Runs the action on the modal dialog that opens next, once its own event
// loop runs.
inline void OnNextModal(std::function<void(QDialog&)> action)
{
    auto* watch = new CModalWatch{QApplication::activeModalWidget(), std::move(action)};
    QTimer::singleShot(0, [watch] { CModalWatch::Check(watch); });
}
