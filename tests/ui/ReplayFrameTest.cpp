// Recording a battle into a replay file and playing a replay back.

#include "GameFrameTestSupport.h"
#include "RecordLog.h"
#include "multiplayer/RecordTexts.h"

#include <QAction>
#include <QTimer>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Answers to boxes and file dialogs are queued in m_answers before the command that opens them, in
// the order they will be asked for. Command 1205 starts and ends a recording, and 1208 takes up a
// paused replay again.
class ReplayFrameTest : public GameFrameTest {
protected:
    // A file that cannot be opened gives an empty text here, not an error of its own.
    static std::vector<std::string> Records(const std::string& path)
    {
        std::ifstream in(path);
        std::ostringstream log;
        log << in.rdbuf();
        return ReadLogRecords(log.str());
    }

    // A recording opens with this record: the letter s, the side the battle is seen from, a
    // newline and the battle text. The text is taken from the frame as it is now, so a caller
    // comparing it with a file needs an unchanged battle.
    static std::string FullState(CPlayModeFrame& frame, int side)
    {
        return "s" + std::to_string(side) + "\n" + BattleText(frame.GetGame());
    }

    bool IsChecked(CPlayModeFrame& frame, int id)
    {
        frame.UpdateCommands();
        return frame.GetCommand(id)->isChecked();
    }

    // The battle text without what a replay does not carry: the spot
    // levels, the moved marks (which the spotting at a phase start uses up
    // on the recording side, and no record carries), and the computer's
    // block at the end (both sides' control and fog lines and their empty
    // order lists). The game's moved marks are cleared.
    static std::string ReplayedPart(CGame& game)
    {
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y)
                for (CPlacedUnit& unit : game.GetStackAt(x, y))
                    unit.ClearStatus(MOVED_MARK);
        std::istringstream in(BattleText(game));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("7 ", 0) != 0)
                lines.push_back(line);
        EXPECT_GE(lines.size(), 4u);
        // The closing "0" is an empty order list. With both lists empty the block is four lines,
        // which the cut below takes off; orders in a list would make it longer and leave part of
        // it in the text.
        EXPECT_EQ(lines.back(), "0");
        lines.resize(lines.size() - 4);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    // A replay file of the records, each ended by its bar but perhaps the last.
    std::string WriteReplay(const char* name, const std::vector<std::string>& records, bool lastEnded = true)
    {
        // With the records "sA" and "mOne" and lastEnded false, the file holds "sA|", a newline
        // and "mOne". The stream closes as the method returns, so the caller gets the path of a
        // finished file.
        std::ofstream out(Path(name));
        for (size_t i = 0; i < records.size(); ++i)
            out << records[i] << (i + 1 < records.size() || lastEnded ? "|\n" : "");
        return Path(name);
    }

    // A replay of the shipped scenario's start and the report records.
    std::string WriteReportReplay(CPlayModeFrame& frame, const std::vector<std::string>& reports,
                                  bool lastEnded = true)
    {
        // The state comes first because the replay takes its battle from it; the m put before a
        // text makes it a report record.
        std::vector<std::string> records = {FullState(frame, 1)};
        for (const std::string& report : reports)
            records.push_back("m" + report);
        return WriteReplay("reports.btr", records, lastEnded);
    }

    // Answers the next report box of a replay with OK, or Cancel.
    void AnswerReport(bool ok)
    {
        // The handler runs later, when the box opens, so ok is captured by value. One call answers
        // one box.
        m_answers.m_dialogs.Then([this, ok](QDialog& dialog) {
            m_reportCaptions.push_back(dialog.windowTitle().toStdString());
            ok ? dialog.accept() : dialog.reject();
        });
    }

    // Gets one caption for each report box a handler answers, over all the replays of a test, so
    // its size counts the boxes shown.
    std::vector<std::string> m_reportCaptions;
};

