/*
 * Tests the dialogs that come before play: file selection, the choice of computer sides, the modem
 * game's options, and the help and rules buttons they share. Most tests run in a fixture that
 * makes a temporary folder the working folder, so files written under bare names are the ones the
 * file dialog lists. Controls are found by id and clicked directly. Where a dialog runs modally,
 * the answers have to be queued before the call that shows it, since that call returns only when
 * the dialog has closed. The tests at the end do without the fixture, one of them because it needs
 * the scenario in the run folder.
 */
#include "CChooseDialog.h"
#include "CGame.h"
#include "CHelpWindow.h"
#include "CRuleDialog.h"
#include "CVictoryDialog.h"
#include "CFileSelDialog.h"
#include "CNewModemDialog.h"
#include "DialogControls.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "QtTestApplication.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A scenario's header: version, title, turn record, then twelve more lines
// before the records that end in "0".
constexpr const char* kScenarioHead = "12\n"
                                      "Bridge at Dawn|1 May 1985\n"
                                      "1985 5 1 5 1 0 1 12\n"
                                      "l4\nl5\nl6\nl7\nl8\nl9\nl10\nl11\nl12\nl13\nl14\nl15\n"
                                      "1 2 3\n0 2 0\n";

// Returns the names in row order, so comparing the result checks the sorting as well as the
// selection of files.
std::vector<std::string> ListedFiles(const CFileSelDialog& dialog)
{
    const auto* list = FindControl<QListWidget>(dialog, CFileSelDialog::ID_FILES);
    std::vector<std::string> names;
    for (int row = 0; row < list->count(); ++row)
        names.push_back(list->item(row)->text().toStdString());
    return names;
}

std::string Field(const CFileSelDialog& dialog, int id)
{
    // The description is a multi-line edit while the other fields are line edits, and the control
    // has to be looked up by its actual type.
    if (id == CFileSelDialog::ID_DESCRIPTION)
        return FindControl<QPlainTextEdit>(dialog, id)->toPlainText().toStdString();
    return FindControl<QLineEdit>(dialog, id)->text().toStdString();
}

// Clicks a button of the dialog as the user would, enabling it first (the
// special play modes are not offered yet, but their lists are built).
void Click(const QWidget& dialog, int id)
{
    auto* button = FindControl<QAbstractButton>(dialog, id);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(button, nullptr) << id;
    button->setEnabled(true);
    button->click();
}

