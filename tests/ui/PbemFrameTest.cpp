// Play by e-mail and hot-seat play through their files: two frames taking
// turns with one file, the passwords, the hot-seat hand-over, and the files
// a frame refuses without losing anything.

#include "CFileSelDialog.h"
#include "CKeyDialog.h"
#include "CNewModemDialog.h"
#include "CRandom.h"
#include "DialogControls.h"
#include "GameFrameTestSupport.h"
#include "PbemFile.h"
#include "multiplayer/RecordTexts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class PbemFrameTest : public GameFrameTest {
protected:
    // A frame in play by e-mail, without a battle.
    std::unique_ptr<CPlayModeFrame> MakePbemFrame(bool encrypt)
    {
        auto frame = MakeFrame();
        frame->GetOptions().pbemEncryption = encrypt;
        frame->RunCommand(1203);
        EXPECT_EQ(frame->GetPlayMode(), MODE_PBEM);
        return frame;
    }

    // Starts the shipped scenario on the frame, whose player takes side 1
    // (the side that moves first) with fog of war over side 0.
    void StartPbemScenario(CPlayModeFrame& frame)
    {
        m_answers.m_dialogs.Then([](QDialog& dialog) {
            FindControl<QAbstractButton>(dialog, CNewModemDialog::ID_SIDE1)->setChecked(true);
            FindControl<QAbstractButton>(dialog, CNewModemDialog::ID_FOG_OF_WAR)->setChecked(true);
            dialog.accept();
        });
        m_answers.m_dialogs.ThenAccept(); // the command report
        ASSERT_TRUE(frame.OpenScenario("Marrach.scn"));
        ASSERT_EQ(frame.GetLocalSide(), 1);
        ASSERT_TRUE(frame.IsLocalControl());
    }

    // Types the text into the next "Key Dialog" and presses OK (or Cancel).
    void TypeKey(const char* text, bool ok = true)
    {
        m_answers.m_dialogs.Then([this, text, ok](QDialog& dialog) {
            m_keyPrompts.push_back(FindControl<QWidget>(dialog, CKeyDialog::ID_LABEL)->property("text").toString().toStdString());
            FindControl<QLineEdit>(dialog, CKeyDialog::ID_KEY)->setText(QString::fromLatin1(text));
            if (ok)
                dialog.accept();
            else
                dialog.reject();
        });
    }

    // Ends the player's turn: the frame saves the file for the opponent
    // under its name, or under the path it asks for.
    void EndTurn(CPlayModeFrame& frame, const std::string& path = "")
    {
        if (!path.empty())
            m_answers.ChooseFile(path);
        frame.AdvanceTurn(true);
    }

    // The state of the frame that a refused file must not change.
    struct CFrameState {
        std::string battle;
        std::string fileName;
        std::string log;
        int localSide;
        bool localControl;
        bool operator==(const CFrameState&) const = default;
    };
    static CFrameState StateOf(CPlayModeFrame& frame)
    {
        return {BattleText(frame.GetGame()), frame.GetFileName().GetText(), frame.GetMoveLog(), frame.GetLocalSide(),
                frame.IsLocalControl()};
    }

    // The parts of a file's text, which must read.
    static CPbemFile Parts(const std::string& text)
    {
        CPbemFile file;
        int seed = 0;
        std::istringstream in(text);
        EXPECT_TRUE(ReadPbemFile(in, "Brackenridge!", file, seed));
        return file;
    }
    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteText(const std::string& path, const std::string& text) const
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    // The file as a mail program hands it on: text around it, CR LF ends.
    static std::string Mailed(const std::string& text)
    {
        std::string mailed = "From: the other player\r\nSubject: my turn\r\n\r\n";
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            mailed += line + "\r\n";
        return mailed + "-- \r\nsent from far away\r\n";
    }

    std::string MessageAt(size_t index) const
    {
        return index < m_answers.m_messages.size() ? m_answers.m_messages[index].text : "";
    }

    std::vector<std::string> m_keyPrompts;
};

