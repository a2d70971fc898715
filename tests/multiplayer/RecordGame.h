#pragma once

// Two game states on the shipped scenario: A, where the changes are made,
// and B, which takes A's records.

#include "CGame.h"
#include "CObOrganization.h"
#include "CRandom.h"
#include "GameStartup.h"
#include "RecordReaders.h"
#include "RecordTexts.h"
#include "RecordSequences.h"
#include "RecordWriters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class RecordGameTest : public testing::Test {
protected:
    RecordGameTest()
    {
        InitialiseGameSettings();
        CRandomChooser::SetSeed(7);
        std::ifstream in("Marrach.scn");
        const int computerRun[2] = {0, 0};
        const bool fog[2] = {false, false};
        EXPECT_TRUE(m_a->StartScenario(in, computerRun, fog, 0));
    }

    // B takes A's whole battle.
    void SyncB() { Apply(WriteFullStateRecord(*m_a, 0)); }

    // The shipped battle has no corps: the tank regiment is made an army,
    // the attacker's corps level, on both games.
    void MakeCorps()
    {
        for (CGame* game : {m_a.get(), m_b.get()}) {
            CObNode* regiment = game->m_ob.FindById(310);
            ASSERT_TRUE(regiment);
            regiment->m_echelon = ECHELON_ARMY;
            ASSERT_TRUE(game->IsCorps(regiment));
        }
    }

    // B applies a record, which must be accepted.
    void Apply(const CStr& record)
    {
        CRecordOutcome outcome;
        EXPECT_TRUE(ReadActionRecord(*m_b, record.GetText(), m_context, outcome)) << record.GetText();
        m_records.push_back(record.GetText());
    }
    CRecordSink Sink()
    {
        return [this](const CStr& record) { Apply(record); };
    }

    std::unique_ptr<CGame> m_a = std::make_unique<CGame>();
    std::unique_ptr<CGame> m_b = std::make_unique<CGame>();
    CRecordContext m_context{1, false, false};
    std::vector<std::string> m_records;
};
