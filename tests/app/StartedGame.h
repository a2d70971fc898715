#pragma once

#include "../ui/FrameTestSupport.h"
#include "CGameApp.h"
#include "CMainFrame.h"
#include "COffscreenScreen.h"
#include "GameStartup.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The game as it starts from a command line, on an offscreen screen of the
// given size; each test makes its own application object. What the start
// asks is answered by the answers prepared before (given to the function
// before the start).
class CStartedGame {
public:
    CStartedGame(std::vector<std::string> arguments, int screenWidth = 1280, int screenHeight = 800,
                 const std::function<void(CDialogAnswers&)>& prepare = {})
        : m_screen(screenWidth, screenHeight), m_arguments(std::move(arguments))
    {
        m_arguments.insert(m_arguments.begin(), "brackenridge");
        for (std::string& argument : m_arguments)
            m_argv.push_back(argument.data());
        m_argv.push_back(nullptr);
        m_argc = static_cast<int>(m_arguments.size());
        m_application = std::make_unique<CGameApp>(m_argc, m_argv.data());
        m_settings = std::make_unique<CTemporarySettings>();
        m_answers = std::make_unique<CDialogAnswers>();
        if (prepare)
            prepare(*m_answers);
        m_started = m_application->InitInstance();
        QApplication::processEvents();
    }
    ~CStartedGame()
    {
        m_answers.reset();
        m_settings.reset();
        m_application.reset();
        // Back to the shared code's defaults for the next application.
        g_gameTitle = "";
        g_defaultVisibility = 5;
    }

    CGameApp& App() { return *m_application; }
    CMainFrame& Frame() { return *m_application->GetMainFrame(); }
    CDialogAnswers& Answers() { return *m_answers; }
    bool IsStarted() const { return m_started; }

private:
    COffscreenScreen m_screen;
    std::vector<std::string> m_arguments;
    std::vector<char*> m_argv;
    int m_argc = 0;
    std::unique_ptr<CGameApp> m_application;
    std::unique_ptr<CTemporarySettings> m_settings;
    std::unique_ptr<CDialogAnswers> m_answers;
    bool m_started = false;
};