TEST_F(PbemFrameTest, TwoPlayersTakeTurnsWithOneEncipheredFile)
{
    // A plays side 1 and ends its turn: asked for its password once, told
    // the file is ready.
    auto a = MakePbemFrame(true);
    StartPbemScenario(*a);
    const std::string sent = Path("a-to-b.bte");
    TypeKey("north");
    size_t shown = m_answers.m_messages.size();
    EndTurn(*a, sent);
    EXPECT_EQ(MessageAt(shown), "End of Play-By-E-Mail local control");
    EXPECT_EQ(MessageAt(shown + 1), "Battle file is ready to be E-Mailed to your opponent");
    EXPECT_EQ(m_keyPrompts, std::vector<std::string>{"Warsaw Pact encryption key:"});
    EXPECT_FALSE(a->IsLocalControl());
    EXPECT_EQ(a->GetFileName(), sent.c_str());
    const std::string file = ReadText(sent);
    EXPECT_EQ(file.substr(0, file.find('\n')), "----- PEMX Header -----");
    EXPECT_EQ(file.find("north"), std::string::npos);
    EXPECT_EQ(file.find("Marrach"), std::string::npos);
    const std::string aBattle = BattleText(a->GetGame());

    // B receives it through the mail; side 0 has no password to ask.
    const std::string received = Path("received.bte");
    WriteText(received, Mailed(file));
    auto b = MakePbemFrame(false);
    shown = m_answers.m_messages.size();
    m_answers.Answer(ANSWER_NO);         // no replay
    m_answers.m_dialogs.ThenAccept();    // the phase-start report
    b->OpenBattleFile(received.c_str());
    EXPECT_EQ(MessageAt(shown), "Do you want to see the Warsaw Pact battle replay?");
    EXPECT_EQ(m_answers.m_messages[shown].caption, "Replay Message");
    EXPECT_EQ(m_answers.m_messages.size(), shown + 1);
    EXPECT_EQ(m_keyPrompts.size(), 1u);
    EXPECT_EQ(b->GetLocalSide(), 0);
    EXPECT_TRUE(b->IsLocalControl());
    EXPECT_EQ(b->GetFileName(), received.c_str());
    // A's battle, seen from side 0.
    CGame& game = b->GetGame();
    EXPECT_EQ(game.m_turnRecord.m_side, 0);
    EXPECT_FALSE(game.IsSideHiddenAi(0));
    EXPECT_TRUE(game.IsSideHiddenAi(1));
    EXPECT_EQ(CountUnitsOnMap(game), CountUnitsOnMap(a->GetGame()));
    EXPECT_EQ(game.m_turnRecord.m_date.GetText(), a->GetGame().m_turnRecord.m_date.GetText());
    // The new turn's log starts with the battle received.
    const std::vector<std::string> records = ReadLogRecords(b->GetMoveLog());
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().substr(0, 3), "s0\n");
    EXPECT_TRUE(SaveScreenshot(b->grab().toImage(), "pbem-received.png"));

    // B plays its turn and sends the file back over the one it received.
    TypeKey("south");
    EndTurn(*b);
    EXPECT_EQ(m_keyPrompts.back(), "NATO encryption key:");
    EXPECT_FALSE(b->IsLocalControl());

    // A mistypes its password: told so, and nothing changes.
    const CFrameState before = StateOf(*a);
    EXPECT_EQ(before.battle, aBattle);
    shown = m_answers.m_messages.size();
    TypeKey("nort");
    a->OpenBattleFile(received.c_str());
    EXPECT_EQ(MessageAt(shown), "Incorrect password");
    EXPECT_EQ(m_answers.m_messages[shown].caption, "PBEM Message");
    EXPECT_EQ(m_answers.m_messages.size(), shown + 1);
    EXPECT_TRUE(StateOf(*a) == before);

    // With the right one A plays on.
    TypeKey("north");
    m_answers.Answer(ANSWER_NO);
    m_answers.m_dialogs.ThenAccept();
    a->OpenBattleFile(received.c_str());
    EXPECT_EQ(MessageAt(shown + 1), "Do you want to see the NATO battle replay?");
    EXPECT_TRUE(a->IsLocalControl());
    EXPECT_EQ(a->GetFileName(), received.c_str());
    EXPECT_EQ(a->GetGame().m_turnRecord.m_side, 1);
    EXPECT_TRUE(a->GetGame().IsSideHiddenAi(0));
    EXPECT_FALSE(a->GetGame().IsSideHiddenAi(1));
}