// The dialogs work in a fixture folder of their own as the working folder.
class StartDialogsTest : public testing::Test, public CWithQtApplication {
protected:
    StartDialogsTest()
    {
        // The old working folder is saved before the change, because the destructor has to return
        // to it. From here on relative names refer to the test's own folder.
        InitialiseGameSettings();
        fs::create_directories(m_folder);
        m_previous = fs::current_path();
        fs::current_path(m_folder);
    }
    ~StartDialogsTest() override
    {
        // Leaves the folder before removing it, since some platforms refuse to delete a process's
        // working folder.
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    // Writes a file, its last write the given number of hours ago.
    void WriteFile(const char* name, const std::string& text, int hoursAgo = 0)
    {
        // The stream is a temporary and closes at the end of this statement. The time must be set
        // after that, or the flush on closing would overwrite it with the present.
        std::ofstream(name) << text;
        fs::last_write_time(name, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }

    // Process id and test name together keep test processes that run side by side out of each
    // other's files. The test's name is already known here, because the framework sets the current
    // test before it constructs the fixture.
    fs::path m_folder = fs::temp_directory_path() /
                        ("start-dialogs-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path m_previous;
    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
};

// Goes through the statuses and modes on one dialog and checks after each step the list, the
// Delete button, the selected name and the header fields. Then it selects a second scenario to see
// the header follow the selection.
TEST_F(StartDialogsTest, TheFileListFollowsTheStatusAndTheModeAndShowsTheFirstFilesHeader)
{
    WriteFile("bravo.scn", std::string(kScenarioHead) + "0\nB. Designer\n");
    WriteFile("Alpha.scn", std::string(kScenarioHead) + "0\n");
    // The extension in capitals must still count as a scenario.
    WriteFile("charlie.SCN", kScenarioHead);
    // The ages make the two orders differ: by name the battles are Middle, newest, old, but by
    // date newest (10 hours), Middle (20), old (30).
    WriteFile("old.btl", "12\nOld Battle\n1985 5 1 5 1 0 1 14\n", 30);
    WriteFile("Middle.btl", "12\nMiddle Battle\n1985 5 1 5 1 0 1 15\n", 20);
    WriteFile("newest.btl", "12\nNewest Battle\n1985 5 1 5 1 0 1 16\n", 10);
    // The first line decides how these two are shown. A "PEM" header line hides the contents, so
    // the title reads "*** Encrypted ***" and the turns stay empty. With "plain" the header is
    // read after the first two lines, which gives "Seat Battle" and 17.
    WriteFile("mail.bte", "----- PEMX Header -----\nkey\n12\nMail\n1 2 3\n");
    WriteFile("seat.btt", "plain\nkey\n12\nSeat Battle\n1985 5 1 5 1 0 1 17\n");
    WriteFile("host.btx", "12\nHost Battle\n1985 5 1 5 1 0 8 12\n");
    // Has none of the dialog's extensions, so it must not turn up in any of the lists below.
    WriteFile("notes.txt", "12\nNotes\n");

    CFileSelDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "File Selection Dialog");
    EXPECT_TRUE(dialog.IsNew());
    EXPECT_EQ(dialog.GetMode(), 0);
    // The cases share the dialog, and each starts from the state the previous one left, so their
    // order matters. "Back to normal", for instance, expects the battles newest first because by
    // date was the last status chosen. The expected title shows the "|" of the header as a space,
    // and the turns are the last number of the turn record, 12 in "1985 5 1 5 1 0 1 12".
    const struct {
        const char* what;
        std::vector<int> clicks;
        std::vector<std::string> files;
        bool deleteEnabled;
        const char* title;
        const char* turns;
    } cases[] = {
        {"new: scenarios by name, case-blind", {}, {"Alpha.scn", "bravo.scn", "charlie.SCN"}, false,
         "Bridge at Dawn 1 May 1985", "12"},
        {"old by name: battles", {CFileSelDialog::ID_OLD_BY_NAME}, {"Middle.btl", "newest.btl", "old.btl"}, true,
         "Middle Battle", "15"},
        {"old by date: newest first", {CFileSelDialog::ID_OLD_BY_DATE}, {"newest.btl", "Middle.btl", "old.btl"},
         true, "Newest Battle", "16"},
        {"play by e-mail, enciphered", {CFileSelDialog::ID_PBEM}, {"mail.bte"}, true, "*** Encrypted ***", ""},
        {"hot-seat, plain", {CFileSelDialog::ID_HOT_SEAT}, {"seat.btt"}, true, "Seat Battle", "17"},
        {"host: listed, no header", {CFileSelDialog::ID_HOST}, {"host.btx"}, true, "", ""},
        {"caller: nothing", {CFileSelDialog::ID_CALLER}, {}, true, "", ""},
        {"back to normal", {CFileSelDialog::ID_NORMAL}, {"newest.btl", "Middle.btl", "old.btl"}, true,
         "Newest Battle", "16"},
        {"new again", {CFileSelDialog::ID_NEW}, {"Alpha.scn", "bravo.scn", "charlie.SCN"}, false,
         "Bridge at Dawn 1 May 1985", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clicks the case checks the state in which the dialog opened.
        for (int id : c.clicks)
            Click(dialog, id);
        EXPECT_EQ(ListedFiles(dialog), c.files);
        EXPECT_EQ(FindControl<QAbstractButton>(dialog, CFileSelDialog::ID_DELETE)->isEnabled(), c.deleteEnabled);
        // The first row is selected whenever the list is rebuilt; an empty list gives an empty
        // name.
        EXPECT_EQ(dialog.GetFileName().GetText(), c.files.empty() ? std::string() : c.files.front());
        EXPECT_EQ(Field(dialog, CFileSelDialog::ID_TITLE), c.title);
        EXPECT_EQ(Field(dialog, CFileSelDialog::ID_TURNS), c.turns);
        // The status can be chosen in every mode but the caller's.
        EXPECT_EQ(FindControl<QAbstractButton>(dialog, CFileSelDialog::ID_NEW)->isEnabled(), dialog.GetMode() != 2);
    }
    EXPECT_TRUE(dialog.IsNew());
    EXPECT_EQ(dialog.GetMode(), 0);

    // Choosing another entry shows its header.
    FindControl<QListWidget>(dialog, CFileSelDialog::ID_FILES)->setCurrentRow(1);
    EXPECT_STREQ(dialog.GetFileName().GetText(), "bravo.scn");
    // The designer is the line after the closing "0". Alpha.scn has nothing there, which is why
    // the second row is used.
    EXPECT_EQ(Field(dialog, CFileSelDialog::ID_DESIGNER), "B. Designer");
    // An old battle has no designer; the fields are disabled.
    Click(dialog, CFileSelDialog::ID_OLD_BY_NAME);
    EXPECT_FALSE(FindControl<QLineEdit>(dialog, CFileSelDialog::ID_DESIGNER)->isEnabled());
    EXPECT_EQ(Field(dialog, CFileSelDialog::ID_DESIGNER), "");
}

// Calls the header reader without a dialog, so that file kind, status and mode can be combined
// freely, even in ways the lists would not offer.
TEST_F(StartDialogsTest, TheHeaderOfAFileByItsKindAndMode)
{
    // Only a line that is exactly "0" ends the records: "0 2 0" from the head and "0 1" here both
    // begin with a zero and are passed over. The designer follows, then the description, whose
    // line breaks become spaces. The empty line therefore leaves two spaces before "Last line."
    WriteFile("full.scn", std::string(kScenarioHead) + "0 1\n0\nA. Designer\nFirst line of the story.\n\nLast line.");
    // The records never end, so designer and description stay empty, but the title and turns read
    // earlier are kept.
    WriteFile("no-zero.scn", std::string(kScenarioHead) + "1 2\n3 4\n");
    // The three early zeros and nine "l" lines make up the twelve skipped lines. The next "0" is
    // the first that counts, and "Late Designer" follows it.
    WriteFile("zero-early.scn", "12\nEarly\n1 2 3 4\n0\n0\n0\nl\nl\nl\nl\nl\nl\nl\nl\nl\n0\nLate Designer\n");
    WriteFile("nothing-after.scn", std::string(kScenarioHead) + "0\n");
    // Has a "0" and a line after it like a scenario, to show that a battle's header stops at title
    // and turns.
    WriteFile("battle.btl", "12\nA Battle\n1985 5 1 5 1 0 1 3\n0\nNot a designer\n");
    // Read in two modes below. In mode 3 the first line marks it as encrypted. In mode 0 it is
    // taken for a plain battle, so the second line, "key", becomes the title and the third, "12",
    // the turns.
    WriteFile("mail.bte", "----- PEMY Header -----\nkey\n12\nSecret\n1985 5 1 5 1 0 3 12\n");
    // A turn record of one word is its own last word, so the turns are 20.
    WriteFile("one-word.btl", "12\nShort\n20\n");
    // Ends after the version line. Like the missing file, it must give an empty header and no
    // failure.
    WriteFile("short.scn", "12\n");
    const struct {
        const char* file;
        bool isNew;
        int mode;
        const char* title;
        const char* turns;
        const char* designer;
        const char* description;
    } cases[] = {
        {"full.scn", true, 0, "Bridge at Dawn 1 May 1985", "12", "A. Designer",
         "First line of the story.  Last line."},
        {"no-zero.scn", true, 0, "Bridge at Dawn 1 May 1985", "12", "", ""},
        // The "0" is sought only after the twelve skipped lines.
        {"zero-early.scn", true, 0, "Early", "4", "Late Designer", ""},
        {"nothing-after.scn", true, 0, "Bridge at Dawn 1 May 1985", "12", "", ""},
        // The mode does not matter for a scenario.
        {"full.scn", true, 1, "Bridge at Dawn 1 May 1985", "12", "A. Designer",
         "First line of the story.  Last line."},
        {"battle.btl", false, 0, "A Battle", "3", "", ""},
        {"battle.btl", false, 1, "", "", "", ""},
        {"mail.bte", false, 3, "*** Encrypted ***", "", "", ""},
        {"mail.bte", false, 0, "key", "12", "", ""},
        {"one-word.btl", false, 0, "Short", "20", "", ""},
        {"short.scn", true, 0, "", "", "", ""},
        {"missing.scn", true, 0, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " mode " + std::to_string(c.mode));
        const CFileHeader header = ReadFileHeader(c.file, c.isNew, c.mode);
        EXPECT_STREQ(header.title.GetText(), c.title);
        EXPECT_STREQ(header.turns.GetText(), c.turns);
        EXPECT_STREQ(header.designer.GetText(), c.designer);
        EXPECT_STREQ(header.description.GetText(), c.description);
    }
}

// Deletes the second of two battles, first refusing the question and then agreeing to it.
TEST_F(StartDialogsTest, DeleteAsksFirstAndRemovesOnlyTheSelectedFile)
{
    WriteFile("a.btl", "12\nA\n1\n");
    WriteFile("b.btl", "12\nB\n1\n");
    CFileSelDialog dialog(nullptr);
    // The dialog opens on new scenarios and the folder holds battles only.
    EXPECT_TRUE(ListedFiles(dialog).empty());
    Click(dialog, CFileSelDialog::ID_OLD_BY_NAME);
    // Selects the second row, because deleting the row selected by default would not show that the
    // selection is respected.
    FindControl<QListWidget>(dialog, CFileSelDialog::ID_FILES)->setCurrentRow(1);

    // The answer is queued before the click, since the question appears and is answered during it.
    m_answers.Answer(ANSWER_CANCEL);
    Click(dialog, CFileSelDialog::ID_DELETE);
    EXPECT_TRUE(fs::exists("b.btl"));
    EXPECT_EQ(ListedFiles(dialog), (std::vector<std::string>{"a.btl", "b.btl"}));

    m_answers.Answer(ANSWER_OK);
    Click(dialog, CFileSelDialog::ID_DELETE);
    EXPECT_FALSE(fs::exists("b.btl"));
    EXPECT_TRUE(fs::exists("a.btl"));
    EXPECT_EQ(ListedFiles(dialog), (std::vector<std::string>{"a.btl"}));
    // After the deletion the selection moves to the file that remains.
    EXPECT_STREQ(dialog.GetFileName().GetText(), "a.btl");
    // Two clicks, two questions: the refused one counts too. The assertion is fatal so that the
    // loop below does not pass over an empty list.
    ASSERT_EQ(m_answers.m_messages.size(), 2u);
    for (const CMessageBoxRequest& question : m_answers.m_messages) {
        EXPECT_EQ(question.text, "OK to delete selected file?");
        EXPECT_EQ(question.caption, "File Selection Dialog");
        EXPECT_EQ(question.buttons, MESSAGE_OK_CANCEL);
    }
}

// The status is changed inside the running dialog. Afterwards both that choice and the file name
// must be readable even if the dialog was cancelled; only the result of DoModal differs.
TEST_F(StartDialogsTest, TheFileSelectionReportsOKOrCancelAndTheChoiceMade)
{
    WriteFile("a.btl", "12\nA\n1\n");
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CModalAnswers& modal = m_answers.m_dialogs;
        // The recorder lives for the whole test, so the first round's caption would otherwise be
        // counted in the second.
        modal.m_captions.clear();
        modal.Then([ok](QDialog& dialog) {
            Click(dialog, CFileSelDialog::ID_OLD_BY_DATE);
            ok ? dialog.accept() : dialog.reject();
        });
        CFileSelDialog dialog(nullptr);
        EXPECT_EQ(dialog.DoModal(), ok);
        EXPECT_FALSE(dialog.IsNew());
        EXPECT_STREQ(dialog.GetFileName().GetText(), "a.btl");
        EXPECT_EQ(modal.m_captions, std::vector<std::string>{"File Selection Dialog"});
    }
}

// Checks the labels and the slider's range, then the rule that making one side automatic sets the
// other back to manual.
TEST_F(StartDialogsTest, ChooseDialogNamesTheSidesAndLetsTheComputerPlayOneSideAtMost)
{
    // The rules value is handed in here and must come back unchanged at the end, as nobody opens
    // the rules dialog.
    CChooseDialog dialog(nullptr, 0x5);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "A/I Selection Dialog");
    EXPECT_EQ(FindControl<QGroupBox>(dialog, CChooseDialog::ID_SIDE0_GROUP)->title().toStdString(), "NATO A/I");
    EXPECT_EQ(FindControl<QGroupBox>(dialog, CChooseDialog::ID_SIDE1_GROUP)->title().toStdString(),
              "Warsaw Pact A/I");
    EXPECT_EQ(FindControl<QLabel>(dialog, CChooseDialog::ID_LEFT_TEXT)->text().toStdString(), "NATO");
    EXPECT_EQ(FindControl<QLabel>(dialog, CChooseDialog::ID_RIGHT_TEXT)->text().toStdString(), "Warsaw Pact");
    const auto* slider = FindControl<QSlider>(dialog, CChooseDialog::ID_ADVANTAGE);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 200);
    EXPECT_EQ(slider->tickInterval(), 10);
    EXPECT_EQ(slider->value(), 100);
    for (int id : {CChooseDialog::ID_SIDE0_AUTOMATIC, CChooseDialog::ID_SIDE0_AUTOMATIC_FOW,
                   CChooseDialog::ID_SIDE1_AUTOMATIC, CChooseDialog::ID_SIDE1_AUTOMATIC_FOW})
        EXPECT_TRUE(FindControl<QAbstractButton>(dialog, id)->isEnabled()) << id;

