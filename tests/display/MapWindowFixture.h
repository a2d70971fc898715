#pragma once

#include "CGame.h"
#include "GameStartup.h"
#include "CMapView.h"
#include "CSurface.h"
#include "QtTestApplication.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

// A map window of a given class over the shipped scenario's map, laid out in
// a frame of its own with a client area of the asked size. Tests run in the
// folder the game runs from, where the map, the scenario and the sheets are
// made. The game holds only the map until StartScenario.
template <typename TView = CMapView>
class CMapWindowFixture {
public:
    explicit CMapWindowFixture(int clientWidth = 640, int clientHeight = 480, bool layOut = true)
    {
        std::ifstream in("Marrach.map");
        m_mapRead = m_game.m_map.Read(in);
        m_view = std::make_unique<TView>(m_game);
        m_view->Create(&m_frame);
        m_view->resize(clientWidth, clientHeight);
        m_frame.resize(m_view->size());
        if (!layOut)
            return;
        m_frame.show();
        QApplication::processEvents();
        // The scroll bars' room is known once the window is laid out.
        const CPixelSize client = m_view->GetClientSize();
        m_view->resize(2 * clientWidth - client.width, 2 * clientHeight - client.height);
        m_frame.resize(m_view->size());
        QApplication::processEvents();
    }

    // Starts the shipped scenario with people playing both sides and without
    // fog of war, then shows it as a new scenario; false when it cannot be
    // read.
    bool StartScenario()
    {
        InitialiseGameSettings();
        std::ifstream in("Marrach.scn");
        const int computerRun[2] = {0, 0};
        const bool aiFog[2] = {false, false};
        if (!in || !m_game.StartScenario(in, computerRun, aiFog, 0))
            return false;
        m_view->SetGroundCondition(m_game.m_groundCondition, false);
        m_view->ResetView();
        return true;
    }

    bool IsMapRead() const { return m_mapRead; }
    CGame& Game() { return m_game; }
    CHexMap& Map() { return m_game.m_map; }
    TView& View() { return *m_view; }

    // A pixel of a buffer at a map pixel.
    ColourRef TerrainAt(int mx, int my) const { return At(m_view->GetTerrainBuffer(), mx, my); }
    ColourRef CompositionAt(int mx, int my) const { return At(m_view->GetCompositionBuffer(), mx, my); }
    QImage TerrainImage() const { return m_view->GetTerrainBuffer()->GetImage().copy(); }
    QImage CompositionImage() const { return m_view->GetCompositionBuffer()->GetImage().copy(); }

private:
    ColourRef At(const CSurface* buffer, int mx, int my) const
    {
        const CPixelPoint offset = m_view->GetBufferOffset();
        return ColourOf(buffer->GetPixel(mx - offset.x, my - offset.y));
    }

    QApplication& m_application = QtTestApplication(); // before any widget
    CGame m_game;
    bool m_mapRead = false;
    QWidget m_frame;
    std::unique_ptr<TView> m_view; // a child of m_frame, destroyed first
};