TEST_F(PbemFrameTest, TheReceiverWatchesTheSendersTurnBeforeTakingItsOwn)
{
    auto a = MakePbemFrame(false);
    StartPbemScenario(*a);
    ASSERT_TRUE(MoveAStack(*a));
    ASSERT_TRUE(MoveAStack(*a));
    const std::string sent = Path("sent.bte");
    EndTurn(*a, sent);
    const int units = CountUnitsOnMap(a->GetGame());
    const std::vector<std::string> hexes = UnitHexes(a->GetGame());

    // Yes: the log plays, and its end loads the battle for the new turn.
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "to the end");
        auto b = MakePbemFrame(false);
        b->SetActionPause(1);
        m_answers.Answer(ANSWER_YES);
        b->OpenBattleFile(sent.c_str());
        EXPECT_TRUE(b->IsReplaying());
        EXPECT_FALSE(b->IsLocalControl());
        const size_t shown = m_answers.m_messages.size();
        m_answers.m_dialogs.ThenAccept(); // the phase-start report
        if (esc)
            PressKey(b.get(), Qt::Key_Escape);
        else
            PlayOn(*b);
        EXPECT_FALSE(b->IsReplaying());
        if (esc)
            EXPECT_EQ(m_answers.m_messages.size(), shown);
        else
            EXPECT_EQ(MessageAt(shown), "End of Battle Replay");
        EXPECT_TRUE(b->IsLocalControl());
        EXPECT_EQ(b->GetLocalSide(), 0);
        EXPECT_EQ(b->GetGame().m_turnRecord.m_side, 0);
        EXPECT_TRUE(b->GetGame().IsSideHiddenAi(1));
        EXPECT_EQ(CountUnitsOnMap(b->GetGame()), units);
        EXPECT_EQ(UnitHexes(b->GetGame()), hexes);
        EXPECT_EQ(b->GetFileName(), sent.c_str());
        // The new turn's log begins with the loaded battle.
        const std::vector<std::string> records = ReadLogRecords(b->GetMoveLog());
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.front().substr(0, 3), "s0\n");
    }
}

TEST_F(PbemFrameTest, LeavingTheModeEndsTheReplayOfAReceivedTurn)
{
    auto a = MakePbemFrame(false);
    StartPbemScenario(*a);
    EndTurn(*a, Path("sent.bte"));
    auto b = MakePbemFrame(false);
    m_answers.Answer(ANSWER_YES);
    b->OpenBattleFile(Path("sent.bte").c_str());
    ASSERT_TRUE(b->IsReplaying());
    m_answers.Answer(ANSWER_NO); // the save question
    b->RunCommand(1203);
    EXPECT_EQ(b->GetPlayMode(), MODE_NONE);
    EXPECT_FALSE(b->IsReplaying());
    EXPECT_EQ(CountUnitsOnMap(b->GetGame()), 0);
    EXPECT_TRUE(b->IsLocalControl());
}