    // The cases build on each other in one dialog. When side 1 is made automatic, side 0 is still
    // automatic from the case before, and the result must change from {1, 0} to {0, 1}. The last
    // case clicks side 1 back to manual, which must not bring side 0's computer back.
    const struct {
        const char* what;
        std::vector<int> clicks;
        int computer[2];
        bool fog[2];
    } cases[] = {
        {"both manual at first", {}, {0, 0}, {false, false}},
        {"side 0 automatic", {CChooseDialog::ID_SIDE0_AUTOMATIC}, {1, 0}, {false, false}},
        {"side 1 automatic with fog makes side 0 manual", {CChooseDialog::ID_SIDE1_AUTOMATIC_FOW}, {0, 1},
         {false, true}},
        {"side 0 automatic with fog makes side 1 manual", {CChooseDialog::ID_SIDE0_AUTOMATIC_FOW}, {1, 0},
         {true, false}},
        {"side 1 automatic", {CChooseDialog::ID_SIDE1_AUTOMATIC}, {0, 1}, {false, false}},
        {"side 1 manual again", {CChooseDialog::ID_SIDE1_MANUAL}, {0, 0}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int id : c.clicks)
            Click(dialog, id);
        // Closing is what this test reads the choices after, so the dialog is closed anew in each
        // case, though it was never shown.
        dialog.done(QDialog::Accepted);
        // No case expects -1, so a computer entry that GetSideChoices leaves unwritten is noticed.
        int computer[2] = {-1, -1};
        bool fog[2] = {true, true};
        dialog.GetSideChoices(computer, fog);
        EXPECT_EQ(computer[0], c.computer[0]);
        EXPECT_EQ(computer[1], c.computer[1]);
        EXPECT_EQ(fog[0], c.fog[0]);
        EXPECT_EQ(fog[1], c.fog[1]);
    }
    EXPECT_EQ(dialog.GetRules(), 0x5u);
}