TEST_F(ReplayFrameTest, RecordingStartsWithTheFullStateAndKeepsTheBattleWhenItEnds)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    const std::string battle = BattleText(frame->GetGame());

    // Another special mode first has to be left.
    frame->SetPlayMode(MODE_HOT_SEAT);
    frame->RunCommand(1205);
    ASSERT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_EQ(m_answers.m_messages[0].text, "Must toggle special modes off before starting Record");
    EXPECT_EQ(m_answers.m_messages[0].caption, "Modem State Error");
    EXPECT_EQ(frame->GetPlayMode(), MODE_HOT_SEAT);
    EXPECT_TRUE(m_answers.m_fileDialogs.empty());
    frame->SetPlayMode(MODE_NONE);

    // Cancel in the file dialog starts nothing; a file that cannot be made
    // is told.
    frame->RunCommand(1205);
    // No answer was queued, and the dialog then counts as cancelled.
    ASSERT_EQ(m_answers.m_fileDialogs.size(), 1u);
    EXPECT_EQ(m_answers.m_fileDialogs[0].defaultExtension, "btr");
    EXPECT_EQ(m_answers.m_fileDialogs[0].defaultFileName, "battle.btr");
    EXPECT_EQ(m_answers.m_fileDialogs[0].filter, "Replay Files (*.btr)|*.btr|");
    EXPECT_EQ(frame->GetPlayMode(), MODE_NONE);
    m_answers.ChooseFile(Path("no-such-folder/battle.btr"));
    frame->RunCommand(1205);
    ASSERT_EQ(m_answers.m_messages.size(), 2u);
    EXPECT_EQ(m_answers.m_messages[1].text, "Error opening replay file");
    EXPECT_EQ(m_answers.m_messages[1].caption, "Replay Error");
    EXPECT_EQ(frame->GetPlayMode(), MODE_NONE);

    const std::string path = Path("battle.btr");
    m_answers.ChooseFile(path);
    frame->RunCommand(1205);
    EXPECT_EQ(frame->GetPlayMode(), MODE_RECORD);
    EXPECT_TRUE(IsChecked(*frame, 1205));
    EXPECT_EQ(frame->GetLocalSide(), 0);
    frame->SendRecord("mA report");

    // The item again ends the recording; the battle stays.
    frame->RunCommand(1205);
    EXPECT_EQ(frame->GetPlayMode(), MODE_NONE);
    EXPECT_FALSE(IsChecked(*frame, 1205));
    EXPECT_EQ(m_answers.m_messages.size(), 2u);
    EXPECT_EQ(BattleText(frame->GetGame()), battle);
    // FullState can be taken after the recording because the battle was just shown to be
    // unchanged.
    EXPECT_EQ(Records(path), (std::vector<std::string>{FullState(*frame, 0), "mA report"}));

    // Recording a battle whose side 0 is hidden sees it from side 1.
    frame->GetGame().SetAIFogOfWar(0, true);
    m_answers.ChooseFile(path);
    frame->RunCommand(1205);
    EXPECT_EQ(frame->GetLocalSide(), 1);
    frame->RunCommand(1205);
    // The same path was recorded twice; a single record means the second recording replaced the
    // first.
    EXPECT_EQ(Records(path), std::vector<std::string>{FullState(*frame, 1)});
}

TEST_F(ReplayFrameTest, ARecordingThatCouldNotBeWrittenIsToldWhenItEnds)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    // On Linux this device opens like a file but refuses the data written to it as if the disk
    // were full, so the recording starts and the loss shows up when it ends.
    m_answers.ChooseFile("/dev/full");
    frame->RunCommand(1205);
    ASSERT_EQ(frame->GetPlayMode(), MODE_RECORD);
    frame->RunCommand(1205);
    EXPECT_EQ(frame->GetPlayMode(), MODE_NONE);
    ASSERT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_EQ(m_answers.m_messages[0].text, "Error closing replay file");
    EXPECT_EQ(m_answers.m_messages[0].caption, "Modem Error");
}

TEST_F(ReplayFrameTest, ReplayCommandsRefuseOutsideTheirMode)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    const struct {
        EPlayMode mode;
        const char* status;
    } restarts[] = {
        {MODE_PBEM, "Restart cannot be used when special mode is on"},
        {MODE_RECORD, "Restart cannot be used when special mode is on"},
        {MODE_NONE, "No replay file is currently open"},
    };
    for (const auto& c : restarts) {
        SCOPED_TRACE(c.status);
        frame->SetPlayMode(c.mode);
        // Two cases expect the same text, so the status is emptied lest the one left from the case
        // before pass for a new one.
        frame->SetStatusText("");
        frame->RunCommand(1208);
        EXPECT_EQ(StatusText(*frame), c.status);
    }

    // File Replay only in mode none, after the save question.
    frame->SetPlayMode(MODE_HOT_SEAT);
    frame->RunCommand(frame::ID_FILE_REPLAY);
    ASSERT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_EQ(m_answers.m_messages[0].text, "Cannot replay while using Special modes");
    EXPECT_EQ(m_answers.m_messages[0].caption, "Replay Error");
    frame->SetPlayMode(MODE_NONE);
    frame->SetFileChanged(true);
    // The changed battle brings up the save question first, and Cancel there stops the command
    // before its file dialog.
    m_answers.Answer(ANSWER_CANCEL);
    frame->RunCommand(frame::ID_FILE_REPLAY);
    EXPECT_TRUE(m_answers.m_fileDialogs.empty());
    // Nothing was saved, so the question comes again; No goes on to the file dialog.
    m_answers.Answer(ANSWER_NO);
    m_answers.ChooseFile(Path("missing.btr"));
    frame->RunCommand(frame::ID_FILE_REPLAY);
    ASSERT_EQ(m_answers.m_fileDialogs.size(), 1u);
    EXPECT_EQ(m_answers.m_fileDialogs[0].filter, "Replay Files (*.btr)|*.btr|");
    EXPECT_EQ(m_answers.Texts().back(), "Error opening replay file");
    EXPECT_FALSE(frame->IsReplaying());
}

