/*
 * Drives the game frame through its file handling: the start-up prompts, scenarios and battles
 * that do or do not read, the save question, the file types of each play mode and the map
 * snapshot. A test queues the answers to the coming dialogs, message boxes and file dialogs in
 * m_answers, makes the frame or runs a command, and then reads back the requests that m_answers
 * recorded. The queueing has to come first, because the prompts are answered while the call is
 * still running. The records pile up over a test, so a test either clears them or compares counts
 * before and after.
 */
#include "CFileTypeInfo.h"
#include "FrameCommands.h"
#include "GameFrameTestSupport.h"

#include <QAbstractButton>
#include <QImage>

namespace fs = std::filesystem;

namespace {

using FileFrameTest = GameFrameTest;

// Gives the whole file as one string, so that two states of a file can be compared with a single
// check. A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each block makes its own frame, which is gone before the next one starts, while m_answers is
// shared by all three. The two checks at the end therefore cover all three start-ups: none of them
// showed a message or a file dialog.
TEST_F(FileFrameTest, TheStartUpPromptsOnlyWhenTheCommandLineNamedNothing)
{
    {
        SCOPED_TRACE("no file, no prompt: an empty window");
        const auto frame = MakeFrame("", false, false);
        EXPECT_TRUE(m_answers.m_dialogs.m_captions.empty());
        EXPECT_TRUE(frame->GetGame().m_title.IsEmpty());
        EXPECT_FALSE(frame->IsFileChanged());
    }
    {
        SCOPED_TRACE("no file: the prompt, cancelled");
        // Queued before MakeFrame because the selection dialog runs inside it; once the frame is
        // returned the prompt is already over.
        m_answers.m_dialogs.Then([](QDialog& dialog) { dialog.reject(); });
        const auto frame = MakeFrame("", false, true);
        EXPECT_EQ(m_answers.m_dialogs.m_captions, std::vector<std::string>{"File Selection Dialog"});
        EXPECT_TRUE(frame->GetGame().m_title.IsEmpty());
    }
    {
        SCOPED_TRACE("a file on the command line: no prompt");
        // The caption of the cancelled prompt is still recorded from the block above and would
        // spoil the exact comparison below.
        m_answers.m_dialogs.m_captions.clear();
        // One acceptance for each dialog of a starting scenario: first the A/I selection, then the
        // command report.
        m_answers.m_dialogs.ThenAccept();
        m_answers.m_dialogs.ThenAccept();
        const auto frame = MakeFrame("Marrach.scn", false, true);
        EXPECT_EQ(m_answers.m_dialogs.m_captions,
                  (std::vector<std::string>{"A/I Selection Dialog", "Warsaw Pact Command Report"}));
        EXPECT_STREQ(frame->GetGame().m_title.GetText(), "The Marrach Line 18 June 1985");
        // A freshly started scenario counts as changed and has no file name, so the scenario file
        // itself is not taken as the place to save to.
        EXPECT_TRUE(frame->IsFileChanged());
        EXPECT_TRUE(frame->GetFileName().IsEmpty());
    }
    EXPECT_TRUE(m_answers.m_messages.empty());
    EXPECT_TRUE(m_answers.m_fileDialogs.empty());
}

TEST_F(FileFrameTest, AnOldBattleChosenFromAnEmptyListAsksForTheFile)
{
    // The selection dialog lists battles of the current folder, so the test moves into its own
    // folder, which holds none. The current folder belongs to the whole process and is put back as
    // soon as the frame is made.
    const fs::path previous = fs::current_path();
    fs::current_path(m_folder);
    m_answers.m_dialogs.Then([](QDialog& dialog) {
        FindControl<QAbstractButton>(dialog, CFileSelDialog::ID_OLD_BY_NAME)->click();
        dialog.accept();
    });
    const auto frame = MakeFrame("", false, true);
    fs::current_path(previous);
    // The open flag together with an empty start file name stands for "an old battle, but none
    // picked", and this is the state that leads to the file dialog checked below.
    EXPECT_TRUE(frame->GetOpenFlag());
    EXPECT_TRUE(frame->GetStartFileName().IsEmpty());
    ASSERT_EQ(m_answers.m_fileDialogs.size(), 1u);
    const CFileDialogRequest& open = m_answers.m_fileDialogs.front();
    EXPECT_EQ(open.kind, CFileDialogRequest::OPEN);
    EXPECT_EQ(open.filter, "Battle Files (*.btl)|*.btl|");
    EXPECT_EQ(open.defaultExtension, "btl");
    EXPECT_EQ(open.defaultFileName, "");
    EXPECT_TRUE(open.flags & CFileDialogRequest::FILE_MUST_EXIST);
}

TEST_F(FileFrameTest, AScenarioThatDoesNotReadLeavesNoBattleAndStartsNothing)
{
    const auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    // The battle as text serves as a fingerprint: comparing it later shows a change anywhere in
    // what the text covers, not just in the title.
    const std::string shipped = BattleText(frame->GetGame());

    // A file that does not open changes nothing, not even the start options.
    m_answers.m_dialogs.m_captions.clear();
    EXPECT_FALSE(frame->OpenScenario(Path("missing.scn").c_str()));
    EXPECT_TRUE(m_answers.m_dialogs.m_captions.empty());
    EXPECT_EQ(BattleText(frame->GetGame()), shipped);
    // Messages are not cleared in this test, so the count goes from 1 here to 2 after the broken
    // file, and the second message is found at index 1.
    ASSERT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_EQ(m_answers.m_messages[0].text, "Unable to open scenario file");
    EXPECT_EQ(m_answers.m_messages[0].caption, "File Read Error");
    EXPECT_EQ(m_answers.m_messages[0].icon, ICON_WARNING);

    // A file that opens but does not read: after the start options, the
    // message, and no battle, no changes, no command report.
    std::ofstream(Path("broken.scn")) << "12\nBroken|Scenario\n1985 6 18\n";
    // Two acceptances are queued although only the first should be used. If the command report did
    // appear, it would be accepted and its caption would show up in the list checked below.
    m_answers.m_dialogs.ThenAccept();
    m_answers.m_dialogs.ThenAccept();
    EXPECT_FALSE(frame->OpenScenario(Path("broken.scn").c_str()));
    EXPECT_EQ(m_answers.m_dialogs.m_captions, std::vector<std::string>{"A/I Selection Dialog"});
    ASSERT_EQ(m_answers.m_messages.size(), 2u);
    EXPECT_EQ(m_answers.m_messages[1].text, "Error reading scenario file");
    EXPECT_EQ(m_answers.m_messages[1].caption, "File Read Error");
    EXPECT_TRUE(frame->GetGame().m_title.IsEmpty());
    EXPECT_EQ(CountUnitsOnMap(frame->GetGame()), 0);
    EXPECT_FALSE(frame->IsFileChanged());
    EXPECT_EQ(frame->windowTitle().toStdString(), "");
}

// Both readers must drop the old battle and its name when a read fails halfway. If the name
// stayed, the next Save would write the emptied game over a good file.
TEST_F(FileFrameTest, ABattleThatDoesNotReadLeavesNoBattleAndNoFileToWriteOver)
{
    const auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    const std::string good = Path("good.btl");
    ASSERT_TRUE(frame->GetGame().SaveBattle(good));
    const std::string text = ReadText(good);
    const std::string bad = Path("bad.btl");
    // Half of a valid battle opens and begins properly but ends too early, so the failure comes
    // during reading and not on opening. The temporary stream is closed at the end of the
    // statement, so the text is on disk before it is read back.
    std::ofstream(bad) << text.substr(0, text.size() / 2);
    const std::string badText = ReadText(bad);

    // The same broken file goes in by two ways that differ in their message text: the start-up's
    // reader says "Error reading battle file", the File Open command "Error reading file".
    const struct {
        const char* what;
        bool throughOpen; // the File Open command, else the start-up's reader
        const char* message;
        const char* caption;
    } cases[] = {
        {"start-up", false, "Error reading battle file", "File Read Error"},
        {"File Open", true, "Error reading file", "File Read Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads the good battle first, so that there is a name and a battle to lose; the
        // case before has left the frame empty.
        frame->OpenBattleFile(good.c_str());
        EXPECT_STREQ(frame->GetFileName().GetText(), good.c_str());
        EXPECT_FALSE(frame->GetGame().m_title.IsEmpty());
        m_answers.m_messages.clear();
        if (c.throughOpen) {
            m_answers.ChooseFile(bad);
            frame->RunCommand(frame::ID_FILE_OPEN);
        } else {
            frame->OpenBattleFile(bad.c_str());
        }
        // Exactly one message also shows that File Open did not ask the save question: the battle
        // just loaded counts as unchanged.
        ASSERT_EQ(m_answers.m_messages.size(), 1u);
        EXPECT_EQ(m_answers.m_messages[0].text, c.message);
        EXPECT_EQ(m_answers.m_messages[0].caption, c.caption);
        EXPECT_TRUE(frame->GetGame().m_title.IsEmpty());
        EXPECT_EQ(CountUnitsOnMap(frame->GetGame()), 0);
        // This differs from the plain frame base, which keeps the old name after a failed read.
        // Here the battle is gone, so its name must go with it.
        EXPECT_TRUE(frame->GetFileName().IsEmpty());
        EXPECT_FALSE(frame->IsFileChanged());
        // Save asks for a name: neither file is written over.
        const size_t asked = m_answers.m_fileDialogs.size();
        frame->RunCommand(frame::ID_FILE_SAVE);
        ASSERT_EQ(m_answers.m_fileDialogs.size(), asked + 1);
        EXPECT_EQ(m_answers.m_fileDialogs.back().kind, CFileDialogRequest::SAVE);
        EXPECT_EQ(ReadText(good), text);
        EXPECT_EQ(ReadText(bad), badText);
    }

    // A battle file that does not open changes nothing.
    frame->OpenBattleFile(good.c_str());
    const std::string before = BattleText(frame->GetGame());
    m_answers.m_messages.clear();
    frame->OpenBattleFile(Path("missing.btl").c_str());
    ASSERT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_EQ(m_answers.m_messages[0].text, "Unable to open battle file");
    EXPECT_EQ(m_answers.m_messages[0].caption, "File Open Error");
    EXPECT_STREQ(frame->GetFileName().GetText(), good.c_str());
    EXPECT_EQ(BattleText(frame->GetGame()), before);
}

TEST_F(FileFrameTest, FileSelectionStopsWhenTheSaveQuestionIsCancelled)
{
    const auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    // Turn 7 marks the running battle. A newly started scenario is on turn 1, so the turn tells
    // which of the two is in the frame.
    frame->GetGame().m_turnRecord.m_turn = 7; // a battle in progress
    // Only the name is set and no such file is written, so the check at the end can tell whether
    // answering No saved anything.
    frame->SetFileName(Path("mine.btl").c_str());
    // Picks the scenario by its exact name, whatever its row. If the list lacks it, value(0) gives
    // null instead of reading past the end.
    const auto chooseShipped = [](QDialog& dialog) {
        auto* files = FindControl<QListWidget>(dialog, CFileSelDialog::ID_FILES);
        files->setCurrentItem(files->findItems(QStringLiteral("Marrach.scn"), Qt::MatchExactly).value(0));
        dialog.accept();
    };

    m_answers.m_dialogs.Then(chooseShipped);
    m_answers.Answer(ANSWER_CANCEL);
    frame->RunCommand(frame::ID_FILE_SELECTION);
    // The file was already chosen when Cancel came, and still the turn, the changed flag and the
    // name must all stay as they were.
    EXPECT_EQ(frame->GetGame().m_turnRecord.m_turn, 7);
    EXPECT_TRUE(frame->IsFileChanged());
    EXPECT_STREQ(frame->GetFileName().GetText(), Path("mine.btl").c_str());

    // No: the chosen scenario starts, unnamed.
    m_answers.m_dialogs.Then(chooseShipped);
    m_answers.m_dialogs.ThenAccept();
    m_answers.m_dialogs.ThenAccept();
    m_answers.Answer(ANSWER_NO);
    frame->RunCommand(frame::ID_FILE_SELECTION);
    EXPECT_EQ(frame->GetGame().m_turnRecord.m_turn, 1);
    EXPECT_TRUE(frame->GetFileName().IsEmpty());
    // One question for each of the two runs: the first cancelled, the second answered with No.
    ASSERT_EQ(m_answers.m_messages.size(), 2u);
    EXPECT_EQ(m_answers.m_messages[0].text, "Do you want to save the current file?");
    EXPECT_FALSE(fs::exists(Path("mine.btl")));
}

TEST_F(FileFrameTest, WithoutTheHiddenSwitchABattleKeepsAtMostOneSideUnderTheComputer)
{
    const auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    // The second argument does not say whether the computer runs the side: side 0 gets false and
    // is still run by the computer after both loads below.
    frame->GetGame().SetSideAutomatic(0, false);
    frame->GetGame().SetSideAutomatic(1, true);
    const std::string both = Path("both.btl");
    ASSERT_TRUE(frame->GetGame().SaveBattle(both));

    // Without the switch the load keeps side 0 under the computer and gives up side 1.
    frame->OpenBattleFile(both.c_str());
    EXPECT_TRUE(frame->GetGame().IsSideComputerRun(0));
    EXPECT_FALSE(frame->GetGame().IsSideComputerRun(1));
    EXPECT_FALSE(frame->GetGame().IsSideHiddenAi(1));

    // The same file is loaded again and now both sides stay under the computer. So the file holds
    // both, and the limit is applied on loading, not on saving.
    frame->RunCommand(frame::ID_HIDDEN_SWITCH);
    frame->OpenBattleFile(both.c_str());
    EXPECT_TRUE(frame->GetGame().IsSideComputerRun(0));
    EXPECT_TRUE(frame->GetGame().IsSideComputerRun(1));
}

TEST_F(FileFrameTest, TheFileCommandsRefuseByPlayModeAndTheFileTypesFollowIt)
{
    const auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame)); // side 1 moves; the local side is 0
    // A null refusal means that the command goes on to its file dialog. The caller is refused all
    // three commands, the hot seat only New and Open; the other modes are refused none. Only the
    // encrypted type, shared by caller and host, is binary.
    const struct {
        EPlayMode mode;
        const char* newRefusal;
        const char* openRefusal;
        const char* saveRefusal;
        const char* filter;
        const char* extension;
        bool binary;
    } cases[] = {
        {MODE_NONE, nullptr, nullptr, nullptr, "Battle Files (*.btl)|*.btl|", "btl", false},
        {MODE_RECORD, nullptr, nullptr, nullptr, "Battle Files (*.btl)|*.btl|", "btl", false},
        {MODE_CALLER, "Modem host is responsible for starting scenario",
         "Modem host is responsible for reading battle file", "Modem host is responsible for saving battle file",
         "Encrypted Battle Files (*.btx)|*.btx|", "btx", true},
        {MODE_HOST, nullptr, nullptr, nullptr, "Encrypted Battle Files (*.btx)|*.btx|", "btx", true},
        {MODE_HOT_SEAT, "Cannot start new scenario while under Remote Control",
         "Cannot read battle file while under Remote Control", nullptr, "Hot Seat Battle Files (*.btt)|*.btt|", "btt",
         false},
        {MODE_PBEM, nullptr, nullptr, nullptr, "PBEM Battle Files (*.bte)|*.bte|", "bte", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        frame->SetPlayMode(c.mode);
        CFileTypeInfo save;
        frame->GetSaveFileType(save);
        EXPECT_STREQ(save.m_filter.GetText(), c.filter);
        EXPECT_STREQ(save.m_defaultExtension.GetText(), c.extension);
        // The default name follows the extension of the mode, for example "battle.btx" for the
        // host.
        EXPECT_STREQ(save.m_defaultFileName.GetText(), (std::string("battle.") + c.extension).c_str());
        EXPECT_EQ(save.m_binary, c.binary);
        EXPECT_TRUE(save.m_flags & CFileDialogRequest::OVERWRITE_PROMPT);
        CFileTypeInfo open;
        frame->GetOpenFileType(open);
        EXPECT_STREQ(open.m_filter.GetText(), c.filter);
        EXPECT_STREQ(open.m_defaultFileName.GetText(), "");
        EXPECT_TRUE(open.m_flags & CFileDialogRequest::FILE_MUST_EXIST);

        const std::pair<int, const char*> commands[] = {{frame::ID_FILE_NEW, c.newRefusal},
                                                        {frame::ID_FILE_OPEN, c.openRefusal},
                                                        {frame::ID_FILE_SAVE_AS, c.saveRefusal}};
        for (const auto& [command, refusal] : commands) {
            SCOPED_TRACE(command);
            // With the changed flag set, New and Open would first ask the save question, and a
            // cancelled question would keep the file dialog away.
            frame->SetFileChanged(false);
            // Emptied so that a refusal found below was written by this command and is not left
            // over from an earlier one.
            frame->SetStatusText("");
            const size_t asked = m_answers.m_fileDialogs.size();
            frame->RunCommand(command);
            if (refusal) {
                EXPECT_EQ(StatusText(*frame), refusal);
                EXPECT_EQ(m_answers.m_fileDialogs.size(), asked);
            } else {
                // No file was queued for this dialog, so it ends without a choice and the battle
                // stays for the next command.
                EXPECT_EQ(m_answers.m_fileDialogs.size(), asked + 1); // cancelled
            }
        }
    }
}

TEST_F(FileFrameTest, TheSnapshotWritesTheMapAsABitmap)
{
    const auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    // The path is queued before the command, which asks for it through the file dialog.
    m_answers.ChooseFile(Path("map.bmp"));
    frame->RunCommand(frame::ID_FILE_SNAPSHOT);
    ASSERT_EQ(m_answers.m_fileDialogs.size(), 1u);
    EXPECT_EQ(m_answers.m_fileDialogs[0].filter, "BMP Files (*.bmp)|*.bmp|");
    EXPECT_EQ(m_answers.m_fileDialogs[0].defaultFileName, "snapshot.bmp");
    EXPECT_EQ(m_answers.m_fileDialogs[0].defaultExtension, "bmp");
    // Loading the file back proves more than its existence: QImage stays null when the file is
    // missing or cannot be decoded as a picture.
    const QImage snapshot(QString::fromStdString(Path("map.bmp")));
    EXPECT_FALSE(snapshot.isNull());
    EXPECT_TRUE(m_answers.m_messages.empty());

    // The folder does not exist, so the file cannot be created. The first snapshot gave no
    // message, hence the count of exactly one below.
    m_answers.ChooseFile(Path("no-such-folder/map.bmp"));
    frame->RunCommand(frame::ID_FILE_SNAPSHOT);
    ASSERT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_EQ(m_answers.m_messages[0].text, "Error writing snapshot file");
    EXPECT_EQ(m_answers.m_messages[0].caption, "Snapshot Error");
}

} // namespace