TEST_F(PbemFrameTest, APlayerWhoseSideDoesNotMoveFirstSendsTheStartAtOnce)
{
    auto a = MakePbemFrame(false);
    m_answers.m_dialogs.ThenAccept(); // side 0, which moves second
    m_answers.m_dialogs.ThenAccept(); // the command report
    const std::string sent = Path("start.bte");
    m_answers.ChooseFile(sent);
    ASSERT_TRUE(a->OpenScenario("Marrach.scn"));
    EXPECT_EQ(a->GetLocalSide(), 0);
    EXPECT_FALSE(a->IsLocalControl());
    const std::vector<std::string> texts = m_answers.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "End of Play-By-E-Mail local control");
    EXPECT_EQ(texts[1], "Battle file is ready to be E-Mailed to your opponent");
    const CPbemFile file = Parts(ReadText(sent));
    EXPECT_EQ(file.flag, 1);
    EXPECT_EQ(file.side, 1);
}

TEST_F(PbemFrameTest, AFileSavedInTheTurnResumesWithItsLogOnAnotherComputer)
{
    auto a = MakePbemFrame(true);
    StartPbemScenario(*a);
    a->SendRecord("mA note of the turn");
    TypeKey("north");
    const std::string saved = Path("mid-turn.bte");
    m_answers.ChooseFile(saved);
    const size_t shown = m_answers.m_messages.size();
    a->RunCommand(frame::ID_FILE_SAVE_AS);
    // Still A's turn: no message, flag 0 and A's side.
    EXPECT_EQ(m_answers.m_messages.size(), shown);
    const CPbemFile file = Parts(ReadText(saved));
    EXPECT_EQ(file.flag, 0);
    EXPECT_EQ(file.side, 1);

    // Saving again asks for the password no more.
    a->RunCommand(frame::ID_FILE_SAVE);
    EXPECT_EQ(m_keyPrompts.size(), 1u);

    auto b = MakePbemFrame(false);
    TypeKey("north");
    b->OpenBattleFile(saved.c_str());
    EXPECT_EQ(m_answers.m_messages.size(), shown); // no replay question
    EXPECT_EQ(BattleText(b->GetGame()), BattleText(a->GetGame()));
    EXPECT_EQ(b->GetMoveLog(), a->GetMoveLog());
    EXPECT_EQ(b->GetLocalSide(), 1);
    EXPECT_TRUE(b->IsLocalControl());
    // The file was enciphered, so this frame writes it enciphered too.
    EXPECT_TRUE(b->IsEncryptedPbem());
}