TEST_F(ReplayFrameTest, ARecordedBattleReplaysToTheRecordersBattle)
{
    auto recorder = MakeFrame();
    ASSERT_TRUE(StartScenario(*recorder));
    const std::string start = ReplayedPart(recorder->GetGame());
    const std::string path = Path("battle.btr");
    m_answers.ChooseFile(path);
    recorder->RunCommand(1205);
    ASSERT_EQ(recorder->GetPlayMode(), MODE_RECORD);
    ASSERT_TRUE(MoveAStack(*recorder));
    // Queued ahead, since the dialog opens inside AdvanceTurn.
    m_answers.m_dialogs.ThenAccept(); // the next side's report
    recorder->AdvanceTurn(true);
    ASSERT_TRUE(MoveAStack(*recorder));
    recorder->RunCommand(1205);
    const std::string recorded = ReplayedPart(recorder->GetGame());
    // Without a change, a replay that played nothing beyond its first record would pass the
    // comparison below.
    EXPECT_NE(recorded, start);

    // No scenario is started here: the battle has to come from the full state at the head of the
    // file.
    auto player = MakeFrame();
    player->SetActionPause(1);
    m_answers.ChooseFile(path);
    // Recorder and player share m_answers, so new messages are counted from here.
    const size_t shown = m_answers.m_messages.size();
    player->RunCommand(frame::ID_FILE_REPLAY);
    EXPECT_TRUE(player->IsReplaying());
    EXPECT_FALSE(player->IsLocalControl());
    PlayOn(*player);
    EXPECT_FALSE(player->IsReplaying());
    ASSERT_EQ(m_answers.m_messages.size(), shown + 1);
    EXPECT_EQ(m_answers.m_messages.back().text, "End of Battle Replay");
    EXPECT_EQ(m_answers.m_messages.back().caption, "Replay Message");
    EXPECT_EQ(ReplayedPart(player->GetGame()), recorded);
    EXPECT_TRUE(player->IsLocalControl());
}

TEST_F(ReplayFrameTest, ACancelledReportBoxSilencesThatReplayOnly)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    const std::string path = WriteReportReplay(*frame, {"One", "Two"});
    frame->SetReportDelay(700);
    // One answer for two reports: after the cancelled first box the second must not open.
    AnswerReport(false);
    frame->OpenReplay(path.c_str());
    PlayOn(*frame);
    EXPECT_EQ(m_reportCaptions, std::vector<std::string>{"Report"});
    EXPECT_EQ(m_answers.Texts().back(), "End of Battle Replay");
    EXPECT_EQ(frame->GetReportDelay(), 700); // put back at the end

    AnswerReport(true);
    AnswerReport(true);
    frame->OpenReplay(path.c_str());
    PlayOn(*frame);
    // One caption from the cancelled replay and two from this one, so the silence did not carry
    // over.
    EXPECT_EQ(m_reportCaptions.size(), 3u);
}

