/*
 * Checks the file commands of the frame base through a small frame whose document is a string, and
 * the conversion of file filters to Qt's form. The base owns the file name, the changed flag and
 * the dialogs, while the derived frame only reads, writes and renews its document and describes
 * its file types. The tests script the answers beforehand, call a command, and compare the
 * messages, name, flag and file contents afterwards. Running through them is one rule: the name
 * and the file on disk change only after a read or write has succeeded.
 */
#include "CFileTypeInfo.h"
#include "CFrameBase.h"
#include "FrameTestSupport.h"
#include "QtTestApplication.h"

#include <QApplication>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// A frame whose document is a line of text; a file starting with "bad" does
// not read, and the writer fails when told to (after writing half).
class CTextFrame : public CFrameBase {
public:
    // The base calls this for New; the changed text lets a test see whether it got that far.
    void NewDocument() override { m_text = "new"; }
    bool ReadDocument(std::istream& in) override
    {
        // The text is replaced before it is judged, so a failed read still leaves the new text in
        // the document.
        m_text.assign(std::istreambuf_iterator<char>(in), {});
        // rfind from position 0 can only match at the very start: "bad battle" gives 0 and fails,
        // while "good battle" finds nothing and reads well.
        return m_text.rfind("bad", 0) != 0;
    }
    bool WriteDocument(std::ostream& out) override
    {
        // A failing writer still puts out half, "bat" for "battle", so a test can tell an
        // untouched old file from a partly written one.
        out << (m_writeFails ? m_text.substr(0, m_text.size() / 2) : m_text);
        return !m_writeFails;
    }
    void GetOpenFileType(CFileTypeInfo& info) override
    {
        info.SetFilter("Battle Files (*.btl)|*.btl|");
        info.SetDefaultExtension("btl");
        // Set only for opening, so that a test can see the base take the mode over from here.
        info.m_binary = true;
    }
    void GetSaveFileType(CFileTypeInfo& info) override
    {
        info.SetFilter("Battle Files (*.btl)|*.btl|");
        info.SetDefaultExtension("btl");
        info.SetDefaultFileName("battle.btl");
        info.m_flags = CFileDialogRequest::OVERWRITE_PROMPT;
    }

    std::string m_text = "battle";
    bool m_writeFails = false;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test its own folder with a saved.btl holding "old battle". Base classes are set up
// before members, so CWithQtApplication comes before the frame, which is a widget. Members are
// built in the order they are declared, and the folder depends on that.
class FrameBaseTest : public testing::Test, public CWithQtApplication {
protected:
    FrameBaseTest()
    {
        m_saved = (m_folder / "saved.btl").string();
        std::ofstream(m_saved) << "old battle";
    }
    // The body runs before the members are destroyed, so the folder goes while m_frame still
    // exists.
    ~FrameBaseTest() override { fs::remove_all(m_folder); }