TEST_F(PbemFrameTest, RefusedAndCancelledFilesChangeNothing)
{
    auto a = MakePbemFrame(false);
    StartPbemScenario(*a);
    const std::string sent = Path("sent.bte");
    EndTurn(*a, sent);
    const std::string good = ReadText(sent);

    // B holds a battle of its own and a file name.
    auto b = MakePbemFrame(false);
    const std::string mine = Path("mine.bte");
    m_answers.Answer(ANSWER_NO);
    m_answers.m_dialogs.ThenAccept();
    WriteText(mine, good);
    b->OpenBattleFile(mine.c_str());
    ASSERT_TRUE(b->IsLocalControl());
    const CFrameState before = StateOf(*b);

    const CPbemFile parts = Parts(good);
    const auto rewritten = [&parts](auto change) {
        CPbemFile changed = parts;
        change(changed);
        std::ostringstream out;
        WritePbemFile(out, changed, "Brackenridge!");
        return out.str();
    };
    const std::string header = "----- PEM Header -----\n";
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no header", replaced(header, "")},
        {"side 2", replaced(header + "1 0\n", header + "1 2\n")},
        {"cut state line", replaced(header + "1 0\n", header + "1\n")},
        {"no middle", replaced("----- PEM Middle -----\n", "")},
        {"no trailer", good.substr(0, good.find("----- PEM Trailer -----"))},
        {"a battle that does not read", rewritten([](CPbemFile& f) { f.state = f.state.substr(0, 200); })},
        {"a map outside the data folder", rewritten([](CPbemFile& f) {
             f.state.replace(f.state.find("Marrach.map"), 11, "../Marrach.map");
         })},
    };
    const std::string path = Path("tampered.bte");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(path, c.text);
        const size_t shown = m_answers.m_messages.size();
        b->OpenBattleFile(path.c_str());
        ASSERT_EQ(m_answers.m_messages.size(), shown + 1);
        EXPECT_EQ(m_answers.m_messages[shown].text, "Error reading battle file");
        EXPECT_TRUE(StateOf(*b) == before);
    }

    // Cancel at the replay question, or at the password, keeps everything
    // and says nothing more.
    const size_t shown = m_answers.m_messages.size();
    WriteText(path, rewritten([](CPbemFile& f) {
        f.enciphered = true;
        f.passwords[0] = "word";
    }));
    TypeKey("word", false);
    b->OpenBattleFile(path.c_str());
    EXPECT_EQ(m_answers.m_messages.size(), shown);
    EXPECT_TRUE(StateOf(*b) == before);
    m_answers.Answer(ANSWER_CANCEL);
    b->OpenBattleFile(sent.c_str());
    EXPECT_EQ(m_answers.m_messages.size(), shown + 1); // the question
    EXPECT_TRUE(StateOf(*b) == before);
    // Through File Open the same.
    m_answers.Answer(ANSWER_CANCEL);
    m_answers.ChooseFile(sent);
    b->RunCommand(frame::ID_FILE_OPEN);
    EXPECT_EQ(m_answers.m_messages.size(), shown + 2);
    EXPECT_TRUE(StateOf(*b) == before);
}

TEST_F(PbemFrameTest, OneFileReadTwiceDrawsTheSameNumbers)
{
    auto a = MakePbemFrame(false);
    StartPbemScenario(*a);
    const std::string sent = Path("sent.bte");
    EndTurn(*a, sent);

    std::vector<double> draws;
    for (int read = 0; read < 2; ++read) {
        auto b = MakePbemFrame(false);
        SetRandomSeed(1000 + read);
        m_answers.Answer(ANSWER_NO);
        m_answers.m_dialogs.ThenAccept();
        b->OpenBattleFile(sent.c_str());
        ASSERT_TRUE(b->IsLocalControl());
        draws.push_back(Random());
    }
    EXPECT_EQ(draws[0], draws[1]);
}

TEST_F(PbemFrameTest, AFileThatForbidsSavingIsReadAndTheSaveRefused)
{
    auto a = MakePbemFrame(true);
    a->GetOptions().pbemNoFileSave = true;
    StartPbemScenario(*a);
    EXPECT_TRUE(a->IsSaveDisabled());
    a->RunCommand(frame::ID_FILE_SAVE);
    EXPECT_EQ(StatusText(*a), "File Save has been disabled in this game");
    // The end of the turn writes the file all the same.
    const std::string sent = Path("nosave.bte");
    TypeKey("");
    EndTurn(*a, sent);
    const std::string text = ReadText(sent);
    EXPECT_EQ(text.substr(0, text.find('\n')), "----- PEMY Header -----");

    // The receiver's own options allow saving; the file does not.
    auto b = MakePbemFrame(false);
    m_answers.Answer(ANSWER_NO);
    m_answers.m_dialogs.ThenAccept();
    b->OpenBattleFile(sent.c_str());
    EXPECT_TRUE(b->IsSaveDisabled());
    b->SetStatusText("");
    b->RunCommand(frame::ID_FILE_SAVE_AS);
    EXPECT_EQ(StatusText(*b), "File Save has been disabled in this game");
}

