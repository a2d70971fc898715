// Network play: the Commander of a side shares its organisations out among
// the side's players with the multi-player window, whose tree selection
// shows the organisation on the map.

#include "CModeFrame.h"

#include "CDirectPlaySession.h"
#include "CGame.h"
#include "CMapView.h"
#include "CMultiPlayerDialog.h"
#include "NetworkRecords.h"
#include "RecordFields.h"
#include "UnitControl.h"
#include "Vocabulary.h"

namespace {

// The player's place in its side's list, counted from 1.
int PlaceOf(const CPlayerList& players, const CPlayerRecord& player)
{
    int place = 1;
    for (const CPlayerRecord& listed : players) {
        if (&listed == &player)
            return place;
        ++place;
    }
    return 0;
}

} // namespace

bool CModeFrame::IsLocalSideCommander() const
{
    return m_session && IsCommanderOf(m_localSide, m_session->GetPlayerId());
}

void CModeFrame::OnAssignButton()
{
    if (!IsLocalSideCommander())
        return;
    const CObNode* organization = m_multiPlayerDialog->GetSelectedOrganization();
    const int side = m_multiPlayerDialog->GetSelectedSide();
    if ((side != 0 && side != 1) || !organization) {
        ShowStatusMessage("No selections have been made for assignment");
        return;
    }
    if (side != m_localSide) {
        ShowStatusMessage("Cannot make assignments for other side");
        return;
    }
    if (GetNationalitySide(organization->m_nationality) != side) {
        ShowStatusMessage("Cannot make assignments across sides");
        return;
    }
    DeassignOrganization(side, *organization);
    // No line selected (or one no longer there) names the side's last player.
    CPlayerList& players = m_players[side];
    const int place = m_multiPlayerDialog->GetSelectedPlayer();
    CPlayerList::Node* node = place >= 0 ? FindListEntry(players, place + 1) : nullptr;
    if (!node)
        node = players.GetTail();
    CIntList organisations = node->value.m_organisations;
    organisations.Append(organization->m_id);
    ChangeAssignment(side, node->value, organisations);
    SendAssignment(side, node->value);
}

void CModeFrame::OnDeassignButton()
{
    const CObNode* organization = m_multiPlayerDialog->GetSelectedOrganization();
    if (IsLocalSideCommander() && organization && GetNationalitySide(organization->m_nationality) == m_localSide)
        DeassignOrganization(m_localSide, *organization);
}

void CModeFrame::DeassignOrganization(int side, const CObNode& organization)
{
    for (CPlayerRecord& player : m_players[side]) {
        if (!IsAssigned(player.m_organisations, organization.m_id))
            continue;
        CIntList rest;
        for (int id : player.m_organisations)
            if (id != organization.m_id)
                rest.Append(id);
        ChangeAssignment(side, player, rest);
        SendAssignment(side, player);
        return;
    }
}

void CModeFrame::ChangeAssignment(int side, CPlayerRecord& player, const CIntList& organisations)
{
    // The images change in place, so the trees keep their selection.
    m_multiPlayerDialog->ClearOrganisationImages(player, side);
    player.m_organisations = organisations;
    m_multiPlayerDialog->SetOrganisationImages(player, PlaceOf(m_players[side], player), side);
    if (side == m_localSide)
        RefreshCommandedHighlight();
}

void CModeFrame::SendAssignment(int side, const CPlayerRecord& player)
{
    SendRecord(WriteAssignmentRecord({side, player.m_id, player.m_organisations}));
}

void CModeFrame::OnAssignmentSelection()
{
    if (const CObNode* organization = m_multiPlayerDialog->GetSelectedOrganization()) {
        HighlightOrganization(organization);
        return;
    }
    // Nothing selected (the root, or the window closed): the organisation
    // it showed goes off the map; another kind of highlight stays.
    const int kind = GetMapView().GetHighlightKind();
    if (kind == HIGHLIGHT_ORGANIZATION || kind == HIGHLIGHT_INDIRECT_FIRE_SPOTTERS)
        HighlightOrganization(nullptr);
}