    // The process number and the test's name keep apart the folders of tests that run at the same
    // time.
    fs::path m_folder = fs::path(QDir::tempPath().toStdString()) /
                        ("frame-base-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    // Creates the folder as part of the member initialisation: after m_folder is known and before
    // the constructor's body writes saved.btl into it. Moving it above m_folder would use a path
    // not yet built.
    bool m_made = fs::create_directories(m_folder);
    std::string m_saved;
    CDialogAnswers m_answers;
    CTextFrame m_frame;
};

TEST_F(FrameBaseTest, SaveModifiedAsksOnlyAboutChangesAndGoesOnOnlyWhenTheyAreSafe)
{
    // Each row gives the state before, the scripted answers and the state after. An empty
    // saveAsChoice means that the Save As dialog is cancelled, which only the unnamed row reaches.
    const struct {
        const char* name;
        bool changed;
        bool named;
        bool writeFails;
        std::vector<EMessageAnswer> answers;
        std::optional<std::string> saveAsChoice;
        bool questionAsked;
        bool result;
        bool changedAfter;
        std::string fileAfter;
    } cases[] = {
        {"no changes", false, true, false, {}, {}, false, true, false, "old battle"},
        {"Yes saves", true, true, false, {ANSWER_YES}, {}, true, true, false, "battle"},
        {"Yes with a failing save", true, true, true, {ANSWER_YES}, {}, true, false, true, "old battle"},
        {"Yes, unnamed, Save As cancelled", true, false, false, {ANSWER_YES}, std::nullopt, true, false, true,
         "old battle"},
        {"No drops the changes", true, true, false, {ANSWER_NO}, {}, true, true, false, "old battle"},
        {"Cancel stops", true, true, false, {ANSWER_CANCEL}, {}, true, false, true, "old battle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written afresh for each row, because "Yes saves" leaves "battle" in the file and later
        // rows expect the old text.
        std::ofstream(m_saved) << "old battle";
        // Answers and frame belong to the row, so counts start at zero and unused answers do not
        // reach the next row.
        CDialogAnswers answers;
        for (EMessageAnswer answer : c.answers)
            answers.Answer(answer);
        answers.ChooseFile(c.saveAsChoice);
        CTextFrame frame;
        frame.SetFileName(c.named ? m_saved.c_str() : "");
        frame.SetFileChanged(c.changed);
        frame.m_writeFails = c.writeFails;

        EXPECT_EQ(frame.SaveModified(), c.result);
        EXPECT_EQ(frame.IsFileChanged(), c.changedAfter);
        // With the failing writer the file must still read "old battle" and not "bat": a broken
        // save may not cost the last good one.
        EXPECT_EQ(ReadFile(m_saved), c.fileAfter);
        // Asserted, not just expected, because front() below needs at least one message.
        ASSERT_EQ(answers.m_messages.empty(), !c.questionAsked);
        if (c.questionAsked) {
            const CMessageBoxRequest& question = answers.m_messages.front();
            EXPECT_EQ(question.text, "Do you want to save the current file?");
            EXPECT_EQ(question.caption, "File Has Changed");
            EXPECT_EQ(question.buttons, MESSAGE_YES_NO_CANCEL);
            EXPECT_EQ(question.icon, ICON_QUESTION);
            EXPECT_EQ(question.owner, &frame);
        }
        // A second question after No or a save asks nothing.
        if (c.result) {
            EXPECT_TRUE(frame.SaveModified());
            EXPECT_EQ(answers.m_messages.size(), c.questionAsked ? 1u : 0u);
        }
    }
}

TEST_F(FrameBaseTest, ExitOnlyPostsTheCloseWhichAsksAndStaysOpenOnCancel)
{
    m_frame.show();
    m_frame.SetFileChanged(true);
    m_answers.Answer(ANSWER_CANCEL);
    m_frame.OnFileExit();
    // The close is only posted, so no question has been asked when OnFileExit returns. It comes
    // once the events are processed.
    EXPECT_TRUE(m_answers.m_messages.empty());
    QApplication::processEvents();
    ASSERT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_TRUE(m_frame.isVisible());

    // Cancel left the frame open and changed, so the second exit asks again, and No lets it close.
    m_answers.Answer(ANSWER_NO);
    m_frame.OnFileExit();
    QApplication::processEvents();
    EXPECT_EQ(m_answers.m_messages.size(), 2u);
    EXPECT_FALSE(m_frame.isVisible());
}

TEST_F(FrameBaseTest, FailedReadsTellWhyAndKeepTheDocumentsName)
{
    const std::string bad = (m_folder / "bad.btl").string();
    std::ofstream(bad) << "bad battle";
    const std::string good = (m_folder / "good.btl").string();
    std::ofstream(good) << "good battle";
    m_frame.SetFileName(m_saved.c_str());
    m_frame.SetFileChanged(true);

    // The good file comes last because reading it changes the name, and the two failing rows
    // expect the name of saved.btl. The first file is never created, so it fails on opening; the
    // second opens but is refused by the reader.
    const struct {
        std::string chosen;
        const char* message;
        const char* nameAfter;
        bool changedAfter;
    } cases[] = {
        {(m_folder / "vanished.btl").string(), "Unable to open file", m_saved.c_str(), true},
        {bad, "Error reading file", m_saved.c_str(), true},
        {good, nullptr, good.c_str(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        CDialogAnswers answers;
        answers.Answer(ANSWER_NO); // the document's changes may go
        answers.ChooseFile(c.chosen);
        // The No of the row before has cleared the flag. Without setting it again no question
        // would come, and the read error would not be the second message.
        m_frame.SetFileChanged(true);
        m_frame.OpenFile();

        ASSERT_EQ(answers.m_fileDialogs.size(), 1u);
        const CFileDialogRequest& dialog = answers.m_fileDialogs.front();
        EXPECT_EQ(dialog.kind, CFileDialogRequest::OPEN);
        EXPECT_EQ(dialog.filter, "Battle Files (*.btl)|*.btl|");
        EXPECT_EQ(dialog.defaultExtension, "btl");
        EXPECT_EQ(dialog.owner, &m_frame);
        // The mode comes from GetOpenFileType and is taken over even when the read then fails.
        EXPECT_TRUE(m_frame.IsBinary());
        EXPECT_STREQ(m_frame.GetFileName().GetText(), c.nameAfter);
        if (c.message) {
            // First the save question, then the read error, which is why the error is looked up at
            // index 1.
            ASSERT_EQ(answers.m_messages.size(), 2u);
            EXPECT_EQ(answers.m_messages[1].text, c.message);
            EXPECT_EQ(answers.m_messages[1].caption, "File Read Error");
            EXPECT_EQ(answers.m_messages[1].icon, ICON_WARNING);
            // No clears the flag before the read; a failed read leaves it.
            EXPECT_FALSE(m_frame.IsFileChanged());
        } else {
            EXPECT_EQ(answers.m_messages.size(), 1u);
            EXPECT_EQ(m_frame.m_text, "good battle");
            EXPECT_EQ(m_frame.IsFileChanged(), c.changedAfter);
        }
    }
}

TEST_F(FrameBaseTest, FailedWritesTellTheStepAndKeepTheOldFileAndName)
{
    // A folder under the chosen name cannot be replaced by a file. Opening and writing still go
    // through and only the last step fails, so the chosen name is not touched before closing.
    fs::create_directory(m_folder / "taken.btl");
    const struct {
        const char* name;
        std::string chosen;
        bool writeFails;
        const char* message;
    } cases[] = {
        {"folder missing", (m_folder / "missing" / "new.btl").string(), false, "Unable to open file"},
        {"writer fails", m_saved, true, "Error writing file"},
        {"a folder in the way", (m_folder / "taken.btl").string(), false, "Error closing file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDialogAnswers answers;
        answers.ChooseFile(c.chosen);
        // Name and flag are set for each row, so that a row which wrongly adopted a name would not
        // disturb the next.
        m_frame.SetFileName(m_saved.c_str());
        m_frame.SetFileChanged(true);
        m_frame.m_writeFails = c.writeFails;
        m_frame.SaveFileAs();

        ASSERT_EQ(answers.m_messages.size(), 1u);
        EXPECT_EQ(answers.m_messages[0].text, c.message);
        EXPECT_EQ(answers.m_messages[0].caption, "File Write Error");
        EXPECT_STREQ(m_frame.GetFileName().GetText(), m_saved.c_str());
        EXPECT_TRUE(m_frame.IsFileChanged());
        // In the "writer fails" row saved.btl is itself the target, so this shows that the
        // half-written text did not reach it.
        EXPECT_EQ(ReadFile(m_saved), "old battle");
    }
    EXPECT_TRUE(fs::is_directory(m_folder / "taken.btl"));
}

TEST_F(FrameBaseTest, SaveOfAnUnnamedDocumentAsksForANameAndAdoptsItOnlyOnceWritten)
{
    const std::string chosen = (m_folder / "chosen.btl").string();
    m_answers.ChooseFile(chosen);
    m_frame.SetFileChanged(true);
    // The frame has no name yet, so Save takes the way of Save As.
    m_frame.SaveFile();

    ASSERT_EQ(m_answers.m_fileDialogs.size(), 1u);
    const CFileDialogRequest& dialog = m_answers.m_fileDialogs.front();
    EXPECT_EQ(dialog.kind, CFileDialogRequest::SAVE);
    EXPECT_EQ(dialog.defaultFileName, "battle.btl");
    EXPECT_EQ(dialog.flags, unsigned(CFileDialogRequest::OVERWRITE_PROMPT));
    EXPECT_STREQ(m_frame.GetFileName().GetText(), chosen.c_str());
    EXPECT_FALSE(m_frame.IsFileChanged());
    EXPECT_EQ(ReadFile(chosen), "battle");

    // Saved again under its name, without a dialog.
    m_frame.m_text = "later battle";
    m_frame.SaveFile();
    EXPECT_EQ(m_answers.m_fileDialogs.size(), 1u);
    EXPECT_EQ(ReadFile(chosen), "later battle");
}

TEST_F(FrameBaseTest, NewAsksFirstThenStartsAnUnnamedDocument)
{
    m_frame.SetFileName(m_saved.c_str());
    m_frame.SetFileChanged(true);
    m_answers.Answer(ANSWER_CANCEL);
    m_frame.NewFile();
    EXPECT_EQ(m_frame.m_text, "battle");
    EXPECT_STREQ(m_frame.GetFileName().GetText(), m_saved.c_str());

    // Cancel left the flag set, so New asks a second time; only now is the document replaced and
    // its name dropped.
    m_answers.Answer(ANSWER_NO);
    m_frame.NewFile();
    EXPECT_EQ(m_frame.m_text, "new");
    EXPECT_STREQ(m_frame.GetFileName().GetText(), "");
    EXPECT_FALSE(m_frame.IsFileChanged());
}

TEST(FileFilterTest, TheProgramsFilterBecomesQtsNameFilters)
{
    // A filter is a row of label and pattern pairs, each part closed by a bar. A label that
    // already has brackets is kept as it is, even with a semicolon inside; otherwise the patterns
    // are added, so "Battles|*.btl;*.bte|" becomes "Battles (*.btl *.bte)". A pair with an empty
    // pattern is left out, and a label without any bar gives an empty result.
    const struct {
        const char* filter;
        const char* expected;
    } cases[] = {
        {"Battle Files (*.btl)|*.btl|", "Battle Files (*.btl)"},
        {"Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*|", "Scenario Files (*.scn);;All Files (*.*)"},
        {"Battles|*.btl;*.bte|", "Battles (*.btl *.bte)"},
        {"Battles (*.btl;*.bte)|*.btl;*.bte|", "Battles (*.btl;*.bte)"},
        {"No pattern||Maps (*.map)|*.map|", "Maps (*.map)"},
        {"", ""},
        {"Cut short", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ConvertFileFilter(c.filter), c.expected);
    }
}

} // namespace