TEST_F(PbemFrameTest, TheFileSelectionStartsEitherModeWithAReceivedFile)
{
    auto a = MakePbemFrame(false);
    StartPbemScenario(*a);
    EndTurn(*a, Path("sent.bte"));
    const std::string text = ReadText(Path("sent.bte"));

    const struct {
        int button;
        const char* extension;
        EPlayMode mode;
        std::vector<EMessageAnswer> answers;
    } cases[] = {
        {CFileSelDialog::ID_PBEM, ".bte", MODE_PBEM, {ANSWER_NO}},
        {CFileSelDialog::ID_HOT_SEAT, ".btt", MODE_HOT_SEAT, {ANSWER_OK, ANSWER_NO}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        // The list shows the working folder's files of the mode.
        const std::string name = "received-" + std::to_string(QCoreApplication::applicationPid()) + c.extension;
        WriteText(name, text);
        auto frame = MakeFrame();
        m_answers.m_dialogs.Then([&name, &c](QDialog& dialog) {
            FindControl<QAbstractButton>(dialog, c.button)->click();
            FindControl<QAbstractButton>(dialog, CFileSelDialog::ID_OLD_BY_NAME)->click();
            auto* files = FindControl<QListWidget>(dialog, CFileSelDialog::ID_FILES);
            const QList<QListWidgetItem*> found = files->findItems(QString::fromStdString(name), Qt::MatchExactly);
            if (!found.isEmpty())
                files->setCurrentItem(found.front());
            dialog.accept();
        });
        for (const EMessageAnswer answer : c.answers)
            m_answers.Answer(answer);
        m_answers.m_dialogs.ThenAccept(); // the phase-start report
        frame->RunCommand(frame::ID_FILE_SELECTION);
        std::remove(name.c_str());
        EXPECT_EQ(frame->GetPlayMode(), c.mode);
        EXPECT_EQ(frame->GetFileName(), name.c_str());
        EXPECT_EQ(frame->GetLocalSide(), 0);
        EXPECT_TRUE(frame->IsLocalControl());
        EXPECT_EQ(CountUnitsOnMap(frame->GetGame()), CountUnitsOnMap(a->GetGame()));
    }
}

TEST_F(PbemFrameTest, TheHotSeatHandOverSavesTheTurnAndReadsItBack)
{
    auto frame = MakeFrame();
    frame->RunCommand(1204);
    m_answers.m_dialogs.ThenAccept(); // the rules
    m_answers.m_dialogs.ThenAccept(); // the command report
    ASSERT_TRUE(frame->OpenScenario("Marrach.scn"));
    CGame& game = frame->GetGame();
    ASSERT_EQ(frame->GetLocalSide(), 1);
    const int units = CountUnitsOnMap(game);

    const std::string path = Path("hot.btt");
    CBeepCounter beeps;
    const size_t shown = m_answers.m_messages.size();
    m_answers.Answer(ANSWER_OK);      // ready
    m_answers.Answer(ANSWER_NO);      // no replay
    m_answers.m_dialogs.ThenAccept(); // the phase-start report
    EndTurn(*frame, path);

    EXPECT_EQ(MessageAt(shown), "Ready for NATO player");
    EXPECT_EQ(m_answers.m_messages[shown].caption, "Hot-Seat Play");
    EXPECT_EQ(MessageAt(shown + 1), "Do you want to see the Warsaw Pact battle replay?");
    EXPECT_EQ(beeps.m_beeps, 1);
    EXPECT_EQ(frame->GetFileName(), path.c_str());
    EXPECT_EQ(frame->GetLocalSide(), 0);
    EXPECT_TRUE(frame->IsLocalControl());
    EXPECT_EQ(game.m_turnRecord.m_side, 0);
    EXPECT_FALSE(game.IsSideHiddenAi(0));
    EXPECT_TRUE(game.IsSideHiddenAi(1));
    EXPECT_EQ(CountUnitsOnMap(game), units);
    // A hot-seat file is plain.
    const std::string text = ReadText(path);
    EXPECT_EQ(text.substr(0, text.find('\n')), "----- PEM Header -----");
    EXPECT_NE(text.find("Marrach"), std::string::npos);
}

} // namespace