TEST_F(ReplayFrameTest, EscPausesAndRestartGoesOnWithTheNextRecord)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    const std::string path = WriteReportReplay(*frame, {"One", "Two", "Three"});
    // Esc as the first box closes: the replay stops before the second.
    m_answers.m_dialogs.Then([this, &frame](QDialog& dialog) {
        m_reportCaptions.push_back(dialog.windowTitle().toStdString());
        dialog.accept();
        // The zero timer puts the key off until control is back in an event loop, so it reaches
        // the frame after the box was accepted and not from inside this handler.
        QTimer::singleShot(0, frame.get(), [&frame] { PressKey(frame.get(), Qt::Key_Escape); });
    });
    frame->OpenReplay(path.c_str());
    PlayOn(*frame);
    // Gives a replay timer that is still running the chance to fire, in 20 passes of at most 5 ms,
    // so that the checks below show a pause that lasts.
    for (int pass = 0; pass < 20; ++pass)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // A paused replay still counts as replaying; what stops is its timer.
    EXPECT_TRUE(frame->IsReplaying());
    EXPECT_FALSE(frame->IsTimerSet(CModeFrame::TIMER_REPLAY));
    EXPECT_EQ(m_reportCaptions.size(), 1u);
    // A paused replay gives way to File New: its file dialog comes.
    frame->SetStatusText("");
    const size_t asked = m_answers.m_fileDialogs.size();
    frame->RunCommand(frame::ID_FILE_NEW);
    EXPECT_EQ(m_answers.m_fileDialogs.size(), asked + 1);
    EXPECT_EQ(StatusText(*frame), "");
    EXPECT_TRUE(frame->IsReplaying()); // cancelled: nothing started

    // Esc again changes nothing; Restart Replay shows the second box next.
    PressKey(frame.get(), Qt::Key_Escape);
    // Two answers, for "Two" and "Three"; with the first box that makes three captions. A record
    // lost or repeated by the pause would change the count.
    AnswerReport(true);
    AnswerReport(true);
    frame->RunCommand(1208);
    PlayOn(*frame);
    EXPECT_EQ(m_reportCaptions.size(), 3u);
    EXPECT_FALSE(frame->IsReplaying());
    EXPECT_EQ(m_answers.Texts().back(), "End of Battle Replay");
}

TEST_F(ReplayFrameTest, ANewBattleEndsAPausedReplay)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    frame->OpenReplay(WriteReportReplay(*frame, {"One"}).c_str());
    PressKey(frame.get(), Qt::Key_Escape);
    ASSERT_TRUE(frame->IsReplaying());
    ASSERT_TRUE(StartScenario(*frame));
    EXPECT_FALSE(frame->IsReplaying());
    EXPECT_TRUE(frame->IsLocalControl());
    // Restart Replay has nothing to go on with.
    frame->RunCommand(1208);
    EXPECT_EQ(StatusText(*frame), "No replay file is currently open");
}

TEST_F(ReplayFrameTest, AReplayEndsBeforeALastRecordWithoutItsBar)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    // Two answers are ready though one box is expected, so a second box would be answered and show
    // up in the count.
    AnswerReport(true);
    AnswerReport(true);
    // The file ends in "mTwo" with no bar after it, and a record without its end is not played.
    frame->OpenReplay(WriteReportReplay(*frame, {"One", "Two"}, false).c_str());
    PlayOn(*frame);
    EXPECT_EQ(m_reportCaptions.size(), 1u);
    EXPECT_EQ(m_answers.Texts().back(), "End of Battle Replay");
}

TEST_F(ReplayFrameTest, ABadRecordEndsTheReplayWithItsError)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    // A record its reader refuses, and one too long to read.
    const std::string records[] = {
        WriteReplay("bad.btr", {FullState(*frame, 1), "g999 999 0", "mNever"}),
        WriteReplay("long.btr", {FullState(*frame, 1), "m" + std::string(MAX_RECORD_BYTES, 'x'), "mNever"}),
    };
    // The bad record of the second file is an m and MAX_RECORD_BYTES letters, so it is one byte
    // longer than that constant before its bar is reached.
    for (const std::string& path : records) {
        SCOPED_TRACE(path);
        const size_t shown = m_answers.m_messages.size();
        frame->OpenReplay(path.c_str());
        PlayOn(*frame);
        EXPECT_FALSE(frame->IsReplaying());
        // The "mNever" report sits behind the bad record, so an empty caption list shows that the
        // replay did not go on past it.
        EXPECT_TRUE(m_reportCaptions.empty());
        // The error comes first and the usual end message after it, so a replay that breaks off is
        // closed with the same message as one that ran through.
        ASSERT_EQ(m_answers.m_messages.size(), shown + 2);
        EXPECT_EQ(m_answers.m_messages[shown].text, "Error reading from replay file");
        EXPECT_EQ(m_answers.m_messages[shown].icon, ICON_ERROR);
        EXPECT_EQ(m_answers.m_messages[shown + 1].text, "End of Battle Replay");
    }
}

} // namespace