// Runs both option dialogs with the same slider position and the same way of closing, and expects
// Esc to keep the settings just as OK does.
TEST_F(StartDialogsTest, TheStartOptionsAreTakenHoweverTheDialogCloses)
{
    // The advantage is 100 minus the slider's position: the middle, 100, gives 0; position 0 gives
    // 100; 200 gives -100; and 130 gives -30.
    const struct {
        const char* what;
        int position;
        bool escape;
        int advantage;
    } cases[] = {
        {"OK in the middle", 100, false, 0},
        {"Esc at the first side's end", 0, true, 100},
        {"OK at the other end", 200, false, -100},
        {"Esc a little toward the other side", 130, true, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CModalAnswers& modal = m_answers.m_dialogs;
        modal.m_captions.clear();
        const auto close = [&c](QDialog& dialog) { c.escape ? dialog.reject() : dialog.accept(); };
        // The two actions are used up in the order queued, so this one must belong to the dialog
        // run first and the next one to the modem dialog. They hold references to this round's
        // variables and both run before the round ends.
        modal.Then([&](QDialog& dialog) {
            Click(dialog, CChooseDialog::ID_SIDE1_AUTOMATIC_FOW);
            FindControl<QSlider>(dialog, CChooseDialog::ID_ADVANTAGE)->setValue(c.position);
            close(dialog);
        });
        modal.Then([&](QDialog& dialog) {
            Click(dialog, CNewModemDialog::ID_SIDE1);
            FindControl<QAbstractButton>(dialog, CNewModemDialog::ID_FOG_OF_WAR)->click();
            FindControl<QSlider>(dialog, CNewModemDialog::ID_ADVANTAGE)->setValue(c.position);
            close(dialog);
        });

        CChooseDialog choose(nullptr, 0);
        choose.DoModal();
        int computer[2];
        bool fog[2];
        choose.GetSideChoices(computer, fog);
        EXPECT_EQ(computer[1], 1);
        EXPECT_TRUE(fog[1]);
        EXPECT_EQ(choose.GetAdvantage(), c.advantage);

        CNewModemDialog modem(nullptr, 0x9);
        modem.DoModal();
        EXPECT_EQ(modem.GetLocalSide(), 1);
        EXPECT_TRUE(modem.GetFogOfWar());
        EXPECT_EQ(modem.GetAdvantage(), c.advantage);
        EXPECT_EQ(modem.GetRules(), 0x9u);
        // Confirms that both dialogs really were shown, and in the order for which the actions
        // were queued.
        EXPECT_EQ(modal.m_captions, (std::vector<std::string>{"A/I Selection Dialog", "New Scenario Dialog"}));
    }
}

// Closes the dialog without touching a control, so the getters must give its starting values.
TEST_F(StartDialogsTest, NewModemDialogStartsWithTheFirstSideAndNoFog)
{
    CNewModemDialog dialog(nullptr, 0);
    EXPECT_EQ(FindControl<QAbstractButton>(dialog, CNewModemDialog::ID_SIDE0)->text().toStdString(), "NATO");
    EXPECT_EQ(FindControl<QAbstractButton>(dialog, CNewModemDialog::ID_SIDE1)->text().toStdString(), "Warsaw Pact");
    EXPECT_EQ(FindControl<QLabel>(dialog, CNewModemDialog::ID_RIGHT_TEXT)->text().toStdString(), "Warsaw Pact");
    dialog.done(QDialog::Rejected);
    EXPECT_EQ(dialog.GetLocalSide(), 0);
    EXPECT_FALSE(dialog.GetFogOfWar());
    EXPECT_EQ(dialog.GetAdvantage(), 0);
}

// Uses no fixture, because that would move the working folder away from the scenario the file
// dialog is to list here.
TEST(StartDialogsScreenshotTest, TheStartDialogsAsAPlayerSeesThem)
{
    // Widgets cannot be created before the Qt application exists, so this comes first.
    QtTestApplication();
    InitialiseGameSettings();
    CTemporarySettings settings;
    // The run folder holds the shipped scenario.
    CFileSelDialog files(nullptr);
    // The checks that follow rely on a selected first file, so the test stops here if there is
    // none.
    ASSERT_FALSE(ListedFiles(files).empty());
    EXPECT_STREQ(files.GetFileName().GetText(), "Marrach.scn");
    EXPECT_EQ(Field(files, CFileSelDialog::ID_TITLE), "The Marrach Line 18 June 1985");
    EXPECT_EQ(Field(files, CFileSelDialog::ID_TURNS), "20");
    EXPECT_EQ(Field(files, CFileSelDialog::ID_DESIGNER), "Tollgrave scenario design");
    // The description is long, so only its beginning and its end are compared; rfind with position
    // 0 matches at the very start or not at all.
    EXPECT_EQ(Field(files, CFileSelDialog::ID_DESCRIPTION).rfind("At dawn on 18 June 1985 a Soviet", 0), 0u);
    EXPECT_TRUE(Field(files, CFileSelDialog::ID_DESCRIPTION).ends_with("the night between."));
    files.show();
    EXPECT_TRUE(SaveScreenshot(files.grab().toImage(), "file-selection-dialog.png"));

    CChooseDialog choose(nullptr, 0);
    choose.show();
    EXPECT_TRUE(SaveScreenshot(choose.grab().toImage(), "choose-dialog.png"));
    CNewModemDialog modem(nullptr, 0);
    modem.show();
    EXPECT_TRUE(SaveScreenshot(modem.grab().toImage(), "new-modem-dialog.png"));
}

// First clicks Help in four dialogs and compares the page shown, then opens the rules dialog twice
// from each of the two dialogs that have a rules button here.
TEST(StartDialogsHelpTest, HelpOpensEachDialogsPageAndRulesEditsTheProposedRules)
{
    QtTestApplication();
    InitialiseGameSettings();
    CTemporarySettings settings;
    CDialogAnswers answers;
    CFileSelDialog files(nullptr);
    CChooseDialog choose(nullptr, 0x4);
    CNewModemDialog modem(nullptr, 0x4);
    CGame game;
    CVictoryDialog victory(nullptr, game);
    const std::pair<QDialog*, const char*> pages[] = {
        {&files, "fileselection.html"},
        {&choose, "aiselection.html"},
        {&modem, "newscenario.html"},
        {&victory, "victory.html"},
    };
    for (const auto& [dialog, page] : pages) {
        SCOPED_TRACE(page);
        // All four dialogs give their Help button the id 9.
        FindControl<QAbstractButton>(*dialog, 9)->click();
        // The window is looked up again after each click and must by then show the page of the
        // dialog just clicked.
        const CHelpWindow* help = FindHelpWindow("irv.hlp");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->GetPage().toStdString(), page);
    }

    // OK keeps what the rules dialog returns, Cancel the set proposed.
    const auto tick = [](bool ok) {
        // Makes an action that toggles the first rule and then closes the dialog. The toggle
        // happens before Cancel too, so a cancelled change has something to discard.
        return [ok](QDialog& dialog) {
            static_cast<CRuleDialog&>(dialog).GetRuleBox(CRuleDialog::IDC_FIRST_RULE)->click();
            ok ? dialog.accept() : dialog.reject();
        };
    };
    // Four answers for the four clicks below: Cancel then OK for the side choice, and the same for
    // the modem dialog.
    answers.m_dialogs.Then(tick(false));
    answers.m_dialogs.Then(tick(true));
    answers.m_dialogs.Then(tick(false));
    answers.m_dialogs.Then(tick(true));
    FindControl<QAbstractButton>(choose, CChooseDialog::ID_RULES)->click();
    // The toggled rule was cancelled, so the proposed 0x4 stays. The next click accepts it, and
    // the first rule's bit makes it 0x4 + 0x1 = 0x5.
    EXPECT_EQ(choose.GetRules(), 0x4u);
    FindControl<QAbstractButton>(choose, CChooseDialog::ID_RULES)->click();
    EXPECT_EQ(choose.GetRules(), 0x5u);
    FindControl<QAbstractButton>(modem, CNewModemDialog::ID_RULES)->click();
    EXPECT_EQ(modem.GetRules(), 0x4u);
    FindControl<QAbstractButton>(modem, CNewModemDialog::ID_RULES)->click();
    EXPECT_EQ(modem.GetRules(), 0x5u);
    EXPECT_EQ(answers.m_dialogs.m_captions, std::vector<std::string>(4, "Optional Rules Dialog"));
}

} // namespace
