#pragma once

#include "CMainFrame.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "QtTestApplication.h"

#include <QApplication>

#include <memory>

// A main frame whose local control a test can take away.
class CRemoteControlFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    bool IsLocalControl() override { return m_local && CMainFrame::IsLocalControl(); }
    bool m_local = true;
};

// The game's window on the shipped scenario, shown at 1000 x 700, its
// battle unchanged; settings kept apart and message boxes answered.
class CShownFrameTest : public testing::Test, public CWithQtApplication {
protected:
    CShownFrameTest()
    {
        InitialiseGameSettings();
        m_frame = std::make_unique<CRemoteControlFrame>("Marrach.scn", START_NORMAL, false);
        EXPECT_TRUE(m_frame->Create("Brackenridge"));
        m_frame->resize(1000, 700);
        m_frame->show();
        QApplication::processEvents();
        m_frame->SetFileChanged(false);
    }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    std::unique_ptr<CRemoteControlFrame> m_frame;
};
