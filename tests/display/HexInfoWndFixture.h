/*
 * Puts a hex information window next to a map window on a started scenario and gives tests ways to
 * find units and empty ground, place units, send mouse events and compare pixels. StartWindow has
 * to run first, because both window pointers are null until then and the mouse and pixel helpers
 * dereference m_info. Searches and placements work on m_game directly, while mouse events go to
 * the window's viewport. Results are read from its terrain buffer, from a grab of the viewport or
 * from m_callbacks.
 */
#pragma once

#include "CBitmapSurface.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMapView.h"
#include "CObOrganization.h"
#include "CSurface.h"
#include "GameStartup.h"
#include "MessageCatcher.h"
#include "QtTestApplication.h"
#include "ShippedScenario.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

// The real hex information window beside a map window, both over the
// shipped scenario started with people on both sides, in a frame of their
// own. The window's client area has the asked size; every selection
// callback is counted.
class HexInfoWndTest : public ::testing::Test {
protected:
    void StartWindow(int width, int height, EInfoAreaPosition position = INFO_AREA_LEFT)
    {
        // A failed ASSERT leaves StartWindow alone, not the calling test, and the window pointers
        // then stay null.
        ASSERT_TRUE(StartShippedScenario(m_game));
        m_mapView = std::make_unique<CMapView>(m_game);
        m_mapView->Create(&m_frame);
        m_mapView->resize(200, 200);
        m_info = std::make_unique<CHexInfoWnd>(m_game, *m_mapView);
        m_info->Create(&m_frame);
        m_info->SetPosition(position);
        m_info->SetDistanceUnit("mi");
        m_info->resize(width, height);
        m_info->move(0, 0);
        m_frame.resize(width + 200, height);
        m_frame.show();
        QApplication::processEvents();
        // The counter is cleared after ResetForScenario, so a callback made during the reset does
        // not show up in a test's count.
        m_info->SetSelectionCallback(MakeMemberCallback(this, &HexInfoWndTest::CountCallback));
        m_info->ResetForScenario();
        m_callbacks = 0;
    }

    void CountCallback() { ++m_callbacks; }

    // The first unit record of the side with the type (any when -1).
    const CObUnit* FindRecord(int side, int type) const
    {
        // Searches depth first in the order of the nodes; null when no unit matches.
        for (const CObNode* node : m_game.m_ob.m_nodes)
            if (const CObUnit* unit = FindIn(node, side, type))
                return unit;
        return nullptr;
    }

    // A hex with nothing in it, no hexsides and clear ground, away from the
    // edges and from every unit.
    CHexPair FindQuietHex() const
    {
        // The margin of two matches the reach of IsQuiet: x = 2 looks back to column 0 and x =
        // width - 3 looks on to column width - 1. A default CHexPair means that no hex qualified.
        const CHexMap& map = m_game.m_map;
        for (int x = 2; x < map.GetWidth() - 2; ++x)
            for (int y = 2; y < map.GetHeight() - 2; ++y)
                if (IsQuiet(x, y))
                    return CHexPair(x, y);
        return CHexPair();
    }

    CPlacedUnit& Place(const CObUnit* record, int x, int y)
    {
        // Relies on the new unit joining the stack at its tail, which is where the returned
        // reference points.
        m_game.AddUnitToHex(CPlacedUnit::FromUnit(record), x, y);
        return m_game.GetStackAt(x, y).GetTail()->value;
    }

    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button)
    {
        const QPointF at(x, y);
        // Qt reports the buttons still down after the event, so a release carries none while a
        // press includes its own.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, m_info->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(m_info->viewport(), &event);
    }
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, x, y, button);
        Mouse(QEvent::MouseButtonRelease, x, y, button);
    }

    // The mask keeps bits outside the colour from making equal colours differ.
    Pixel PixelAt(int x, int y) const { return m_info->GetTerrainBuffer()->GetPixel(x, y) & kPixelColourBits; }
    QImage Shown() const { return m_info->viewport()->grab().toImage(); }
    // How many pixels of the rectangle differ from the picture file drawn whole at its top-left.
    int CountDifferences(const CPixelRect& rect, const char* picture) const
    {
        const CBitmapSurface drawn(picture);
        int differences = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                differences += PixelAt(x, y) != (drawn.GetSurface()->GetPixel(x - rect.left, y - rect.top) & kPixelColourBits);
        return differences;
    }

    // Order matters: the application must exist before any widget, and destruction runs backwards,
    // so m_info goes before the map view and the game it was given.
    CWithQtApplication m_application;
    CMessageCatcher m_messages;
    CGame m_game;
    QWidget m_frame;
    std::unique_ptr<CMapView> m_mapView;
    std::unique_ptr<CHexInfoWnd> m_info; // children of m_frame, destroyed first
    int m_callbacks = 0;

private:
    static const CObUnit* FindIn(const CObNode* node, int side, int type)
    {
        // A node that is not a unit is cast to an organization unchecked, so the tree may hold no
        // third kind.
        if (const CObUnit* unit = node->AsUnit())
            return GetNationalitySide(unit->m_nationality) == side && (type < 0 || unit->m_type == type) ? unit
                                                                                                       : nullptr;
        for (const CObNode* child : static_cast<const CObOrganization*>(node)->m_children)
            if (const CObUnit* unit = FindIn(child, side, type))
                return unit;
        return nullptr;
    }

    bool IsQuiet(int x, int y) const
    {
        const CHexMap& map = m_game.m_map;
        if (map.GetTerrain(x, y) != KIND_CLEAR)
            return false;
        for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer)
            if (!map.GetHexsides(x, y, layer).IsEmpty())
                return false;
        // Looks at the 5 x 5 block around the hex, whereas terrain and hexsides were tested on the
        // hex itself.
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (!m_game.GetStackAt(x + dx, y + dy).IsEmpty() || m_game.GetHexFlags(x + dx, y + dy) != 0
                    || m_game.m_objectives.At(x + dx, y + dy).m_value != 0
                    || m_game.m_supplySources.At(x + dx, y + dy).m_side != -1)
                    return false;
        return true;
    }
};
